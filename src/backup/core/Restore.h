#pragma once

#include "backup/core/CopyRun.h"

#include <QDate>
#include <QString>

namespace kilostan::backup {

struct RestoreOutcome {
    CopyOutcome copy;
    // The archive file that is not a sound table of ours; empty when every table file is.
    QString unsoundTable;
    // Where the data files that the restore replaced are kept; empty when it replaced none.
    QString safetyFolder;
    bool restored() const { return copy.complete() && unsoundTable.isEmpty(); }
};

// Restores the files of an archive folder into the data folder, all or nothing. The archive's
// files are copied into a new folder beside the data folder and each table file among them is
// checked; the data files the archive does not hold join them, the files it replaces are kept
// in a new folder under safetyParent, and only then does the new folder take the data folder's
// place. Until that moment the data folder is not touched; a restore that fails before it
// changes nothing, and one killed at any moment is finished or undone by
// finishInterruptedRestore at the next start. Nothing may have a file of the data folder open.
RestoreOutcome restoreFromArchive(const QString& archiveFolder, const QString& dataFolder,
                                  const QString& safetyParent, const QDate& today, CopyListener& listener);

// Run at start-up before any table is opened: a restore that was killed before its new folder
// was complete is undone, one killed while the folders changed places is finished, so the data
// folder is always the one from before or the restored one, whole.
void finishInterruptedRestore(const QString& dataFolder);

} // namespace kilostan::backup

#pragma once

#include "backup/core/CopyRun.h"

#include <QDate>
#include <QString>

namespace kilostan::backup {

struct RestoreOutcome {
    CopyOutcome copy;
    // The chosen folder holds files, but no table file of the program: it is no backup.
    bool holdsNoTable = false;
    // The archive file that is not a sound table of ours; empty when every table file is.
    QString unsoundTable;
    // Where the data files that the restore replaced are kept; empty when it replaced none.
    QString safetyFolder;
    bool restored() const { return copy.complete() && !holdsNoTable && unsoundTable.isEmpty(); }
};

// Restores the table files of an archive folder into the data folder, all or nothing. Only the
// regular files named as tables of the catalogue are taken; anything else of the archive stays
// there, and links, named pipes and devices are named in the outcome. The tables are copied into
// a working folder inside the data folder (on its volume, wherever the data folder really lies)
// and each is checked with the engine's integrity check; the data files they replace are kept in
// a new folder under safetyParent; only then do they move into place, one by one. Nothing else of
// the data folder is touched: its other files and folders, its lock file and, where it is a link,
// the link itself stay as they are. A restore that fails before the move changes nothing, and one
// killed at any moment is finished or undone by finishInterruptedRestore at the next start.
// Nothing may have a table of the data folder open.
RestoreOutcome restoreFromArchive(const QString& archiveFolder, const QString& dataFolder,
                                  const QString& safetyParent, const QDate& today, CopyListener& listener);

// Run at start-up, with the data folder's lock taken and before any table is opened: a restore
// that was killed before its tables were all copied and checked is undone, one killed while they
// moved into place is finished, so the data folder holds the tables from before or the restored
// ones, all of them whole.
void finishInterruptedRestore(const QString& dataFolder);

} // namespace kilostan::backup

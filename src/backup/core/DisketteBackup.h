#pragma once

#include "backup/core/CopyRun.h"

#include <QString>

namespace kilostan::files {
class Drive;
}

namespace kilostan::backup {

// The questions and notices of a backup onto diskettes, and the wiping of a used diskette.
class DisketteDialog {
public:
    virtual ~DisketteDialog() = default;
    // The data needs more than one diskette: tells the least number and asks whether to go on.
    virtual bool confirmDiskettes(int least) = 0;
    // Asks for diskette number n; false when the user gives up.
    virtual bool askForDiskette(int number) = 0;
    virtual void fileTooLarge() = 0;
    virtual void cannotDelete(const QString& name) = 0;
    // The wiping of the archive folder of a used diskette, entry by entry.
    virtual void deletionStarted() = 0;
    virtual void entryDeleted(const QString& name, qint64 deleted, qint64 total, qint64 freeKb) = 0;
    virtual void deletionEnded() = 0;
};

enum class DisketteEnd {
    Finished, // every file copied, or a file failed: the ending reports which
    Stopped,  // the user gave up, or a file does not fit on an empty diskette
};

struct DisketteOutcome {
    DisketteEnd end = DisketteEnd::Finished;
    CopyOutcome copy;
};

// Copies the data files of the data folder (filesToBackUp) into the archive folder of the
// diskette, wiping what the diskette held there first; when the next file does not fit, asks for
// the next diskette. A file is never split across diskettes.
DisketteOutcome backupToDiskettes(const QString& dataFolder, files::Drive& drive, DisketteDialog& dialog,
                                  CopyListener& listener);

} // namespace kilostan::backup

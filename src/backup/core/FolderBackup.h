#pragma once

#include "backup/core/CopyRun.h"

#include <QString>

namespace kilostan::backup {

// Copies the data files of the data folder (filesToBackUp) into the destination folder. The files are written
// into a new folder beside the destination, which takes the destination's place only when every file is
// copied and on disk: a failed or interrupted backup leaves an earlier backup of the same day as it was and
// no half-written folder behind.
CopyOutcome backupToFolder(const QString& dataFolder, const QString& destination, CopyListener& listener);

} // namespace kilostan::backup

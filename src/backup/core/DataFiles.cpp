/*
 * Sorts a data folder's contents into files to copy and entries merely named.
 */
#include "backup/core/DataFiles.h"

#include "platform/db/JournalRecovery.h"
#include "platform/files/FolderLock.h"

namespace kilostan::backup {

DataFiles filesToBackUp(const QString& dataFolder) {
    // Recovery comes before the listing, since it can change the file sizes listed.
    db::recoverJournals(dataFolder);
    DataFiles data;
    for (const files::FileEntry& file : files::listFiles(dataFolder))
        if (file.name != files::FolderLock::fileName() && !db::isJournalFile(file.name))
            data.files << file;
    data.skipped = files::listSpecialEntries(dataFolder);
    return data;
}

} // namespace kilostan::backup

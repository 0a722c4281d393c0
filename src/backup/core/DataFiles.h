#pragma once

#include "platform/files/Folders.h"

#include <QList>
#include <QStringList>

namespace kilostan::backup {

// What a backup copies from the data folder and what it leaves out.
struct DataFiles {
    QList<files::FileEntry> files;
    QStringList skipped; // links, named pipes and devices: named to the user, never copied
};

// The regular files of the data folder, its tables first put in their last committed state; never
// the program's lock file nor the engine's journals, which would be played back onto the copied
// tables wherever they were restored.
DataFiles filesToBackUp(const QString& dataFolder);

} // namespace kilostan::backup

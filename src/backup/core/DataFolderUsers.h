#pragma once

namespace kilostan::backup {

// Whoever keeps files of the data folder open: every table view and the windows that show them.
// The backup and the restore release the data folder before they touch its files and resume it
// afterwards, so that no file is in use while it is copied or replaced.
class DataFolderUsers {
public:
    virtual ~DataFolderUsers() = default;
    // Closes every table view of the data folder and the windows that show their data.
    virtual void releaseDataFolder() = 0;
    // Opens the tables again; every window then shows what the files now hold.
    virtual void resumeDataFolder() = 0;
};

} // namespace kilostan::backup

#pragma once

#include "backup/core/DataFolderUsers.h"

#include <QList>

namespace kilostan::db {
class Table;
}
namespace kilostan::files {
class FolderLock;
}

namespace kilostan::shell {

class Windows;

// Everything of the program that keeps the data folder's files open: the register's views, the
// deadlines' and lump sums' own views and the windows that show them. A backup or a restore works
// on the files only while all of them have let go; the folder's lock stays taken all the while,
// so that no second program starts on the folder in the meantime.
class ProgramFolderUsers : public backup::DataFolderUsers {
public:
    ProgramFolderUsers(Windows& windows, files::FolderLock& lock);

    void releaseDataFolder() override;
    void resumeDataFolder() override;

private:
    QList<db::Table*> ownViews();

    Windows& m_windows;
    files::FolderLock& m_lock;
    QList<db::Table*> m_reopen;
};

} // namespace kilostan::shell

/*
 * Lists the subfolders of one current folder; activating an entry resolves its text against that
 * folder and goes through setDirectory, which leaves everything unchanged when the folder cannot
 * be read.
 */
#include "backup/FolderList.h"

#include "platform/files/Folders.h"

#include <QDir>

namespace kilostan::backup {

namespace {
const QString kUp = QStringLiteral("..");
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { open(item->text()); });
}

bool FolderList::setDirectory(const QString& folder) {
    if (!files::isReadableFolder(folder))
        return false;
    // cleanPath resolves the ".." that open appends: C:\A\B\.. is kept as C:\A.
    m_directory = QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absolutePath()));
    clear();
    if (!QDir(m_directory).isRoot())
        addItem(kUp);
    addItems(files::listFolders(m_directory));
    emit directoryChanged();
    return true;
}

bool FolderList::open(const QString& name) {
    return setDirectory(QDir(m_directory).filePath(name));
}

} // namespace kilostan::backup

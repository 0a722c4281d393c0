/*
 * Lists, creates, removes, renames and syncs folders. The file and special-entry listings share
 * one directory read and sort its entries by what they are, with links told apart before anything
 * else. The sync functions put names and data on disk, and renameFolder relies on one of them to
 * make its change last.
 */
#include "platform/files/Folders.h"

#include "platform/files/BlockCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kilostan::files {

namespace {

// Links are tested separately because isFile and isDir look at a symbolic link's target.
bool isLink(const QFileInfo& entry) {
    return entry.isSymbolicLink() || entry.isShortcut() || entry.isJunction();
}

bool isRegularFile(const QFileInfo& entry) {
    return !isLink(entry) && entry.isFile();
}

QFileInfoList entriesOf(const QString& folder) {
    // Hidden brings in dot files, and System brings in pipes, devices and broken links, which
    // would otherwise be missing from both listings.
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name | QDir::IgnoreCase);
}

} // namespace

QList<FileEntry> listFiles(const QString& folder) {
    QList<FileEntry> files;
    for (const QFileInfo& entry : entriesOf(folder))
        if (isRegularFile(entry))
            files << FileEntry{entry.fileName(), entry.size()};
    return files;
}

QStringList listSpecialEntries(const QString& folder) {
    QStringList names;
    for (const QFileInfo& entry : entriesOf(folder))
        if (!isRegularFile(entry) && (isLink(entry) || !entry.isDir()))
            names << entry.fileName();
    return names;
}

qint64 totalSize(const QList<FileEntry>& files) {
    qint64 total = 0;
    for (const FileEntry& file : files)
        total += file.size;
    return total;
}

QStringList listFolders(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

bool isReadableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable();
}

bool createFolder(const QString& folder) {
    // mkpath also succeeds for an existing folder, so existence is checked first.
    return !QFileInfo::exists(folder) && QDir().mkpath(folder);
}

bool removeFolder(const QString& folder) {
    return QDir(folder).removeRecursively() && !QFileInfo::exists(folder);
}

bool removeFile(const QString& file) {
    return QFile::remove(file);
}

bool renameFolder(const QString& from, const QString& to) {
    // False can also mean that the folder was renamed but the parent of its new name could not be
    // synced.
    return QDir().rename(from, to) && syncFolder(QFileInfo(to).absolutePath());
}

bool syncFolder(const QString& folder) {
#ifdef Q_OS_WIN
    // NTFS journals its folder changes; there is no handle to flush.
    return QFileInfo(folder).isDir();
#else
    // O_DIRECTORY makes the open fail for anything but a folder.
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
#endif
}

bool syncFolderAndFiles(const QString& folder, const QStringList& fileNames) {
#ifdef Q_OS_LINUX
    Q_UNUSED(fileNames);
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // syncfs writes out the whole file system holding the folder, so the names are not needed and
    // other files' pending data goes along.
    const bool synced = ::syncfs(handle) == 0;
    ::close(handle);
    return synced;
#else
    // The files go first and the folder last; the first file that fails ends the run with the
    // folder unsynced.
    for (const QString& name : fileNames)
        if (!syncFile(QDir(folder).filePath(name)))
            return false;
    return syncFolder(folder);
#endif
}

} // namespace kilostan::files

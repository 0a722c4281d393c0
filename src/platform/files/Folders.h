#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kilostan::files {

struct FileEntry {
    QString name;
    qint64 size = 0;
};

// The regular files directly in a folder, by name; empty when the folder cannot be read. Links
// are never followed, so that nothing outside the folder is read as part of it.
QList<FileEntry> listFiles(const QString& folder);
// The entries directly in a folder that are neither regular files nor folders, by name: links,
// named pipes, devices. A copy of the folder leaves them out and says so.
QStringList listSpecialEntries(const QString& folder);
qint64 totalSize(const QList<FileEntry>& files);
// The names of the folders directly in a folder, by name.
QStringList listFolders(const QString& folder);
// A folder whose content can be listed (for a diskette drive: a diskette is in it).
bool isReadableFolder(const QString& folder);

// Creates the folder and any missing parents; false when it was already there or could not be
// made.
bool createFolder(const QString& folder);
// Removes a folder with everything in it; true when it is gone.
bool removeFolder(const QString& folder);
bool removeFile(const QString& file);
// Renames a folder within its volume and writes the change of the parent folder to disk, so the
// new name survives a power cut.
bool renameFolder(const QString& from, const QString& to);
// Writes the folder's list of names to disk (the files' own content is synced as they are written).
bool syncFolder(const QString& folder);
// Writes a freshly filled folder to disk whole: its files' data and the folder itself. Where the
// system can, one flush of the volume does it, as a copy followed by the system's sync would.
bool syncFolderAndFiles(const QString& folder, const QStringList& fileNames);

} // namespace kilostan::files

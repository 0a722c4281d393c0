#include "backup/core/FolderBackup.h"

#include "backup/core/DataFiles.h"
#include "platform/files/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace kilostan::backup {

namespace {

// The folder a backup is written into before it takes the destination's place.
QString backupWorkFolder(const QString& destination) {
    return destination + QStringLiteral(".nowa");
}

QString replacedFolder(const QString& destination) {
    return destination + QStringLiteral(".stara");
}

// A backup killed while it put its folder in place leaves the earlier backup aside: it goes
// back to its place, and the unfinished new folder goes away.
void undoInterruptedBackup(const QString& destination) {
    const QString aside = replacedFolder(destination);
    if (QFileInfo::exists(aside)) {
        if (QFileInfo::exists(destination))
            files::removeFolder(aside);
        else
            files::renameFolder(aside, destination);
    }
    files::removeFolder(backupWorkFolder(destination));
}

// The new folder takes the destination's place; the earlier one is deleted only once it has.
bool putInPlace(const QString& work, const QString& destination) {
    if (!QFileInfo::exists(destination))
        return files::renameFolder(work, destination);
    const QString aside = replacedFolder(destination);
    if (!files::renameFolder(destination, aside))
        return false;
    if (!files::renameFolder(work, destination)) {
        files::renameFolder(aside, destination);
        return false;
    }
    files::removeFolder(aside);
    return true;
}

} // namespace

CopyOutcome backupToFolder(const QString& dataFolder, const QString& destination, CopyListener& listener) {
    undoInterruptedBackup(destination);
    const DataFiles data = filesToBackUp(dataFolder);
    const QList<files::FileEntry>& sources = data.files;
    CopyRun run(files::totalSize(sources), listener);
    CopyOutcome outcome;
    outcome.total = run.total();
    outcome.skipped = data.skipped;
    // A data folder that cannot be read is a failure, never an empty backup in place of a good one.
    if (!files::isReadableFolder(dataFolder)) {
        outcome.failure = files::CopyFailure::SourceUnreadable;
        outcome.failedFile = QDir::toNativeSeparators(dataFolder);
        return outcome;
    }
    const QString work = backupWorkFolder(destination);
    if (!QDir().mkpath(work)) {
        outcome.failure = files::CopyFailure::DestinationUnwritable;
        outcome.failedFile = destination;
        return outcome;
    }
    // The files are written out together once all are copied, as a copy followed by one sync would.
    const auto failed = [&](files::CopyFailure failure, const QString& name) {
        outcome.failure = failure;
        outcome.failedFile = name;
        files::removeFolder(work);
        return outcome;
    };
    for (const files::FileEntry& file : sources) {
        const files::CopyFailure failure = run.copy(
            QDir(dataFolder).filePath(file.name), QDir(work).filePath(file.name),
            QDir::toNativeSeparators(QDir(destination).filePath(file.name)), files::DiskWrite::Later);
        outcome.copied = run.copied();
        if (failure != files::CopyFailure::None)
            return failed(failure, file.name);
    }
    QStringList names;
    for (const files::FileEntry& file : sources)
        names << file.name;
    if (!files::syncFolderAndFiles(work, names) || !putInPlace(work, destination)) {
        outcome.failure = files::CopyFailure::ShortWrite;
        outcome.failedFile = destination;
        files::removeFolder(work);
    }
    return outcome;
}

} // namespace kilostan::backup

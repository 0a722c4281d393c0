#include "platform/files/FolderLock.h"

#include <QDir>
#include <QFileInfo>

namespace kilostan::files {

FolderLock::FolderLock(const QString& folder) : m_folder(folder), m_lock(QDir(folder).filePath(fileName())) {
    // A lock is never given up for its age: only for a program that no longer runs.
    m_lock.setStaleLockTime(0);
}

QString FolderLock::fileName() {
    return QStringLiteral("kilostan.lck");
}

QString FolderLock::lockFilePath() const {
    return QDir(m_folder).filePath(fileName());
}

// A lock file that names no owner (empty or garbled) is removed only when no running program
// holds it open: the system's own lock on the file tells, whatever the file says.
bool FolderLock::takeOverOwnerlessLock() {
    qint64 pid = 0;
    QString host, application;
    if (m_lock.getLockInfo(&pid, &host, &application))
        return false;
    return m_lock.removeStaleLockFile() && m_lock.tryLock(0);
}

bool FolderLock::holds() const {
    return m_lock.isLocked() && QFileInfo(lockFilePath()).isFile();
}

FolderLock::Outcome FolderLock::take() {
    if (holds())
        return Outcome::Taken;
    if (m_lock.isLocked())
        m_lock.unlock();
    const QFileInfo lockFile(lockFilePath());
    if (lockFile.isSymbolicLink() || (lockFile.exists() && !lockFile.isFile()))
        return Outcome::Unusable;
    if (m_lock.tryLock(0) || (m_lock.error() == QLockFile::LockFailedError && takeOverOwnerlessLock()))
        return Outcome::Taken;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::NotPossible;
}

} // namespace kilostan::files

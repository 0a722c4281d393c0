#include "platform/files/FolderLock.h"

#include <QDir>

namespace kilostan::files {

FolderLock::FolderLock(const QString& folder) : m_folder(folder), m_lock(QDir(folder).filePath(fileName())) {
    // A lock is never given up for its age: only for a program that no longer runs.
    m_lock.setStaleLockTime(0);
}

QString FolderLock::fileName() {
    return QStringLiteral("kilostan.lck");
}

FolderLock::Outcome FolderLock::take() {
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return Outcome::Taken;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::NotPossible;
}

void FolderLock::release() {
    m_lock.unlock();
}

} // namespace kilostan::files

#pragma once

#include <QLockFile>
#include <QString>

namespace kilostan::files {

// Keeps a second program off a data folder while one works on it: a lock file in the folder,
// held until the lock is released or the program ends. A lock file left by a program that was
// killed is taken over.
class FolderLock {
public:
    enum class Outcome {
        Taken,         // this program holds the folder now
        HeldByAnother, // another running program holds it
        NotPossible    // no lock file can be made there (no such folder, no rights)
    };

    explicit FolderLock(const QString& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The name of the lock file in the folder, which copies of the folder's data leave out.
    static QString fileName();

    Outcome take();
    // Gives the folder up, removing the lock file: a restore replaces the folder the file lies in,
    // and a backup must not copy it. Taking it again afterwards locks whatever folder is there then.
    void release();
    const QString& folder() const { return m_folder; }

private:
    QString m_folder;
    QLockFile m_lock;
};

} // namespace kilostan::files

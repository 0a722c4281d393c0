#pragma once

#include <QLockFile>
#include <QString>

namespace kilostan::files {

// Keeps a second program off a data folder while one works on it: a lock file in the folder,
// held until the program ends, backups and restores included. A lock file whose owner no longer
// runs is taken over: one left by a killed program, and one left empty or garbled by a power cut.
class FolderLock {
public:
    enum class Outcome {
        Taken,         // this program holds the folder now
        HeldByAnother, // another running program holds it
        Unusable,      // something that is no lock file of ours lies under its name (a folder, a link)
        NotPossible    // no lock file can be made there (no such folder, no rights)
    };

    explicit FolderLock(const QString& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The name of the lock file in the folder, which copies of the folder's data leave out.
    static QString fileName();

    // Takes the folder, or confirms that this program still holds it. A folder that was put in
    // the place of the locked one (its lock file went with the old one) is locked anew.
    Outcome take();
    // This program holds the folder, its lock file still in place.
    bool holds() const;
    const QString& folder() const { return m_folder; }
    QString lockFilePath() const;

private:
    bool takeOverOwnerlessLock();

    QString m_folder;
    QLockFile m_lock;
};

} // namespace kilostan::files

/*
 * Copies a file through one reused buffer, reporting progress per block, and can push the data to
 * disk before returning. Read and write failures come back as separate values, and copyFile
 * deletes the destination if copying fails after it was opened.
 */
#include "platform/files/BlockCopy.h"

#include <QFile>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kilostan::files {

namespace {

// Large enough that the copy keeps pace with the system's own, small enough that the progress
// bars move several times a second on a slow disk.
constexpr qint64 kBlockSize = 256 * 1024;

// The flush comes first, because the system call can sync only what has already left QFile's own
// buffer.
bool syncToDisk(QFile& file) {
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

CopyFailure copyBlocks(QFile& from, QFile& to, const std::function<void(const BlockProgress&)>& progress,
                       DiskWrite diskWrite) {
    std::vector<char> buffer(kBlockSize);
    BlockProgress done{0, 0, from.size()};
    for (;;) {
        const qint64 read = from.read(buffer.data(), kBlockSize);
        if (read < 0)
            return CopyFailure::SourceUnreadable;
        // End of file; an empty source gets here at once, without a progress call. A failed flush
        // or sync counts as a short write.
        if (read == 0) {
            const bool written = diskWrite == DiskWrite::Later ? to.flush() : syncToDisk(to);
            return written ? CopyFailure::None : CopyFailure::ShortWrite;
        }
        if (to.write(buffer.data(), read) != read)
            return CopyFailure::ShortWrite;
        done.block = read;
        // A file of 600 KiB read in full blocks reports 256, 512 and 600 KiB.
        done.copied += read;
        if (progress)
            progress(done);
    }
}

} // namespace

CopyFailure copyFile(const QString& source, const QString& destination,
                     const std::function<void(const BlockProgress&)>& progress, DiskWrite diskWrite) {
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return CopyFailure::SourceUnreadable;
    QFile to(destination);
    if (!to.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return CopyFailure::DestinationUnwritable;
    const CopyFailure failure = copyBlocks(from, to, progress, diskWrite);
    to.close();
    if (failure != CopyFailure::None)
        to.remove();
    return failure;
}

bool syncFile(const QString& file) {
    // ReadWrite keeps the contents; WriteOnly alone would truncate them.
    QFile written(file);
    return written.open(QIODevice::ReadWrite) && syncToDisk(written);
}

} // namespace kilostan::files

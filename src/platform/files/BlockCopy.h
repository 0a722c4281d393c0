#pragma once

#include <QString>
#include <functional>

namespace kilostan::files {

// How far the copy of one file has come, after each block.
struct BlockProgress {
    qint64 block = 0;    // bytes of the block just written
    qint64 copied = 0;   // bytes of this file written so far
    qint64 fileSize = 0; // bytes of the whole file
};

enum class CopyFailure {
    None,
    SourceUnreadable,      // the source could not be opened or read
    DestinationUnwritable, // the destination could not be created
    ShortWrite,            // fewer bytes written than read, or not written to disk: a full disk
};

// Copies a file block by block, creating or overwriting the destination, and calls progress
// after every block (never for an empty file). The destination is written to disk before it is
// closed; on any failure the partly written destination is deleted.
CopyFailure copyFile(const QString& source, const QString& destination,
                     const std::function<void(const BlockProgress&)>& progress);

} // namespace kilostan::files

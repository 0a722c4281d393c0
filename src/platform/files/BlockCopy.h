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

// When a copied file reaches the disk: before copyFile returns, or when the caller syncs it later,
// so that a run of files is written out together as the system's own copy and sync would.
enum class DiskWrite { BeforeReturn, Later };

// Copies a file block by block, creating or overwriting the destination, and calls progress
// after every block (never for an empty file). On any failure the partly written destination is
// deleted.
CopyFailure copyFile(const QString& source, const QString& destination,
                     const std::function<void(const BlockProgress&)>& progress,
                     DiskWrite diskWrite = DiskWrite::BeforeReturn);

// Writes a file's data to disk; false when the disk refuses it (a full disk shows here at the latest).
bool syncFile(const QString& file);

} // namespace kilostan::files

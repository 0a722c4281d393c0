#include "platform/files/BlockCopy.h"
#include "support/TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kilostan::files {
namespace {

QByteArray pattern(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files of several sizes arrive whole, over whatever was there, and the progress counts every
// byte once, block by block, ending at the file's size; an empty file reports no progress.
TEST(BlockCopyTest, CopiesEveryByteAndReportsEachBlock) {
    QTemporaryDir dir;
    for (const qint64 size : {qint64(0), qint64(1), qint64(1024), qint64(700'000)}) {
        SCOPED_TRACE(size);
        const QString source = dir.filePath("zrodlo.db");
        const QString target = dir.filePath("cel.db");
        write(source, pattern(size));
        write(target, QByteArray(900'000, 'x'));
        qint64 summed = 0, last = 0;
        int calls = 0;
        EXPECT_EQ(copyFile(source, target,
                           [&](const BlockProgress& progress) {
                               ++calls;
                               summed += progress.block;
                               EXPECT_EQ(progress.fileSize, size);
                               EXPECT_GT(progress.copied, last);
                               last = progress.copied;
                           }),
                  CopyFailure::None);
        EXPECT_EQ(read(target), pattern(size));
        EXPECT_EQ(summed, size);
        EXPECT_EQ(last, size);
        EXPECT_EQ(calls == 0, size == 0);
    }
}

TEST(BlockCopyTest, AMissingSourceOrAnUnwritableTargetIsNamedAndLeavesNoFile) {
    QTemporaryDir dir;
    write(dir.filePath("jest.db"), "abc");
    EXPECT_EQ(copyFile(dir.filePath("brak.db"), dir.filePath("cel.db"), {}), CopyFailure::SourceUnreadable);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("cel.db")));
    EXPECT_EQ(copyFile(dir.filePath("jest.db"), dir.filePath("brak/cel.db"), {}),
              CopyFailure::DestinationUnwritable);
}

// On a volume too small for the file the copy fails as a short write, and the part that was
// written is gone.
TEST(BlockCopyTest, AFullDiskIsAShortWriteAndThePartialFileIsDeleted) {
    QTemporaryDir dir;
    test::TmpfsMount volume(dir.filePath("maly"), 256);
    if (!volume.mounted())
        GTEST_SKIP() << "a small volume needs root to mount";
    write(dir.filePath("duzy.db"), pattern(600'000));
    const QString target = QDir(volume.folder()).filePath("duzy.db");
    EXPECT_EQ(copyFile(dir.filePath("duzy.db"), target, {}), CopyFailure::ShortWrite);
    EXPECT_FALSE(QFileInfo::exists(target));
}

} // namespace
} // namespace kilostan::files

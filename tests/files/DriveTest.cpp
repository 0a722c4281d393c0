/*
 * Exercises the list of drives, the rule for which volumes may hold an archive, and the folder
 * functions. The drive tests go from a path prefix through systemDrives to the figures of a drive,
 * while the archive rule is checked as a plain table of mount facts that needs no real volumes.
 * The capacity test needs a tmpfs of its own and is skipped where one cannot be mounted; the
 * folder test works in a temporary folder, and its steps build on one another.
 */
#include "platform/files/Drive.h"
#include "platform/files/Folders.h"
#include "support/TmpfsMount.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kilostan::files {
namespace {

TEST(DriveTest, TheProgramsDriveComesFirstWithItsPrefixAsRoot) {
    QTemporaryDir home;
    const QString prefix = home.path() + QStringLiteral("/");
    const DriveList drives = systemDrives(prefix);
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.front()->root(), prefix);
    EXPECT_FALSE(drives.front()->isDiskette());
    EXPECT_GT(drives.front()->capacityBytes(), 0);
    EXPECT_GE(drives.front()->freeBytes(), 0);
    EXPECT_LE(drives.front()->freeBytes(), drives.front()->capacityBytes());
    for (const auto& drive : drives.mid(1))
        EXPECT_NE(drive->root(), prefix);
}

TEST(DriveTest, ADriveThatCannotBeReadHasNoSpace) {
    const VolumeDrive empty(QStringLiteral("A:"), QStringLiteral("/nie/ma/takiego/dysku"), true);
    // Minus one means the figure could not be read, which keeps an unreachable volume apart from a
    // full one with 0 bytes free.
    EXPECT_EQ(empty.freeBytes(), -1);
    EXPECT_EQ(empty.capacityBytes(), -1);
    EXPECT_TRUE(empty.isDiskette());
}

TEST(DriveTest, EveryWritableVolumeButTheSystemsOwnIsOfferedForTheArchive) {
    // After the root and the type come three flags: ready, read only, and writable by the user.
    // Rows that leave them out rely on defaults that describe a ready, writable volume.
    const struct {
        const char* name;
        VolumeFacts volume;
        bool offered;
    } cases[] = {
        {"a second disk", {"/srv/kopie", "ext4"}, true},
        {"a disk mounted by hand", {"/dane", "xfs"}, true},
        {"a stick mounted by the desktop", {"/media/jan/PENDRIVE", "vfat"}, true},
        {"a stick under /run/media", {"/run/media/jan/PENDRIVE", "exfat"}, true},
        {"a network share", {"/mnt/serwer", "cifs"}, true},
        {"a share over ssh", {"/home/jan/zdalny", "fuse.sshfs"}, true},
        {"a volume of memory inside a folder", {"/tmp/proba/dysk", "tmpfs"}, true},
        {"a Windows drive", {"D:/", "NTFS"}, true},
        {"read only", {"/media/jan/CDROM", "iso9660", true, true}, false},
        {"not ready", {"/media/jan/KARTA", "vfat", false}, false},
        {"the user may not write in it", {"/srv/cudzy", "ext4", true, false, false}, false},
        {"the processes", {"/proc", "proc"}, false},
        {"the devices", {"/dev", "devtmpfs"}, false},
        {"shared memory", {"/dev/shm", "tmpfs"}, false},
        {"control groups", {"/sys/fs/cgroup", "tmpfs"}, false},
        {"a pseudo file system anywhere", {"/srv/mq", "mqueue"}, false},
        {"the running state", {"/run", "tmpfs"}, false},
        {"a user's running state", {"/run/user/1000", "tmpfs"}, false},
        {"the boot files", {"/boot/efi", "vfat"}, false},
        {"the scratch folder", {"/tmp", "tmpfs"}, false},
    };
    // The type alone does not decide: tmpfs is offered at /tmp/proba/dysk but refused at /tmp,
    // /run and /dev/shm. Nor does the parent folder, since /run/media/jan/PENDRIVE is offered
    // although /run is refused.
    for (const auto& c : cases)
        EXPECT_EQ(isArchiveVolume(c.volume), c.offered) << c.name;
}

// A volume mounted anywhere the user may write (here in a temporary folder) is another drive,
// with its own root, capacity and free space.
TEST(DriveTest, AMountedVolumeIsListedWithItsCapacityAndFreeSpace) {
    QTemporaryDir place;
    const QString folder = place.filePath(QStringLiteral("dysk"));
    test::TmpfsMount volume(folder, 512);
    if (!volume.mounted())
        GTEST_SKIP() << "a volume needs root to mount";
    QTemporaryDir home;
    const DriveList drives = systemDrives(home.path() + QStringLiteral("/"));
    const auto found = std::find_if(drives.begin(), drives.end(),
                                    [&](const auto& drive) { return QDir(drive->root()) == QDir(folder); });
    ASSERT_NE(found, drives.end());
    EXPECT_EQ((*found)->name(), QDir::cleanPath(folder));
    EXPECT_EQ(kilobytes((*found)->capacityBytes()), 512);
    QFile file(QDir(folder).filePath("zajete"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 128 KB fills whole memory pages, the unit in which tmpfs counts space, so exactly 384 of the
    // 512 KB remain. The drive was listed before this write, so freeBytes must measure anew when
    // called.
    file.write(QByteArray(128 * 1024, 'x'));
    file.close();
    EXPECT_EQ(kilobytes((*found)->freeBytes()), 512 - 128);
}

TEST(FoldersTest, ListsCreatesRenamesAndRemoves) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Archiwum.Kil");
    EXPECT_TRUE(createFolder(folder));
    EXPECT_FALSE(createFolder(folder)) << "a folder already there is not new";
    // The files are created out of order and one is hidden, so the listing must sort them and
    // include the dot file; 3 + 5 + 1 gives the total of 9 bytes.
    for (const auto& [name, size] : {std::pair{"b.db", 3}, {"A.db", 5}, {".ukryty", 1}}) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    createFolder(QDir(folder).filePath("17_03_2005"));
    const QList<FileEntry> listed = listFiles(folder);
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[0].name, ".ukryty");
    EXPECT_EQ(listed[1].name, "A.db");
    EXPECT_EQ(listed[2].name, "b.db");
    EXPECT_EQ(totalSize(listed), 9);
    EXPECT_EQ(listFolders(folder), QStringList{"17_03_2005"});
    EXPECT_TRUE(renameFolder(folder, dir.filePath("Inny")));
    EXPECT_FALSE(isReadableFolder(folder));
    // The folder still holds three files and a subfolder, so the removal must be recursive.
    EXPECT_TRUE(removeFolder(dir.filePath("Inny")));
    EXPECT_TRUE(listFiles(dir.filePath("Inny")).isEmpty());
}

} // namespace
} // namespace kilostan::files

/*
 * Checks where a backup is placed and whether a chosen folder lies in an archive. archiveFolder
 * picks the archive from the drive, the data folder and the prefix, and destinationFolder then
 * adds the day's folder where the drive calls for one. isInArchive works on real folders and
 * links, so its test builds a small tree on disk first.
 */
#include "backup/core/ArchivePlaces.h"
#include "BackupFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace kilostan::backup {
namespace {

TEST(ArchivePlacesTest, TodaysFolderPerKindOfDrive) {
    EXPECT_EQ(dateStamp(QDate(2005, 3, 17)), "17_03_2005");
    QTemporaryDir dir;
    const QString prefix = dir.path() + "/";
    const QString dataFolder = dir.filePath("kilostan/dane_kilostan");
    // Constructing a FakeDrive also creates its root folder. The capacity of one byte has no
    // influence on the paths expected here.
    const test::FakeDrive program("Dysk programu", dir.path(), 1, false);
    const test::FakeDrive stick("Pendrive", dir.filePath("usb"), 1, false);
    const test::FakeDrive diskette("A:", dir.filePath("a"), 1, true);
    struct Case {
        // The cases only refer to the drives, which therefore have to be declared before them and
        // outlive the loop.
        const files::Drive& drive;
        bool programDrive;
        QString archive, destination;
    };
    // On the program's drive the archive stands beside the data folder; on another drive it stands
    // in the root, spelled ARCHIWUM.Kil. A diskette gets no dated folder, so its destination is
    // the archive itself.
    const Case cases[] = {
        {program, true, "kilostan/Archiwum.Kil", "kilostan/Archiwum.Kil/17_03_2005"},
        {stick, false, "usb/ARCHIWUM.Kil", "usb/ARCHIWUM.Kil/17_03_2005"},
        {diskette, false, "a/ARCHIWUM.Kil", "a/ARCHIWUM.Kil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive.name().toStdString());
        const QString archive = archiveFolder(c.drive, c.programDrive, dataFolder, prefix);
        // Comparing as QDir instead of as text keeps a trailing slash from counting as a
        // difference.
        EXPECT_EQ(QDir(archive), QDir(dir.filePath(c.archive)));
        EXPECT_EQ(QDir(destinationFolder(c.drive, archive, QDate(2005, 3, 17))),
                  QDir(dir.filePath(c.destination)));
    }
    // Another business's folder has an archive of its own, and a folder of its own in a drive's:
    // two backups of one day never meet.
    const QString biuro = dir.filePath("kilostan/biuro/dane_kilostan");
    // The data folder's parent decides: kilostan/biuro/dane_kilostan puts the archive in
    // kilostan/biuro.
    EXPECT_EQ(QDir(archiveFolder(program, true, biuro, prefix)),
              QDir(dir.filePath("kilostan/biuro/Archiwum.Kil")));
    EXPECT_EQ(QDir(archiveFolder(stick, false, biuro, prefix)), QDir(dir.filePath("usb/ARCHIWUM.Kil/biuro")));
    // A diskette has no folder per business either, just as it has none per day.
    EXPECT_EQ(QDir(archiveFolder(diskette, false, biuro, prefix)), QDir(dir.filePath("a/ARCHIWUM.Kil")));
}

// The check judges where a folder really is: links are followed and ".." resolved, and the
// archive folder's name is matched in any letter case.
TEST(ArchivePlacesTest, AFolderIsInTheArchiveByWhereItReallyIs) {
    QTemporaryDir dir;
    QDir root(dir.path());
    root.mkpath("kilostan/Archiwum.Kil/17_03_2005");
    root.mkpath("kilostan/dane_kilostan");
    root.mkpath("usb/ARCHIWUM.Kil/01_02_2006");
    root.mkpath("gdzie_indziej");
    // The two links cross the border in opposite directions: this one leads from outside into the
    // archive, the next from inside the archive out to the data.
    QFile::link(root.filePath("kilostan/Archiwum.Kil/17_03_2005"), root.filePath("skrot_do_archiwum"));
    QFile::link(root.filePath("kilostan/dane_kilostan"),
                root.filePath("kilostan/Archiwum.Kil/skrot_do_danych"));
    const QString installation = root.filePath("kilostan");
    struct Case {
        const char* chosen;
        // The folder that directly holds the archive, not the archive itself.
        QString parent;
        bool inArchive;
    };
    // The archive folder counts as inside itself, but its parent does not, as the usb case shows.
    // A path through Archiwum.Kil that climbs out again with ".." is outside, and so is nie_ma,
    // which does not exist and so has no real place to judge.
    const Case cases[] = {
        {"kilostan/Archiwum.Kil", installation, true},
        {"kilostan/Archiwum.Kil/17_03_2005", installation, true},
        {"kilostan/dane_kilostan/../Archiwum.Kil/17_03_2005", installation, true},
        {"skrot_do_archiwum", installation, true},
        {"kilostan/dane_kilostan", installation, false},
        {"kilostan/Archiwum.Kil/../dane_kilostan", installation, false},
        {"kilostan/Archiwum.Kil/skrot_do_danych", installation, false},
        {"kilostan/Archiwum.Kil/nie_ma", installation, false},
        {"gdzie_indziej", installation, false},
        {"usb/ARCHIWUM.Kil/01_02_2006", root.filePath("usb"), true},
        {"usb", root.filePath("usb"), false},
    };
    // One archive name serves all cases, although the folder on the stick is spelled in capitals.
    for (const Case& c : cases)
        EXPECT_EQ(isInArchive(root.filePath(c.chosen), c.parent, kProgramArchiveName), c.inArchive)
            << c.chosen;
}

} // namespace
} // namespace kilostan::backup

#include "BackupFixture.h"
#include "TableFiles.h"
#include "backup/TKopiujProgram.h"
#include "backup/TOdtwarzanieDanych.h"
#include "platform/db/Table.h"
#include "support/TmpfsMount.h"

#include <QProgressBar>
#include <QStorageInfo>
#include <QTextBrowser>

namespace kilostan::test {
namespace {

const QString kRestored = QStringLiteral("ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM ");
const QString kNotArchive = QStringLiteral("TO NIE JEST KATALOG ARCHIWUM");
const QString kNoFiles = QStringLiteral("NIE MOZNA KOPIOWAĆ KATALOGÓW - KLIKNIJ DWA RAZY WYBRANY KATALOG");
const QString kIncompleteRestore =
    QStringLiteral("NIEPEŁNE ODTWORZENIE DANYCH\n\nDane programu nie zostały zmienione.");

// The vehicles view the program keeps open: closed when the data folder is released, opened
// again when it is resumed.
struct VehiclesView : backup::DataFolderUsers {
    db::Table pojazdy;
    int released = 0;
    explicit VehiclesView(db::Engine& engine) : pojazdy(engine) {
        pojazdy.setDatabaseName(QStringLiteral("dane_kil"));
        pojazdy.setTableName(QStringLiteral("Pojazdy.db"));
        pojazdy.open();
    }
    void releaseDataFolder() override {
        ++released;
        pojazdy.close();
    }
    void resumeDataFolder() override { pojazdy.open(); }

    void add(int number, const QString& name) {
        pojazdy.append();
        pojazdy.setValue(QStringLiteral("NrKol_Pojazdu"), number);
        pojazdy.setValue(QStringLiteral("Nazwa_Poj"), name);
        pojazdy.post();
    }
    QStringList names() {
        QStringList all;
        for (pojazdy.first(); !pojazdy.atEnd(); pojazdy.next())
            all << pojazdy.field(QStringLiteral("Nazwa_Poj")).asString();
        return all;
    }
};

// The window lives as long as the program: an archive made while it was closed is listed when
// it opens again.
TEST(RestoreWindowTest, AnArchiveMadeWhileTheWindowWasClosedIsListedWhenItOpensAgain) {
    BackupScene scene;
    VehiclesView view(scene.app.env.engine);
    backup::TOdtwarzanieDanych window(scene.app.context, view, scene.driveSource);
    window.show();
    window.hide();
    backup::TKopiujProgram kopia(scene.app.context, view, scene.driveSource);
    kopia.show();
    press(kopia, "Kopiuj");
    window.show();
    EXPECT_FALSE(BackupScene::archiveFolders(window).findItems("Archiwum.Kil", Qt::MatchExactly).isEmpty());
}

// A backup, then more data, then a restore from today's folder: the open view shows exactly
// the data of the backup, a file the archive does not hold stays, the replaced files sit in
// the safety folder the message names, and the progress display followed the copy.
TEST(RestoreWindowTest, RestoringTodaysBackupBringsBackItsDataInTheOpenViews) {
    BackupScene scene;
    VehiclesView view(scene.app.env.engine);
    view.add(1, "Przed kopią");
    backup::TKopiujProgram kopia(scene.app.context, view, scene.driveSource);
    kopia.show();
    press(kopia, "Kopiuj");
    view.add(2, "Po kopii");
    writeFile(QDir(scene.dataFolder()).filePath("Notatki.txt"), "po kopii");

    backup::TOdtwarzanieDanych window(scene.app.context, view, scene.driveSource);
    window.show();
    QList<int> wholeBar;
    QObject::connect(&child<QProgressBar>(window, "ProgressBar2"), &QProgressBar::valueChanged,
                     [&wholeBar](int value) { wholeBar << value; });
    scene.app.prompter.clear();
    ASSERT_TRUE(BackupScene::archiveFolders(window).open("Archiwum.Kil"));
    ASSERT_TRUE(BackupScene::archiveFolders(window).open(scene.today()));
    EXPECT_FALSE(
        child<QListWidget>(window, "PlikiArchiwum").findItems("Pojazdy.db", Qt::MatchExactly).isEmpty());
    press(window, "Odtworz");

    const QString safety =
        QDir::toNativeSeparators(scene.programArchive() + "/Przed_odtworzeniem_" + scene.today());
    EXPECT_EQ(scene.app.prompter.texts(),
              QStringList{kRestored + "\n\nZastąpione pliki danych zachowano w katalogu \"" + safety + "\""});
    EXPECT_EQ(view.names(), QStringList{"Przed kopią"});
    EXPECT_TRUE(QFile::exists(QDir(scene.dataFolder()).filePath("Notatki.txt")));
    EXPECT_TRUE(QFile::exists(QDir(safety).filePath("Pojazdy.db")));
    EXPECT_FALSE(QFile::exists(QDir(safety).filePath("Notatki.txt")));
    EXPECT_TRUE(wholeBar.contains(100));
    EXPECT_EQ(child<QProgressBar>(window, "ProgressBar2").value(), 0);
    EXPECT_TRUE(labelText(window, "LabelLicznik").isEmpty());
    EXPECT_TRUE(view.pojazdy.isOpen());
}

// A folder outside the archive is refused, the archive folder itself holds no files, a folder of
// files that are no tables of the program is no backup, a damaged archive restores nothing: each says so,
// leaves the data as it was and reopens the tables.
TEST(RestoreWindowTest, WrongFoldersAndDamagedArchivesChangeNothing) {
    struct Case {
        const char* what;
        QString chosen;
        QStringList texts;
    };
    const Case cases[] = {
        {"the data folder", "kilostan/dane_kilostan", {kNotArchive}},
        {"the archive folder itself", "kilostan/Archiwum.Kil", {kNoFiles}},
        {"a link into the archive",
         "skrot",
         {"Plik Pojazdy.db z archiwum nie jest poprawną tablicą programu", kIncompleteRestore}},
        {"a folder of unrelated files", "kilostan/Archiwum.Kil/zdjecia", {kNotArchive}},
        {"a damaged archive",
         "kilostan/Archiwum.Kil/01_01_2006",
         {"Plik Pojazdy.db z archiwum nie jest poprawną tablicą programu", kIncompleteRestore}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackupScene scene;
        const QString damaged = scene.programArchive() + "/01_01_2006";
        writeFile(QDir(damaged).filePath("Pojazdy.db"), "uszkodzony");
        QFile::link(damaged, scene.app.env.root.filePath("skrot"));
        writeFile(scene.programArchive() + "/zdjecia/urlop.jpg", "zdjecie");
        const auto before = folderContent(scene.dataFolder());
        backup::TOdtwarzanieDanych window(scene.app.context, scene.users, scene.driveSource);
        window.show();
        ASSERT_TRUE(BackupScene::archiveFolders(window).setDirectory(scene.app.env.root.filePath(c.chosen)));
        press(window, "Odtworz");
        EXPECT_EQ(scene.app.prompter.texts(), c.texts);
        EXPECT_EQ(folderContent(scene.dataFolder()), before);
        EXPECT_EQ(scene.users.released, 1);
        EXPECT_EQ(scene.users.resumed, 1);
    }
}

// A volume mounted in a folder of the user's (a stick, a second disk) is offered on the archive side
// of both windows as the system lists it, with its own free space: a backup is written onto it and
// restored from it.
TEST(RestoreWindowTest, ABackupOnASecondVolumeIsRestoredFromIt) {
    BackupScene scene;
    TmpfsMount volume(scene.app.env.root.filePath("dysk"), 2048);
    if (!volume.mounted())
        GTEST_SKIP() << "a volume needs root to mount";
    const files::DriveSource systemDrives = [&scene] { return files::systemDrives(scene.app.env.prefix); };
    const QString name = QDir::cleanPath(volume.folder());
    const QString volumeFree = QStringLiteral("Wolnego miejsca na dysku jest 2048 kB");
    VehiclesView view(scene.app.env.engine);
    view.add(1, "Przed kopią");

    backup::TKopiujProgram kopia(scene.app.context, view, systemDrives);
    kopia.show();
    EXPECT_NE(labelText(kopia, "LabelIleMiejsca"), volumeFree) << "the program's drive first";
    BackupScene::chooseArchiveDrive(kopia, name);
    ASSERT_EQ(child<QComboBox>(kopia, "DyskDlaArchiwum").currentText(), name);
    EXPECT_EQ(labelText(kopia, "LabelIleMiejsca"), volumeFree);
    press(kopia, "Kopiuj");
    EXPECT_EQ(scene.app.prompter.texts(), QStringList{kCopied});
    const QString archive = QDir(volume.folder()).filePath("ARCHIWUM.Kil/" + scene.today());
    EXPECT_TRUE(QFile::exists(QDir(archive).filePath("Pojazdy.db")));
    view.add(2, "Po kopii");

    backup::TOdtwarzanieDanych window(scene.app.context, view, systemDrives);
    window.show();
    BackupScene::chooseArchiveDrive(window, name);
    EXPECT_EQ(labelText(window, "LabelIleMiejsca"),
              QStringLiteral("Wolnego miejsca na dysku jest %1 kB")
                  .arg(files::kilobytes(QStorageInfo(volume.folder()).bytesAvailable())));
    ASSERT_TRUE(BackupScene::archiveFolders(window).open("ARCHIWUM.Kil"));
    ASSERT_TRUE(BackupScene::archiveFolders(window).open(scene.today()));
    scene.app.prompter.clear();
    press(window, "Odtworz");
    ASSERT_FALSE(scene.app.prompter.texts().isEmpty());
    EXPECT_TRUE(scene.app.prompter.texts().first().startsWith(kRestored));
    EXPECT_EQ(view.names(), QStringList{"Przed kopią"});
}

// Help topic 11; leaving resets the archive side, and names a missing archive folder.
TEST(RestoreWindowTest, HelpAndLeaving) {
    BackupScene scene;
    backup::TOdtwarzanieDanych window(scene.app.context, scene.users, scene.driveSource);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ODTWARZANIE DANYCH PROGRAMU KILOSTAN"));
    window.show();
    press(window, "Pomoc");
    ASSERT_NE(scene.app.help.browser(), nullptr);
    EXPECT_EQ(scene.app.help.browser()->documentTitle(), QStringLiteral("Odtwarzanie danych"));
    BackupScene::archiveFolders(window).setDirectory(scene.app.env.root.path());
    press(window, "Wyjscie");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QDir(BackupScene::archiveFolders(window).directory()),
              QDir(QDir(scene.app.env.prefix).filePath("kilostan")));
    EXPECT_TRUE(scene.app.prompter.texts().isEmpty());

    QDir(QDir(scene.app.env.prefix).filePath("kilostan")).removeRecursively();
    window.show();
    press(window, "Wyjscie");
    EXPECT_EQ(scene.app.prompter.texts(),
              QStringList{QStringLiteral("ARCHIWUM NIE ZNAJDUJE SIĘ W KATALOGU \"%1\"")
                              .arg(QDir::toNativeSeparators(scene.programArchive()))});
}

} // namespace
} // namespace kilostan::test

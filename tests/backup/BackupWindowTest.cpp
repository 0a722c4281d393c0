#include "BackupFixture.h"
#include "backup/TKopiujProgram.h"
#include "support/TmpfsMount.h"

#include <QListWidget>
#include <QProgressBar>
#include <QTextBrowser>

namespace kilostan::test {
namespace {

using Kind = ui::ScriptedPrompter::Kind;

const QString kIncomplete = QStringLiteral("NIEPEŁNA KOPIA PROGRAMU");

// What the progress display showed each time the bar of the whole backup moved.
struct ProgressSeen {
    QStringList sources, destinations, counters, percents, freeSpace;
    QList<int> wholeBar;

    explicit ProgressSeen(QWidget& window) {
        QObject::connect(&child<QProgressBar>(window, "ProgressBar2"), &QProgressBar::valueChanged,
                         [this, &window](int value) {
                             if (value == 0)
                                 return;
                             wholeBar << value;
                             sources << labelText(window, "LabelCoKopiuje");
                             destinations << labelText(window, "LabelGdzieKopiuje");
                             counters << labelText(window, "LabelLicznik");
                             percents << labelText(window, "LabelProcent");
                             freeSpace << labelText(window, "LabelIleMiejsca");
                         });
    }
};

// What a backup leaves out because it is no regular file is named in its closing message.
TEST(BackupWindowTest, TheClosingMessageNamesWhatWasLeftOut) {
    BackupScene scene;
    ASSERT_TRUE(QFile::link("/nie/ma/takiego/pliku", QDir(scene.dataFolder()).filePath("martwy.db")));
    backup::TKopiujProgram window(scene.app.context, scene.users, scene.driveSource);
    window.show();
    press(window, "Kopiuj");
    EXPECT_EQ(scene.app.prompter.texts(),
              QStringList{kCopied + "\n\nPominięto, bo nie są zwykłymi plikami (skróty, dowiązania, potoki, "
                                    "urządzenia): martwy.db"});
}

// Two backups on one day to the program's drive write today's folder, the second replacing the
// first whole; the progress display follows the copy and is cleared at the end; the tables are
// closed during the copy and opened again after.
TEST(BackupWindowTest, TwoBackupsOnOneDayFillTodaysFolderOnTheProgramsDrive) {
    BackupScene scene;
    backup::TKopiujProgram window(scene.app.context, scene.users, scene.driveSource);
    window.show();
    ProgressSeen seen(window);
    writeFile(QDir(scene.dataFolder()).filePath("Notatki.txt"), bytes(300'000, 'a'));
    press(window, "Kopiuj");
    writeFile(QDir(scene.dataFolder()).filePath("Notatki.txt"), bytes(10, 'b'));
    press(window, "Kopiuj");

    const QString today = QDir(scene.programArchive()).filePath(scene.today());
    EXPECT_EQ(folderContent(today), folderContent(scene.dataFolder()));
    EXPECT_EQ(QDir(scene.programArchive()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{scene.today()});
    EXPECT_EQ(scene.app.prompter.texts(), (QStringList{kCopied, kCopied}));
    EXPECT_EQ(scene.users.released, 2);
    EXPECT_EQ(scene.users.resumed, 2);

    const int files = QDir(scene.dataFolder()).entryList(QDir::Files).size();
    ASSERT_FALSE(seen.wholeBar.isEmpty());
    EXPECT_EQ(seen.wholeBar.last(), 100);
    EXPECT_TRUE(seen.counters.contains(QStringLiteral("Zbiór %1").arg(files)));
    EXPECT_TRUE(seen.percents.contains(QStringLiteral("100% zbioru")));
    EXPECT_TRUE(seen.sources.contains(QDir(scene.dataFolder()).filePath("Notatki.txt")));
    EXPECT_TRUE(seen.destinations.contains(QDir::toNativeSeparators(QDir(today).filePath("Notatki.txt"))));
    EXPECT_TRUE(seen.freeSpace.first().startsWith(QStringLiteral("Wolnego miejsca na dysku jest :")));
    EXPECT_TRUE(seen.freeSpace.first().endsWith(QStringLiteral(" kB")));
    for (const char* cleared : {"LabelCoKopiuje", "LabelLicznik", "LabelProcent"})
        EXPECT_TRUE(labelText(window, cleared).isEmpty()) << cleared;
    EXPECT_EQ(child<QProgressBar>(window, "ProgressBar1").value(), 0);
    EXPECT_EQ(child<QProgressBar>(window, "ProgressBar2").value(), 0);
}

// On another drive the first backup asks when the data exceed the free space: No ends it with
// nothing written and the tables closed until the window is left; Yes copies.
TEST(BackupWindowTest, TooLittleRoomOnAFirstBackupAsksWhetherToGoOn) {
    for (const bool goOn : {false, true}) {
        SCOPED_TRACE(goOn);
        BackupScene scene;
        auto stick = scene.add(
            std::make_shared<FakeDrive>("Pendrive", scene.app.env.root.filePath("usb"), 10'000, false));
        backup::TKopiujProgram window(scene.app.context, scene.users, scene.driveSource);
        window.show();
        BackupScene::chooseArchiveDrive(window, "Pendrive");
        EXPECT_EQ(labelText(window, "LabelIleMiejsca"), QStringLiteral("Wolnego miejsca na dysku jest 9 kB"));
        scene.app.prompter.answer(goOn);
        press(window, "Kopiuj");

        const QString today = QDir(stick->root()).filePath("ARCHIWUM.Kil/" + scene.today());
        ASSERT_GE(scene.app.prompter.shown().size(), 1);
        EXPECT_EQ(scene.app.prompter.shown()[0].kind, Kind::Question);
        EXPECT_EQ(scene.app.prompter.shown()[0].caption, QStringLiteral("Kontynuować"));
        EXPECT_EQ(scene.app.prompter.shown()[0].text,
                  QStringLiteral("ZA MAŁO MIEJSCA NA WYBRANYM DYSKU DLA KOPII PLIKÓW DANYCH"));
        if (goOn) {
            EXPECT_EQ(scene.app.prompter.texts().last(), kCopied);
            EXPECT_EQ(folderContent(today), folderContent(scene.dataFolder()));
            EXPECT_FALSE(scene.users.holdingTablesClosed());
        } else {
            EXPECT_EQ(scene.app.prompter.shown().size(), 1);
            EXPECT_FALSE(QFileInfo::exists(today));
            EXPECT_TRUE(scene.users.holdingTablesClosed());
            press(window, "Wyjscie");
            EXPECT_FALSE(scene.users.holdingTablesClosed());
        }
    }
}

// A disk that fills up during the backup ends it as incomplete: the backup of the same day
// made earlier stays as it was, nothing half-written is left, the data folder is untouched.
TEST(BackupWindowTest, AFullDiskLeavesTheEarlierBackupAndTheDataAsTheyWere) {
    BackupScene scene;
    test::TmpfsMount volume(scene.app.env.root.filePath("dysk"), 768);
    if (!volume.mounted())
        GTEST_SKIP() << "a small volume needs root to mount";
    scene.add(std::make_shared<files::VolumeDrive>("Maly dysk", volume.folder()));
    writeFile(QDir(scene.dataFolder()).filePath("Duzy.bin"), bytes(300'000, 'a'));
    backup::TKopiujProgram window(scene.app.context, scene.users, scene.driveSource);
    window.show();
    BackupScene::chooseArchiveDrive(window, "Maly dysk");
    press(window, "Kopiuj");
    ASSERT_EQ(scene.app.prompter.texts(), QStringList{kCopied});
    const QString archive = QDir(volume.folder()).filePath("ARCHIWUM.Kil");
    const QString today = QDir(archive).filePath(scene.today());
    const auto earlier = folderContent(today);

    writeFile(QDir(scene.dataFolder()).filePath("Duzy.bin"), bytes(450'000, 'b'));
    const auto data = folderContent(scene.dataFolder());
    scene.app.prompter.clear();
    BackupScene::chooseArchiveDrive(window, "Maly dysk");
    press(window, "Kopiuj");

    EXPECT_EQ(scene.app.prompter.texts(), (QStringList{"Błąd kopiowania", kIncomplete}));
    EXPECT_EQ(folderContent(today), earlier);
    EXPECT_EQ(QDir(archive).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{scene.today()});
    EXPECT_EQ(folderContent(scene.dataFolder()), data);
    EXPECT_TRUE(scene.users.holdingTablesClosed());
}

// A data folder that cannot be read gives no backup, and the day's earlier one stays.
TEST(BackupWindowTest, AMissingDataFolderIsAnIncompleteBackup) {
    BackupScene scene;
    backup::TKopiujProgram window(scene.app.context, scene.users, scene.driveSource);
    window.show();
    press(window, "Kopiuj");
    const QString today = QDir(scene.programArchive()).filePath(scene.today());
    const auto earlier = folderContent(today);
    ASSERT_FALSE(earlier.isEmpty());
    ASSERT_TRUE(QDir(scene.dataFolder()).removeRecursively());
    scene.app.prompter.clear();
    press(window, "Kopiuj");
    EXPECT_EQ(scene.app.prompter.texts(),
              (QStringList{"Nie można odczytać: " + scene.dataFolder(), kIncomplete}));
    EXPECT_EQ(folderContent(today), earlier);
}

// Help topic 10; leaving reopens the tables, puts the archive side back on the program's
// drive and closes the window; a missing installation folder is named on the way.
TEST(BackupWindowTest, HelpAndLeaving) {
    BackupScene scene;
    scene.add(std::make_shared<FakeDrive>("Pendrive", scene.app.env.root.filePath("usb"), 1'000'000, false));
    backup::TKopiujProgram window(scene.app.context, scene.users, scene.driveSource);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("KOPIA DANYCH PROGRAMU KILOSTAN"));
    window.show();
    press(window, "Pomoc");
    ASSERT_NE(scene.app.help.browser(), nullptr);
    EXPECT_EQ(scene.app.help.browser()->documentTitle(), QStringLiteral("Kopia danych"));

    BackupScene::chooseArchiveDrive(window, "Pendrive");
    press(window, "Wyjscie");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(child<QComboBox>(window, "DyskDlaArchiwum").currentIndex(), 0);
    EXPECT_EQ(QDir(BackupScene::archiveFolders(window).directory()),
              QDir(QDir(scene.app.env.prefix).filePath("kilostan")));
    EXPECT_TRUE(scene.app.prompter.texts().isEmpty());
    EXPECT_EQ(scene.users.resumed, 0) << "nothing was closed, so nothing is reopened";

    QDir(QDir(scene.app.env.prefix).filePath("kilostan")).removeRecursively();
    window.show();
    press(window, "Wyjscie");
    EXPECT_EQ(
        scene.app.prompter.texts(),
        QStringList{QStringLiteral("DANE NIE SĄ ZAINSTALOWANE W KATALOGU \"%1\"").arg(scene.dataFolder())});
}

// The window is made once at the start, before the start-up steps and the other windows add
// their tables: each opening lists the data files as they are then.
TEST(BackupWindowTest, EveryOpeningListsTheDataFilesAsTheyAreThen) {
    BackupScene scene;
    backup::TKopiujProgram window(scene.app.context, scene.users, scene.driveSource);
    const auto listed = [&window](const QString& name) {
        return !child<QListWidget>(window, "Pliki").findItems(name, Qt::MatchExactly).isEmpty();
    };
    window.show();
    EXPECT_TRUE(listed("Pojazdy.db"));
    EXPECT_FALSE(listed("Ryczalt.db"));
    press(window, "Wyjscie");
    writeFile(QDir(scene.dataFolder()).filePath("Ryczalt.db"), bytes(10, 'r'));
    window.show();
    EXPECT_TRUE(listed("Ryczalt.db"));
}

} // namespace
} // namespace kilostan::test

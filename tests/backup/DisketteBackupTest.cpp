#include "BackupFixture.h"
#include "backup/TKopiujProgram.h"
#include "support/TmpfsMount.h"

namespace kilostan::test {
namespace {

const QString kInsert = QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ ");
const QString kHowMany = QStringLiteral("ILOŚĆ DYSKIETEK DO WYKONANIA KOPII BAZY MIN ");
const QString kOnDiskettes = QStringLiteral("TWORZYMY KOPIE BAZY NA DYSKIETKACH ??");
const QString kTooLarge = QStringLiteral("Plik przekracza pojemność dyskietki - kopia przerwana");

// Answers as scripted and, whenever the user agrees to put in the next diskette, takes the
// full one out (keeping it as "dyskietka<n>") and puts an empty one in.
class DisketteChanger : public ui::Prompter {
public:
    DisketteChanger(ui::ScriptedPrompter& script, FakeDrive& drive, QString shelf)
        : m_script(script), m_drive(drive), m_shelf(std::move(shelf)) {}
    void information(const QString& text, const QString& caption) override {
        m_script.information(text, caption);
    }
    void standardError(const QString& text) override { m_script.standardError(text); }
    bool question(const QString& text, const QString& caption) override {
        const bool yes = m_script.question(text, caption);
        if (yes && text.startsWith(kInsert)) {
            if (m_drive.inserted())
                m_drive.takeOut(QDir(m_shelf).filePath(QStringLiteral("dyskietka%1").arg(++m_takenOut)));
            if (leaveEmpty > 0)
                --leaveEmpty;
            else
                m_drive.putInEmpty();
        }
        return yes;
    }
    // How many times the user says Yes without putting a diskette in.
    int leaveEmpty = 0;
    QString diskette(int n) const {
        return QDir(m_shelf).filePath(QStringLiteral("dyskietka%1/ARCHIWUM.Kil").arg(n));
    }

private:
    ui::ScriptedPrompter& m_script;
    FakeDrive& m_drive;
    QString m_shelf;
    int m_takenOut = 0;
};

// Data files of the given sizes in kilobytes, named A.db, B.db… in that order.
struct DisketteScene {
    BackupScene scene{false};
    std::shared_ptr<FakeDrive> drive;
    DisketteChanger changer;
    ui::Context context;

    DisketteScene(std::initializer_list<int> fileKb, int capacityKb)
        : drive(scene.add(std::make_shared<FakeDrive>("A:", scene.app.env.root.filePath("stacja"),
                                                      capacityKb * 1024, true))),
          changer(scene.app.prompter, *drive, scene.app.env.root.filePath("polka")),
          context{scene.app.env.engine,
                  changer,
                  scene.app.help,
                  scene.app.env.prefix,
                  scene.app.env.folder,
                  scene.app.context.today,
                  scene.app.context.showModal} {
        char name = 'A';
        for (const int kb : fileKb) {
            writeFile(QDir(scene.dataFolder()).filePath(QStringLiteral("%1.db").arg(name)),
                      bytes(kb * 1024, name));
            ++name;
        }
    }
    QString inDrive() const { return QDir(drive->root()).filePath("ARCHIWUM.Kil"); }
    QStringList texts() const { return scene.app.prompter.texts(); }

    void backUp() {
        backup::TKopiujProgram window(context, scene.users, scene.driveSource);
        window.show();
        BackupScene::chooseArchiveDrive(window, "A:");
        press(window, "Kopiuj");
        press(window, "Wyjscie");
    }
};

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// A used diskette is wiped first, then takes every file.
TEST(DisketteBackupTest, AUsedDisketteIsWipedAndTakesEveryFile) {
    DisketteScene d({20, 30}, 100);
    writeFile(QDir(d.inDrive()).filePath("Stary.db"), bytes(10'000, 'x'));
    d.backUp();
    EXPECT_EQ(d.texts(), QStringList{kCopied});
    EXPECT_EQ(namesIn(d.inDrive()), (QStringList{"A.db", "B.db"}));
    EXPECT_EQ(folderContent(d.inDrive()), folderContent(d.scene.dataFolder()));
}

// Data larger than a diskette: the least number of diskettes is told and the user asked; each
// next diskette is asked for by number, and no file is split between two.
TEST(DisketteBackupTest, DataOverSeveralDiskettesNeverSplitsAFile) {
    DisketteScene d({40, 40, 40}, 100);
    d.backUp();
    EXPECT_EQ(d.texts(), (QStringList{kHowMany + "2", kOnDiskettes, kInsert + "2", kCopied}));
    EXPECT_EQ(namesIn(d.changer.diskette(1)), (QStringList{"A.db", "B.db"}));
    EXPECT_EQ(namesIn(d.inDrive()), QStringList{"C.db"});
    EXPECT_FALSE(d.scene.users.holdingTablesClosed());
}

// A data folder that cannot be read leaves the diskette as it was.
TEST(DisketteBackupTest, AMissingDataFolderLeavesTheDisketteAlone) {
    DisketteScene d({}, 100);
    writeFile(QDir(d.inDrive()).filePath("Stary.db"), bytes(10'000, 'x'));
    QDir(d.scene.dataFolder()).removeRecursively();
    d.backUp();
    EXPECT_EQ(d.texts(),
              (QStringList{"Nie można odczytać: " + d.scene.dataFolder(), "NIEPEŁNA KOPIA PROGRAMU"}));
    EXPECT_EQ(namesIn(d.inDrive()), QStringList{"Stary.db"});
}

// A drive left empty after the user said Yes asks again for the same diskette.
TEST(DisketteBackupTest, AnEmptyDriveAsksAgainForTheSameDiskette) {
    DisketteScene d({60, 60}, 100);
    d.changer.leaveEmpty = 1;
    d.backUp();
    EXPECT_EQ(d.texts(), (QStringList{kHowMany + "2", kOnDiskettes, kInsert + "2", kInsert + "2", kCopied}));
    EXPECT_EQ(namesIn(d.changer.diskette(1)), QStringList{"A.db"});
    EXPECT_EQ(namesIn(d.inDrive()), QStringList{"B.db"});
}

// An entry of a used diskette that cannot be deleted (here a volume mounted on it) is named
// and skipped; the backup goes on.
TEST(DisketteBackupTest, AnEntryThatCannotBeDeletedIsNamedAndSkipped) {
    DisketteScene d({20}, 100);
    TmpfsMount busy(QDir(d.inDrive()).filePath("Zajety"), 16);
    if (!busy.mounted())
        GTEST_SKIP() << "a volume needs root to mount";
    d.backUp();
    ASSERT_GE(d.scene.app.prompter.shown().size(), 2);
    EXPECT_EQ(d.scene.app.prompter.shown()[0].text, QStringLiteral("Pliku Zajety NIE MOŻNA USUNĄĆ"));
    EXPECT_EQ(d.scene.app.prompter.shown()[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(d.texts().last(), kCopied);
    EXPECT_TRUE(QFile::exists(QDir(d.inDrive()).filePath("A.db")));
}

// Saying No to going on, or to the next diskette, ends the backup without a verdict and with
// the tables closed until the window is left; a file larger than an empty diskette stops it.
TEST(DisketteBackupTest, GivingUpOrAFileTooLargeStopsTheBackup) {
    struct Case {
        const char* what;
        std::initializer_list<int> fileKb;
        QList<bool> answers;
        QStringList texts;
    };
    const Case cases[] = {
        {"no to diskettes", {60, 60}, {false}, {kHowMany + "2", kOnDiskettes}},
        {"no to the next one", {60, 60}, {true, false}, {kHowMany + "2", kOnDiskettes, kInsert + "2"}},
        {"too large", {20, 150}, {true, true}, {kHowMany + "2", kOnDiskettes, kInsert + "2", kTooLarge}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisketteScene d(c.fileKb, 100);
        for (const bool answer : c.answers)
            d.scene.app.prompter.answer(answer);
        backup::TKopiujProgram window(d.context, d.scene.users, d.scene.driveSource);
        window.show();
        BackupScene::chooseArchiveDrive(window, "A:");
        press(window, "Kopiuj");
        EXPECT_EQ(d.texts(), c.texts);
        EXPECT_TRUE(d.scene.users.holdingTablesClosed());
        EXPECT_TRUE(labelText(window, "LabelLicznik").isEmpty());
    }
}

// A drive with no diskette in it asks for one when it is chosen; either answer just returns.
TEST(DisketteBackupTest, ChoosingAnEmptyDiskDriveAsksForADiskette) {
    DisketteScene d({10}, 100);
    QDir(d.drive->root()).removeRecursively();
    d.scene.app.prompter.answer(false);
    backup::TKopiujProgram window(d.context, d.scene.users, d.scene.driveSource);
    window.show();
    BackupScene::chooseArchiveDrive(window, "A:");
    ASSERT_FALSE(d.scene.app.prompter.shown().isEmpty());
    EXPECT_EQ(d.scene.app.prompter.shown().first().text, kInsert);
    EXPECT_EQ(d.scene.app.prompter.shown().first().caption, QStringLiteral("KOPIUJEMY"));
    EXPECT_EQ(d.scene.users.released, 0);
}

// On a real small volume standing for a diskette: the data exceed it, the first file is copied,
// and the second, larger than the empty diskette, stops the backup.
TEST(DisketteBackupTest, ARealSmallVolumeCopiesWhatFitsAndStopsAtAFileTooLarge) {
    BackupScene scene(false);
    TmpfsMount volume(scene.app.env.root.filePath("a"), 128);
    if (!volume.mounted())
        GTEST_SKIP() << "a small volume needs root to mount";
    scene.add(std::make_shared<files::VolumeDrive>("A:", volume.folder(), true));
    writeFile(QDir(scene.dataFolder()).filePath("A.db"), bytes(60 * 1024, 'a'));
    writeFile(QDir(scene.dataFolder()).filePath("B.db"), bytes(200 * 1024, 'b'));
    backup::TKopiujProgram window(scene.app.context, scene.users, scene.driveSource);
    window.show();
    BackupScene::chooseArchiveDrive(window, "A:");
    press(window, "Kopiuj");
    const QStringList texts = scene.app.prompter.texts();
    ASSERT_EQ(texts.size(), 4);
    EXPECT_TRUE(texts[0].startsWith(kHowMany));
    EXPECT_EQ(texts.mid(1), (QStringList{kOnDiskettes, kInsert + "2", kTooLarge}));
    EXPECT_TRUE(namesIn(QDir(volume.folder()).filePath("ARCHIWUM.Kil")).isEmpty())
        << "the diskette put in for the second file is wiped before it";
}

} // namespace
} // namespace kilostan::test

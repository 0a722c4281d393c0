#include "backup/core/Restore.h"
#include "BackupFixture.h"
#include "TableFiles.h"
#include "platform/db/Table.h"
#include "platform/db/TableFileCheck.h"
#include "support/KilledSave.h"
#include "support/TempEngine.h"

namespace kilostan::test {
namespace {

// A data folder of generation 1 and an archive of generation 2, side by side as the program
// keeps them.
struct RestoreScene {
    TempEngine env;
    QString installation = env.prefix + "kilostan";
    QString archive = installation + "/Archiwum.Kil/17_03_2006";
    QuietListener listener;

    RestoreScene() {
        writeGenerationFolder(env.engine, env.folder, 1, 20);
        writeFile(QDir(env.folder).filePath("Notatki.txt"), "zostaje");
        writeGenerationFolder(env.engine, archive, 2, 30);
    }
    backup::RestoreOutcome restore() {
        return backup::restoreFromArchive(archive, env.folder, installation + "/Archiwum.Kil",
                                          QDate(2006, 3, 17), listener);
    }
    int generation(const char* table) const {
        for (const GenerationTable& each : kGenerationTables)
            if (QString::fromLatin1(each.name) == table)
                return generationOf(env.folder, each);
        return -1;
    }
    // The installation folder holds nothing but the data folder and the archive.
    QStringList installationEntries() const {
        return QDir(installation).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

// The archive's tables replace those of the data folder; a file the archive lacks stays; the
// replaced files are kept in a dated folder under the archive folder, a new one each time.
TEST(RestoreTest, ArchiveTablesReplaceTheDataAndTheReplacedOnesAreKept) {
    RestoreScene scene;
    QFile::remove(QDir(scene.archive).filePath("Koszty.db"));
    const backup::RestoreOutcome outcome = scene.restore();

    EXPECT_TRUE(outcome.restored());
    EXPECT_EQ(scene.generation("Pojazdy"), 2);
    EXPECT_EQ(scene.generation("Przejazdy"), 2);
    EXPECT_EQ(scene.generation("Koszty"), 1);
    EXPECT_TRUE(QFile::exists(QDir(scene.env.folder).filePath("Notatki.txt")));
    const QString safety = scene.installation + "/Archiwum.Kil/Przed_odtworzeniem_17_03_2006";
    EXPECT_EQ(QDir(outcome.safetyFolder), QDir(safety));
    EXPECT_EQ(QDir(safety).entryList(QDir::Files), (QStringList{"Pojazdy.db", "Przejazdy.db"}));
    EXPECT_EQ(generationOf(safety, kGenerationTables[0]), 1);
    EXPECT_EQ(scene.installationEntries(), (QStringList{"Archiwum.Kil", "dane_kilostan"}));

    EXPECT_EQ(QDir(scene.restore().safetyFolder), QDir(safety + "_2"));
}

// An archive whose table is damaged restores nothing: the data folder is as it was and nothing
// is left beside it.
TEST(RestoreTest, ADamagedArchiveChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(const QString& archive)> spoil;
        files::CopyFailure failure;
        QString unsound;
    };
    const Case cases[] = {
        {"not a table",
         [](const QString& archive) {
             writeFile(QDir(archive).filePath("Przejazdy.db"), "to nie jest tablica");
         },
         files::CopyFailure::None, "Przejazdy.db"},
        {"cut short",
         [](const QString& archive) {
             QFile file(QDir(archive).filePath("Koszty.db"));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.resize(file.size() / 2);
         },
         files::CopyFailure::None, "Koszty.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestoreScene scene;
        c.spoil(scene.archive);
        const auto before = folderContent(scene.env.folder);
        const backup::RestoreOutcome outcome = scene.restore();
        EXPECT_FALSE(outcome.restored());
        EXPECT_EQ(outcome.copy.failure, c.failure);
        EXPECT_EQ(outcome.unsoundTable, c.unsound);
        EXPECT_TRUE(outcome.safetyFolder.isEmpty());
        EXPECT_EQ(folderContent(scene.env.folder), before);
        EXPECT_EQ(scene.installationEntries(), (QStringList{"Archiwum.Kil", "dane_kilostan"}));
        EXPECT_EQ(QDir(scene.installation + "/Archiwum.Kil").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{"17_03_2006"});
    }
}

// Whatever moment a restore was killed at, the start-up routine leaves the tables of one side:
// those from before while the restored ones were not all gathered, the restored ones once they
// were, also when some had already moved into place. No working folder stays behind.
TEST(RestoreTest, TheStartUpRoutineFinishesOrUndoesACutShortRestore) {
    struct Case {
        const char* what;
        const char* working; // the working folder left in the data folder, if any
        QStringList moved;   // restored tables already in place
        int generation;
    };
    const Case cases[] = {
        {"nothing half-done", nullptr, {}, 1},
        {"still gathering", "kilostan.odtwarzane", {}, 1},
        {"gathered, none moved yet", "kilostan.odtworzone", {}, 2},
        {"some moved", "kilostan.odtworzone", {"Pojazdy"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempEngine env;
        writeGenerationFolder(env.engine, env.folder, 1, 5);
        writeFile(QDir(env.folder).filePath("skany faktur/faktura.pdf"), "faktura");
        if (c.working) {
            const QString working = QDir(env.folder).filePath(c.working);
            writeGenerationFolder(env.engine, working, 2, 5);
            for (const QString& table : c.moved) {
                ASSERT_TRUE(QFile::remove(QDir(env.folder).filePath(table + ".db")));
                ASSERT_TRUE(QFile::rename(QDir(working).filePath(table + ".db"),
                                          QDir(env.folder).filePath(table + ".db")));
            }
        }
        backup::finishInterruptedRestore(env.folder);
        for (const GenerationTable& table : kGenerationTables)
            EXPECT_EQ(generationOf(env.folder, table), c.generation) << table.name;
        EXPECT_EQ(QDir(env.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"Koszty.db", "Pojazdy.db", "Przejazdy.db", "skany faktur"}));
    }
}

// A restore right after a save killed mid-commit: the journals the save left belong to the
// replaced tables and are never played back onto the restored ones, which are sound and hold
// what the backup holds.
TEST(RestoreTest, ARestoreAfterAKilledSaveRestoresSoundTables) {
    TempEngine env;
    writeTripTables(env.engine, env.folder);
    const QString archives = env.prefix + "kilostan/Archiwum.Kil";
    const QString archive = archives + "/17_03_2006";
    QDir().mkpath(archive);
    for (const char* table : {"Pojazdy.db", "Przejazdy.db", "Koszty.db"})
        ASSERT_TRUE(QFile::copy(QDir(env.folder).filePath(table), QDir(archive).filePath(table)));
    int acknowledged = 0;
    killASaveMidCommit(env.folder, acknowledged);
    QuietListener listener;

    EXPECT_TRUE(
        backup::restoreFromArchive(archive, env.folder, archives, QDate(2006, 3, 17), listener).restored());

    EXPECT_EQ(journalsIn(env.folder), QStringList());
    for (const char* table : {"Pojazdy", "Przejazdy", "Koszty"})
        EXPECT_TRUE(
            db::isSoundTableFile(QDir(env.folder).filePath(QString::fromLatin1(table) + ".db"), table))
            << table;
    db::Table trips(env.engine);
    trips.setDatabaseName(env.folder);
    trips.setTableName("Przejazdy");
    trips.open();
    EXPECT_EQ(trips.recordCount(), 0);
}

// A restore replaces the tables it restores and nothing else: a user's subfolder and files stay,
// a data folder that is a link stays that link (its files replaced where they really lie), and
// an archive folder that is a link into the data folder keeps every backup and the safety folder.
TEST(RestoreTest, ARestoreReplacesOnlyTheTablesItRestores) {
    {
        SCOPED_TRACE("a user's subfolder");
        RestoreScene scene;
        writeFile(QDir(scene.env.folder).filePath("skany faktur/faktura 1.pdf"), "faktura");
        EXPECT_TRUE(scene.restore().restored());
        EXPECT_EQ(scene.generation("Przejazdy"), 2);
        EXPECT_TRUE(QFile::exists(QDir(scene.env.folder).filePath("skany faktur/faktura 1.pdf")));
        EXPECT_TRUE(QFile::exists(QDir(scene.env.folder).filePath("Notatki.txt")));
    }
    {
        SCOPED_TRACE("a data folder that is a link to another disk");
        RestoreScene scene;
        const QString elsewhere = scene.env.root.filePath("inny dysk/dane");
        QDir().mkpath(QFileInfo(elsewhere).absolutePath());
        ASSERT_TRUE(QDir().rename(scene.env.folder, elsewhere));
        ASSERT_TRUE(QFile::link(elsewhere, scene.env.folder));
        EXPECT_TRUE(scene.restore().restored());
        EXPECT_EQ(QFileInfo(scene.env.folder).symLinkTarget(), elsewhere);
        EXPECT_EQ(generationOf(elsewhere, kGenerationTables[1]), 2);
        EXPECT_TRUE(QFile::exists(QDir(elsewhere).filePath("Notatki.txt")));
        EXPECT_EQ(scene.installationEntries(), (QStringList{"Archiwum.Kil", "dane_kilostan"}));
    }
    {
        SCOPED_TRACE("an archive folder that is a link into the data folder");
        RestoreScene scene;
        const QString inData = QDir(scene.env.folder).filePath("archiwa");
        ASSERT_TRUE(QDir().rename(scene.installation + "/Archiwum.Kil", inData));
        ASSERT_TRUE(QFile::link(inData, scene.installation + "/Archiwum.Kil"));
        const backup::RestoreOutcome outcome = scene.restore();
        EXPECT_TRUE(outcome.restored());
        EXPECT_EQ(scene.generation("Przejazdy"), 2);
        EXPECT_EQ(generationOf(scene.archive, kGenerationTables[1]), 2);
        EXPECT_EQ(generationOf(outcome.safetyFolder, kGenerationTables[1]), 1);
        EXPECT_EQ(QDir(inData).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  (QStringList{"17_03_2006", "Przed_odtworzeniem_17_03_2006"}));
    }
}

// Only the catalogue's regular table files are restored: a link in the backup folder is not
// followed but named, whatever it is called; files of other names stay in the archive; a folder
// that holds no table file at all is no backup and changes nothing.
TEST(RestoreTest, OnlyTheCataloguesTableFilesAreRestored) {
    {
        SCOPED_TRACE("a link and other files in the backup");
        RestoreScene scene;
        writeGenerationFolder(scene.env.engine, scene.env.root.filePath("obce"), 3, 5);
        ASSERT_TRUE(QFile::remove(QDir(scene.archive).filePath("Przejazdy.db")));
        ASSERT_TRUE(QFile::link(scene.env.root.filePath("obce/Przejazdy.db"),
                                QDir(scene.archive).filePath("Przejazdy.db")));
        writeFile(QDir(scene.archive).filePath("program.exe"), "obcy");
        const backup::RestoreOutcome outcome = scene.restore();
        EXPECT_TRUE(outcome.restored());
        EXPECT_EQ(outcome.copy.skipped, QStringList{"Przejazdy.db"});
        EXPECT_EQ(scene.generation("Pojazdy"), 2);
        EXPECT_EQ(scene.generation("Przejazdy"), 1);
        EXPECT_FALSE(QFile::exists(QDir(scene.env.folder).filePath("program.exe")));
    }
    {
        SCOPED_TRACE("a folder of unrelated files");
        RestoreScene scene;
        const QString unrelated = scene.installation + "/Archiwum.Kil/zdjecia";
        writeFile(QDir(unrelated).filePath("urlop.jpg"), "zdjecie");
        writeFile(QDir(unrelated).filePath("Pojazdy.txt"), "lista");
        const auto before = folderContent(scene.env.folder);
        const backup::RestoreOutcome outcome =
            backup::restoreFromArchive(unrelated, scene.env.folder, scene.installation + "/Archiwum.Kil",
                                       QDate(2006, 3, 17), scene.listener);
        EXPECT_FALSE(outcome.restored());
        EXPECT_TRUE(outcome.holdsNoTable);
        EXPECT_TRUE(outcome.safetyFolder.isEmpty());
        EXPECT_EQ(folderContent(scene.env.folder), before);
        EXPECT_EQ(QDir(scene.env.folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }
}

} // namespace
} // namespace kilostan::test

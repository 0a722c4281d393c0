#include "backup/core/Restore.h"
#include "BackupFixture.h"
#include "TableFiles.h"
#include "support/TempEngine.h"

namespace kilostan::test {
namespace {

struct QuietListener : backup::CopyListener {
    void freeSpaceMeasured(qint64) override {}
    void fileStarted(const backup::FileCopy&) override {}
    void blockCopied(const backup::FileCopy&, qint64, qint64, qint64) override {}
};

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

// An archive whose table is damaged or whose file cannot be read restores nothing: the data
// folder is as it was and nothing is left beside it.
TEST(RestoreTest, ADamagedOrUnreadableArchiveChangesNothing) {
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
        {"unreadable",
         [](const QString& archive) {
             QFile::link("/nie/ma/takiego/pliku", QDir(archive).filePath("Zzz.db"));
         },
         files::CopyFailure::SourceUnreadable, ""},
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

// Whatever moment a restore was killed at, the start-up routine leaves one whole data folder:
// the old one while the restored one was not complete, the restored one once it was.
TEST(RestoreTest, TheStartUpRoutineFinishesOrUndoesACutShortSwitch) {
    struct Case {
        const char* what;
        QStringList present; // of "dane", "odtwarzane", "odtworzone", "poprzednie"
        int generation;
    };
    const Case cases[] = {
        {"nothing half-done", {"dane"}, 1},
        {"still filling", {"dane", "odtwarzane"}, 1},
        {"complete, not yet switched", {"dane", "odtworzone"}, 1},
        {"old folder moved aside", {"odtworzone", "poprzednie"}, 2},
        {"switched, old not yet removed", {"dane", "poprzednie"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempEngine env;
        QDir(env.folder).removeRecursively();
        const QMap<QString, std::pair<QString, int>> folders{
            {"dane", {env.folder, c.present.contains("poprzednie") ? 2 : 1}},
            {"odtwarzane", {env.folder + ".odtwarzane", 2}},
            {"odtworzone", {env.folder + ".odtworzone", 2}},
            {"poprzednie", {env.folder + ".poprzednie", 1}}};
        for (const QString& name : c.present)
            writeGenerationFolder(env.engine, folders[name].first, folders[name].second, 5);
        backup::finishInterruptedRestore(env.folder);
        for (const GenerationTable& table : kGenerationTables)
            EXPECT_EQ(generationOf(env.folder, table), c.generation) << table.name;
        EXPECT_EQ(QDir(env.prefix + "kilostan").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"dane_kilostan"});
    }
}

} // namespace
} // namespace kilostan::test

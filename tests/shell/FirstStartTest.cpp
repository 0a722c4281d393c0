/*
 * Runs the set-up offer on an empty temporary home with scripted answers, then looks at what it
 * left on disk, what the engine makes of it and which prompts came up. The fixture derives its
 * paths, the engine and the context from that one home folder, so nothing outside it is used as
 * the prefix or the alias file. A test queues its answer before the call and clears the prompter
 * between steps, so that the counted prompts belong to a single step.
 */
#include "shell/FirstStart.h"
#include "data/Catalogue.h"
#include "data/DataLocation.h"
#include "data/TParametry1.h"
#include "document/RegisterData.h"
#include "platform/db/AliasConfig.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Prompter.h"
#include "shell/DataFolderCheck.h"
#include "shell/Startup.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

const QByteArray kOtherAlias = "[dane_kil]\nTYPE=PARADOX\nPATH=/srv/dane\n";

// An account right after the package was installed: a home folder with nothing of the program's.
struct FirstStart : testing::Test {
    // The order of these members matters, since they are initialised from top to bottom: the paths
    // need home, and the engine needs both aliasFile and prefix. Being first, home is also
    // destroyed last, after the engine that works inside it.
    QTemporaryDir home;
    QString prefix = home.path() + "/";
    QString folder = data::dataFolder(prefix);
    QString aliasFile = home.filePath(".config/kilostan/aliases.cfg");
    db::Engine engine{aliasFile, prefix};
    ui::ScriptedPrompter prompter;
    ui::HelpViewer help{{}};
    // The date is fixed at 15 December 2026 and the dialog callback does nothing, so no test
    // depends on the real day or waits for a user in a dialog.
    ui::Context context{engine,         prompter, help, prefix, folder, [] { return QDate(2026, 12, 15); },
                        [](QDialog&) {}};

    void writeAliasFile(const QByteArray& contents) const {
        // QFile does not create missing folders, so .config/kilostan has to be made before the
        // file can be opened for writing.
        QDir().mkpath(QFileInfo(aliasFile).absolutePath());
        QFile file(aliasFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QByteArray aliasFileContents() const {
        QFile file(aliasFile);
        // A file that is missing or cannot be opened gives the same empty array as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList filesInHome() const {
        QStringList files;
        // The Hidden flag is needed because the alias file lies below .config: without it the walk
        // would pass that folder by and a written alias file would go unnoticed.
        for (QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            files << QDir(home.path()).relativeFilePath(it.next());
        return files;
    }

    bool coreTablesThere() const {
        for (const data::TableInfo* table : data::coreTables())
            if (!engine.tableExists(folder, table->fileName))
                return false;
        return true;
    }
};

TEST_F(FirstStart, NoEndsTheProgramNamingTheTwoCommandsAndWritesNothing) {
    prompter.answer(false);
    EXPECT_FALSE(shell::offerFirstSetUp(context, "/usr/bin"));
    // An assertion that stops the test, because the lines below index the first two prompts.
    ASSERT_EQ(prompter.shown().size(), 2) << prompter.texts().join('|').toStdString();
    EXPECT_EQ(prompter.shown()[0].kind, ui::ScriptedPrompter::Kind::Question);
    EXPECT_TRUE(prompter.shown()[0].text.contains("dane_kil"));
    EXPECT_TRUE(prompter.shown()[0].text.contains(QDir::toNativeSeparators(folder)));
    const QString farewell = prompter.shown()[1].text;
    EXPECT_TRUE(farewell.contains("AddAlias_kilostan") && farewell.contains("kilostan_setup"))
        << farewell.toStdString();
    EXPECT_EQ(filesInHome(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// Yes does what AddAlias_kilostan and kilostan_setup do, and the start goes on as after them: the
// table steps of a first start run without a single error box.
TEST_F(FirstStart, YesRegistersTheAliasCreatesTheFolderAndTheStartGoesOnWithoutErrors) {
    prompter.answer(true);
    ASSERT_TRUE(shell::offerFirstSetUp(context, "/usr/bin"));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(aliasFileContents(), "[dane_kil]\nTYPE=PARADOX\nPATH=\\kilostan\\dane_kilostan\n"
                                   "DEFAULT DRIVER=PARADOX\nENABLE BCD=FALSE\n");
    // The path in the file has backslashes and no prefix, yet the engine must resolve it to the
    // same folder that dataFolder gives for the temporary home.
    EXPECT_EQ(engine.aliasFolder(data::kDataAlias), folder);
    EXPECT_TRUE(coreTablesThere());
    EXPECT_FALSE(shell::dataFolderMismatch(engine, folder));

    // Drops the set-up question, so the loop below judges only what the table steps show.
    // Information boxes are allowed there; a question or an error fails the test.
    prompter.clear();
    doc::RegisterData tables(engine);
    data::TParametry1 parametry(context,
                                {tables.TableParametry(), tables.TableKierowcy(), tables.TableWlasciciel()},
                                [](const QString&) {});
    shell::runStartupTableSteps(parametry, context);
    for (const auto& shown : prompter.shown())
        EXPECT_EQ(shown.kind, ui::ScriptedPrompter::Kind::Information) << shown.text.toStdString();

    prompter.clear();
    // No answer is queued this time: with the alias and the folder both in place the offer must
    // return true without asking.
    EXPECT_TRUE(shell::offerFirstSetUp(context, "/usr/bin"));
    EXPECT_TRUE(prompter.shown().isEmpty()) << "asked once only";
}

// Whichever of the two is missing, Yes makes only that: an alias of the user's own and a data
// folder that already holds records are kept as they are.
TEST_F(FirstStart, YesKeepsWhatIsAlreadyThere) {
    // First half: the alias exists and the data folder does not. The alias leads to another folder
    // and must stay byte for byte, while the tables are created in the folder under the prefix.
    writeAliasFile(kOtherAlias);
    prompter.answer(true);
    ASSERT_TRUE(shell::offerFirstSetUp(context, "/usr/bin"));
    EXPECT_EQ(prompter.shown().size(), 1);
    EXPECT_FALSE(prompter.shown()[0].text.contains("nie zarejestrowano")) << "the alias is there";
    EXPECT_EQ(aliasFileContents(), kOtherAlias);
    EXPECT_TRUE(coreTablesThere());

    // Second half, the other way round: the alias goes and the folder made above stays, now with a
    // vehicle record in it.
    QFile::remove(aliasFile);
    {
        // The inner scope ends this table object before the set-up runs again, so the record is
        // stored and the table is not held open by the test.
        db::Table vehicles(engine);
        vehicles.setDatabaseName(folder);
        vehicles.setTableName("Pojazdy");
        vehicles.open();
        vehicles.append();
        vehicles.setValue("Nazwa_Poj", "Skoda");
        vehicles.post();
    }
    prompter.clear();
    prompter.answer(true);
    ASSERT_TRUE(shell::offerFirstSetUp(context, "/usr/bin"));
    EXPECT_FALSE(prompter.shown()[0].text.contains("nie ma folderu")) << "the folder is there";
    EXPECT_EQ(engine.aliasFolder(data::kDataAlias), folder);
    db::Table vehicles(engine);
    vehicles.setDatabaseName(folder);
    vehicles.setTableName("Pojazdy");
    vehicles.open();
    // Tables created afresh would be empty, so the one record shows that the existing files were
    // kept.
    EXPECT_EQ(vehicles.recordCount(), 1);
}

// An alias file the engine cannot read is not overwritten: the program says why it ends.
TEST_F(FirstStart, AnUnreadableAliasFileEndsTheProgramUnchanged) {
    // A PATH line with no section name above it. No answer is queued, because the error has to
    // come instead of the question.
    writeAliasFile("PATH=/stare\n");
    EXPECT_FALSE(shell::offerFirstSetUp(context, "/usr/bin"));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].caption, "Błąd");
    EXPECT_EQ(aliasFileContents(), "PATH=/stare\n");
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace

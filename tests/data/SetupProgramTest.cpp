/*
 * Runs the real kilostan_setup program as a child process and checks its exit code, its messages
 * and the table files it leaves. A temporary folder serves as the child's home, and the fixture's
 * engine then opens the same data folder directly, so the outcome is judged by the files as well
 * as by the program's own report. The catalogue's core tables give the expected file names and
 * layouts.
 */
#include "LayoutText.h"
#include "data/Catalogue.h"
#include "data/DataLocation.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "support/TempEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace kilostan::data {
namespace {

using test::layoutText;

struct SetupRun {
    // Stays -1 when runSetup gives up on a run, so that a test expecting 0 fails then too.
    int exitCode = -1;
    QString out;
    QString err;
};

// kilostan_setup with its home, and so its drive prefix and config folder, inside a test folder.
SetupRun runSetup(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    // Set along with HOME because a value inherited from the user's session would take precedence
    // over the default below HOME and lead the program outside the test folder.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KILOSTAN_SETUP_EXE), {});
    // False covers a program that could not start as well as one still running after 30 seconds; a
    // crash shows in the exit status. All three return the default result with empty output.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Picks the lines that report a created table, in the order the program printed them, and leaves
// out whatever else it says.
QStringList createdLines(const SetupRun& run) {
    return run.out.split(QLatin1Char('\n')).filter(QStringLiteral("Utworzono tablicę"));
}

QStringList coreFileNames() {
    QStringList names;
    for (const TableInfo* table : coreTables())
        names.append(table->fileName);
    return names;
}

// Each test runs the program with the temporary root as its home, so the data folder it fills is
// the one the fixture's engine reads.
class SetupProgram : public ::testing::Test {
protected:
    QString home() const { return m_temp.root.path(); }
    const QString& folder() const { return m_temp.folder; }
    db::Engine& engine() { return m_temp.engine; }

    // Opens a table by its bare name, without extension, so it is found even after a test has
    // changed the letter case of its file.
    std::unique_ptr<db::Table> openTable(const QString& bareName) {
        auto view = std::make_unique<db::Table>(engine());
        view->setDatabaseName(folder());
        view->setTableName(bareName);
        view->open();
        return view;
    }

private:
    test::TempEngine m_temp;
};

TEST_F(SetupProgram, CreatesTheEmptyCoreTablesAndNothingElse) {
    // With the folder gone, the program has to create it as well as the tables.
    QDir(folder()).removeRecursively();
    const SetupRun run = runSetup(home());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    EXPECT_EQ(createdLines(run).size(), coreTables().size()) << run.out.toStdString();
    // Hidden files are listed too, so a leftover whose name starts with a dot would also fail the
    // comparison.
    QStringList files = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected = coreFileNames();
    // The folder listing and the catalogue each have their own order, so both lists are sorted
    // before they are compared.
    files.sort();
    expected.sort();
    EXPECT_EQ(files, expected);

    for (const TableInfo* table : coreTables()) {
        EXPECT_EQ(layoutText(engine().readLayout(folder(), table->fileName)), layoutText(table->baseLayout))
            << table->fileName.toStdString();
        EXPECT_TRUE(openTable(table->bareName)->isEmpty()) << table->fileName.toStdString();
    }
}

TEST_F(SetupProgram, GivesTripsAndCostsTheIndexThatLinksThemToTheVehicle) {
    ASSERT_EQ(runSetup(home()).exitCode, 0);
    for (const char* fileName : {"Przejazdy.db", "Koszty.db"}) {
        const QList<db::IndexDef> indexes =
            engine().readLayout(folder(), QString::fromUtf8(fileName)).indexes;
        const auto link = std::find_if(indexes.begin(), indexes.end(), [](const db::IndexDef& index) {
            return index.name == QStringLiteral("NrKol_Pojazdu_DataInd");
        });
        ASSERT_NE(link, indexes.end()) << fileName;
        // The order of the fields matters: vehicle first, then date, so that the records of one
        // vehicle lie together and sorted by date.
        EXPECT_EQ(link->fields, QStringList({QStringLiteral("NrKol_Pojazdu"), QStringLiteral("Data")}));
    }
}

// A second run sees the files of the first whatever their letter case, creates only what is
// missing, and never touches a table that holds data.
TEST_F(SetupProgram, LeavesExistingTablesAsTheyAre) {
    const struct {
        const char* what;
        std::function<void(QDir)> change;
        QStringList created;
    } cases[] = {
        {"nothing removed", [](QDir) {}, {}},
        {"one table removed",
         [](QDir dir) { dir.remove(QStringLiteral("Trasy.db")); },
         {QStringLiteral("Trasy.db")}},
        {"file names in other letter case",
         [](QDir dir) {
             // On a file system that tells letter case apart, a second run looking for the exact
             // name would miss TRASY.DB and create Trasy.db beside it.
             for (const QString& name : coreFileNames())
                 dir.rename(name, name.toUpper());
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder()).removeRecursively();
        ASSERT_EQ(runSetup(home()).exitCode, 0);
        {
            // This record is the evidence that the second run leaves data alone. The inner block
            // closes the view before the files are removed or renamed.
            const auto vehicles = openTable(QStringLiteral("Pojazdy"));
            vehicles->append();
            vehicles->setValue(QStringLiteral("Nazwa_Poj"), QStringLiteral("Fiat"));
            vehicles->post();
        }
        c.change(QDir(folder()));

        const SetupRun second = runSetup(home());
        ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
        QStringList expectedLines;
        for (const QString& name : c.created)
            expectedLines.append(QStringLiteral("Utworzono tablicę %1 w %2").arg(name, folder()));
        EXPECT_EQ(createdLines(second), expectedLines);
        // The count catches a table created twice under two spellings, which the list of messages
        // alone might not show.
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), coreTables().size());

        const auto vehicles = openTable(QStringLiteral("Pojazdy"));
        ASSERT_EQ(vehicles->recordCount(), 1);
        EXPECT_EQ(vehicles->field(QStringLiteral("Nazwa_Poj")).asString(), QStringLiteral("Fiat"));
    }
}

TEST_F(SetupProgram, FailsNamingTheFolderItCannotCreate) {
    // A plain file stands where a folder of the path should be, so creating the data folder fails
    // whatever rights the user running the tests has.
    QFile blocker(QDir(home()).filePath(QStringLiteral("plik")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString blockedHome = blocker.fileName() + QStringLiteral("/dom");

    const SetupRun run = runSetup(blockedHome);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(dataFolder(blockedHome + QLatin1Char('/')))) << run.err.toStdString();
    EXPECT_TRUE(createdLines(run).isEmpty());
}

// Without HOME the drive prefix would be the root of the file system: the program refuses with a
// message instead of creating its data folder there.
TEST(SetupProgramWithoutHome, RefusesWithAMessage) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed rather than replaced as in runSetup: the child must find no HOME at all.
    environment.remove(QStringLiteral("HOME"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KILOSTAN_SETUP_EXE), {});
    ASSERT_TRUE(process.waitForFinished(30000));

    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("HOME")));
    // This looks at the real root of the file system, so a folder of that name already there
    // before the run fails the test as well.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/kilostan")));
}

} // namespace
} // namespace kilostan::data

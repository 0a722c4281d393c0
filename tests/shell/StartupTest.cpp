/*
 * Runs the table set-up steps and the claim of the data folder that belong to a program start, on
 * scratch folders, and checks the messages, stored flags, table layouts and lock outcomes. The
 * StartupTest cases prepare a folder, call start() and compare; since start() rebuilds the tables
 * and the window over the same folder, calling it again stands for the next start. What one start
 * leaves to the next is on disk, apart from the closed list, which a test empties itself when it
 * needs to. The DataFolderLock cases use no fixture: they set FolderLock objects against each
 * other, or against the real program run as a child process.
 */
#include "shell/Startup.h"
#include "data/Catalogue.h"
#include "data/DataLocation.h"
#include "data/ParametryFlags.h"
#include "data/TParametry1.h"
#include "document/RegisterData.h"
#include "platform/db/AliasConfig.h"
#include "platform/db/Table.h"
#include "platform/db/TableFileCheck.h"
#include "platform/files/FolderLock.h"
#include "support/AppFixture.h"
#include "support/KilledSave.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

using namespace kilostan;

namespace {

// Object names of the step buttons, looked up in the window by visibleStepButtons(). Each must
// match a child button exactly, because the result of the lookup is used without a null check.
const QStringList kStepButtons = {
    "UtworzTabliceParametry", "RozszerzTablicePrzejazdy", "RozszerzTabliceKoszty", "RozszerzTablicePojazdy",
    "UtworzTabliceKierowcy",  "UtworzTabliceWlasciciel",  "RozszerzTabliceTerminy"};

// Members are destroyed in reverse order, so the window goes before the register tables it was
// given, and both go before the engine and context inside app.
struct StartupTest : ::testing::Test {
    test::AppFixture app;
    std::unique_ptr<doc::RegisterData> tables;
    std::unique_ptr<data::TParametry1> parametry;
    // File names handed to the window's callback, in the order of the calls. start() leaves the
    // list alone, so it grows over several starts until a test clears it.
    QStringList closed;

    // Plays one program start on the fixture's folder. The prompter is emptied first, so the texts
    // read afterwards are those of this start alone.
    void start() {
        app.prompter.clear();
        // The old window holds tables obtained from the old RegisterData, so it has to go before
        // the next line replaces that object.
        parametry.reset();
        tables = std::make_unique<doc::RegisterData>(app.env.engine);
        // The callback stands in for the part of the program that closes a table's file on
        // request; here it only records which file was named.
        parametry = std::make_unique<data::TParametry1>(app.context,
                                                        data::ParametryTables{tables->TableParametry(),
                                                                              tables->TableKierowcy(),
                                                                              tables->TableWlasciciel()},
                                                        [this](const QString& file) { closed << file; });
        shell::runStartupTableSteps(*parametry, app.context);
    }

    // Asks isHidden() and not isVisible(): the window itself is not shown by start(), so
    // isVisible() would be false for each button and the list would be empty whatever the steps
    // did.
    QStringList visibleStepButtons() const {
        QStringList visible;
        for (const QString& name : kStepButtons)
            if (!parametry->findChild<QPushButton*>(name)->isHidden())
                visible << name;
        return visible;
    }

    // Reads the stored flags through a table object of its own, so a test sees what reached the
    // file and not what the window keeps in memory. The values come from the record that is
    // current after opening.
    std::map<QString, bool> parametryFlags() {
        db::Table table(app.env.engine);
        table.setDatabaseName(app.env.folder);
        table.setTableName("Parametry");
        table.open();
        std::map<QString, bool> flags;
        // Ask the returned map only for these names: its operator[] adds a missing name with the
        // value false.
        for (const char* name :
             {"JestTabParametry", "RozszerzonoTabPrzejazdy", "RozszerzonoTabKoszty", "RozszerzonoTabPojazdy",
              "UtworzonoTabKierowcy", "JestTabKierowcy", "UtworzonoTabWlasciciel", "JestTabWlasciciel",
              "RozszerzonoTabTerminy", "JestTabTerminy"})
            flags[name] = table.field(name).asBoolean();
        return flags;
    }

    // What the program reads beside building its main window, to skip the steps when they have
    // nothing to do.
    bool stepsPending() { return data::tableStepsPending(app.env.engine, app.env.folder); }

    // Adds the extension columns with the catalogue's own statements but stores no flag, which
    // gives a folder whose layout is ahead of what its flags say.
    void extendCoreTablesByHand() {
        for (const char* name : {"Przejazdy", "Koszty", "Pojazdy"})
            app.env.engine.executeSql(app.env.folder, data::tableInfo(name).alterStatement);
    }
};

// The fixture has created the core tables only. The first start must do the remaining work and
// report it in eight messages, in this order; the second must find nothing to do and stay silent.
TEST_F(StartupTest, FirstStartBringsANewFolderToTheFullLayoutWithOneMessagePerStep) {
    EXPECT_TRUE(stepsPending());
    start();
    EXPECT_EQ(
        app.prompter.texts(),
        QStringList(
            {"Tablica \"Parametry\" została utworzona", "TABLICA Przejazdów ZOSTAŁA ROZSZERZONA POPRAWNIE",
             "TABLICA Kosztów ZOSTAŁA ROZSZERZONA POPRAWNIE",
             "TABLICA Pojazdów ZOSTAŁA ROZSZERZONA POPRAWNIE", "Tablica \"Kierowcy\" została utworzona",
             "Tablica \"Wlasciciel\" została utworzona", "Tablica \"Terminy\" została utworzona",
             "TABLICA Terminow ZOSTAŁA ROZSZERZONA POPRAWNIE"}));
    // Compares the files themselves with the catalogue, so a step that reports success without
    // changing its table is caught here.
    for (const data::TableInfo& table : data::catalogue()) {
        if (table.bareName == "Ryczalt")
            continue; // created by the lump-sum window when first needed
        EXPECT_EQ(app.env.engine.readLayout(app.env.folder, table.fileName), data::fullLayout(table))
            << table.fileName.toStdString();
    }
    auto flags = parametryFlags();
    EXPECT_FALSE(flags["JestTabTerminy"]) << "set by the next check only";
    // With that one taken out, the other nine flags must all be true after a single start.
    flags.erase("JestTabTerminy");
    for (const auto& [name, value] : flags)
        EXPECT_TRUE(value) << name.toStdString();
    // Pojazdy.db is closed again for the columns of the tax rules, added after its own extension.
    EXPECT_EQ(closed, QStringList({"Przejazdy.db", "Koszty.db", "Pojazdy.db", "Terminy.db", "Pojazdy.db"}));

    // The steps have run, yet one flag is still unset, so a start cannot be skipped at this point.
    // The next one sets it, and only then does stepsPending() turn false.
    EXPECT_TRUE(stepsPending()) << "the check records that Terminy.db exists";
    start(); // the second start only checks
    EXPECT_FALSE(stepsPending());
    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('|').toStdString();
    EXPECT_TRUE(visibleStepButtons().isEmpty()) << visibleStepButtons().join(',').toStdString();
    EXPECT_TRUE(parametryFlags()["JestTabTerminy"]);
    // These flags are asked of the window built by the second start, so they show that the stored
    // values are read back and not just written.
    EXPECT_TRUE(parametry->flags().deadlinesExtended && parametry->flags().vehiclesExtended);
}

// The columns exist before the start but nothing records them. The steps must accept them as done,
// with the same messages as on a new folder, instead of failing on a column that is already there.
TEST_F(StartupTest, AnOldFolderAlreadyExtendedButWithoutFlagsTableGetsItsFlagsSet) {
    extendCoreTablesByHand();
    start();
    EXPECT_EQ(
        app.prompter.texts(),
        QStringList(
            {"Tablica \"Parametry\" została utworzona", "TABLICA Przejazdów ZOSTAŁA ROZSZERZONA POPRAWNIE",
             "TABLICA Kosztów ZOSTAŁA ROZSZERZONA POPRAWNIE",
             "TABLICA Pojazdów ZOSTAŁA ROZSZERZONA POPRAWNIE", "Tablica \"Kierowcy\" została utworzona",
             "Tablica \"Wlasciciel\" została utworzona", "Tablica \"Terminy\" została utworzona",
             "TABLICA Terminow ZOSTAŁA ROZSZERZONA POPRAWNIE"}));
    auto flags = parametryFlags();
    for (const char* name : {"RozszerzonoTabPrzejazdy", "RozszerzonoTabKoszty", "RozszerzonoTabPojazdy"})
        EXPECT_TRUE(flags[name]) << name;
    // Equality with the full layout also rules out columns added twice or left in another order.
    EXPECT_EQ(app.env.engine.readLayout(app.env.folder, "Przejazdy.db"),
              data::fullLayout(data::tableInfo("Przejazdy")));
}

// A first start cut short after the flags table and the extension of the trips, before the trips'
// flag was stored: the next start finishes the set-up instead of failing the same step for ever.
TEST_F(StartupTest, ASetUpCutShortIsFinishedAtTheNextStart) {
    // Builds the interrupted state by hand: a flags table with one record in which only its own
    // flag is set, and the trips extended without their flag.
    const data::TableInfo& flagsTable = data::tableInfo("Parametry");
    app.env.engine.createTable(app.env.folder, flagsTable.fileName, flagsTable.baseLayout);
    {
        // The inner scope destroys this table object before start() opens the same file through
        // the window.
        db::Table table(app.env.engine);
        table.setDatabaseName(app.env.folder);
        table.setTableName("Parametry");
        table.open();
        table.append();
        table.setValue("JestTabParametry", true);
        table.post();
    }
    app.env.engine.executeSql(app.env.folder, data::tableInfo("Przejazdy").alterStatement);

    start();
    // Seven messages, not eight: the flags table exists already, so its creation is not reported.
    // The trips are reported although their columns were there before.
    EXPECT_EQ(app.prompter.texts(),
              QStringList(
                  {"TABLICA Przejazdów ZOSTAŁA ROZSZERZONA POPRAWNIE",
                   "TABLICA Kosztów ZOSTAŁA ROZSZERZONA POPRAWNIE",
                   "TABLICA Pojazdów ZOSTAŁA ROZSZERZONA POPRAWNIE", "Tablica \"Kierowcy\" została utworzona",
                   "Tablica \"Wlasciciel\" została utworzona", "Tablica \"Terminy\" została utworzona",
                   "TABLICA Terminow ZOSTAŁA ROZSZERZONA POPRAWNIE"}));
    // The steps after the interrupted one must have run as well, so the tables they create have to
    // be on disk.
    for (const char* file : {"Kierowcy.DB", "Wlasciciel.DB", "Terminy.db"})
        EXPECT_TRUE(app.env.engine.tableExists(app.env.folder, file)) << file;
    auto flags = parametryFlags();
    // Left out because a start sets this flag only when its check finds Terminy.db already there,
    // and here the file was created after that check.
    flags.erase("JestTabTerminy");
    for (const auto& [name, value] : flags)
        EXPECT_TRUE(value) << name.toStdString();

    start();
    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('|').toStdString();
}

// A data folder set up by an earlier version: every step done, the vehicles and the owner without
// the columns of the tax rules. Each start adds them; the records keep their data, the new fields
// stay empty.
TEST_F(StartupTest, AnEarlierLayoutGetsTheTaxRulesColumnsAndKeepsItsRecords) {
    // A complete start first, so that all flags are set and the missing columns are the only thing
    // left for a later start to do.
    start();
    parametry.reset();
    tables.reset(); // no view holds the files replaced below
    for (const char* name : {"Pojazdy", "Wlasciciel"}) {
        const data::TableInfo& info = data::tableInfo(name);
        // The base fields plus those of the table's own extension step, which is the full layout
        // short of the tax rules' columns.
        db::TableLayout earlier = info.baseLayout;
        earlier.fields.append(info.addedFields);
        // The current file has to be gone before a table of the same name is created with the
        // shorter layout.
        ASSERT_TRUE(QFile::remove(app.env.engine.tableFile(app.env.folder, info.fileName)));
        app.env.engine.createTable(app.env.folder, info.fileName, earlier);
    }
    // Appends one record with a single field filled. The table object ends with the call, so the
    // file is not held when the start alters it.
    const auto appendRecord = [this](const char* tableName, const char* fieldName, const char* value) {
        db::Table table(app.env.engine);
        table.setDatabaseName(app.env.folder);
        table.setTableName(tableName);
        table.open();
        table.append();
        table.setValue(fieldName, value);
        table.post();
    };
    appendRecord("Pojazdy", "Nr_rej", "WA 12345");
    appendRecord("Wlasciciel", "Nazwisko", "Nowak");

    // Drops the names recorded by the first start; the comparison further down must see only what
    // this start closes.
    closed.clear();
    EXPECT_TRUE(stepsPending()) << "the columns of the tax rules are missing";
    start();
    EXPECT_FALSE(stepsPending());
    // These columns are added silently, unlike those of the numbered steps, which each bring a
    // message.
    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('|').toStdString();
    // The first field of each list was filled above and must still hold a value; the ones after it
    // are new and must be null. For Pojazdy that is Nr_rej at index 0 and three null fields at 1
    // to 3.
    const std::pair<const char*, std::vector<const char*>> kept[] = {
        {"Pojazdy", {"Nr_rej", "StatusPodatkowy", "VatOdliczenie", "DataVat26"}},
        {"Wlasciciel", {"Nazwisko", "KlasaGminy"}}};
    for (const auto& [name, fields] : kept) {
        const data::TableInfo& info = data::tableInfo(name);
        EXPECT_EQ(app.env.engine.readLayout(app.env.folder, info.fileName), data::fullLayout(info)) << name;
        db::Table table(app.env.engine);
        table.setDatabaseName(app.env.folder);
        table.setTableName(name);
        table.open();
        // Stops the test here if the record was lost or doubled, since the field checks below rely
        // on the current record being that one.
        ASSERT_EQ(table.recordCount(), 1) << name;
        EXPECT_FALSE(table.field(fields.front()).isNull()) << name;
        for (std::size_t i = 1; i < fields.size(); ++i)
            EXPECT_TRUE(table.field(fields[i]).isNull()) << fields[i];
    }
    // Wlasciciel gains a column too, but the callback is called for Pojazdy.db alone.
    EXPECT_EQ(closed, QStringList({"Pojazdy.db"}));

    closed.clear();
    start(); // the columns are there: nothing is closed or altered again
    EXPECT_TRUE(closed.isEmpty()) << closed.join(',').toStdString();
}

// A column of the same name but another type is not the step's own: the step fails, and says why.
TEST_F(StartupTest, AStepThatCannotFinishKeepsItsMessageAndAddsTheReason) {
    // Puts a Char column where the step for Koszty wants to add its own VatProcent, so that the
    // step cannot reach its layout.
    app.env.engine.executeSql(app.env.folder, "Alter Table Koszty Add VatProcent Char(5)");
    start();
    // filter() keeps the texts that contain the phrase. Exactly one may remain, so no other step
    // may fail along with this one.
    const QStringList texts = app.prompter.texts().filter("Błąd tworzenia pól");
    ASSERT_EQ(texts.size(), 1) << app.prompter.texts().join('|').toStdString();
    EXPECT_TRUE(texts.first().startsWith("Błąd tworzenia pól: ")) << texts.first().toStdString();
    EXPECT_TRUE(texts.first().contains("VatProcent")) << texts.first().toStdString();
    // A failed step must leave its flag unset, or later starts would take it as done. The step for
    // Pojazdy comes after it and still succeeds, so a failure does not end the sequence.
    EXPECT_FALSE(parametryFlags()["RozszerzonoTabKoszty"]);
    EXPECT_TRUE(parametryFlags()["RozszerzonoTabPojazdy"]);
}

// Two starts are needed to set every flag, the one for the existence of Terminy.db included. Only
// after that does deleting the file test the flags against the disk.
TEST_F(StartupTest, WithEveryFlagSetOnlyTheCheckRunsEvenWhenTerminyWasDeleted) {
    start();
    start();
    ASSERT_TRUE(parametryFlags()["RozszerzonoTabTerminy"]);
    ASSERT_TRUE(QFile::remove(app.env.engine.tableFile(app.env.folder, "Terminy.db")));
    // The flags decide whether steps are pending, so the missing file does not count as work to
    // do.
    EXPECT_FALSE(stepsPending());
    start();
    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('|').toStdString();
    EXPECT_FALSE(app.env.engine.tableExists(app.env.folder, "Terminy.db"));
    // The check still looks at the disk: the window knows that the file is gone, though no step
    // creates it again.
    EXPECT_FALSE(parametry->flags().terminyExists);
}

// A drivers table that exists before the first start must be adopted as it is. Creating it again
// would lose the record written here.
TEST_F(StartupTest, DriversTableLeftFromAnEarlierInstallationKeepsItsRecords) {
    const data::TableInfo& kierowcy = data::tableInfo("Kierowcy");
    app.env.engine.createTable(app.env.folder, kierowcy.fileName, kierowcy.baseLayout);
    {
        db::Table drivers(app.env.engine);
        drivers.setDatabaseName(app.env.folder);
        drivers.setTableName("Kierowcy");
        drivers.open();
        drivers.append();
        drivers.setValue("Nazwisko", "Kowalski");
        drivers.post();
    }
    start();
    EXPECT_FALSE(app.prompter.texts().contains("Tablica \"Kierowcy\" została utworzona"));
    // Read through the window's own table, which shows that the window works on the file that was
    // left and not on a fresh one.
    EXPECT_EQ(parametry->TableKierowcy().recordCount(), 1);
    EXPECT_EQ(parametry->TableKierowcy().field("Nazwisko").asString(), "Kowalski");
    EXPECT_TRUE(parametryFlags()["JestTabKierowcy"]);
}

// Calls the check and a step directly, as a user of the window would, and compares the boxes with
// flags that the start has already stored.
TEST_F(StartupTest, StepsRunByHandShowTheirButtonsAndBoxesAsTheFlagsSay) {
    extendCoreTablesByHand();
    start();
    parametry->SprawdzTablice();
    auto* trips = parametry->findChild<QCheckBox*>("DBCheckRozTabPrzejazdy");
    auto* owner = parametry->findChild<QCheckBox*>("DBCheckBoxUtwTabWlasciciel");
    EXPECT_EQ(trips->checkState(), Qt::Checked);
    EXPECT_EQ(owner->checkState(), Qt::Checked);

    app.prompter.clear();
    parametry->RozszerzTabliceTerminyClick(); // already extended: only the flag is stored again
    EXPECT_EQ(app.prompter.texts(), QStringList({"TABLICA Terminow ZOSTAŁA ROZSZERZONA POPRAWNIE"}));
    // With the file gone the same step must neither create it nor report success, only tell the
    // user where to create it first.
    QFile::remove(app.env.engine.tableFile(app.env.folder, "Terminy.db"));
    app.prompter.clear();
    parametry->RozszerzTabliceTerminyClick();
    EXPECT_EQ(app.prompter.texts(),
              QStringList({"Utwórz najpierw tablice TERMINY w Formatce TERMINY I KOSZTY POJAZDÓW"}));
}

// One program per data folder: a second one is told so and must end; where the folder does not
// exist yet there is nothing to keep apart and the start goes on.
TEST(DataFolderLock, ASecondProgramOnTheFolderIsToldAndEnds) {
    // Asking again through the same FolderLock succeeds without a message, so a claim may be
    // repeated by its holder.
    QTemporaryDir folder;
    ui::ScriptedPrompter prompter;
    files::FolderLock first(folder.path());
    ASSERT_TRUE(shell::claimDataFolder(first, prompter));
    EXPECT_TRUE(shell::claimDataFolder(first, prompter)) << "the holder keeps the folder";
    EXPECT_TRUE(prompter.shown().isEmpty());

    // A second object is refused even inside one process: the lock belongs to the object that took
    // it. The other lock tests rely on this to play two programs.
    files::FolderLock second(folder.path());
    EXPECT_FALSE(shell::claimDataFolder(second, prompter));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_TRUE(prompter.shown().first().text.contains("jest już uruchomiony"))
        << prompter.texts().join("").toStdString();
    EXPECT_TRUE(prompter.shown().first().text.contains(QDir::toNativeSeparators(folder.path())));

    prompter.clear();
    // The subfolder is never created, so there is no place for a lock file; the claim must succeed
    // without a message.
    files::FolderLock nowhere(folder.filePath("brak"));
    EXPECT_TRUE(shell::claimDataFolder(nowhere, prompter));
    EXPECT_TRUE(prompter.shown().isEmpty());
}

// The program started offscreen on an account whose home is a scratch folder.
void startKilostan(QProcess& program, const QTemporaryDir& home, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables are set because an XDG_CONFIG_HOME inherited from the system would take
    // precedence over HOME and lead the program to the real account's settings.
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    // start() returns at once, so the caller has to wait for the process, and then for its lock
    // file, before checking anything.
    program.start(QStringLiteral(KILOSTAN_EXE), arguments);
}

// The running program holds its data folder; once it has been killed, its lock is taken over.
TEST(DataFolderLock, TheRunningProgramHoldsItsFolderAndAKilledOnesLockIsTakenOver) {
    QTemporaryDir home;
    const QString folder = data::dataFolder(home.path() + "/");
    // The folder must exist beforehand, because a start on a missing one goes on without taking a
    // lock.
    ASSERT_TRUE(QDir().mkpath(folder));
    db::AliasConfig aliases(home.filePath(".config/kilostan/aliases.cfg"));
    aliases.add("dane_kil", "PARADOX", QStringLiteral("PATH:\"%1\"").arg(folder));
    aliases.save();
    QProcess program;
    startKilostan(program, home, {});
    ASSERT_TRUE(program.waitForStarted());
    const QString lockFile = QDir(folder).filePath(files::FolderLock::fileName());
    // The lock file appears some time after the process has started. The loop looks every 20 ms
    // and gives up after 20 seconds, and the assertion below tells the two endings apart.
    for (QDeadlineTimer deadline(20000); !QFile::exists(lockFile) && !deadline.hasExpired();)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(lockFile)) << "the program took no lock";

    files::FolderLock mine(folder);
    EXPECT_EQ(mine.take(), files::FolderLock::Outcome::HeldByAnother);
    // A killed process cannot tidy up after itself. Waiting for its end matters: until it is gone,
    // the lock still has a running owner and would rightly be refused.
    program.kill();
    program.waitForFinished();
    EXPECT_EQ(mine.take(), files::FolderLock::Outcome::Taken);
}

// Started on another business by its alias, the program works on and locks that business's
// folder, and leaves the folder of the program's own alias alone.
TEST(DataFolderLock, TheProgramStartedOnABusinessLocksThatBusinesssFolder) {
    QTemporaryDir home;
    const QString own = data::dataFolder(home.path() + "/");
    const QString biuro = home.filePath("kilostan/biuro/dane_kilostan");
    // Only used to prepare the folders and to name the alias file; the path matches the
    // configuration folder that startKilostan() gives the program.
    db::Engine engine(home.filePath(".config/kilostan/aliases.cfg"), home.path() + "/");
    db::AliasConfig aliases(engine.aliasFile());
    aliases.add("dane_kil", "PARADOX", QStringLiteral("PATH:\"%1\"").arg(own));
    aliases.add("biuro", "PARADOX", QStringLiteral("PATH:\"%1\"").arg(biuro));
    aliases.save();
    // Both folders get their core tables, so the program could work on either, and a lock on the
    // wrong one would show.
    for (const QString& folder : {own, biuro}) {
        QString report;
        QTextStream out(&report);
        data::createMissingCoreTables(engine, folder, out);
    }
    QProcess program;
    // The double dash ends the options, so the alias after it is read as a plain argument.
    startKilostan(program, home, {"--", "biuro"});
    ASSERT_TRUE(program.waitForStarted());
    const QString lockFile = QDir(biuro).filePath(files::FolderLock::fileName());
    for (QDeadlineTimer deadline(20000); !QFile::exists(lockFile) && !deadline.hasExpired();)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(lockFile)) << "the business's folder is not locked";
    // Both locks are tried while the program is still running; after the kill the business's
    // folder would be free as well and prove nothing.
    EXPECT_EQ(files::FolderLock(biuro).take(), files::FolderLock::Outcome::HeldByAnother);
    EXPECT_EQ(files::FolderLock(own).take(), files::FolderLock::Outcome::Taken);
    program.kill();
    program.waitForFinished();
}

// Only the program that holds the folder puts it in order at start: a second start while a
// restore works leaves that restore's working folder and the tables' journals alone; the holder
// undoes the cut-short restore and plays back the journals of a save killed mid-commit.
TEST(DataFolderLock, OnlyTheProgramHoldingTheFolderTidiesItAtStart) {
    test::TempEngine env;
    test::writeTripTables(env.engine, env.folder);
    int acknowledged = 0;
    // Leaves the tables with journals of an unfinished commit. The count it fills in is required
    // by the call but not used here.
    test::killASaveMidCommit(env.folder, acknowledged);
    const QString working = QDir(env.folder).filePath("kilostan.odtwarzane");
    ASSERT_TRUE(QDir().mkpath(working));
    // Remembered before any claim, so that the refused one can be shown to have left exactly the
    // same journals.
    const QStringList journals = test::journalsIn(env.folder);
    ui::ScriptedPrompter prompter;
    {
        // Plays the program that is restoring. Its lock ends with this scope, which is what lets
        // the claim below succeed.
        files::FolderLock restoring(env.folder);
        ASSERT_EQ(restoring.take(), files::FolderLock::Outcome::Taken);
        files::FolderLock second(env.folder);
        EXPECT_FALSE(shell::claimDataFolder(second, prompter));
        EXPECT_TRUE(QFileInfo(working).isDir());
        EXPECT_EQ(test::journalsIn(env.folder), journals);
    }
    files::FolderLock next(env.folder);
    // The tidying is part of a successful claim: the working folder and the journals must be gone
    // as soon as it returns.
    EXPECT_TRUE(shell::claimDataFolder(next, prompter));
    EXPECT_FALSE(QFileInfo::exists(working));
    EXPECT_EQ(test::journalsIn(env.folder), QStringList());
    // Missing journals alone could mean they were just deleted, so the table files are checked for
    // soundness too.
    for (const char* table : {"Pojazdy", "Przejazdy", "Koszty"})
        EXPECT_TRUE(
            db::isSoundTableFile(QDir(env.folder).filePath(QString::fromLatin1(table) + ".db"), table))
            << table;
}

// What a power cut leaves, an empty or garbled lock file, is taken over unless a running program
// holds it open; a folder or a link under the lock file's name stops the start with a message
// that names what to remove.
TEST(DataFolderLock, ALockFileOfNoRunningOwnerIsTakenOverAndAnUnusableOneIsNamed) {
    // One thing found under the lock file's name: how to put it there, and whether the claim is
    // then expected to succeed.
    struct Case {
        const char* what;
        std::function<void(const QString& lockFile)> leave;
        bool claimed;
    };
    const auto writeLock = [](const QByteArray& content) {
        // The content is captured by value, because the returned function runs long after the
        // argument of writeLock has gone.
        return [content](const QString& lockFile) {
            QFile file(lockFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
    };
    const Case cases[] = {
        {"empty", writeLock(""), true},
        {"garbled", writeLock("\x00\x00\x17#%"), true},
        {"a killed program's", writeLock("999999\nkilostan\n" + QSysInfo::machineHostName().toUtf8() + "\n"),
         true},
        {"a folder", [](const QString& lockFile) { ASSERT_TRUE(QDir().mkpath(lockFile)); }, false},
        {"a link", [](const QString& lockFile) { ASSERT_TRUE(QFile::link("/nie/ma", lockFile)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        files::FolderLock lock(folder.path());
        // The path is asked of the lock itself, so the test does not depend on the file's name.
        // The leftover has to be in place before the claim.
        c.leave(lock.lockFilePath());
        ui::ScriptedPrompter prompter;
        EXPECT_EQ(shell::claimDataFolder(lock, prompter), c.claimed);
        if (c.claimed) {
            EXPECT_TRUE(prompter.shown().isEmpty());
            // A claim that succeeded must leave a lock that works, so another object has to be
            // refused now.
            files::FolderLock another(folder.path());
            EXPECT_EQ(another.take(), files::FolderLock::Outcome::HeldByAnother);
        } else {
            ASSERT_EQ(prompter.shown().size(), 1);
            EXPECT_TRUE(prompter.shown().first().text.contains("Usuń " +
                                                               QDir::toNativeSeparators(lock.lockFilePath())))
                << prompter.shown().first().text.toStdString();
        }
    }
}

#ifdef Q_OS_UNIX
// A garbled lock file that a running program holds open is that program's: never taken over.
TEST(DataFolderLock, AGarbledLockFileHeldOpenByARunningProgramKeepsTheFolderLocked) {
    QTemporaryDir folder;
    files::FolderLock lock(folder.path());
    QFile held(lock.lockFilePath());
    // ReadWrite creates the file, and keeping it open for the whole test is what marks it as in
    // use.
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    held.write("?");
    // QFile buffers its writes; without the flush the file on disk could still be empty when
    // take() looks at it.
    held.flush();
    // An flock belongs to the open file and not to the process, so this handle conflicts with
    // another opening of the file even here, and one process can play both sides. LOCK_NB makes a
    // failure return at once instead of waiting.
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(lock.take(), files::FolderLock::Outcome::HeldByAnother);
}
#endif

} // namespace

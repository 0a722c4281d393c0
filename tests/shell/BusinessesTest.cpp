/*
 * Tests how one program keeps several businesses, each an alias with a data folder of its own.
 * BusinessesTest covers listing, checking, creating and choosing them; SecondBusinessWindows
 * extends it and runs the program's windows over one of them. There startOn makes the alias
 * dane_kil stand for the chosen business, locks its folder and then builds the register data and
 * the windows on top. Vehicle counts read straight from each folder show where the work really
 * went, while a scripted prompter supplies the user's answers and records what was shown.
 */
#include "shell/Businesses.h"
#include "backup/FolderList.h"
#include "backup/TKopiujProgram.h"
#include "backup/TOdtwarzanieDanych.h"
#include "data/Catalogue.h"
#include "data/DataLocation.h"
#include "document/RegisterData.h"
#include "overview/TPrzeglad.h"
#include "platform/db/AliasConfig.h"
#include "platform/db/Table.h"
#include "platform/files/FolderLock.h"
#include "platform/report/ReportOutput.h"
#include "reference/TPojazdy_firmy.h"
#include "shell/BusinessWindow.h"
#include "shell/TMeniProgramu.h"
#include "shell/TWybor_okresu.h"
#include "shell/Windows.h"
#include "shell/core/ProgramSettings.h"
#include "support/AppFixture.h"
#include "support/Named.h"
#include "support/Records.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace kilostan;

namespace {

// The window title without the business; the tests add " - " and the alias. The two spaces are
// part of the title and are compared exactly.
const QString kCaption = "KILOSTAN WER.  6.22";

// The program's own business, dane_kil, as the set-up leaves it, and the place of a second one.
struct BusinessesTest : ::testing::Test {
    // Must stay above biuroFolder, whose initialiser already reads app.env.prefix.
    test::AppFixture app;
    QString biuroFolder = QDir(app.env.prefix).filePath("kilostan/biuro/dane_kilostan");

    // Raw bytes, so that a comparison before and after notices even a change that leaves the
    // aliases the same. A file that cannot be opened reads as empty.
    QByteArray aliasFileContents() const {
        QFile file(app.env.aliasFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Creates the business directly, without the window, for tests that only need it to exist.
    // Nothing here asks newBusinessRefusal first.
    void addBiuro() {
        shell::setUpBusiness(app.env.engine, {"biuro", biuroFolder}, "biuro", biuroFolder, "/usr/bin");
    }
    // Stops at the first missing table. It proves only that the tables exist; whether they are
    // empty has to be checked separately, as vehiclesIn does for the vehicles.
    bool coreTablesIn(const QString& folder) const {
        for (const data::TableInfo* table : data::coreTables())
            if (!app.env.engine.tableExists(folder, table->fileName))
                return false;
        return true;
    }
    // Opens the table by its folder and not by an alias, so the count still refers to this folder
    // after startOn has redirected dane_kil. A new Table on each call reads the state at that
    // moment.
    int vehiclesIn(const QString& folder) {
        db::Table vehicles(app.env.engine);
        vehicles.setDatabaseName(folder);
        vehicles.setTableName("Pojazdy");
        vehicles.open();
        return vehicles.recordCount();
    }
};

TEST_F(BusinessesTest, EveryAliasIsListedWithItsFolder) {
    EXPECT_EQ(shell::registeredBusinesses(app.env.engine),
              QList<shell::Business>({{"dane_kil", app.env.folder}}));
    addBiuro();
    EXPECT_EQ(shell::registeredBusinesses(app.env.engine),
              QList<shell::Business>({{"dane_kil", app.env.folder}, {"biuro", biuroFolder}}));
    // Compared as QDir, so that a trailing slash on one side makes no difference.
    EXPECT_EQ(QDir(shell::businessFolder(app.env.engine, "dane_kil")),
              QDir(data::dataFolder(app.env.prefix)));
    // The alias is found whatever the case of its letters: "BIURO" leads to the folder of "biuro".
    EXPECT_EQ(QDir(shell::businessFolder(app.env.engine, "BIURO")), QDir(biuroFolder));
    // The proposal has to equal the fixture's biuroFolder; the window test further down relies on
    // that when it accepts the proposed folder.
    EXPECT_EQ(QDir(shell::proposedBusinessFolder(app.env.prefix, "biuro")), QDir(biuroFolder));
}

// A name or folder that could reach beyond what the user meant is refused before anything is
// written; a plain new name in a folder of its own is taken.
TEST_F(BusinessesTest, NamesAndFoldersOfANewBusinessAreChecked) {
    // The paths below are joined by plain +, which relies on the prefix ending in a slash.
    const QString home = app.env.prefix;
    // Two folders that exist already: the empty one may be taken, the one with a file in it may
    // not.
    QDir(home).mkpath("pusty");
    QDir(home).mkpath("cudzy");
    // An empty file is enough, since its presence alone makes the folder count as not empty.
    QFile foreign(home + "cudzy/list.txt");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();
    QFile plainFile(home + "plik");
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    // A link that leads beside the program's own data folder.
    ASSERT_TRUE(QFile::link(home + "kilostan", home + "skrot"));
    // The third field is a part of the expected message; left empty, it means the name and folder
    // are accepted. Archives lie beside the data folder, which explains two rows: data in
    // kilostan/biuro would share kilostan/Archiwum.Kil with the program's own
    // kilostan/dane_kilostan, and skrot/biuro leads to the same place through the link. The last
    // row goes one level deeper and so gets an archive of its own.
    const struct {
        QString alias, folder, refusal;
    } cases[] = {
        {"", home + "a/dane", "Podaj nazwę"},
        {"../biuro", home + "a/dane", "nie może być nazwą aliasu"},
        {"-biuro", home + "a/dane", "nie może być nazwą aliasu"},
        {"biuro;x", home + "a/dane", "nie może być nazwą aliasu"},
        {"moje biuro", home + "a/dane", "nie może być nazwą aliasu"},
        {"DANE_KIL", home + "a/dane", "jest już zarejestrowany"},
        {"biuro", "", "Podaj folder"},
        {"biuro", "biuro/dane", "pełną ścieżką"},
        {"biuro", home + "a/../kilostan/dane_kilostan", "pełną ścieżką"},
        {"biuro", home + "a/\"dane", "pliku aliasów"},
        {"biuro", home + "plik", "leży plik"},
        {"biuro", home + "cudzy", "nie jest pusty"},
        {"biuro", app.env.folder, "nie jest pusty"},
        {"biuro", app.env.folder + "/biuro", "należy już do danych firmy dane_kil"},
        {"biuro", home + "kilostan/biuro", "archiwa obu firm"},
        {"biuro", home + "skrot/biuro", "archiwa obu firm"},
        {"biuro", home + "pusty", ""},
        {"Biuro_2-b", biuroFolder, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.alias + " " + c.folder).toStdString());
        // Holds a message when the pair is refused and nothing when it is accepted. The check
        // creates no business, so the same alias can be used in row after row.
        const auto refusal = shell::newBusinessRefusal(app.env.engine, c.alias, c.folder);
        if (c.refusal.isEmpty())
            EXPECT_FALSE(refusal) << refusal->toStdString();
        else
            EXPECT_TRUE(refusal && refusal->contains(c.refusal))
                << (refusal ? refusal->toStdString() : "taken");
    }
}

// "Utwórz" of the window "FIRMA": the alias tool's alias and the set-up's empty tables in a folder
// of the business's own; a refused name changes nothing.
TEST_F(BusinessesTest, TheWindowMakesASecondBusinessWithItsAliasAndEmptyTables) {
    // The alias passed in is the business being worked on; the list marks it with "(bieżąca)".
    shell::BusinessWindow window(app.context, "dane_kil", "/usr/bin");
    // The window is never shown in this test, so the list is filled by hand.
    window.fillList();
    auto* list = test::named<QTreeWidget>(window, "ListaFirm");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->currentItem()->text(0), "dane_kil (bieżąca)");

    // Taken before the refused attempt, to show that a refusal leaves the alias file as it was,
    // byte for byte.
    const QByteArray before = aliasFileContents();
    QTest::keyClicks(test::named<QLineEdit>(window, "EditAlias"), "dane_kil");
    test::named<QPushButton>(window, "Utworz")->click();
    // Asserted and not just expected, because the next line reads the first entry.
    ASSERT_EQ(app.prompter.shown().size(), 1);
    EXPECT_EQ(app.prompter.shown()[0].caption, "Błąd");
    EXPECT_EQ(aliasFileContents(), before);

    auto* alias = test::named<QLineEdit>(window, "EditAlias");
    // keyClicks adds to what is already there; without clearing, the field would hold
    // "dane_kilbiuro".
    alias->clear();
    QTest::keyClicks(alias, "biuro");
    EXPECT_EQ(QDir(test::named<QLineEdit>(window, "EditFolder")->text()), QDir(biuroFolder)) << "proposed";
    // Stays empty until the window emits businessChosen, which tells creating a business apart
    // from switching to it.
    QString chosen;
    QObject::connect(&window, &shell::BusinessWindow::businessChosen, [&](const QString& a) { chosen = a; });
    app.prompter.clear();
    // The answer is queued before the click because the question is asked while the click is being
    // handled. It declines the move to the new business.
    app.prompter.answer(false);
    test::named<QPushButton>(window, "Utworz")->click();
    ASSERT_EQ(app.prompter.shown().size(), 1) << app.prompter.texts().join('|').toStdString();
    EXPECT_EQ(app.prompter.shown()[0].caption, "WYBIERZ");
    EXPECT_TRUE(chosen.isEmpty()) << "the user stays with the business worked on";
    EXPECT_EQ(app.env.engine.aliasFolder("biuro"), biuroFolder);
    EXPECT_TRUE(coreTablesIn(biuroFolder));
    EXPECT_EQ(vehiclesIn(biuroFolder), 0);
    EXPECT_EQ(list->topLevelItemCount(), 2);

    // Item 0 is the current business, item 1 the new one. Only this explicit switch may emit the
    // signal.
    list->setCurrentItem(list->topLevelItem(1));
    test::named<QPushButton>(window, "Przelacz")->click();
    EXPECT_EQ(chosen, "biuro");
}

// With several businesses the start asks which one, the one worked on last proposed; with one it
// asks nothing.
TEST_F(BusinessesTest, TheStartAsksForTheBusinessOnlyWhenThereAreSeveral) {
    // With a single business the alias comes back although no last business is given, and no
    // question is recorded.
    EXPECT_EQ(shell::chooseBusinessAtStart(app.env.engine, app.prompter, ""), "dane_kil");
    EXPECT_TRUE(app.prompter.shown().isEmpty());

    addBiuro();
    // The settings are opened on the alias file's path. Before anything is stored, lastBusiness is
    // an empty string and not an error.
    shell::ProgramSettings settings(app.env.aliasFile);
    EXPECT_EQ(settings.lastBusiness(), "");
    settings.setLastBusiness("biuro");
    // No answer is queued, so the scripted prompter takes the entry proposed, here the business
    // stored one line earlier.
    EXPECT_EQ(shell::chooseBusinessAtStart(app.env.engine, app.prompter, settings.lastBusiness()), "biuro")
        << "the proposal taken";
    ASSERT_EQ(app.prompter.shown().size(), 1);
    EXPECT_EQ(app.prompter.shown()[0].kind, ui::ScriptedPrompter::Kind::Choice);
    ASSERT_EQ(app.prompter.lastChoiceItems().size(), 2);
    // The entries keep the order of registration, so index 0 below means dane_kil. Each begins
    // with the alias followed by a bracket.
    EXPECT_TRUE(app.prompter.lastChoiceItems()[0].startsWith("dane_kil ("));
    EXPECT_TRUE(app.prompter.lastChoiceItems()[1].startsWith("biuro ("));

    // Index 0 is not the proposed entry, which shows that the user's choice outweighs the last
    // business.
    app.prompter.answerChoice(0);
    EXPECT_EQ(shell::chooseBusinessAtStart(app.env.engine, app.prompter, "biuro"), "dane_kil");
    // A cancelled choice must come back as nullopt and not fall back to the proposal.
    app.prompter.answerChoice(std::nullopt);
    EXPECT_EQ(shell::chooseBusinessAtStart(app.env.engine, app.prompter, "biuro"), std::nullopt)
        << "cancelled: the program ends";
}

// The program's windows over the second business: the caption names it, its tables are reached
// by the program's own alias, and the backup copies its folder into an archive of its own while
// the program keeps that folder locked.
struct SecondBusinessWindows : BusinessesTest {
    report::ScriptedPrintDialogs printDialogs;
    // The order of these members matters: they are destroyed from the last to the first, so the
    // windows go before the register data and the lock they were given by reference.
    std::unique_ptr<files::FolderLock> lock;
    std::unique_ptr<doc::RegisterData> data;
    std::unique_ptr<shell::Windows> windows;

    // Has to run before a test uses windows or data, which are null until then. It returns void
    // because ASSERT_EQ can only be used in such a function.
    void startOn(const QString& alias, const QString& folder) {
        // From here on whatever opens dane_kil reaches the other business's folder. The program's
        // own business needs no redirection.
        if (alias != "dane_kil")
            app.env.engine.standIn("dane_kil", alias);
        // Set before the windows are built, as they are constructed from this context.
        app.context.dataFolder = folder;
        // The lock is taken before the register data is created, in the folder the windows are
        // going to work on.
        lock = std::make_unique<files::FolderLock>(folder);
        ASSERT_EQ(lock->take(), files::FolderLock::Outcome::Taken);
        data = std::make_unique<doc::RegisterData>(app.env.engine);
        windows = std::make_unique<shell::Windows>(app.context, *data, *lock, &printDialogs);
        windows->meniProgramu->setBusiness(alias);
    }
    // Writes through the register's own vehicle table, so the row goes to the business given to
    // startOn and shows whether the redirection works.
    void addVehicle(int number) {
        db::Table& vehicles = data->TablePojazdy();
        vehicles.open();
        vehicles.append();
        vehicles.setValue("NrKol_Pojazdu", number);
        vehicles.setValue("Nazwa_Poj", QString("Auto %1").arg(number));
        vehicles.post();
    }
};

TEST_F(SecondBusinessWindows, TheCaptionTheTablesTheLockTheBackupAndTheRestoreBelongToTheBusiness) {
    addBiuro();
    startOn("biuro", biuroFolder);
    EXPECT_EQ(windows->meniProgramu->windowTitle(), kCaption + " - biuro");

    addVehicle(1);
    EXPECT_EQ(vehiclesIn(biuroFolder), 1);
    EXPECT_EQ(vehiclesIn(app.env.folder), 0) << "the program's own business is untouched";
    // A second lock object on the folder is turned away even within the same process. Both locks
    // tried here are temporaries that end with their statement, so trying the free folder does not
    // keep it taken.
    EXPECT_EQ(files::FolderLock(biuroFolder).take(), files::FolderLock::Outcome::HeldByAnother);
    EXPECT_EQ(files::FolderLock(app.env.folder).take(), files::FolderLock::Outcome::Taken);

    windows->meniProgramu->findChild<QToolButton*>("SpeedButton2")->click();
    // Drops what was recorded so far, so that the texts shown on failure come from the copying
    // alone.
    app.prompter.clear();
    test::named<QPushButton>(*windows->kopiujProgram.get(), "Kopiuj")->click();
    // Archive folders are named after the day, taken from the fixture's own date: 20 March 2006
    // would give 20_03_2006.
    const QString day = app.today.toString("dd_MM_yyyy");
    const QString archive = QDir(app.env.prefix).filePath("kilostan/biuro/Archiwum.Kil/" + day);
    // The archive is opened like a data folder; the one vehicle in it shows that the table was
    // copied with its contents.
    EXPECT_EQ(vehiclesIn(archive), 1) << app.prompter.texts().join('|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(app.env.prefix).filePath("kilostan/Archiwum.Kil")))
        << "nothing in the archive of the program's own business";
    // Checked again after the backup: copying the locked folder must not give up the lock.
    EXPECT_EQ(files::FolderLock(biuroFolder).take(), files::FolderLock::Outcome::HeldByAnother);
    test::named<QPushButton>(*windows->kopiujProgram.get(), "Wyjscie")->click();

    // The restore offers the business's own archive and brings back its folder.
    addVehicle(2);
    EXPECT_EQ(vehiclesIn(biuroFolder), 2);
    windows->odtwarzanieDanych->show();
    auto* folders = test::named<backup::FolderList>(*windows->odtwarzanieDanych.get(), "KatalogDlaArchiwum");
    // Goes down two levels, first into the archive and then into the day. Each step has to succeed
    // before the restore button makes sense.
    ASSERT_TRUE(folders->open("Archiwum.Kil"));
    ASSERT_TRUE(folders->open(day));
    app.prompter.clear();
    test::named<QPushButton>(*windows->odtwarzanieDanych.get(), "Odtworz")->click();
    ASSERT_FALSE(app.prompter.texts().isEmpty());
    EXPECT_TRUE(app.prompter.texts().first().startsWith("ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM"))
        << app.prompter.texts().join('|').toStdString();
    // Back from two vehicles to one: the second was never in the archive. The program's own
    // business still has none, and the lock is held after the restore too.
    EXPECT_EQ(vehiclesIn(biuroFolder), 1);
    EXPECT_EQ(vehiclesIn(app.env.folder), 0);
    EXPECT_EQ(files::FolderLock(biuroFolder).take(), files::FolderLock::Outcome::HeldByAnother);
}

// The overview reads the vehicles of the business worked on, not those of the program's own.
TEST_F(SecondBusinessWindows, TheOverviewShowsTheVehiclesOfTheBusinessWorkedOn) {
    addBiuro();
    startOn("biuro", biuroFolder);
    addVehicle(1);
    windows->przeglad->pokaz();
    QStringList shown;
    // Only the first column is collected. The list must be the new vehicle and the closing row for
    // all vehicles; read from the program's own empty folder, "Nr 1" would be absent.
    for (int row = 0; row < windows->przeglad->GridPojazdy().rowCount(); ++row)
        shown << windows->przeglad->GridPojazdy().item(row, 0)->text();
    EXPECT_EQ(shown, QStringList({"Nr 1", "Wszystkie pojazdy"}));
}

// Each business's reminders come from its own deadlines.
TEST_F(SecondBusinessWindows, TheRemindersAreThoseOfTheBusinessWorkedOn) {
    addBiuro();
    const auto add = [this](const QString& folder, const QString& table, const test::Record& record) {
        test::addRecord(app.env.engine, folder, table, record);
    };
    const data::TableInfo& terminy = data::tableInfo("Terminy");
    // Both businesses get the same vehicle number and the same deadline, and only the registration
    // differs. The text of the reminder therefore tells whose deadlines were read.
    for (const auto& [folder, registration] :
         {std::pair{app.env.folder, QString("KR 9")}, {biuroFolder, "WE 1"}}) {
        app.env.engine.executeSql(folder, data::tableInfo("Pojazdy").alterStatement);
        add(folder, "Pojazdy", {{"NrKol_Pojazdu", 1}, {"Nr_rej", registration}, {"Uzywany", true}});
        add(folder, "Okresy", {{"Rok", 2006}, {"Miesiac", 3}});
        // The table is created from its base layout and then altered, and only after that the row
        // is written, so that the record meets the table in its final form.
        app.env.engine.createTable(folder, terminy.fileName, terminy.baseLayout);
        app.env.engine.executeSql(folder, terminy.alterStatement);
        add(folder, "Terminy",
            {{"NrKol_Pojazdu", 1},
             {"Rok", 2006},
             {"SprawdzOC", true},
             {"TerminOC", QDate(2006, 3, 20)},
             {"InformujPrzed", 14},
             {"InformujPo", 7}});
    }
    // Started only after both folders have been filled, so the windows are built over complete
    // data.
    startOn("biuro", biuroFolder);
    windows->meniProgramu->show();
    windows->meniProgramu->showReminders();
    auto* panel = test::named<QListWidget>(*windows->meniProgramu, "PrzypomnieniaPanel");
    // Exactly one: two entries would mean that the other business's deadline was shown as well.
    ASSERT_EQ(panel->count(), 1);
    EXPECT_TRUE(panel->item(0)->text().startsWith("Nr 1, WE 1: ubezpieczenie OC"))
        << panel->item(0)->text().toStdString();
}

// "Firma" of the System menu opens the list; switching settles what is being typed first, refuses
// a folder another program works on, and closes the program to go on with the other business.
TEST_F(SecondBusinessWindows, SwitchingClosesTheProgramOnlyWhenTheOtherFolderIsFree) {
    addBiuro();
    // Works on the program's own business this time, so biuro is the free folder that can be
    // switched to.
    startOn("dane_kil", app.env.folder);
    EXPECT_EQ(windows->meniProgramu->windowTitle(), kCaption + " - dane_kil");
    QAction* firma = windows->meniProgramu->findChild<QAction*>("Firma");
    ASSERT_NE(firma, nullptr);
    firma->trigger();
    // The window is found through the fixture's record of modal windows; the list must not be
    // empty before last() is called.
    ASSERT_FALSE(app.modalShown.isEmpty());
    EXPECT_EQ(app.modalShown.last()->objectName(), "BusinessWindow");
    EXPECT_EQ(test::named<QTreeWidget>(*app.modalShown.last(), "ListaFirm")->topLevelItemCount(), 2);
    app.modalShown.last()->close();

    // Receives the alias from businessSwitch. As long as it is empty, no switch has been
    // announced.
    QString next;
    QObject::connect(windows->meniProgramu.get(), &shell::TMeniProgramu::businessSwitch,
                     [&](const QString& alias) { next = alias; });
    windows->meniProgramu->show();
    {
        // Plays another program working in that folder. The lock lives only in this block; it has
        // to be gone before the last switch below, which needs the folder free.
        files::FolderLock another(biuroFolder);
        ASSERT_EQ(another.take(), files::FolderLock::Outcome::Taken);
        app.prompter.clear();
        windows->meniProgramu->switchBusiness("biuro");
        ASSERT_EQ(app.prompter.texts().size(), 1);
        EXPECT_TRUE(app.prompter.texts()[0].contains("jest już uruchomiony"))
            << app.prompter.texts()[0].toStdString();
        // A refusal means one message, no signal and a main window that stays open.
        EXPECT_TRUE(next.isEmpty());
        EXPECT_TRUE(windows->meniProgramu->isVisible());
    }
    // A vehicle being typed is asked about first; the user may stay with it.
    addVehicle(1);
    // The same table object that addVehicle used. The test watches its editing state while the
    // vehicle window is typed into.
    db::Table& vehicles = data->TablePojazdy();
    // The vehicle window is reached step by step, as a user would: the period is confirmed first,
    // then the register is opened, then the vehicles.
    windows->wyborOkresu->prepare();
    test::named<QPushButton>(*windows->wyborOkresu.get(), "Wprowadz_okres")->click();
    windows->meniProgramu->findChild<QToolButton*>("SpeedEwidencja")->click();
    windows->meniProgramu->findChild<QToolButton*>("SpeedPojazdy")->click();
    QTest::keyClicks(test::named<QLineEdit>(*windows->pojazdyFirmy.get(), "DBNazwa_pojazdu"), " bis");
    // Makes sure the typing really started an edit; without a pending edit there would be no
    // question to answer below.
    ASSERT_TRUE(vehicles.isEditing());
    app.prompter.clear();
    // Staying breaks off the switch: one question, no signal, and the edit remains open with what
    // was typed.
    app.prompter.answer(ui::SaveAnswer::Stay);
    windows->meniProgramu->switchBusiness("biuro");
    EXPECT_EQ(app.prompter.texts().size(), 1);
    EXPECT_TRUE(next.isEmpty());
    EXPECT_TRUE(windows->meniProgramu->isVisible());
    EXPECT_TRUE(vehicles.isEditing());

    // The edit is still pending, so the same question comes again. Discarding settles it, and only
    // then is the switch announced and the main window closed.
    app.prompter.answer(ui::SaveAnswer::Discard);
    windows->meniProgramu->switchBusiness("biuro");
    EXPECT_EQ(next, "biuro");
    EXPECT_FALSE(windows->meniProgramu->isVisible());
}

} // namespace

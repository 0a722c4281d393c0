/*
 * Drives the whole program through its own windows: buttons are clicked by object name, text is
 * typed into bound fields, and the outcome is read from the shared tables, the recorded prompts,
 * dialogs and previews, and the files written. The fixture builds the windows on a temporary data
 * folder that has no period yet, so most tests choose a first period before anything else. Many
 * commands are enabled only when the register is opened once more after that, which is why the
 * same button is often pressed twice. Answers to questions and file names are queued before the
 * click that needs them, and the recorded prompts are cleared before a step whose exact texts are
 * compared.
 */
#include "backup/FolderList.h"
#include "backup/TKopiujProgram.h"
#include "backup/TOdtwarzanieDanych.h"
#include "data/DataLocation.h"
#include "data/TParametry1.h"
#include "document/RegisterData.h"
#include "lumpsum/TRyczaltEwidencja.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/db/Table.h"
#include "platform/files/FolderLock.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompter.h"
#include "reference/TPojazdy_firmy.h"
#include "register/CostsPage.h"
#include "register/SummaryPage.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TripsPage.h"
#include "reports/TFormularzWydrukow.h"
#include "shell/Startup.h"
#include "shell/TMeniProgramu.h"
#include "shell/TNowy_Okres.h"
#include "shell/TUstawieniaDrukarki.h"
#include "shell/TWybor_okresu.h"
#include "shell/Windows.h"
#include "support/AppFixture.h"
#include "support/Named.h"
#include "support/PrintoutChecks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// The members are built from top to bottom and depend on that order: data needs the engine of app,
// windows takes the context, data, lock and print dialogs, and polished already calls into
// windows. The lock is only constructed here; a test that needs the folder held calls take()
// itself.
struct MainWindowTest : ::testing::Test {
    test::AppFixture app;
    doc::RegisterData data{app.env.engine};
    report::ScriptedPrintDialogs printDialogs;
    files::FolderLock lock{data::dataFolder(app.env.prefix)};
    shell::Windows windows{app.context, data, lock, &printDialogs};
    // The main window as the program leaves it after its first show: polished, with its status line
    // and the hints routed there.
    const bool polished = [this] {
        windows.meniProgramu->ensurePolished();
        return true;
    }();

    QToolButton* speed(const char* name) { return windows.meniProgramu->findChild<QToolButton*>(name); }
    // Searches for any kind of button, so it serves tool buttons and push buttons alike. The
    // assertion leaves only this helper, and the calling test goes on after a missing button. Qt
    // ignores click() on a disabled button, so a command that is not enabled yet shows up as a
    // step without effect, not as a failure here.
    void click(QWidget* parent, const char* name) {
        auto* button = parent->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    QStringList items(QComboBox& box) {
        QStringList result;
        for (int i = 0; i < box.count(); ++i)
            result << box.itemText(i);
        return result;
    }
    // Needs a folder without a period: only then does the register button bring up the period
    // window. The two fields are filled in directly, and the confirming button stores the period
    // and opens the register.
    void chooseFirstPeriod(const QString& month, const QString& year) {
        click(windows.meniProgramu.get(), "SpeedEwidencja");
        windows.wyborOkresu->findChild<QComboBox*>("ComboBoxMiesiace")->setCurrentText(month);
        windows.wyborOkresu->findChild<QLineEdit*>("Rok_ewidencji")->setText(year);
        click(windows.wyborOkresu.get(), "Wprowadz_okres");
    }
    db::Table& okresy() { return data.TableOkresy(); }
    // Opens the table itself, so it can be called before any window has done so. The posted record
    // stays the current one, which lets a caller go on with edit() to change the same vehicle.
    void addVehicle(int number) {
        db::Table& vehicles = data.TablePojazdy();
        vehicles.open();
        vehicles.append();
        vehicles.setValue("NrKol_Pojazdu", number);
        vehicles.setValue("Nazwa_Poj", QString("Auto %1").arg(number));
        vehicles.setValue("Dane_Poj_Wszystko", QString("Auto %1 WE 12345").arg(number));
        vehicles.setValue("Wlasciciel", "Jan Kowalski");
        vehicles.setValue("Pojemnosc", 1600);
        vehicles.setValue("Uzywany", true);
        vehicles.post();
    }
    // Unlike addVehicle this does not open the table, so the tests call it after a first period
    // has been chosen. The day is fixed at the 10th, which every month has. The amount fits the
    // other two values: 120 km at 0.8358 makes 100.296, rounded to 100.30.
    void addTrip(int vehicle, int year, int month, const QString& route) {
        db::Table& trips = data.TablePrzejazdy();
        trips.append();
        trips.setValue("NrKol_Pojazdu", vehicle);
        trips.setValue("Rok", year);
        trips.setValue("Miesiac", month);
        trips.setValue("Data", QDate(year, month, 10));
        trips.setValue("Trasa", route);
        trips.setValue("Kilometry", 120);
        trips.setValue("Stawka", 0.8358);
        trips.setValue("Wartosc", 100.30);
        trips.post();
    }
    // Reads the table object that the windows share, not one of its own, so the result is what the
    // program currently has on view and not merely what lies in the file.
    QStringList tripRoutes() {
        QStringList routes;
        db::Table& trips = data.TablePrzejazdy();
        for (int row = 0; row < trips.recordCount(); ++row)
            routes << trips.rowValue(row, trips.fieldIndex("Trasa")).toString();
        return routes;
    }
    void showPage(const char* name) {
        QTabWidget& pages = windows.ewidencja->PageControl1();
        pages.setCurrentWidget(pages.findChild<QWidget*>(name));
    }
};

// The program starts with its main window alone; every other window is built the first time it is
// used, once, and kept.
TEST_F(MainWindowTest, WindowsAreBuiltOnceOnFirstUse) {
    // Asks for the list afresh at each call, so the same helper shows the state before and after
    // windows are built.
    const auto builtNames = [this] {
        QStringList names;
        for (QObject* window : windows.inCreationOrder())
            names << window->objectName();
        return names;
    };
    EXPECT_EQ(builtNames(), QStringList({"TMeniProgramu"}));
    // ifBuilt() only looks and gives null for a window nobody has used, while get() builds it. The
    // order of these lines matters: after the first get() the null can no longer be seen.
    EXPECT_EQ(windows.ewidencja.ifBuilt(), nullptr);
    reg::TEwidencja_przejazdow* ewidencja = windows.ewidencja.get();
    EXPECT_EQ(windows.ewidencja.get(), ewidencja);
    EXPECT_EQ(windows.ewidencja.ifBuilt(), ewidencja);
    windows.opcjeDlaTerminow.get(); // with its notes window
    windows.ustawieniaDrukarki.get();
    // The second round asks for the same windows again. If get() built a new one each time, its
    // name would stand twice in the list compared below.
    for (int again = 0; again < 2; ++again) {
        windows.formularzWydrukow.get();
        windows.celWyjazdu.get();
        windows.nowyOkres.get();
        windows.pojazdyFirmy.get();
        windows.stawkiPoj.get();
        windows.trasy.get();
        windows.wyborOkresu.get();
        windows.jakiWydatek.get();
        windows.kopiujProgram.get();
        windows.odtwarzanieDanych.get();
        windows.ryczaltEwidencja.get();
        windows.parametry.get();
        windows.kierowcy.get();
        windows.wlascicielPodatnik.get();
        windows.ewidencja.get();
    }
    // The expected order is that of the first use. TEwidencja_przejazdow stands second although
    // the loop asks for it last, because it was fetched before the loop, and TInformacjeNotatki
    // follows the window that brings it along.
    EXPECT_EQ(builtNames(),
              QStringList({"TMeniProgramu", "TEwidencja_przejazdow", "TOpcjeDlaTerminow",
                           "TInformacjeNotatki", "TUstawieniaDrukarki", "TFormularzWydrukow", "TCel_Wyjazdu",
                           "TNowy_Okres", "TPojazdy_firmy", "TStawki_poj", "TTrasy", "TWybor_okresu",
                           "TJaki_Wydatek", "TKopiujProgram", "TOdtwarzanieDanych", "TRyczaltEwidencja",
                           "TParametry1", "TKierowcy1", "TWlascicielPodatnik"}));
    EXPECT_EQ(windows.meniProgramu->windowTitle(), "KILOSTAN WER.  6.22");
}

TEST_F(MainWindowTest, SpeedButtonsAndMenu) {
    // The enabled column is the state on a folder without a period. The six buttons marked false
    // become usable once a period exists and the register is opened again.
    const struct {
        const char* name;
        QString caption;
        bool enabled;
    } buttons[] = {{"SpeedEwidencja", "EWIDENCJA", true}, {"SpeedButton4", "TERMINY", true},
                   {"SpeedRyczalt", "RYCZAŁT", true},     {"SpeedPrzeglad", "PRZEGLĄD", true},
                   {"SpeedPojazdy", "POJAZDY", false},    {"SpeedTrasa", "TRASY", false},
                   {"SpeedWydatki", "KOSZTY", false},     {"SpeedCele", "CELE", false},
                   {"SpeedStawki", "STAWKI", false},      {"SpeedOkres", "NOWY ROK.", false},
                   {"SpeedButton2", "KOPIA", true},       {"SpeedButton1", "POMOC", true},
                   {"SpeedSzukaj", "SZUKAJ", true},       {"SpeedWyjscie", "&WYJŚCIE", true}};
    for (const auto& b : buttons) {
        ASSERT_NE(speed(b.name), nullptr) << b.name;
        // The caption, with the access key the window gives it where its own has none.
        EXPECT_EQ(QString(speed(b.name)->text()).remove(u'&'), QString(b.caption).remove(u'&')) << b.name;
        EXPECT_FALSE(ui::accessKey(speed(b.name)->text()).isNull()) << b.name;
        EXPECT_EQ(speed(b.name)->isEnabled(), b.enabled) << b.name;
        EXPECT_FALSE(speed(b.name)->toolTip().isEmpty()) << b.name;
    }
    EXPECT_EQ(speed("SpeedWyjscie")->text(), "&WYJŚCIE");
    auto* printer = windows.meniProgramu->findChild<QAction*>("UstawienieDrukarki");
    ASSERT_NE(printer, nullptr);
    // The action has to exist and stay hidden: a menu without it would already fail the assertion
    // above.
    EXPECT_FALSE(printer->isVisible());
    QStringList shortcuts;
    // Gathers every action that has a shortcut, so the comparison below also fails when a new
    // shortcut is added. toString() gives the portable form by default, so the text is the same on
    // each platform.
    for (QAction* action : windows.meniProgramu->findChildren<QAction*>())
        if (!action->shortcut().isEmpty())
            shortcuts << action->text() + "=" + action->shortcut().toString();
    EXPECT_EQ(shortcuts, QStringList({"&Wyjście z programu=Ctrl+W"}));
}

// The main window built at a larger font than the program was drawn for, as a user may choose.
struct LargeFontMainWindowTest : ::testing::Test {
    // The order of the members is the point of this fixture: the usual font is kept first, the
    // enlarged one is set next, and only then are the application parts and the windows built, so
    // they take their sizes from it. A usual size of 10 points becomes 16.
    const QFont usual = QApplication::font();
    const bool enlarged = [this] {
        QFont large = usual;
        large.setPointSizeF(usual.pointSizeF() * 1.6);
        QApplication::setFont(large);
        return true;
    }();
    test::AppFixture app;
    doc::RegisterData data{app.env.engine};
    files::FolderLock lock{data::dataFolder(app.env.prefix)};
    shell::Windows windows{app.context, data, lock};

    // The font belongs to the whole application, so tests that run later in the same process would
    // inherit the large one if it were not put back.
    ~LargeFontMainWindowTest() override { QApplication::setFont(usual); }
};

// The speed buttons grow to show their whole captions, all of one size.
TEST_F(LargeFontMainWindowTest, SpeedButtonsShowTheirWholeCaptions) {
    // The buttons take their size when the window is polished, as it first shows.
    windows.meniProgramu->ensurePolished();
    // The object names of the speed buttons share this beginning. The count of 14 equals the
    // number of rows in the button table of the test above, so a button added to the window
    // changes both places.
    const QList<QToolButton*> buttons =
        windows.meniProgramu->findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^Speed")));
    ASSERT_EQ(buttons.size(), 14);
    for (const QToolButton* button : buttons) {
        // The size hint is the room the caption and its margins need at the present font.
        // Comparing with the first button is enough to show that they are all of one size.
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
        EXPECT_EQ(button->size(), buttons.first()->size()) << button->objectName().toStdString();
    }
}

// Every command of the main window, pressed on a new folder before and after its first period,
// opens a window or says why not; the exit commands close the main window.
TEST_F(MainWindowTest, EveryCommandOpensItsWindowOrSaysWhyNot) {
    QMainWindow& main = *windows.meniProgramu;
    // The main window is left out because it is visible before a command is pressed and would
    // count as an answer to everything.
    const auto shownWindows = [&main] {
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != &main)
                shown << window;
        return shown;
    };
    // The window each command opened, by its object name.
    QMap<QString, QStringList> opened;
    // Presses the commands available in the present state one after another and refills opened
    // with the windows each brought up. It runs twice, so the results of the first state are
    // cleared at the start and have to be checked before the second run.
    const auto pressEach = [&](const QString& state) {
        opened.clear();
        QList<std::pair<QString, std::function<void()>>> commands;
        // Only the central widget is searched, so a tool button that Qt itself places in a bar is
        // not taken for a command. The list is complete before the first press: a button that some
        // command enables later is not added to it.
        for (QToolButton* button : main.centralWidget()->findChildren<QToolButton*>())
            if (button->isEnabled())
                commands.append({button->objectName(), [button] { button->click(); }});
        // Titles of submenus and separators, which have no text, do nothing when triggered and
        // would be counted as commands without an answer.
        for (QAction* action : main.findChildren<QAction*>())
            if (action->isVisible() && !action->menu() && !action->text().isEmpty())
                commands.append({action->text(), [action] { action->trigger(); }});
        // A lower bound, so that the loop cannot pass by having found next to nothing to press.
        ASSERT_GE(commands.size(), 12) << state.toStdString();
        for (const auto& [name, press] : commands) {
            SCOPED_TRACE((state + ": " + name).toStdString());
            // The command before may have closed the main window or left others open. Showing the
            // one, hiding the others and emptying both records makes sure that whatever is found
            // after the press was caused by it.
            main.show();
            for (QWidget* window : shownWindows())
                window->hide();
            app.prompter.clear();
            app.modalShown.clear();
            // A switch of the menu answers with its check mark.
            const auto checkMarks = [&main] {
                QList<bool> marks;
                for (QAction* action : main.findChildren<QAction*>())
                    marks << action->isChecked();
                return marks;
            };
            const QList<bool> marksBefore = checkMarks();
            press();
            // Five things count as an answer: a visible window, a dialog recorded as modal, a
            // prompt, a closed main window, or a changed check mark.
            const bool answered = !shownWindows().isEmpty() || !app.modalShown.isEmpty() ||
                                  !app.prompter.shown().isEmpty() || !main.isVisible() ||
                                  checkMarks() != marksBefore;
            EXPECT_TRUE(answered);
            // A dialog that is recorded as modal and also visible is listed twice, which does no
            // harm because expectOpened only looks whether the name is present.
            for (QDialog* window : std::as_const(app.modalShown))
                opened[name] << window->objectName();
            for (QWidget* window : shownWindows())
                opened[name] << window->objectName();
        }
    };
    const auto expectOpened = [&](const QString& command, const QString& window) {
        // value() gives an empty list for a command that was never pressed or opened nothing, so a
        // renamed button or menu text fails here as well.
        EXPECT_TRUE(opened.value(command).contains(window))
            << command.toStdString() << " opened " << opened.value(command).join(", ").toStdString();
    };
    const QString periodFirst = "Otwórz najpierw okres w formatce \"EWIDENCJA PRZEBIEGU POJAZDU\"";
    // On an empty folder only the backup and restore windows are expected by name, as these work
    // without a period. The other commands merely have to answer in some way.
    pressEach("before the first period");
    for (const char* command : {"SpeedButton2", "&Kopia danych"})
        expectOpened(command, "TKopiujProgram");
    expectOpened("&Odtwarzanie danych", "TOdtwarzanieDanych");

    chooseFirstPeriod("Kwiecień", "2006");
    // Opening the register a second time enables the buttons that stay disabled right after the
    // first period, so that the next round presses them too.
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    pressEach("after the first period");
    for (const char* command : {"SpeedButton4", "&Terminy", "&Ustawienie terminów"})
        expectOpened(command, "TOpcjeDlaTerminow");
    expectOpened("SpeedRyczalt", "TRyczaltEwidencja");
    for (const char* command : {"SpeedPrzeglad", "P&rzegląd"})
        expectOpened(command, "TPrzeglad");
    for (const char* command : {"SpeedButton2", "&Kopia danych"})
        expectOpened(command, "TKopiujProgram");
    expectOpened("&Odtwarzanie danych", "TOdtwarzanieDanych");
    EXPECT_FALSE(app.prompter.texts().contains(periodFirst));
}

// While the lump-sum window is shown, the vehicles on view are the employees' cars only.
TEST_F(MainWindowTest, TheLumpSumWindowShowsOnlyEmployeesCars) {
    chooseFirstPeriod("Kwiecień", "2006");
    // Hidden beforehand, so that this test is about the vehicles alone and not about the register
    // giving way to the lump-sum window.
    windows.ewidencja->hide();
    // Vehicle 1 is the owner's car and vehicle 2 is not. edit() changes the record that addVehicle
    // has just posted, as it is still the current one.
    for (const auto& [number, ownersCar] : {std::pair{1, true}, {2, false}}) {
        addVehicle(number);
        db::Table& vehicles = data.TablePojazdy();
        vehicles.edit();
        vehicles.setValue("Pojazd_Wlasc", ownersCar);
        vehicles.post();
    }
    const auto vehiclesOnView = [this] {
        QList<int> numbers;
        db::Table& vehicles = data.TablePojazdy();
        for (int row = 0; row < vehicles.recordCount(); ++row)
            numbers << vehicles.rowValue(row, vehicles.fieldIndex("NrKol_Pojazdu")).toInt();
        return numbers;
    };
    click(windows.meniProgramu.get(), "SpeedRyczalt");
    ASSERT_TRUE(windows.ryczaltEwidencja->isVisible());
    // While the window is shown, only number 2 is left in the shared table; hiding the window must
    // bring number 1 back, or the other windows would miss the owner's cars.
    EXPECT_EQ(vehiclesOnView(), QList<int>{2});
    windows.ryczaltEwidencja->hide();
    EXPECT_EQ(vehiclesOnView(), QList<int>({1, 2}));
}

// Opened while the register is on screen, the lump-sum window takes its place: the register is
// hidden and stays hidden when the lump sums close. A trip being typed there is settled first.
TEST_F(MainWindowTest, TheLumpSumWindowHidesTheRegister) {
    shell::runStartupTableSteps(*windows.parametry, app.context);
    addVehicle(1);
    chooseFirstPeriod("Kwiecień", "2006");
    reg::TEwidencja_przejazdow& ewidencja = *windows.ewidencja;
    ASSERT_TRUE(ewidencja.isVisible());
    showPage("Przejazdy");
    // Starts a new trip, and the route typed next makes it unfinished work that the program must
    // not drop without asking.
    click(&ewidencja, "DodajPrzejazd");
    QTest::keyClicks(test::named<bind::BoundLineEdit>(ewidencja.tripsPage(), "DBTrasa"), "Krakow");
    app.prompter.clear();
    app.prompter.answer(ui::SaveAnswer::Stay);
    click(windows.meniProgramu.get(), "SpeedRyczalt");
    EXPECT_EQ(app.prompter.texts(),
              QStringList({"Przejazd nie został zapisany - czy zapisać go przed zamknięciem okna?"}));
    EXPECT_TRUE(ewidencja.isVisible()) << "the user stays with the trip";
    // ifBuilt() is asked first, because using the holder directly would build the window that is
    // expected not to be there.
    EXPECT_FALSE(windows.ryczaltEwidencja.ifBuilt() && windows.ryczaltEwidencja->isVisible());
    // The trip is still an unposted new record, so the answer to stay has neither saved nor
    // cancelled it.
    EXPECT_EQ(data.TablePrzejazdy().state(), db::TableState::Insert);

    app.prompter.clear();
    // The same press goes through once the user agrees to drop the trip, which shows that the
    // unsaved trip alone held the window back.
    app.prompter.answer(ui::SaveAnswer::Discard);
    click(windows.meniProgramu.get(), "SpeedRyczalt");
    ASSERT_TRUE(windows.ryczaltEwidencja->isVisible());
    EXPECT_FALSE(ewidencja.isVisible());
    windows.ryczaltEwidencja->hide();
    EXPECT_FALSE(ewidencja.isVisible());
}

// The dates the register's pages show lie in the chosen month: the costs page's on the first
// period (not today's date of another month), the trips page's when it is chosen for an earlier
// month than the latest one.
TEST_F(MainWindowTest, TheRegistersDatesLieInTheChosenMonth) {
    const auto dateOn = [this](QWidget& page, const char* picker) {
        return test::named<QDateEdit>(page, picker)->date();
    };
    chooseFirstPeriod("Kwiecień", "2006");
    reg::TEwidencja_przejazdow& ewidencja = *windows.ewidencja;
    EXPECT_EQ(dateOn(ewidencja.costsPage(), "DataKosztu"), QDate(2006, 4, 17));

    // SpeedOkres is disabled until the register is opened again after the first period, and a
    // click on a disabled button does nothing. Without this line no second period would be made.
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    click(windows.meniProgramu.get(), "SpeedOkres");
    click(windows.nowyOkres.get(), "Wprowadz");
    // The new period follows April, so the date on the costs page has to move on to May with it.
    EXPECT_EQ(dateOn(ewidencja.costsPage(), "DataKosztu"), QDate(2006, 5, 15));
    // Goes back from the latest period to the earlier one. Both pages must follow the choice in
    // the month box; a date left in May would belong to a month that is not on view.
    ewidencja.ComboBoxMiesiac().setCurrentText("Kwiecień");
    showPage("Przejazdy");
    EXPECT_EQ(dateOn(ewidencja.tripsPage(), "DataPrzejazdu"), QDate(2006, 4, 17));
    showPage("Koszty");
    EXPECT_EQ(dateOn(ewidencja.costsPage(), "DataKosztu"), QDate(2006, 4, 17));
}

// The register's print buttons with and without a vehicle: the print selection opens, each page's
// "Drukuj" and the summary's "Drukuj zestawienie" put pages into the preview, and the register is
// usable again afterwards.
TEST_F(MainWindowTest, RegisterPrintButtonsOpenThePrintSelectionAndPreviews) {
    chooseFirstPeriod("Kwiecień", "2006");
    // The round without a vehicle comes first, since the vehicle and the trip added in the second
    // round stay in the tables.
    for (const bool withVehicle : {false, true}) {
        SCOPED_TRACE(withVehicle ? "one vehicle with a trip" : "no vehicle");
        if (withVehicle) {
            addVehicle(1);
            data.activateVehicle(0);
            addTrip(1, 2006, 4, "Kraków - Tarnów");
        }
        click(windows.meniProgramu.get(), "SpeedEwidencja");
        reg::TEwidencja_przejazdow& ewidencja = *windows.ewidencja;
        // Dialogs recorded earlier, among them the one for the first period, would spoil the count
        // of one below.
        app.modalShown.clear();
        click(&ewidencja, "ZestawWydrukow");
        ASSERT_EQ(app.modalShown.size(), 1);
        EXPECT_EQ(app.modalShown.first()->objectName(), "TFormularzWydrukow");
        EXPECT_EQ(windows.formularzWydrukow->ComboBoxRok().currentText(), "2006");
        // Closed again so that the register's own buttons are tried without the print selection on
        // screen, and so that the next round opens it anew.
        windows.formularzWydrukow->hide();

        for (const auto& [page, button] : {std::pair{"Przejazdy", "DrukujPrzejazdy"},
                                           {"Koszty", "DrukujKoszty"},
                                           {"Zestawienia", "DrukujZestawienie"}}) {
            SCOPED_TRACE(button);
            // The list of previews grows through both rounds, so the check is for one more than
            // before and not for a fixed number.
            const qsizetype before = printDialogs.previews().size();
            showPage(page);
            click(&ewidencja, button);
            ASSERT_EQ(printDialogs.previews().size(), before + 1);
            EXPECT_FALSE(printDialogs.previews().last().pages.isEmpty());
            EXPECT_TRUE(ewidencja.isEnabled());
        }
        // A prompt here would mean that a printout was refused, for instance because there is no
        // vehicle.
        EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join(" | ").toStdString();
    }
}

// The options chosen in the print selection hold for the register's own print buttons, which print
// through the same printouts; the print selection prints without turning the register's page.
TEST_F(MainWindowTest, ThePrintSelectionsOptionsHoldForTheRegistersPrintButtons) {
    chooseFirstPeriod("Kwiecień", "2006");
    addVehicle(1);
    data.activateVehicle(0);
    addTrip(1, 2006, 4, "Kraków - Tarnów");
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    // Puts the register on the costs page before the trips are printed from the print selection.
    // The check after it can then tell whether printing turned the page.
    showPage("Koszty");
    click(windows.ewidencja.get(), "ZestawWydrukow");
    click(windows.formularzWydrukow.get(), "Drukuj"); // the mileage register
    ASSERT_EQ(printDialogs.previews().size(), 1);
    EXPECT_TRUE(test::textsOf(printDialogs.previews().last()).contains("Kraków - Tarnów"));
    EXPECT_EQ(windows.ewidencja->PageControl1().currentWidget()->objectName(), "Koszty");

    // Chosen in the print selection and then used from the register: the box is ticked, the window
    // is hidden, and the next printout must still follow it.
    windows.formularzWydrukow->findChild<QCheckBox*>("CheckBoxDrukarka")->setChecked(true);
    windows.formularzWydrukow->hide();
    QTemporaryDir out;
    const QString file = out.filePath("drukarka.pdf");
    windows.ustawieniaDrukarki->printer().setOutputFileName(file); // the printer writes a file
    click(windows.ewidencja.get(), "DrukujKoszty");
    // The number of previews stays at one from the print before, and the file set as the printer's
    // output has content: the costs went to the printer and not to the preview.
    EXPECT_EQ(printDialogs.previews().size(), 1) << "straight to the printer";
    EXPECT_GT(QFileInfo(file).size(), 0);

    // Every opening of the print selection starts with the preview again.
    click(windows.ewidencja.get(), "ZestawWydrukow");
    windows.formularzWydrukow->hide();
    click(windows.ewidencja.get(), "DrukujKoszty");
    // One more preview than before, although nobody cleared the box by hand: opening the print
    // selection has reset it.
    EXPECT_EQ(printDialogs.previews().size(), 2);
    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join(" | ").toStdString();
}

// "Eksport" of the register's pages and of the lump-sum window writes through the program's file
// dialog and its one writer.
TEST_F(MainWindowTest, RegisterAndLumpSumExportsAskForTheFileAndWriteIt) {
    chooseFirstPeriod("Kwiecień", "2006");
    addVehicle(1);
    data.activateVehicle(0);
    addTrip(1, 2006, 4, "Kraków - Tarnów");
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    showPage("Przejazdy");
    QTemporaryDir out;
    // The answer is queued before the action is triggered, because the action asks for the file
    // name while it runs.
    printDialogs.answerFileName(out.filePath("przejazdy.csv"));
    windows.ewidencja->findChild<QAction*>("EksportPrzejazdowCsv")->trigger();
    QFile trips(out.filePath("przejazdy.csv"));
    ASSERT_TRUE(trips.open(QIODevice::ReadOnly));
    // The trip of 10 April 2006 from addTrip, as a line with the day first and semicolons between
    // the fields. The file is read as UTF-8, which the Polish letters need to compare equal.
    EXPECT_TRUE(QString::fromUtf8(trips.readAll()).contains("10.04.2006;Kraków - Tarnów;"));
    // The suggested name is made of the page, the year and the month in two digits, here 2006 and
    // 04, and is placed in the current folder.
    EXPECT_EQ(printDialogs.suggestedFiles().last(), QDir::current().filePath("Przejazdy_2006_04.csv"));

    // The callable has to be set before it is used, and reaching for it also builds the lump-sum
    // window. It is called directly with a table of one column and one row, so the test covers the
    // way to the writer and not the window's own data.
    ASSERT_TRUE(windows.ryczaltEwidencja->eksport);
    printDialogs.answerFileName(out.filePath("ryczalt.xlsx"));
    windows.ryczaltEwidencja->eksport({"Ryczalt_2006", "Ryczałt", {{"Miesiąc"}}, {{"Kwiecień"}}},
                                      exporting::FileFormat::Xlsx);
    EXPECT_TRUE(QFileInfo(out.filePath("ryczalt.xlsx")).size() > 0);
    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join(" | ").toStdString();
}

// "Do pliku PDF…" in each page's "Eksport" writes the page's printout straight to a PDF file,
// without the preview.
TEST_F(MainWindowTest, EachRegisterPagesPrintoutGoesStraightToAPdfFile) {
    chooseFirstPeriod("Kwiecień", "2006");
    // The vehicle the pages show, as the register opens on it, without a double click.
    addVehicle(1);
    addTrip(1, 2006, 4, "Kraków - Tarnów");
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    QTemporaryDir out;
    // Pairs each page with its export action and with a text that only the right printout would be
    // expected to hold, so that a wrongly connected action is noticed.
    const struct {
        const char* page;
        const char* action;
        const char* shows; // a text the file must hold
    } pages[] = {{"Przejazdy", "EksportPrzejazdowPdf", "Kraków - Tarnów"},
                 {"Koszty", "EksportKosztowPdf", "Zestawienie poniesionych wydatków"},
                 {"Zestawienia", "EksportZestawieniaPdf", "ZESTAWIENIE DANYCH DLA EWIDENCJI PRZEJAZDÓW"}};
    for (const auto& c : pages) {
        SCOPED_TRACE(c.action);
        showPage(c.page);
        const QString file = out.filePath(QString(c.action) + ".pdf");
        // One file name per action, queued just before it is triggered. The files differ, so a
        // size found below cannot come from the page before.
        printDialogs.answerFileName(file);
        auto* action = windows.ewidencja->findChild<QAction*>(c.action);
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_TRUE(printDialogs.previews().isEmpty()) << "no preview on the way";
        ASSERT_TRUE(QFileInfo(file).size() > 0);
        const QString text = test::pdfText(file);
        // pdfText may come back empty, and then the size checked above has to do. When there is
        // text, it must hold the one from the table.
        EXPECT_TRUE(text.isEmpty() || text.contains(c.shows)) << text.toStdString();
    }
    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join(" | ").toStdString();
}

// What the trips page has to say after a save stays in the register's own status line, which the
// register does not cover, beside the hints of its controls, until the next save says something
// else or nothing; the main window's status line keeps to its own hints.
TEST_F(MainWindowTest, TheTripsPagesNoticeShowsInTheRegistersStatusLine) {
    // Taking the register from its holder builds it without showing it and without a period, which
    // is enough for testing the status line.
    reg::TEwidencja_przejazdow& ewidencja = *windows.ewidencja;
    auto* line = ewidencja.findChild<QStatusBar*>("StatusLine");
    ASSERT_NE(line, nullptr);
    auto* notice = line->findChild<QLabel*>("LabelKomunikat");
    ASSERT_NE(notice, nullptr);
    const QString rate =
        "Stawka 1,2000 zł/km jest wyższa od stawki ustawowej 1,1500 zł/km (Dz.U. 2023 poz. 5)";
    // The signal is sent straight from the page, in place of a save that would lead to this
    // notice.
    emit ewidencja.tripsPage().statusNotice(rate);
    EXPECT_EQ(notice->text(), rate);
    // The main window must not have a label of that name at all, as the register would otherwise
    // share the notice with it.
    EXPECT_EQ(windows.meniProgramu->statusBar()->findChild<QLabel*>("LabelKomunikat"), nullptr);
    // Shown before measuring, because the layout gives the label its real width only then.
    ewidencja.show();
    EXPECT_GE(notice->width(), notice->fontMetrics().horizontalAdvance(rate)) << "shown whole";

    auto* vehicles = ewidencja.findChild<QWidget*>("DBGridPojazdy");
    // Sends the event the mouse would cause, so the test needs no pointer. The hint must appear in
    // the register's line and leave that of the main window empty.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(vehicles, &enter);
    EXPECT_EQ(line->currentMessage(), vehicles->toolTip());
    EXPECT_EQ(windows.meniProgramu->statusBar()->currentMessage(), "");

    // An empty text is how the page says that there is nothing to report, and it must wipe out the
    // notice before it.
    emit ewidencja.tripsPage().statusNotice(QString());
    EXPECT_EQ(notice->text(), "");
}

// A backup, a trip added, then a restore of that backup through the program's own windows: the
// register shows the trips of the backup at once, and the program still holds the data folder.
TEST_F(MainWindowTest, RestoreThroughTheWindowsShowsTheRestoredTripsAndKeepsTheLock) {
    // The fixture has only constructed the lock, so it is taken here as a running program would
    // hold it. The later checks need it to be held from the start.
    ASSERT_EQ(lock.take(), files::FolderLock::Outcome::Taken);
    const QString lockFile = QDir(lock.folder()).filePath(files::FolderLock::fileName());
    chooseFirstPeriod("Kwiecień", "2006");
    addVehicle(1);
    data.activateVehicle(0);
    // The trip that belongs to the backup. The one added after the copy must be gone again at the
    // end, and the two routes are named so that they can be told apart.
    addTrip(1, 2006, 4, "Przed kopią");
    click(windows.meniProgramu.get(), "SpeedEwidencja");

    click(windows.meniProgramu.get(), "SpeedButton2");
    click(windows.kopiujProgram.get(), "Kopiuj");
    EXPECT_TRUE(QFile::exists(lockFile));
    // The backup goes into a folder named after the day, such as 05_03_2006 for 5 March 2006. The
    // lock file must be left out of it, or a restore would bring an old lock back into the data
    // folder.
    EXPECT_FALSE(QFile::exists(QDir(app.env.prefix)
                                   .filePath("kilostan/Archiwum.Kil/" + app.today.toString("dd_MM_yyyy") +
                                             "/" + files::FolderLock::fileName())))
        << "the lock file is not archived";
    click(windows.kopiujProgram.get(), "Wyjscie");
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    addTrip(1, 2006, 4, "Po kopii");
    // Both trips are there before the restore, so the single one at the end is the work of the
    // restore and not of an append that failed.
    EXPECT_EQ(tripRoutes(), QStringList({"Przed kopią", "Po kopii"}));

    QAction* restore = nullptr;
    // The menu entry is found by its caption, with the access key mark as part of the text, so a
    // change of the caption has to be made here too.
    for (QAction* action : windows.meniProgramu->findChildren<QAction*>())
        if (action->text() == "&Odtwarzanie danych")
            restore = action;
    ASSERT_NE(restore, nullptr);
    restore->trigger();
    auto* folders = windows.odtwarzanieDanych->findChild<backup::FolderList*>("KatalogDlaArchiwum");
    ASSERT_NE(folders, nullptr);
    // The list is entered one level at a time, first the archive and then the folder of the day,
    // as a user would do it.
    ASSERT_TRUE(folders->open("Archiwum.Kil"));
    ASSERT_TRUE(folders->open(app.today.toString("dd_MM_yyyy")));
    app.prompter.clear();
    click(windows.odtwarzanieDanych.get(), "Odtworz");
    ASSERT_FALSE(app.prompter.texts().isEmpty());
    EXPECT_TRUE(app.prompter.texts().first().startsWith("ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM"))
        << app.prompter.texts().join(" | ").toStdString();
    // A second lock object on the same folder plays another program. That it is refused shows that
    // replacing the files of the folder has not let go of the lock.
    files::FolderLock another(lock.folder());
    EXPECT_EQ(another.take(), files::FolderLock::Outcome::HeldByAnother) << "the lock is held";

    click(windows.odtwarzanieDanych.get(), "Wyjscie");
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    EXPECT_TRUE(windows.ewidencja->isVisible());
    // Read from the table object that was in use before the restore, so it must have been opened
    // again on the restored files.
    EXPECT_EQ(tripRoutes(), QStringList({"Przed kopią"}));
}

// A backup that fails (the archive folder is a plain file) leaves the tables closed until the
// window is left, and the program holds its data folder all the while: no second program starts.
TEST_F(MainWindowTest, AFailedBackupKeepsTheDataFolderLocked) {
    ASSERT_EQ(lock.take(), files::FolderLock::Outcome::Taken);
    // An empty plain file takes the name of the archive folder, so no folder can be made there and
    // the backup has to fail.
    const QString archive = QDir(app.env.prefix).filePath("kilostan/Archiwum.Kil");
    QFile plain(archive);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    click(windows.meniProgramu.get(), "SpeedButton2");
    app.prompter.clear();
    click(windows.kopiujProgram.get(), "Kopiuj");
    EXPECT_TRUE(app.prompter.texts().contains("NIEPEŁNA KOPIA PROGRAMU"))
        << app.prompter.texts().join(" | ").toStdString();
    EXPECT_TRUE(QFile::exists(QDir(lock.folder()).filePath(files::FolderLock::fileName())));
    // The same second lock tries twice, while the backup window is still open after the failure
    // and again once it has been left. A lock given up while the tables were closed would let one
    // of the two succeed.
    files::FolderLock second(lock.folder());
    EXPECT_EQ(second.take(), files::FolderLock::Outcome::HeldByAnother);
    click(windows.kopiujProgram.get(), "Wyjscie");
    EXPECT_EQ(second.take(), files::FolderLock::Outcome::HeldByAnother);
}

// "WYJŚCIE" ends the program, every window with it, but never over a trip being typed: the user
// stays with it, saves it (with every check of the save) or drops it.
TEST_F(MainWindowTest, ExitWithATripBeingTypedAsksAboutItAndThenClosesEveryWindow) {
    const QString question = "Przejazd nie został zapisany - czy zapisać go przed zakończeniem programu?";
    const QString incomplete = "Przejazd musi posiadać datę, trasę, cel wyjazdu, stawkę za km i Stan "
                               "licznika pocz. i kon. - Użyj przycisku \"Nowy przejazd\"";
    // The tables as the program's start leaves them, with the readings of a trip.
    shell::runStartupTableSteps(*windows.parametry, app.context);
    addVehicle(1);
    db::Table& rates = data.TableStawki();
    // The save demands a rate per kilometre, and the test types none into the trip. The rate table
    // therefore has to hold one before the trip is begun.
    rates.open();
    rates.append();
    rates.setValue("Stawka_po_900", 0.8358);
    rates.post();
    chooseFirstPeriod("Marzec", "2006");
    // Opens a table of its own on the stored file, so it counts what has been posted. The shared
    // table could still contain the trip being typed.
    const auto storedTrips = [this] {
        db::Table trips(app.env.engine);
        trips.setDatabaseName("dane_kil");
        trips.setTableName("Przejazdy.db");
        trips.open();
        return trips.recordCount();
    };
    const auto exitProgram = [this] { click(windows.meniProgramu.get(), "SpeedWyjscie"); };
    // Both rounds differ only in the last answer. Discard comes first because it expects an empty
    // table; after Save there is one stored trip, which the other round would count.
    const struct {
        ui::SaveAnswer answer;
        int stored;
    } endings[] = {{ui::SaveAnswer::Discard, 0}, {ui::SaveAnswer::Save, 1}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.stored);
        // The round before has ended with the main window closed, so it is shown again before the
        // next exit can be tried.
        windows.meniProgramu->show();
        click(windows.meniProgramu.get(), "SpeedEwidencja");
        showPage("Przejazdy");
        reg::TripsPage& page = windows.ewidencja->tripsPage();
        click(windows.ewidencja.get(), "DodajPrzejazd");
        QTest::keyClicks(test::named<bind::BoundLineEdit>(page, "DBTrasa"), "Krakow - Tarnow");

        app.prompter.clear();
        // First try: the user stays. The question is the only prompt, both windows remain, and the
        // typed route is still in its field.
        app.prompter.answer(ui::SaveAnswer::Stay);
        exitProgram();
        EXPECT_EQ(app.prompter.texts(), QStringList({question}));
        EXPECT_TRUE(windows.meniProgramu->isVisible());
        EXPECT_TRUE(windows.ewidencja->isVisible());
        EXPECT_EQ(test::named<bind::BoundLineEdit>(page, "DBTrasa")->text(), "Krakow - Tarnow");

        app.prompter.clear();
        // Second try: saving is chosen for a trip that has nothing but a route. The save refuses
        // with its usual message, and a refused save must also call off the exit, or the trip
        // would be lost.
        app.prompter.answer(ui::SaveAnswer::Save);
        exitProgram();
        EXPECT_EQ(app.prompter.texts(), QStringList({question, incomplete})) << "the save checks it";
        EXPECT_TRUE(windows.meniProgramu->isVisible());
        EXPECT_EQ(data.TablePrzejazdy().state(), db::TableState::Insert);

        // The purpose and the final reading are the last things the trip lacks. The date, the
        // first reading and the rate are not typed, so the page has to have filled them in itself.
        QTest::keyClicks(test::named<bind::BoundLineEdit>(page, "DBCelWyjazdu"), "Klient");
        QTest::keyClicks(test::named<bind::BoundLineEdit>(page, "DBEditStanLicznikaKoncowy"), "120");
        app.prompter.clear();
        // Third try, now with a complete trip: both answers let the program end, and the count of
        // stored trips tells them apart.
        app.prompter.answer(ending.answer);
        exitProgram();
        EXPECT_EQ(app.prompter.texts(), QStringList({question}));
        EXPECT_FALSE(windows.meniProgramu->isVisible());
        EXPECT_FALSE(windows.ewidencja->isVisible()) << "every window closes with the main one";
        EXPECT_EQ(storedTrips(), ending.stored);
    }
}

// A record typed in another window is asked about as well, by the window's title.
TEST_F(MainWindowTest, ExitWithAVehicleBeingTypedAsksAboutItByItsWindow) {
    addVehicle(1);
    chooseFirstPeriod("Marzec", "2006");
    // This second opening enables the vehicles button, which is still disabled right after the
    // first period.
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    windows.meniProgramu->show();
    click(windows.meniProgramu.get(), "SpeedPojazdy");
    auto* name = windows.pojazdyFirmy->findChild<QLineEdit*>("DBNazwa_pojazdu");
    ASSERT_NE(name, nullptr);
    // Typing into the bound field is what puts the vehicle table into its editing state. The exit
    // looks for just such a state, so it is asserted before going on.
    QTest::keyClicks(name, " bis");
    ASSERT_TRUE(data.TablePojazdy().isEditing());
    app.prompter.clear();
    app.prompter.answer(ui::SaveAnswer::Stay);
    click(windows.meniProgramu.get(), "SpeedWyjscie");
    // The question names the window by its title with the spaces around it removed, so the
    // expected text is built from the title in the same way.
    EXPECT_EQ(app.prompter.texts(),
              QStringList({QString("Zmiany w oknie \"%1\" nie zostały zapisane - czy zapisać je przed "
                                   "zakończeniem programu?")
                               .arg(windows.pojazdyFirmy->windowTitle().trimmed())}));
    EXPECT_TRUE(windows.pojazdyFirmy->isVisible());
    EXPECT_TRUE(data.TablePojazdy().isEditing());

    // With Discard the exit goes through, and both the vehicles window and the main window are
    // closed.
    app.prompter.answer(ui::SaveAnswer::Discard);
    click(windows.meniProgramu.get(), "SpeedWyjscie");
    EXPECT_FALSE(windows.pojazdyFirmy->isVisible());
    EXPECT_FALSE(windows.meniProgramu->isVisible());
}

TEST_F(MainWindowTest, RegisterOnANewFolderAsksForTheFirstPeriodAndCommandsNeedingOneRefuse) {
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    // On a folder without a period the register button leads to the period window instead. It
    // proposes March 2006, the month and year of the date the tests run under, and the register
    // stays hidden until a period is confirmed.
    EXPECT_EQ(app.modalShown, QList<QDialog*>({windows.wyborOkresu.get()}));
    EXPECT_EQ(windows.wyborOkresu->windowTitle(), "WYBIERZ PIERWSZY OKRES DLA KILOSTAN");
    EXPECT_EQ(windows.wyborOkresu->findChild<QComboBox*>("ComboBoxMiesiace")->currentText(), "Marzec");
    EXPECT_EQ(windows.wyborOkresu->findChild<QLineEdit*>("Rok_ewidencji")->text(), "2006");
    EXPECT_FALSE(windows.ewidencja->isVisible());

    click(windows.meniProgramu.get(), "SpeedButton4");
    // The prompter has not been cleared since the start, so the exact list also shows that the
    // first click asked for the period without a message box.
    EXPECT_EQ(app.prompter.texts(),
              QStringList({"Otwórz najpierw okres w formatce \"EWIDENCJA PRZEBIEGU POJAZDU\""}));
}

TEST_F(MainWindowTest, FirstPeriodOpensTheRegisterAndTheNextOpeningEnablesTheButtons) {
    chooseFirstPeriod("Kwiecień", "2006");
    // Moves to the newest period before its fields are read, since fields are taken from the
    // current record.
    okresy().last();
    EXPECT_EQ(okresy().field("Rok").asInteger(), 2006);
    EXPECT_EQ(okresy().field("Miesiac").asInteger(), 4);
    EXPECT_EQ(okresy().field("Data").asDate(), QDate(2006, 4, 17));
    EXPECT_TRUE(windows.ewidencja->isVisible());
    EXPECT_EQ(windows.ewidencja->ComboBoxMiesiac().currentText(), "Kwiecień");
    EXPECT_EQ(windows.ewidencja->ComboBoxRok().currentText(), "2006");
    EXPECT_FALSE(speed("SpeedOkres")->isEnabled()) << "only a later opening of the register enables it";

    // The second opening, now with a period in place, is what turns on the six buttons and fills
    // the lists checked below.
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    for (const char* name :
         {"SpeedPojazdy", "SpeedTrasa", "SpeedWydatki", "SpeedCele", "SpeedStawki", "SpeedOkres"})
        EXPECT_TRUE(speed(name)->isEnabled()) << name;
    // The list holds the entry for all months and the stored month only, not the twelve of the
    // calendar.
    EXPECT_EQ(items(windows.ewidencja->ComboBoxMiesiac()), QStringList({"Wszystko", "Kwiecień"}));
    EXPECT_EQ(items(windows.ewidencja->ComboBoxRok()), QStringList({"2006"}));
    EXPECT_EQ(test::named<QDateEdit>(windows.ewidencja->costsPage(), "DataKosztu")->date(),
              QDate(2006, 4, 17));
}

TEST_F(MainWindowTest, FirstPeriodInputs) {
    // The field is fetched before the click, which already builds the period window. The same
    // window is shown afterwards, so the pointer stays good.
    auto* year = windows.wyborOkresu->findChild<QLineEdit*>("Rok_ewidencji");
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    year->clear();
    // The letter is what is refused. The field then goes back to the proposed year 2006 and does
    // not keep the 20 typed before it.
    QTest::keyClicks(year, "20x");
    EXPECT_EQ(app.prompter.texts().first(), "Nieprawidłowa wartość roku");
    EXPECT_EQ(year->text(), "2006");

    // No period has been stored by the refused input, so the helper still meets the period window.
    chooseFirstPeriod("Marzyec", "2036"); // no month name: today's month; a year far away
    okresy().last();
    EXPECT_EQ(okresy().field("Miesiac").asInteger(), 3);
    EXPECT_EQ(okresy().field("Rok").asInteger(), 2036);
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    EXPECT_TRUE(items(windows.ewidencja->ComboBoxRok()).isEmpty())
        << "stored, but 30 years away is not listed";
}

TEST_F(MainWindowTest, DecemberIsFollowedByJanuaryOfTheNextYear) {
    // Starts in November, so that the first new period is December 2005 and the second has to
    // carry over into the next year.
    chooseFirstPeriod("Listopad", "2005");
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    click(windows.meniProgramu.get(), "SpeedOkres");
    click(windows.nowyOkres.get(), "Wprowadz");
    click(windows.meniProgramu.get(), "SpeedOkres");
    // The label shows the period about to be made before it is confirmed: December 2005 is
    // followed by month 1 of 2006, not by a month 13.
    EXPECT_EQ(windows.nowyOkres->findChild<QLabel*>("LabelNowyOkres")->text(), "Styczeń 2006");
    click(windows.nowyOkres.get(), "Wprowadz");

    // The months listed are those of the chosen year. November and December are stored too, but
    // they belong to 2005, while the list of years holds both.
    EXPECT_EQ(items(windows.ewidencja->ComboBoxMiesiac()), QStringList({"Wszystko", "Styczeń"}));
    EXPECT_EQ(items(windows.ewidencja->ComboBoxRok()), QStringList({"2005", "2006"}));
    EXPECT_EQ(windows.ewidencja->ComboBoxMiesiac().currentText(), "Styczeń");
    EXPECT_EQ(windows.ewidencja->ComboBoxRok().currentText(), "2006");
    okresy().last();
    EXPECT_EQ(okresy().field("Data").asDate(), QDate(2006, 1, 15));
    // November, December and January, one record each.
    EXPECT_EQ(okresy().recordCount(), 3);

    // Cancelling after the window has already proposed the next period must leave the table at
    // three records.
    click(windows.meniProgramu.get(), "SpeedOkres");
    click(windows.nowyOkres.get(), "Anuluj");
    EXPECT_EQ(okresy().recordCount(), 3);
}

} // namespace

/*
 * Drives the search window as a user would: text is typed, Return pressed, the found rows read
 * from the grid, and one of them opened in the register. The fixture stores the records and then
 * clicks through the menu until March and April 2006 exist and the search window is open. The
 * windows and the tests share one doc::RegisterData, so a move of the register is checked through
 * its period and the current records of its tables. A search leaves its rows in the grid, and the
 * row numbers used by the tests depend on their order.
 */
#include "data/DataLocation.h"
#include "document/RegisterData.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/db/Table.h"
#include "platform/files/FolderLock.h"
#include "platform/report/ReportOutput.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TSzukaj.h"
#include "register/TripsPage.h"
#include "shell/TMeniProgramu.h"
#include "shell/TNowy_Okres.h"
#include "shell/TWybor_okresu.h"
#include "shell/Windows.h"
#include "support/AppFixture.h"
#include "support/Named.h"
#include "support/StoredRecord.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// Two vehicles with trips and costs in March and April 2006, both months opened; the register
// opened on April.
struct SearchWindowTest : ::testing::Test {
    // Each member is built from those above it, so the order has to stay. The windows come last
    // and are destroyed first, before the data, the lock and the print dialogs they were given.
    test::AppFixture app;
    doc::RegisterData data{app.env.engine};
    report::ScriptedPrintDialogs printDialogs;
    files::FolderLock lock{data::dataFolder(app.env.prefix)};
    shell::Windows windows{app.context, data, lock, &printDialogs};

    SearchWindowTest() {
        for (int vehicle : {1, 2})
            add("Pojazdy.db", {{"NrKol_Pojazdu", vehicle},
                               {"Nazwa_Poj", QString("Auto %1").arg(vehicle)},
                               {"Nr_rej", QString("KR 1000%1").arg(vehicle)},
                               {"Uzywany", true}});
        // The records are spread so that opening a result has to change something. The register
        // ends up on April and vehicle 1, while both trips with "Kutno" belong to vehicle 2 in
        // March, and both costs to vehicle 1 in March.
        add("Przejazdy.db",
            {{"NrKol_Pojazdu", 1}, {"Data", QDate(2006, 4, 3)}, {"Trasa", "Kraków - Bochnia"}});
        add("Przejazdy.db", {{"NrKol_Pojazdu", 2}, {"Data", QDate(2006, 3, 8)}, {"Trasa", "Łódź - Kutno"}});
        add("Przejazdy.db", {{"NrKol_Pojazdu", 2}, {"Data", QDate(2006, 3, 9)}, {"Trasa", "Kutno - Łódź"}});
        add("Koszty.db", {{"NrKol_Pojazdu", 1},
                          {"Data", QDate(2006, 3, 20)},
                          {"Nr_Rachunku", "FV 77/2006"},
                          {"Rodzaj_Wyd", "Paliwo"},
                          {"Wartosc", 123.45}});
        add("Koszty.db", {{"NrKol_Pojazdu", 1},
                          {"Data", QDate(2006, 3, 21)},
                          {"Nr_Rachunku", "FV 78/2006"},
                          {"Rodzaj_Wyd", "Mycie"},
                          {"Wartosc", 20.0}});
        // The order of the clicks matters. The first one leads to the choice of a period, where
        // March 2006 is entered; the same button then opens the register, and the new period
        // entered from there is April. The search window is opened last, so the tests start in it.
        click(*windows.meniProgramu, "SpeedEwidencja");
        windows.wyborOkresu->findChild<QComboBox*>("ComboBoxMiesiace")->setCurrentText("Marzec");
        windows.wyborOkresu->findChild<QLineEdit*>("Rok_ewidencji")->setText("2006");
        click(*windows.wyborOkresu, "Wprowadz_okres");
        click(*windows.meniProgramu, "SpeedEwidencja");
        click(*windows.meniProgramu, "SpeedOkres");
        click(*windows.nowyOkres, "Wprowadz");
        click(*windows.meniProgramu, "SpeedSzukaj");
    }

    void add(const char* table, const QVariantMap& values) {
        test::storeRecord(app.env.engine, data::kDataAlias, table, values);
    }
    // A failed ASSERT leaves only this function, not the test that called it, so the name is
    // printed to show which button was missing. The macro also requires the function to return
    // void.
    static void click(QWidget& window, const char* name) {
        auto* button = window.findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    reg::TSzukaj& szukaj() { return *windows.szukaj; }
    // setText replaces the previous search text, so searches can follow one another in a test.
    void search(const QString& text) {
        szukaj().EditSzukaj().setText(text);
        QTest::keyClick(&szukaj().EditSzukaj(), Qt::Key_Return);
    }
    // Reads the rows from the model, so rows scrolled out of sight are included. The first five
    // columns are joined with " | ", and an empty last cell still leaves its separator, which is
    // why the expected trips end in " | ".
    QStringList resultRows() {
        QStringList rows;
        const QAbstractItemModel& model = *szukaj().GridWyniki().model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column : {0, 1, 2, 3, 4})
                cells << model.index(row, column).data().toString();
            rows << cells.join(" | ");
        }
        return rows;
    }
    QString notice() { return test::named<QLabel>(szukaj(), "LabelKomunikat")->text(); }
    // As the user does it: the first click of the two chooses the row.
    void doubleClickRow(int row) {
        // The place is computed from column 3 of the row and is in viewport coordinates, so the
        // events are sent to the viewport and not to the grid itself.
        QTableView& grid = szukaj().GridWyniki();
        const QPoint cell = grid.visualRect(grid.model()->index(row, 3)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cell);
    }
    reg::TEwidencja_przejazdow& ewidencja() { return *windows.ewidencja; }
    // Reads the record the table stands on now, as text, so vehicle number 2 is compared with "2".
    QString current(db::Table& view, const char* field) { return view.field(field).asString(); }
};

TEST_F(SearchWindowTest, ReturnSearchesEveryVehicleAndMonthAndCountsWhatItFound) {
    EXPECT_TRUE(szukaj().isVisible());
    // The text is in lower case while the trips have "Łódź", so case must not matter. Of the two
    // hits the trip of 9 March comes before that of 8 March: newest first, whatever the order of
    // storing.
    search("łódź");
    EXPECT_EQ(resultRows(), QStringList({"przejazd | KR 10002 | 09.03.2006 | Kutno - Łódź | ",
                                         "przejazd | KR 10002 | 08.03.2006 | Łódź - Kutno | "}));
    EXPECT_EQ(notice(), "Znaleziono 2 pozycje.");
    // With something found, the focus goes to the grid and its first row is current, so the
    // keyboard can go on from there.
    EXPECT_EQ(szukaj().focusWidget(), &szukaj().GridWyniki());
    EXPECT_EQ(szukaj().GridWyniki().currentIndex().row(), 0);
    QTest::keyClick(&szukaj().GridWyniki(), Qt::Key_Tab);
    EXPECT_EQ(szukaj().focusWidget(), szukaj().findChild<QWidget*>("Pokaz")) << "Tab leaves the grid";

    // An amount is typed with a decimal comma and finds the cost stored as 123.45. With one hit
    // the notice changes its noun too: "1 pozycję" against "2 pozycje".
    search("123,45");
    EXPECT_EQ(resultRows(), QStringList({"koszt | KR 10001 | 20.03.2006 | Paliwo | FV 77/2006"}));
    EXPECT_EQ(notice(), "Znaleziono 1 pozycję.");

    // With nothing found the old rows are cleared, the notice repeats the text, and the focus is
    // in the search field, ready for another try.
    search("Gdańsk");
    EXPECT_TRUE(resultRows().isEmpty());
    EXPECT_EQ(notice(), "Nie znaleziono przejazdów ani kosztów zawierających \"Gdańsk\".");
    EXPECT_EQ(szukaj().focusWidget(), &szukaj().EditSzukaj());

    // Earlier messages are cleared so that the comparison sees just this one. Two spaces count as
    // no text and bring a request to type something.
    app.prompter.clear();
    search("  ");
    EXPECT_EQ(app.prompter.texts(), QStringList({"Wpisz szukany tekst lub kwotę."}));
}

// The register, open on April and the first vehicle, moves to the record's vehicle, month and page
// with the record current.
TEST_F(SearchWindowTest, ADoubleClickOrReturnOpensTheRegisterOnTheRecord) {
    // "kutno" finds two trips: row 0 is 9 March and row 1 is 8 March. The second is opened because
    // row 0 is already current after a search, so only a click that really chooses its row leads
    // to "Łódź - Kutno".
    search("kutno");
    app.prompter.clear();
    doubleClickRow(1);
    EXPECT_EQ(app.prompter.texts(), QStringList());
    ASSERT_TRUE(ewidencja().isVisible());
    // Vehicle, year, month and page are compared at once. The page, the two combo boxes and the
    // current records are then checked separately, since the window has to follow the data.
    EXPECT_EQ(data.period(), (doc::RegisterPeriod{2, 2006, 3, doc::PeriodView::Trips}));
    EXPECT_EQ(ewidencja().PageControl1().currentWidget(), &ewidencja().tripsPage());
    EXPECT_EQ(ewidencja().ComboBoxRok().currentText(), "2006");
    EXPECT_EQ(ewidencja().ComboBoxMiesiac().currentText(), "Marzec");
    EXPECT_EQ(current(data.TablePojazdy(), "NrKol_Pojazdu"), "2");
    EXPECT_EQ(current(data.TablePrzejazdy(), "Trasa"), "Łódź - Kutno");

    // This goes from vehicle 2 and the trips to vehicle 1 and the costs, within the same month.
    // "Mycie" is the later of that vehicle's two costs, so stopping on the first stored one would
    // give FV 77/2006. Return is sent to the grid, where the search has put the focus.
    search("mycie");
    QTest::keyClick(&szukaj().GridWyniki(), Qt::Key_Return);
    EXPECT_EQ(data.period(), (doc::RegisterPeriod{1, 2006, 3, doc::PeriodView::Costs}));
    EXPECT_EQ(ewidencja().PageControl1().currentWidget(), &ewidencja().costsPage());
    EXPECT_EQ(current(data.TablePojazdy(), "NrKol_Pojazdu"), "1");
    EXPECT_EQ(current(data.TableKoszty(), "Nr_Rachunku"), "FV 78/2006");
    EXPECT_EQ(resultRows().size(), 1) << "Return opened the record instead of searching again";
}

// A trip being typed in the register is asked about before the register moves: dropped here.
TEST_F(SearchWindowTest, ATripBeingTypedIsAskedAboutFirst) {
    // The trips page and a vehicle are set before typing. Typing into the bound field puts the
    // trips table into editing, and the ASSERT makes sure of it, because without an unfinished
    // trip there would be nothing to ask about.
    ewidencja().PageControl1().setCurrentWidget(&ewidencja().tripsPage());
    data.activateVehicle(0);
    QTest::keyClicks(test::named<bind::BoundLineEdit>(ewidencja().tripsPage(), "DBTrasa"), "Wieliczka");
    ASSERT_TRUE(data.TablePrzejazdy().isEditing());
    search("kutno");

    app.prompter.clear();
    // The answer is set before the double click, because the question comes up while that click is
    // being handled.
    app.prompter.answer(false);
    doubleClickRow(0);
    EXPECT_EQ(app.prompter.texts(), QStringList({"Przejazd nie został zapisany - czy zapisać go teraz?"}));
    // Answering no ends the editing and lets the move go ahead. Row 0 is the trip of 9 March, so
    // the register ends on vehicle 2, March, with "Kutno - Łódź" current.
    EXPECT_FALSE(data.TablePrzejazdy().isEditing());
    EXPECT_EQ(data.period(), (doc::RegisterPeriod{2, 2006, 3, doc::PeriodView::Trips}));
    EXPECT_EQ(current(data.TablePrzejazdy(), "Trasa"), "Kutno - Łódź");
}

} // namespace

/*
 * Writes trips and costs straight into the tables, lets the register window work out its yearly
 * summary, and checks the texts of the grid, the line about the law and the exported sheet. The
 * data goes in before the figures are read, because the page takes them from the tables when it is
 * chosen, when the vehicle or year changes, or when it is told to compute. Grid rows 0 to 2 hold
 * the headings, so month m stands in row 2 + m, from January in row 3 to December in row 14.
 * Column 0 holds the month's name and columns 1 to 14 its figures.
 */
#include "register/SummaryPage.h"
#include "data/Catalogue.h"
#include "document/RegisterData.h"
#include "platform/db/Table.h"
#include "register/CostsPage.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TripsPage.h"
#include "support/AppFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// The month totals a trip or cost save stores on every record of a vehicle's month.
struct StoredTrips {
    int vehicle, year, month;
    int km;
    double value;
};

// The tests fill this by position, so the order of the fields is part of its use: the month's
// total costs, then the value and the litres of the fuel among them.
struct StoredCosts {
    int vehicle, year, month;
    double value, fuelValue, fuelLitres;
};

struct SummaryPageTest : ::testing::Test {
    test::AppFixture app;
    doc::RegisterData data{app.env.engine};
    reg::TEwidencja_przejazdow ewidencja{app.context, data};
    // Found by object name among the window's children, so it has to be declared after the window.
    // The window owns the grid.
    QTableWidget* grid = ewidencja.findChild<QTableWidget*>("StringGridZestawienie");

    SummaryPageTest() {
        data.openTables();
        db::Table& vehicles = data.TablePojazdy();
        // Vehicle 1 stands in row 0 and vehicle 2 in row 1, the rows that showSummaryOf and
        // activateVehicle are given.
        for (int number : {1, 2}) {
            vehicles.append();
            vehicles.setValue("NrKol_Pojazdu", number);
            vehicles.setValue("Uzywany", true);
            vehicles.post();
        }
        ewidencja.ComboBoxRok().setEditText("2006");
        ewidencja.ComboBoxMiesiac().addItems({"Styczeń", "Luty", "Marzec"});
        // March is chosen although the tests also expect later months, since the summary covers
        // the whole year whatever month the box shows.
        ewidencja.ComboBoxMiesiac().setCurrentText("Marzec");
        // Consumption starts switched off, so column 14 reads 0,00 unless a test ticks the box.
        ewidencja.CheckBoxSpalanie().setChecked(false);
    }

    // Two records per month, both carrying the month's totals, as the saves leave them.
    void store(const QList<StoredTrips>& months) {
        // A table of its own does the writing, so the position and filter of the register's table
        // are left alone.
        db::Table trips(app.env.engine);
        open(trips, "Przejazdy.db");
        for (const StoredTrips& m : months)
            for (int day : {5, 20}) {
                // Both records carry the full month total. With 1234 km stored for January the
                // grid must show 1234; adding up the records would give 2468.
                append(trips, m.vehicle, QDate(m.year, m.month, day));
                trips.setValue("KilometrySuma", m.km);
                trips.setValue("WartoscSuma", m.value);
                trips.post();
            }
    }
    void store(const QList<StoredCosts>& months) {
        db::Table costs(app.env.engine);
        open(costs, "Koszty.db");
        for (const StoredCosts& m : months)
            for (int day : {5, 20}) {
                append(costs, m.vehicle, QDate(m.year, m.month, day));
                costs.setValue("WartoscSuma", m.value);
                costs.setValue("SumaWartPaliwo", m.fuelValue);
                costs.setValue("SumaIloscPaliwo", m.fuelLitres);
                costs.post();
            }
    }
    // Always for vehicle 1. The kilometres are passed as text, and an empty text stands for a
    // refuelling without a reading.
    void refuel(const QDate& date, double litres, const QString& kilometres) {
        db::Table costs(app.env.engine);
        open(costs, "Koszty.db");
        append(costs, 1, date);
        costs.setValue("CzyPaliwo", true);
        costs.setValue("IloscPaliwa", litres);
        costs.setValue("Pom1", kilometres);
        costs.post();
    }
    // The database and table names have to be set before open, which takes only what was set on
    // the table.
    static void open(db::Table& table, const char* file) {
        table.setDatabaseName("dane_kil");
        table.setTableName(file);
        table.open();
    }
    // Leaves the new record unposted so that the caller can add its own values. Without the
    // caller's post the record is not stored.
    static void append(db::Table& table, int vehicle, const QDate& date) {
        table.append();
        table.setValue("NrKol_Pojazdu", vehicle);
        table.setValue("Rok", date.year());
        table.setValue("Miesiac", date.month());
        table.setValue("Data", date);
    }

    // The vehicle is moved to first, because the page computes for the current one. The explicit
    // calls matter when the summary is already in front: setting the same page again changes
    // nothing in the tab widget, so a second vehicle or a changed tick would otherwise go
    // unnoticed.
    void showSummaryOf(int vehicleRow) {
        data.TablePojazdy().moveTo(vehicleRow);
        ewidencja.PageControl1().setCurrentWidget(&ewidencja.summaryPage());
        ewidencja.summaryPage().NaglowkiZestawienia();
        ewidencja.summaryPage().LiczZestawienie();
    }
    // A cell with the non-breaking group separator written as "_".
    std::string cell(int row, int column) const {
        return grid->item(row, column)->text().replace(QChar(0x00A0), QLatin1Char('_')).toStdString();
    }
    std::vector<std::string> monthRow(int month) const {
        std::vector<std::string> texts;
        for (int column = 0; column < grid->columnCount(); ++column)
            texts.push_back(cell(2 + month, column));
        return texts;
    }
};

TEST_F(SummaryPageTest, TheYearMonthByMonthWithCostsCarriedForwardIntoLaterMonths) {
    // The records of 2005 and of vehicle 2 must leave no trace. Their amounts, such as 999 and
    // 777, are unlike the others, so a leak would show in the sums.
    store(QList<StoredTrips>{{1, 2006, 1, 1234, 300},
                             {1, 2006, 2, 100, 250},
                             {1, 2006, 3, 60, 400},
                             {1, 2005, 12, 500, 999},
                             {2, 2006, 1, 70, 777}});
    store(QList<StoredCosts>{{1, 2006, 1, 200, 150.5, 45.25},
                             {1, 2006, 2, 500, 0, 0},
                             {1, 2006, 3, 100, 80, 20},
                             {1, 2005, 1, 5000, 0, 0},
                             {2, 2006, 2, 888, 0, 0}});
    // The list is indexed by month number, so entry 0 is a filler and 11.5 belongs to January.
    // April lies past its end and reads 0,00.
    ewidencja.data().keepCountedVatOfMonths({0, 11.5, 1234.5, 3});
    showSummaryOf(0);

    using Row = std::vector<std::string>;
    // Columns 5 and 6 hold the counted costs, which to date equal the smaller of the running trips
    // and running costs. January: 200 of 300. February: costs reach 700 but trips only 550, so 550
    // counts, 350 of it new. March: trips reach 950, so all 800 counts and the month takes 250,
    // its own 100 and the 150 left waiting.
    const Row expected[] = {
        {"Styczeń", "300,00", "300,00", "200,00", "200,00", "200,00", "200,00", "1_234", "1_234", "150,50",
         "150,50", "45,25", "45,25", "11,50", "0,00"},
        // February's costs exceed its trips: only what the trips cover counts, the rest waits.
        {"Luty", "250,00", "550,00", "500,00", "700,00", "350,00", "550,00", "100", "1_334", "0,00", "150,50",
         "0,00", "45,25", "1_234,50", "0,00"},
        {"Marzec", "400,00", "950,00", "100,00", "800,00", "250,00", "800,00", "60", "1_394", "80,00",
         "230,50", "20,00", "65,25", "3,00", "0,00"},
        {"Kwiecień", "0,00", "950,00", "0,00", "800,00", "0,00", "800,00", "0,00", "1_394", "0,00", "230,50",
         "0,00", "65,25", "0,00", "0,00"},
    };
    for (int month = 1; month <= 4; ++month)
        EXPECT_EQ(monthRow(month), expected[month - 1]) << "month " << month;
    // Months without records keep the running totals, so the 800 reached in March still stands in
    // December.
    EXPECT_EQ(monthRow(12)[6], "800,00");
}

TEST_F(SummaryPageTest, AVehicleWithoutTripsOrCostsShowsZeros) {
    store(QList<StoredTrips>{{1, 2006, 1, 100, 300}});
    store(QList<StoredCosts>{{1, 2006, 1, 200, 0, 0}});
    // The vehicle with figures is shown first, so any text left in the grid from it would be
    // caught when the empty vehicle follows.
    showSummaryOf(0);
    showSummaryOf(1);
    for (int month = 1; month <= 12; ++month)
        for (int column = 1; column < grid->columnCount(); ++column) {
            // Kilometres carry no decimals, so their running sum reads "0".
            const char* expected = column == 8 ? "0" : "0,00";
            EXPECT_EQ(cell(2 + month, column), expected) << "month " << month << ", column " << column;
        }
}

TEST_F(SummaryPageTest, FuelConsumptionOfEachMonthOnlyWhenItsPrintingIsTicked) {
    // February takes both refuellings together: 30 + 36 = 66 litres over 500 + 500 = 1000 km gives
    // 6,60 per 100 km.
    refuel(QDate(2006, 2, 3), 30, "500");
    refuel(QDate(2006, 2, 17), 36, "500");
    refuel(QDate(2006, 3, 3), 40, ""); // no kilometres: nothing to compute
    const struct {
        bool ticked;
        std::vector<std::string> januaryToMarch;
    } cases[] = {{true, {"0,00", "6,60", "0,00"}}, {false, {"0,00", "0,00", "0,00"}}};
    // The ticked case runs first, so the unticked one also proves that the 6,60 is cleared from
    // the grid again.
    for (const auto& c : cases) {
        ewidencja.CheckBoxSpalanie().setChecked(c.ticked);
        showSummaryOf(0);
        EXPECT_EQ((std::vector<std::string>{cell(3, 14), cell(4, 14), cell(5, 14)}), c.januaryToMarch)
            << "ticked " << c.ticked;
    }
}

TEST_F(SummaryPageTest, HeadingsNameEveryColumnInThreeLines) {
    showSummaryOf(0);
    // Each heading is split over the three top rows, one line to a row, and a shorter heading
    // leaves an empty cell rather than a missing one.
    const struct {
        int column;
        const char* lines[3];
    } cases[] = {
        {0, {"", "MIESIĄC", ""}},
        {2, {"Wartość", "przejazdów", "narastająco"}},
        {4, {"Koszty", "narastająco", ""}},
        {5, {"Koszty", "zaliczone", "miesięcznie"}},
        {12, {"Zużyte", "paliwo [dm3]", "narastająco"}},
        {13, {"VAT", "[zł]", "miesięcznie"}},
        {14, {"Zużycie", "Paliwa", "100 km"}},
    };
    for (const auto& c : cases)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(cell(row, c.column), c.lines[row]) << "column " << c.column << ", row " << row;
    EXPECT_EQ(cell(14, 0), "Grudzień");
    auto* print = ewidencja.findChild<QPushButton*>("DrukujZestawienie");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text(), "Drukuj zestawienie");
}

TEST_F(SummaryPageTest, ChoosingThePageReadsTheYearsTripsAndCostsOnce) {
    store(QList<StoredTrips>{{1, 2006, 1, 100, 300}, {1, 2006, 3, 60, 400}, {1, 2005, 12, 500, 999}});
    store(QList<StoredCosts>{{1, 2006, 2, 200, 0, 0}, {1, 2005, 1, 5000, 0, 0}});
    // The vehicle is activated before the counters are connected, so reads caused by that step are
    // not counted.
    data.activateVehicle(0);
    int tripReads = 0, costReads = 0;
    QObject::connect(&data.TablePrzejazdy(), &db::Table::rowsChanged, [&tripReads] { ++tripReads; });
    QObject::connect(&data.TableKoszty(), &db::Table::rowsChanged, [&costReads] { ++costReads; });
    ewidencja.PageControl1().setCurrentWidget(&ewidencja.summaryPage());
    // Each read of a table shows up as one rowsChanged. A second one would mean that choosing the
    // page filters or loads the same rows twice.
    EXPECT_EQ(tripReads, 1);
    EXPECT_EQ(costReads, 1);
    // The whole year of the vehicle, whichever month is chosen.
    EXPECT_EQ(data.TablePrzejazdy().recordCount(), 4);
    // Every stored month is two records: January and March make the four trips, February alone the
    // two costs.
    EXPECT_EQ(data.TableKoszty().recordCount(), 2);
    // Column 2 is the running value of the trips, 300 + 400. The page filled it on being chosen,
    // with no call to compute.
    EXPECT_EQ(monthRow(3).at(2), "700,00");
}

TEST_F(SummaryPageTest, WhileShownTheSummaryFollowsTheVehicleActivatedAndTheYearChosen) {
    db::Table costs(app.env.engine);
    open(costs, "Koszty.db");
    // Written by hand instead of through store, because these records also need the counted VAT in
    // Pom2.
    const struct {
        int vehicle, year;
        double value, countedVat;
    } stored[] = {{1, 2006, 100, 1.5}, {2, 2006, 300, 7.25}, {2, 2005, 40, 2}};
    for (const auto& cost : stored) {
        append(costs, cost.vehicle, QDate(cost.year, 2, 5));
        costs.setValue("WartoscSuma", cost.value);
        costs.setValue("Pom2", cost.countedVat);
        costs.post();
    }
    // The page is brought up before any vehicle is activated, so every later change has to reach a
    // summary already on view.
    ewidencja.PageControl1().setCurrentWidget(&ewidencja.summaryPage());
    // February's costs and counted VAT.
    using Cells = std::pair<std::string, std::string>;
    // Reads the grid anew at each call, so the same check serves after every change of vehicle or
    // year.
    const auto february = [this] {
        const std::vector<std::string> row = monthRow(2);
        return Cells(row.at(3), row.at(13));
    };
    // The cost page keeps the vehicle's VAT of the months before the summary reads it.
    data.activateVehicle(0);
    EXPECT_EQ(february(), Cells("100,00", "1,50"));
    data.activateVehicle(1);
    EXPECT_EQ(february(), Cells("300,00", "7,25"));

    // Not the VAT of the year shown before.
    ewidencja.ComboBoxRok().setEditText("2005");
    // Nothing here tells the page to compute: the change of year alone must replace both the costs
    // and the VAT.
    EXPECT_EQ(february(), Cells("40,00", "2,00"));
}

// From 2019 a private car's costs are booked at 20 % of them, no longer up to the value of its
// trips: a line under the grid and two columns of the exported sheet give the law's amounts beside
// the register's.
TEST_F(SummaryPageTest, FromTheYear2019TheCostsUnderTheLawInForceStandBesideTheRegistersOwn) {
    data.closeTables(); // the tax columns are added as at start-up, before the register opens
    app.env.engine.executeSql(app.env.folder, data::tableInfo("Pojazdy").lawStatement);
    data.openTables();
    data.TablePojazdy().moveTo(0);
    data.TablePojazdy().edit();
    data.TablePojazdy().setValue("StatusPodatkowy", "samochód prywatny poza środkami trwałymi");
    data.TablePojazdy().post();
    // Both years get the same amounts, so only the year can decide whether the law's figures
    // appear.
    for (const int year : {2026, 2018}) {
        store(QList<StoredTrips>{{1, year, 1, 100, 100}, {1, year, 2, 100, 100}, {1, year, 3, 100, 100}});
        store(
            QList<StoredCosts>{{1, year, 1, 500, 0, 0}, {1, year, 2, 700, 0, 0}, {1, year, 3, 300.03, 0, 0}});
    }
    ewidencja.ComboBoxRok().setEditText("2026");
    showSummaryOf(0);
    // Kept as a reference, so the check after the change to 2018 looks at the same label.
    const QLabel& line = ewidencja.summaryPage().LabelKosztyWgPrawa();
    // The window is not shown in this test, so isVisible would be false in any case. isHidden
    // tells whether the label itself was hidden.
    EXPECT_FALSE(line.isHidden());
    EXPECT_EQ(line.text(), "Koszty do odliczenia wg art. 23 ust. 1 pkt 46a ustawy o PIT (20 %) w roku 2026: "
                           "300,01 zł");
    EXPECT_EQ(monthRow(3)[6], "300,00"); // the register's own: the trips' value

    const exporting::Sheet sheet = ewidencja.summaryPage().exportSheet("zestawienie");
    ASSERT_EQ(sheet.columns.size(), 15 + 2); // the month, the fourteen figures and the two of the law
    EXPECT_EQ(sheet.columns[15].title,
              "Koszty do odliczenia wg art. 23 ust. 1 pkt 46a ustawy o PIT (20 %) miesięcznie");
    EXPECT_EQ(sheet.columns[16].title,
              "Koszty do odliczenia wg art. 23 ust. 1 pkt 46a ustawy o PIT (20 %) narastająco");
    // Each month gives 20 % of its own costs: 500 gives 100, 700 gives 140, and 300.03 gives
    // 60.006, rounded to 60.01. The running sum ends at 300.01 and stays there in April, which has
    // no costs.
    const QList<std::pair<double, double>> expected{{100, 100}, {140, 240}, {60.01, 300.01}, {0, 300.01}};
    for (int month = 1; month <= 4; ++month) {
        // Sheet rows hold months only, so January is row 0 here, while in the grid it is row 3.
        EXPECT_DOUBLE_EQ(sheet.rows[month - 1][15].toDouble(), expected[month - 1].first) << month;
        EXPECT_DOUBLE_EQ(sheet.rows[month - 1][16].toDouble(), expected[month - 1].second) << month;
    }

    // Before 2019 the register's rule was the law: nothing beside it.
    ewidencja.ComboBoxRok().setEditText("2018");
    EXPECT_TRUE(line.isHidden());
    EXPECT_EQ(ewidencja.summaryPage().exportSheet("zestawienie").columns.size(), 15);
}

} // namespace

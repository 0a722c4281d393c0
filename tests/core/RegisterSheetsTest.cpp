/*
 * Checks the sheets made for export from trips, costs, the yearly summary and lump sums, with
 * their file names and the rounding of shown decimals. Each builder turns table records or
 * calculated figures into an exporting::Sheet: typed columns, and rows of QVariant values in the
 * same order. The tests pick a column by its title and compare values, not formatted text. In the
 * trip, cost and lump-sum sheets a value that is not there is a null QVariant.
 */
#include "register/core/RegisterSheets.h"
#include "data/Catalogue.h"
#include "document/TableSheets.h"
#include "lumpsum/core/LumpSumSheet.h"
#include "platform/db/Table.h"
#include "support/TempEngine.h"

#include <gtest/gtest.h>

using namespace kilostan;
using exporting::ColumnKind;

namespace {

// The titles in column order. A title's position here is also the position of its value in each
// row, which column() relies on.
QStringList titles(const exporting::Sheet& sheet) {
    QStringList texts;
    for (const exporting::Column& column : sheet.columns)
        texts << column.title;
    return texts;
}

// A column's values, as the sheet hands them on.
QVariantList column(const exporting::Sheet& sheet, const QString& title) {
    // A title the sheet does not have gives -1, for which QList::value returns an invalid
    // QVariant, so a title must be written exactly as in the sheet.
    const int index = titles(sheet).indexOf(title);
    QVariantList values;
    for (const QVariantList& row : sheet.rows)
        values << row.value(index);
    return values;
}

// Spaces, hyphens and slashes are left out of the registration while its case is kept. The month
// has two digits, month 0 means the whole year and adds nothing, and an empty registration takes
// its underscore with it.
TEST(RegisterSheetsTest, FileNamesTellWhatVehicleAndPeriod) {
    const struct {
        QString registration;
        int month;
        const char* expected;
    } cases[] = {
        {"WA 12345", 3, "Przejazdy_WA12345_2026_03"},
        {"wa-123/45", 12, "Przejazdy_wa12345_2026_12"},
        {"WA 12345", 0, "Przejazdy_WA12345_2026"},
        {"", 7, "Przejazdy_2026_07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc::sheetFileName("Przejazdy", c.registration, 2026, c.month), c.expected);
}

// The trips of a month as the register's view holds them, one with the readings and the driver
// and one entered by kilometres only.
struct TripSheetTest : ::testing::Test {
    // The table works on env.engine, so env has to be declared first: members are built in this
    // order and destroyed in the reverse one.
    test::TempEngine env;
    db::Table trips{env.engine};

    TripSheetTest() {
        const data::TableInfo& info = data::tableInfo("Przejazdy");
        env.engine.createTable(env.folder, info.bareName, data::fullLayout(info));
        trips.setDatabaseName(env.folder);
        trips.setTableName("Przejazdy");
        trips.setIndexName("NrKol_Pojazdu_DataInd");
        trips.open();
        // The later trip is stored first, so the date order expected of the sheet cannot be merely
        // the order of entry.
        add(QDate(2026, 3, 9),
            {{"Trasa", "Łódź - Kraków"}, {"Kilometry", 1500}, {"Stawka", 1.15}, {"Wartosc", 1725.0}});
        add(QDate(2026, 3, 2), {{"Trasa", "Warszawa - Łódź"},
                                {"Cel_Wyj", "Klient; umowa"},
                                {"Imie", "Jan"},
                                {"Nazwisko", "Kowalski"},
                                {"StanLicznikaPrzed", 10000},
                                {"StanLicznikaPo", 10138},
                                {"Kilometry", 138},
                                {"Stawka", 0.8358},
                                {"Wartosc", 115.34}});
        trips.first();
    }
    // Rok and Miesiac are taken from the date, so the three always agree. A field not named in
    // values is never set, and the checks for empty cells depend on that.
    void add(const QDate& date, const QVariantMap& values) {
        trips.append();
        trips.setValue("NrKol_Pojazdu", 1);
        trips.setValue("Data", date);
        trips.setValue("Rok", date.year());
        trips.setValue("Miesiac", date.month());
        for (auto it = values.begin(); it != values.end(); ++it)
            trips.setValue(it.key(), it.value());
        trips.post();
    }
};

TEST_F(TripSheetTest, TripsGoInDateOrderWithNumbersAndDatesAsSuch) {
    const exporting::Sheet sheet = doc::tripSheet(trips, "Przejazdy_WA12345_2026_03");
    EXPECT_EQ(sheet.fileName, "Przejazdy_WA12345_2026_03");
    EXPECT_EQ(sheet.title, "Przejazdy");
    EXPECT_EQ(titles(sheet), QStringList({"Data", "Trasa", "Cel wyjazdu", "Imię kierowcy",
                                          "Nazwisko kierowcy", "Licznik pocz. [km]", "Licznik kon. [km]",
                                          "Km", "Stawka [zł/km]", "Wartość [zł]", "Uwagi"}));
    EXPECT_EQ(sheet.columns[0].kind, ColumnKind::Date);
    EXPECT_EQ(sheet.columns[7].kind, ColumnKind::Integer);
    // A rate such as 0.8358 needs four decimals; an amount in zlotys has two.
    EXPECT_EQ(sheet.columns[8].decimals, 4);
    EXPECT_EQ(sheet.columns[9].decimals, 2);
    ASSERT_EQ(sheet.rows.size(), 2);

    EXPECT_EQ(column(sheet, "Data"), QVariantList({QDate(2026, 3, 2), QDate(2026, 3, 9)}));
    EXPECT_EQ(column(sheet, "Trasa"), QVariantList({"Warszawa - Łódź", "Łódź - Kraków"}));
    EXPECT_EQ(column(sheet, "Km"), QVariantList({qint64(138), qint64(1500)}));
    EXPECT_EQ(column(sheet, "Stawka [zł/km]"), QVariantList({0.8358, 1.15}));
    EXPECT_EQ(column(sheet, "Wartość [zł]"), QVariantList({115.34, 1725.0}));
    // Row 0 is the trip of 2 March with its readings, row 1 the trip of 9 March entered by
    // kilometres only.
    EXPECT_EQ(column(sheet, "Licznik kon. [km]")[0], QVariant(qint64(10138)));
    // What the trip does not hold stays an empty cell, not a 0 or an empty text.
    EXPECT_TRUE(column(sheet, "Licznik kon. [km]")[1].isNull());
    EXPECT_TRUE(column(sheet, "Nazwisko kierowcy")[1].isNull());
}

// A refuelling with VAT, half of it not deductible, its readings stored; and a bill saved before
// the readings were stored, whose end reading is only typed into Uwagi.
TEST(RegisterSheetsTest, CostsShowNetVatGrossAndBookedValueAndReadingsInColumnsOfTheirOwn) {
    test::TempEngine env;
    const data::TableInfo& info = data::tableInfo("Koszty");
    env.engine.createTable(env.folder, info.bareName, data::fullLayout(info));
    db::Table costs(env.engine);
    costs.setDatabaseName(env.folder);
    costs.setTableName("Koszty");
    costs.open();
    const QVariantMap saved[] = {
        {{"Data", QDate(2026, 3, 2)},
         {"Nr_Rachunku", "FV 7"},
         {"Rodzaj_Wyd", "Paliwo"},
         {"Wartosc", 211.5},
         {"Pom3", 23},
         {"Pom2", 11.5},
         {"WartBrutto", 246.0},
         {"IloscPaliwa", 40.25},
         {"StanLicznikaPrzed", 10000},
         {"StanLicznikaPo", 10500},
         {"IloscPrzejKilometrow", 500},
         {"Uwagi", "10500"}},
        {{"Data", QDate(2026, 3, 9)},
         {"Nr_Rachunku", "FV 9"},
         {"Rodzaj_Wyd", "Paliwo"},
         {"Wartosc", 100.0},
         {"Uwagi", "10 800"}},
        {{"Data", QDate(2026, 3, 10)},
         {"Nr_Rachunku", "R 1"},
         {"Rodzaj_Wyd", "Myjnia"},
         {"Wartosc", 30.0},
         {"Uwagi", "mycie z woskowaniem"}},
    };
    // No index is set here, and the bills are saved by date, so the lists expected below follow
    // the order of saved.
    for (const QVariantMap& values : saved) {
        costs.append();
        for (auto it = values.begin(); it != values.end(); ++it)
            costs.setValue(it.key(), it.value());
        costs.post();
    }
    const exporting::Sheet sheet = doc::costSheet(costs, "Koszty_WA12345_2026_03");
    EXPECT_EQ(titles(sheet),
              QStringList({"Data", "Nr dokumentu", "Rodzaj wydatku", "Netto [zł]", "VAT [%]", "VAT [zł]",
                           "VAT nieodliczony, w kosztach [zł]", "Brutto [zł]",
                           "Wartość zaliczona w koszty [zł]", "Paliwo [dm3]", "Licznik pocz. [km]",
                           "Licznik kon. [km]", "Km od poprz. tankowania", "Uwagi"}));
    // The first bill's net of 200 is its booked 211.5 less the 11.5 of VAT left in the costs. The
    // other two have no VAT stored, so their net is the whole of Wartosc.
    EXPECT_EQ(column(sheet, "Netto [zł]"), QVariantList({200.0, 100.0, 30.0}));
    // 46 is the gross 246 less the net 200. A bill without VAT gets an empty cell and not 0, which
    // would read as a known amount.
    EXPECT_EQ(column(sheet, "VAT [zł]"), QVariantList({46.0, QVariant(), QVariant()}));
    EXPECT_EQ(column(sheet, "VAT nieodliczony, w kosztach [zł]"),
              QVariantList({11.5, QVariant(), QVariant()}));
    // The gross is shown only where it was stored; it is not filled in from the net for the other
    // two bills.
    EXPECT_EQ(column(sheet, "Brutto [zł]"), QVariantList({246.0, QVariant(), QVariant()}));
    EXPECT_EQ(column(sheet, "Wartość zaliczona w koszty [zł]"), QVariantList({211.5, 100.0, 30.0}));
    EXPECT_EQ(column(sheet, "Paliwo [dm3]"), QVariantList({40.25, QVariant(), QVariant()}));
    EXPECT_EQ(sheet.columns[9].decimals, 2);
    // The first reading comes from StanLicznikaPo. The second bill has none stored, so "10 800" in
    // its Uwagi is read as 10800, the space taken as a thousands separator. The third bill's Uwagi
    // is no number and gives no reading.
    EXPECT_EQ(column(sheet, "Licznik kon. [km]"), QVariantList({qint64(10500), qint64(10800), QVariant()}));
    // Uwagi keeps remarks only: a reading there is the reading's column's.
    EXPECT_EQ(column(sheet, "Uwagi"), QVariantList({QVariant(), QVariant(), "mycie z woskowaniem"}));
}

TEST(RegisterSheetsTest, SummarySheetHoldsTheFiguresOfTheSummaryPage) {
    reg::SummaryInput input;
    // The costs of February exceed its trips on purpose, to show how the amount over the limit is
    // carried into March.
    const double trips[] = {300, 250, 400}, costs[] = {200, 500, 100};
    for (int month = 0; month < 3; ++month) {
        input.months[month].trips = reg::TripTotals{100 * (month + 1), trips[month]};
        input.months[month].costs = reg::CostTotals{costs[month], 0, 0};
    }
    input.months[0].countedVat = 11.5;
    const exporting::Sheet sheet = reg::summarySheet(input, "Zestawienie_WA12345_2026");
    // All twelve months get a row, though only the first three have figures.
    ASSERT_EQ(sheet.rows.size(), 12);
    ASSERT_EQ(sheet.columns.size(), 15);
    EXPECT_EQ(column(sheet, "Miesiąc").first(), "Styczeń");
    EXPECT_EQ(column(sheet, "Miesiąc").last(), "Grudzień");
    // Costs count only up to the value of trips since January. The trips run 300, 550, 950 and the
    // costs 200, 700, 800, so the counted total is the smaller of each pair: 200, 550, 800. The
    // months are the differences: 200, 350, 250. The 150 cut off in February is counted in March.
    EXPECT_EQ(column(sheet, "Koszty zaliczone miesięcznie").mid(0, 4),
              QVariantList({200.0, 350.0, 250.0, 0.0}));
    // From April nothing is added, so a running total keeps its last value while the monthly
    // figure is 0.
    EXPECT_EQ(column(sheet, "Koszty zaliczone narastająco").mid(0, 4),
              QVariantList({200.0, 550.0, 800.0, 800.0}));
    EXPECT_EQ(column(sheet, "Kilometry narastająco").mid(0, 4),
              QVariantList({qint64(100), qint64(300), qint64(600), qint64(600)}));
    EXPECT_EQ(sheet.columns[7].kind, ColumnKind::Integer);
    EXPECT_EQ(column(sheet, "VAT [zł] miesięcznie").first(), 11.5);
    EXPECT_EQ(column(sheet, "Wartość przejazdów narastająco").last(), 950.0);
}

TEST(RegisterSheetsTest, LumpSumSheetHoldsTheChosenMonthsWithTheRunningTotal) {
    lumpsum::YearRecords records;
    // The array counts months from 0, so this is January and records[2] is March. The amounts
    // agree with each other: 300 km at 0.8358 make 250.74, and less 34.19 that leaves 216.55.
    records[0] = lumpsum::LumpSumRecord{QDate(2024, 1, 31), 300, 0.8358, 250.74, 2, 0, 1, 34.19, 216.55};
    records[2] = lumpsum::LumpSumRecord{QDate(), 300, 1.0, 300, 0, 0, 0, 0, 300};
    // Month 0 asks for the whole year. Only months with a record give a row, so February is
    // skipped and March comes second.
    const exporting::Sheet year = lumpsum::lumpSumSheet(records, 0, "Ryczalt_WA12345_2024");
    EXPECT_EQ(year.title, "Ryczałt");
    EXPECT_EQ(column(year, "Miesiąc"), QVariantList({"Styczeń", "Marzec"}));
    EXPECT_EQ(column(year, "Data oświadczenia")[0], QDate(2024, 1, 31));
    // March was given an invalid date, which must reach the sheet as an empty cell.
    EXPECT_TRUE(column(year, "Data oświadczenia")[1].isNull());
    EXPECT_EQ(column(year, "Należność narastająco [zł]"), QVariantList({216.55, 516.55}));
    EXPECT_EQ(column(year, "Dni urlopu")[0], 2);

    const exporting::Sheet march = lumpsum::lumpSumSheet(records, 3, "Ryczalt_WA12345_2024_03");
    ASSERT_EQ(march.rows.size(), 1);
    // A single month still carries the total of the year up to it: 216.55 from January and 300
    // from March, although January has no row here.
    EXPECT_EQ(column(march, "Należność narastająco [zł]"), QVariantList({516.55}));
    // A month without a record gives a sheet with no rows.
    EXPECT_TRUE(lumpsum::lumpSumSheet(records, 2, "x").rows.isEmpty());
}

TEST(RegisterSheetsTest, DecimalsAreShownRoundedHalfAwayFromZero) {
    // The double nearest to 1.005 lies slightly below it, and the one for 2.675 likewise, so
    // rounding the binary value as it stands would give 1.00 and 2.67. The decimal as written has
    // to decide, and a negative half goes away from zero, to -2.68.
    EXPECT_EQ(exporting::shownDecimal(1.005, 2), 1.01);
    EXPECT_EQ(exporting::shownDecimal(-2.675, 2), -2.68);
    EXPECT_EQ(exporting::shownDecimal(0.83585, 4), 0.8359);
    EXPECT_EQ(exporting::shownDecimal(138, 2), 138.0);
}

} // namespace

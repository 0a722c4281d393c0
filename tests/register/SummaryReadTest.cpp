/*
 * Checks how the stored trips and costs of one vehicle and year become the summary's input, with
 * bare tables in a temporary engine and no window. The fixture creates both tables from the
 * catalogue's layouts and opens them through an index; the test then adds records and reads the
 * input twice, with and without fuel consumption.
 */
#include "register/core/SummaryRead.h"
#include "data/Catalogue.h"
#include "platform/db/Table.h"
#include "support/TempEngine.h"

#include <gtest/gtest.h>

using namespace kilostan;

namespace {

struct SummaryReadTest : ::testing::Test {
    test::TempEngine env;
    db::Table trips{env.engine}, costs{env.engine};

    SummaryReadTest() {
        for (const char* name : {"Przejazdy", "Koszty"}) {
            const data::TableInfo& info = data::tableInfo(name);
            env.engine.createTable(env.folder, info.bareName, data::fullLayout(info));
        }
        for (auto [view, name] : {std::pair{&trips, "Przejazdy"}, {&costs, "Koszty"}}) {
            view->setDatabaseName(env.folder);
            view->setTableName(name);
            // The index puts a vehicle's records in date order. The read takes the first record of
            // each month, so its result depends on this order.
            view->setIndexName("NrKol_Pojazdu_DataInd");
            view->open();
        }
    }

    // The values are set after the key fields, so an entry naming one of those would replace it.
    // The record is posted here, ready to be read.
    static void add(db::Table& view, int vehicle, const QDate& date, const QVariantMap& values) {
        view.append();
        view.setValue("NrKol_Pojazdu", vehicle);
        view.setValue("Data", date);
        view.setValue("Rok", date.year());
        view.setValue("Miesiac", date.month());
        for (auto it = values.begin(); it != values.end(); ++it)
            view.setValue(it.key(), it.value());
        view.post();
    }
};

// Each month's totals come from its first record of the vehicle's year in view order; other
// vehicles and years do not count, and a month without records has none.
TEST_F(SummaryReadTest, TheFirstRecordOfEachMonthOfTheVehiclesYearGivesItsTotals) {
    // The later day is added first on purpose: 2 March must win with 120 km, not the 999 that was
    // stored before it.
    add(trips, 1, QDate(2006, 3, 20), {{"KilometrySuma", 999}, {"WartoscSuma", 9.99}});
    add(trips, 1, QDate(2006, 3, 2), {{"KilometrySuma", 120}, {"WartoscSuma", 100.30}});
    add(trips, 2, QDate(2006, 1, 2), {{"KilometrySuma", 7}, {"WartoscSuma", 7.0}});
    add(trips, 1, QDate(2005, 1, 2), {{"KilometrySuma", 8}, {"WartoscSuma", 8.0}});
    add(costs, 1, QDate(2006, 3, 5),
        {{"WartoscSuma", 150.0},
         {"SumaWartPaliwo", 150.0},
         {"SumaIloscPaliwo", 40.0},
         {"CzyPaliwo", true},
         {"IloscPaliwa", 40.0},
         {"Pom1", "500"}});
    // This second March record adds nothing to the month's costs, which stay 150, but its 10
    // litres and 500 km do count towards consumption.
    add(costs, 1, QDate(2006, 3, 25),
        {{"WartoscSuma", 1.0}, {"CzyPaliwo", true}, {"IloscPaliwa", 10.0}, {"Pom1", "500"}});
    add(costs, 1, QDate(2006, 7, 5), {{"WartoscSuma", 20.0}});

    const reg::SummaryInput input = reg::readSummaryInput(trips, costs, 1, 2006, true);
    // The array starts at 0 for January. January does have records, but of another vehicle or
    // year, so its totals stay absent rather than zero.
    for (int month : {1, 2, 4, 12})
        EXPECT_FALSE(input.months[month - 1].trips) << month;
    ASSERT_TRUE(input.months[2].trips);
    EXPECT_EQ(input.months[2].trips->km, 120);
    EXPECT_DOUBLE_EQ(input.months[2].trips->value, 100.30);
    ASSERT_TRUE(input.months[2].costs);
    EXPECT_DOUBLE_EQ(input.months[2].costs->value, 150.0);
    EXPECT_DOUBLE_EQ(input.months[2].costs->fuelLitres, 40.0);
    ASSERT_TRUE(input.months[6].costs);
    EXPECT_DOUBLE_EQ(input.months[6].costs->value, 20.0);
    EXPECT_FALSE(input.months[5].costs);
    ASSERT_TRUE(input.consumption);
    EXPECT_DOUBLE_EQ((*input.consumption)[2], 5.0) << "50 l over 1000 km";
    // July has costs but no fuel, so its consumption is zero, not a missing value.
    EXPECT_DOUBLE_EQ((*input.consumption)[6], 0.0);

    // When consumption is not asked for, the whole array is absent, not filled with zeros.
    EXPECT_FALSE(reg::readSummaryInput(trips, costs, 1, 2006, false).consumption);
}

} // namespace

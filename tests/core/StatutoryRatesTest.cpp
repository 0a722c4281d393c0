/*
 * Checks which statutory rates per kilometre apply on a given day and when a trip's rate is
 * reported as higher. statutoryRatesOn finds the table's entry for the day; rateAboveStatutory
 * compares the rate with the limit for that day and engine capacity and returns a warning, or
 * nothing. A day before the first entry has no rates and therefore no limit.
 */
#include "reference/core/StatutoryRates.h"

#include <gtest/gtest.h>

using namespace kilostan::ref;

namespace {

TEST(StatutoryRates, TheRatesInForceChangeOnTheDayTheAmendmentCameIntoForce) {
    // The days on both sides of the change are tested: 16 January 2023 still has the old rates,
    // the 17th already the new ones. The first entry likewise counts from its very first day, 14
    // November 2007.
    const struct {
        QDate date;
        double upTo900, over900, motorcycle, moped;
        const char* reference;
    } cases[] = {
        {{2007, 11, 14}, 0.5214, 0.8358, 0.2302, 0.1382, "Dz.U. 2007 nr 201 poz. 1462"},
        {{2016, 3, 1}, 0.5214, 0.8358, 0.2302, 0.1382, "Dz.U. 2007 nr 201 poz. 1462"},
        {{2023, 1, 16}, 0.5214, 0.8358, 0.2302, 0.1382, "Dz.U. 2007 nr 201 poz. 1462"},
        {{2023, 1, 17}, 0.89, 1.15, 0.69, 0.42, "Dz.U. 2023 poz. 5"},
        {{2026, 12, 15}, 0.89, 1.15, 0.69, 0.42, "Dz.U. 2023 poz. 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        const auto rates = statutoryRatesOn(c.date);
        ASSERT_TRUE(rates);
        EXPECT_EQ(rates->upTo900, c.upTo900);
        EXPECT_EQ(rates->over900, c.over900);
        EXPECT_EQ(rates->motorcycle, c.motorcycle);
        EXPECT_EQ(rates->moped, c.moped);
        EXPECT_EQ(rates->reference, c.reference);
        EXPECT_TRUE(rates->regulation.contains(c.reference));
    }
}

TEST(StatutoryRates, NoneBeforeTheFirstEntryAndTheTextSaysSo) {
    EXPECT_FALSE(statutoryRatesOn({2007, 11, 13}));
    // An invalid date has no rates either, the same as a day too early.
    EXPECT_FALSE(statutoryRatesOn({}));
    // The text names two dates: the day asked about and the day the first entry came into force.
    EXPECT_EQ(noStatutoryRatesText({2006, 3, 17}),
              "Na dzień 17.03.2006 nie obowiązywały stawki ustawowe - pierwsze obowiązują od 14.11.2007");
}

TEST(StatutoryRates, TheTableIsInDateOrder) {
    const auto& table = statutoryRateTable();
    // The strict comparison also rules out two entries for the same day, which would leave it open
    // which rates apply.
    for (int i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].inForceFrom, table[i].inForceFrom);
}

TEST(StatutoryRates, ATripRateAboveTheLimitForItsDayAndEngineIsNamed) {
    // The limit depends on capacity: 900 still has the lower rate and 901 the higher, so 0.9 is
    // above 0.89 for the first but below 1.15 for the second. Capacity 0 is held to the lower
    // rate. A rate equal to the limit gives no warning.
    const struct {
        double rate;
        QDate date;
        int capacity;
        const char* warning; // nullptr: none
    } cases[] = {
        {1.2,
         {2024, 5, 6},
         1600,
         "Stawka 1,2000 zł/km jest wyższa od stawki ustawowej 1,1500 zł/km "
         "(Dz.U. 2023 poz. 5)"},
        {1.15, {2024, 5, 6}, 1600, nullptr},
        {1.15001, {2024, 5, 6}, 1600, nullptr}, // shown as 1,1500: no higher than the limit
        {0.9,
         {2024, 5, 6},
         900,
         "Stawka 0,9000 zł/km jest wyższa od stawki ustawowej 0,8900 zł/km "
         "(Dz.U. 2023 poz. 5)"},
        {0.9,
         {2024, 5, 6},
         0,
         "Stawka 0,9000 zł/km jest wyższa od stawki ustawowej 0,8900 zł/km "
         "(Dz.U. 2023 poz. 5)"},
        {0.9, {2024, 5, 6}, 901, nullptr},
        // The trip's own day decides, not the day it is saved.
        {0.9,
         {2023, 1, 16},
         1600,
         "Stawka 0,9000 zł/km jest wyższa od stawki ustawowej 0,8358 zł/km "
         "(Dz.U. 2007 nr 201 poz. 1462)"},
        {0.8358, {2016, 3, 1}, 1600, nullptr},
        {5.0, {2006, 3, 17}, 1600, nullptr}, // no statutory rate that day
    };
    for (const auto& c : cases) {
        // The rate 0.9 comes up in several cases, so a failure has to show the capacity and the
        // date as well.
        SCOPED_TRACE(testing::Message()
                     << c.rate << " " << c.capacity << " " << c.date.toString(Qt::ISODate).toStdString());
        const auto warning = rateAboveStatutory(c.rate, c.date, c.capacity);
        if (c.warning)
            EXPECT_EQ(warning.value_or("none"), QString::fromUtf8(c.warning));
        else
            EXPECT_FALSE(warning) << warning->toStdString();
    }
}

} // namespace

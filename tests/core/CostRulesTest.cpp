/*
 * Checks the cost arithmetic on plain values, with no table behind it: the VAT split of a cost and
 * the way back from the booked amounts, the odometer readings of a refuelling, and the sums by
 * month and year. The VAT test feeds the result of costVat into savedCostVat and typedCostVat, so
 * the three functions must agree with each other. The fuel tests hand typed text to fuelReadings,
 * which answers with either readings or a refusal. The sum tests pass lists of CostRow and compare
 * the figures by position.
 */
#include "register/core/CostRules.h"

#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

using namespace kilostan::reg;

namespace {

// The booked cost is the net value plus the counted share of the VAT. For 200.00 net at 8 % with a
// share of 30 %, the VAT is 16.00, of which 4.80 is counted and 11.20 is not; 204.80 is booked,
// while the gross stays 216.00.
TEST(CostRules, VatOfEachShareAndRate) {
    const struct {
        double net;
        int rate, share;
        CostVat vat;
    } cases[] = {
        {100.00, 23, 50, {123.00, 23.0, 11.50, 11.50, 111.50}},
        {100.00, 23, 0, {123.00, 23.0, 0.00, 23.00, 100.00}},
        {100.00, 23, 100, {123.00, 23.0, 23.00, 0.00, 123.00}},
        {200.00, 8, 30, {216.00, 16.0, 4.80, 11.20, 204.80}},
        {100.00, 0, 50, {100.00, 0.0, 0.00, 0.00, 100.00}},
        // The full VAT stays unrounded; each booked part is rounded on its own.
        {10.01, 23, 50, {12.31, 2.3023, 1.15, 1.15, 11.16}},
    };
    for (const auto& c : cases) {
        const CostVat vat = costVat(c.net, c.rate, c.share);
        SCOPED_TRACE(testing::Message() << c.net << " " << c.rate << "% " << c.share << "%");
        EXPECT_DOUBLE_EQ(vat.gross, c.vat.gross);
        EXPECT_DOUBLE_EQ(vat.fullVat, c.vat.fullVat);
        EXPECT_DOUBLE_EQ(vat.countedVat, c.vat.countedVat);
        EXPECT_DOUBLE_EQ(vat.notCountedVat, c.vat.notCountedVat);
        EXPECT_DOUBLE_EQ(vat.booked, c.vat.booked);
        // A saved row shows the same gross and uncounted VAT, whatever share it was saved with.
        const SavedCostVat saved = savedCostVat(vat.booked, vat.countedVat, c.rate);
        // Booked less counted VAT gives the net again, 111.50 - 11.50 = 100.00, so the rate alone
        // leads to the gross of 123.00.
        EXPECT_DOUBLE_EQ(saved.gross, c.vat.gross);
        EXPECT_DOUBLE_EQ(saved.notCountedVat, c.vat.notCountedVat);
        // Worked back to what was typed, even where no share is kept with it, it books the same again.
        const TypedCostVat typed = typedCostVat(vat.booked, vat.countedVat, c.rate, std::nullopt);
        EXPECT_DOUBLE_EQ(typed.net, c.net);
        // At rate 0 the counted VAT is 0.00 whatever the share, so the amounts cannot tell the
        // share; the case's own one stands in if none comes back.
        const CostVat again = costVat(typed.net, c.rate, typed.sharePercent.value_or(c.share));
        EXPECT_DOUBLE_EQ(again.booked, vat.booked);
        EXPECT_DOUBLE_EQ(again.countedVat, vat.countedVat);
        if (c.rate != 0) {
            // The share must come back whole although the amounts are rounded: 1.15 of 2.3023 is
            // 49.95 %, which has to give 50.
            EXPECT_EQ(typed.sharePercent, c.share);
        }
        // A share kept with the cost wins over the one the amounts would give, also at rate 0.
        EXPECT_EQ(typedCostVat(vat.booked, vat.countedVat, c.rate, 40).sharePercent, 40) << "the kept share";
    }
}

// Kilometres mode works out the start, 12600 - 600 = 12000, and ignores a start of 11000 handed
// over. Odometer mode works out the distance, 12600 - 12000 = 600, and leaves the start of the
// result empty. A blank field that the mode needs gives empty readings, not a refusal; a missing
// start in Odometer mode costs only the distance.
TEST(CostRules, FuelReadingsInBothEntryModes) {
    const struct {
        FuelEntry entry;
        FuelTyped typed;
        FuelReadings readings;
    } cases[] = {
        {FuelEntry::Kilometres, {std::nullopt, "12600", "600"}, {12000, 12600, 600}},
        {FuelEntry::Kilometres, {11000, " 12600 ", "600"}, {12000, 12600, 600}},
        {FuelEntry::Odometer, {12000, "12600", ""}, {std::nullopt, 12600, 600}},
        {FuelEntry::Odometer, {std::nullopt, "12600", ""}, {std::nullopt, 12600, std::nullopt}},
        {FuelEntry::Odometer, {12000, "", "600"}, {}},
        {FuelEntry::Kilometres, {12000, "12600", ""}, {}},
        {FuelEntry::Kilometres, {12000, "", "600"}, {}},
    };
    for (const auto& c : cases) {
        const auto result = fuelReadings(c.entry, c.typed);
        ASSERT_TRUE(std::holds_alternative<FuelReadings>(result)) << c.typed.endText.toStdString();
        const auto& readings = std::get<FuelReadings>(result);
        EXPECT_EQ(readings.start, c.readings.start) << c.typed.endText.toStdString();
        EXPECT_EQ(readings.end, c.readings.end) << c.typed.endText.toStdString();
        EXPECT_EQ(readings.km, c.readings.km) << c.typed.endText.toStdString();
    }
}

// Text that is present but is no whole number is refused, unlike a blank field, and the message
// tells which field it was. A decimal comma is refused too: 12600,5 is not cut to 12600.
TEST(CostRules, FuelTextsThatAreNoIntegersAreRefused) {
    const struct {
        FuelEntry entry;
        FuelTyped typed;
        QString message;
    } cases[] = {
        {FuelEntry::Odometer, {12000, "12a00", ""}, kEndReadingNotInteger},
        {FuelEntry::Odometer, {12000, "12600,5", ""}, kEndReadingNotInteger},
        {FuelEntry::Kilometres, {12000, "12600", "6x0"}, kKilometresNotInteger},
        {FuelEntry::Kilometres, {12000, "x", "600"}, kEndReadingNotInteger},
    };
    for (const auto& c : cases) {
        const auto result = fuelReadings(c.entry, c.typed);
        ASSERT_TRUE(std::holds_alternative<Refusal>(result)) << c.typed.endText.toStdString();
        EXPECT_EQ(std::get<Refusal>(result).message, c.message);
    }
}

TEST(CostRules, MonthSumsWithFuelAndYearSums) {
    const std::vector<CostRow> costs = {{QDate(2006, 2, 3), 100.00, 0, true, 45.0, "600"},
                                        {QDate(2006, 2, 9), 50.10, 0, false, std::nullopt, ""},
                                        {QDate(2006, 2, 9), 30.20, 0, true, 20.5, "300"},
                                        {QDate(2006, 3, 1), 30.00, 0, true, std::nullopt, ""}};
    // One result per cost, in the order of the costs, so index i below belongs to costs[i].
    const std::vector<CostMonthSums> sums = costMonthSums(costs);
    ASSERT_EQ(sums.size(), costs.size());
    // The running sum starts again with March: 180.30 at the end of February, then 30.00.
    const double running[] = {100.00, 150.10, 180.30, 30.00};
    for (std::size_t i = 0; i < sums.size(); ++i)
        EXPECT_EQ(kilostan::text::floatToText(sums[i].running), kilostan::text::floatToText(running[i])) << i;
    // Each February row carries the sums of the full month, even the first one. Only the fuel rows
    // enter the fuel figures, 100.00 + 30.20 = 130.20 and 45.0 + 20.5 = 65.5 litres; the 50.10
    // stays out.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(kilostan::text::floatToText(sums[i].month.value), "180,3") << i;
        EXPECT_EQ(kilostan::text::floatToText(sums[i].month.fuelValue), "130,2") << i;
        EXPECT_DOUBLE_EQ(sums[i].month.fuelLitres, 65.5) << i;
    }
    // A refuelling without litres still adds its value to the fuel sum.
    EXPECT_DOUBLE_EQ(sums[3].month.fuelValue, 30.00);
    EXPECT_DOUBLE_EQ(sums[3].month.fuelLitres, 0.0);

    // The last entry holds the year's sum up to the last cost, 180.30 + 30.00.
    const std::vector<double> year = costYearSums(costs);
    EXPECT_EQ(kilostan::text::floatToText(year.back()), "210,3");
}

TEST(CostRules, CountedVatByMonthUpToTheChosenMonth) {
    const auto vat = [](QDate date, double countedVat) {
        return CostRow{date, 0, countedVat, false, std::nullopt, {}};
    };
    const std::vector<CostRow> costs = {vat(QDate(2006, 1, 5), 11.50), vat(QDate(2006, 1, 20), 4.80),
                                        vat(QDate(2006, 2, 1), 23.00), vat(QDate(2006, 3, 1), 0.10),
                                        vat(QDate(2006, 4, 1), 7.00),  vat(QDate(2005, 2, 1), 99.00)};
    // Index 0 is January, 11.50 + 4.80 = 16.30. April lies after the chosen month 3 and stays 0.0,
    // and the 99.00 of February 2005 must not reach march[1].
    const std::array<double, 12> march = countedVatByMonth(costs, 2006, 3);
    EXPECT_EQ(kilostan::text::floatToText(march[0]), "16,3");
    EXPECT_DOUBLE_EQ(march[1], 23.00);
    EXPECT_DOUBLE_EQ(march[2], 0.10);
    EXPECT_DOUBLE_EQ(march[3], 0.0);
    // Month 0 sets no limit, so April's 7.00 appears.
    EXPECT_DOUBLE_EQ(countedVatByMonth(costs, 2006, 0)[3], 7.00);
}

} // namespace

/*
 * Checks the calculations behind a trip with plain values, without any table: completing and
 * refusing readings, valuing a distance, summing by month and year, and choosing the deductible
 * value. Readings pass through readingsRefusal() before completedReadings() wherever they may be
 * impossible. Both summing functions take trips in date order and return one entry per trip, so
 * results are matched to trips by position.
 */
#include "register/core/TripRules.h"

#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

using namespace kilostan::reg;

namespace {

// The entry mode tells which field was typed. With Odometer the distance is end minus start; with
// Kilometres the end is start plus distance. In the first case 120 x 0.8358 = 100.296, which
// rounds to 100.30.
TEST(TripRules, ReadingsAndValueOfATrip) {
    const struct {
        TripEntry entry;
        TripReadings typed, completed;
        double rate, value;
    } cases[] = {
        {TripEntry::Odometer, {10000, 10120, 0}, {10000, 10120, 120}, 0.8358, 100.30},
        {TripEntry::Kilometres, {5000, 0, 35}, {5000, 5035, 35}, 1.0, 35.00},
        {TripEntry::Odometer, {10000, 10000, 0}, {10000, 10000, 0}, 0.8358, 0.00},
        // An exact half grosz goes up: 0.8125 and 1.625 are exact binary fractions.
        {TripEntry::Kilometres, {0, 0, 2}, {0, 2, 2}, 0.8125, 1.63},
    };
    for (const auto& c : cases) {
        const TripReadings readings = completedReadings(c.entry, c.typed);
        EXPECT_EQ(readings.start, c.completed.start);
        EXPECT_EQ(readings.end, c.completed.end);
        EXPECT_EQ(readings.km, c.completed.km);
        EXPECT_DOUBLE_EQ(tripValue(c.rate, readings.km), c.value) << c.rate << " x " << readings.km;
    }
}

// Readings that make no trip are refused before anything is derived from them; readings near the
// largest a field holds neither overflow nor wrap round into negative kilometres.
TEST(TripRules, ReadingsThatMakeNoTripAreRefused) {
    // The largest value a 32-bit int holds. Starting at kTop - 10, a distance of 20 would end 10
    // above it, while starting at kTop - 20 it ends exactly on it.
    constexpr int kTop = 2147483647;
    const struct {
        TripEntry entry;
        TripReadings typed;
        bool refused;
    } cases[] = {
        {TripEntry::Odometer, {5000, 1000, 0}, true},              // end below the start
        {TripEntry::Odometer, {-2000000000, 2000000000, 0}, true}, // 4e9 km does not fit
        {TripEntry::Kilometres, {5000, 0, -10}, true},             // a negative distance
        {TripEntry::Kilometres, {kTop - 10, 0, 20}, true},         // the end reading would not fit
        {TripEntry::Odometer, {kTop - 10, kTop, 0}, false},
        {TripEntry::Kilometres, {kTop - 20, 0, 20}, false},
        {TripEntry::Odometer, {0, kTop, 0}, false},
    };
    for (const auto& c : cases) {
        const std::optional<QString> refusal = readingsRefusal(c.entry, c.typed);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.typed.start << " " << c.typed.end << " " << c.typed.km;
        // Refused readings must not be completed, since their distance or end reading may not fit
        // in an int.
        if (refusal)
            continue;
        const TripReadings readings = completedReadings(c.entry, c.typed);
        EXPECT_GE(readings.km, 0);
        // The start is widened to 64 bits so that the check's own addition cannot overflow near
        // kTop.
        EXPECT_EQ(static_cast<qint64>(readings.start) + readings.km, readings.end);
    }
}

TEST(TripRules, SumsOfLongTripsDoNotOverflow) {
    // Each distance fits in an int but the two together, 4294967294, do not, so the sums need a
    // wider type than the rows.
    const std::vector<TripRow> trips = {{QDate(2006, 3, 1), 2147483647, 0.0},
                                        {QDate(2006, 3, 2), 2147483647, 0.0}};
    const std::vector<TripMonthSums> month = tripMonthSums(trips);
    EXPECT_EQ(month.back().month.km, 4294967294LL);
    EXPECT_EQ(tripYearSums(trips).back().km, 4294967294LL);
}

// Each entry pairs the sum up to its trip with the total of the trip's whole month. The two trips
// of 5 March keep their given order, so the kilometres run 10, 30, 60, and April starts again at
// 7. In binary 0.1 + 0.2 leaves a remainder above 0.3, which is why the texts are compared.
TEST(TripRules, MonthSumsRunInViewOrderAndRestartEachMonth) {
    const std::vector<TripRow> trips = {{QDate(2006, 3, 1), 10, 0.1},
                                        {QDate(2006, 3, 5), 20, 0.2},
                                        {QDate(2006, 3, 5), 30, 30.0},
                                        {QDate(2006, 4, 2), 7, 5.85}};
    const struct {
        int runningKm;
        double runningValue;
        int monthKm;
        double monthValue;
    } expected[] = {{10, 0.1, 60, 30.3}, {30, 0.3, 60, 30.3}, {60, 30.3, 60, 30.3}, {7, 5.85, 7, 5.85}};
    const std::vector<TripMonthSums> sums = tripMonthSums(trips);
    ASSERT_EQ(sums.size(), trips.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        EXPECT_EQ(sums[i].running.km, expected[i].runningKm) << i;
        EXPECT_EQ(sums[i].month.km, expected[i].monthKm) << i;
        // Sums of grosze amounts are grosze amounts: no binary remainder shows in their text.
        EXPECT_EQ(kilostan::text::floatToText(sums[i].running.value),
                  kilostan::text::floatToText(expected[i].runningValue))
            << i;
        EXPECT_EQ(kilostan::text::floatToText(sums[i].month.value),
                  kilostan::text::floatToText(expected[i].monthValue))
            << i;
    }
    EXPECT_TRUE(tripMonthSums({}).empty());
}

// Unlike the month sums, these do not restart when the month changes: 83.58 + 41.79 + 25.07 =
// 150.44.
TEST(TripRules, YearSumsRunFromJanuary) {
    const std::vector<TripRow> trips = {
        {QDate(2006, 1, 10), 100, 83.58}, {QDate(2006, 2, 3), 50, 41.79}, {QDate(2006, 3, 20), 30, 25.07}};
    const std::vector<TripTotals> sums = tripYearSums(trips);
    ASSERT_EQ(sums.size(), 3u);
    EXPECT_EQ(sums[0].km, 100);
    EXPECT_EQ(sums[1].km, 150);
    EXPECT_EQ(sums[2].km, 180);
    EXPECT_DOUBLE_EQ(sums[2].value, 150.44);
}

// A month without costs, given as nullopt, yields 0 and not the value of the trips.
TEST(TripRules, DeductibleValueIsTheSmallerOfCostsAndTrips) {
    EXPECT_DOUBLE_EQ(deductibleValue(1000.0, 300.0), 300.0);
    EXPECT_DOUBLE_EQ(deductibleValue(200.0, 300.0), 200.0);
    EXPECT_DOUBLE_EQ(deductibleValue(std::nullopt, 300.0), 0.0);
}

} // namespace

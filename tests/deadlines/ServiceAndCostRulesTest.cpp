/*
 * Checks the service alarm, which compares odometer readings, and the sums and texts for deadline
 * costs. A due reading is worked out first and then handed to the alarm with the current reading
 * and the km before and after. The cost tests cover the grand total, the text of an insurance
 * total and the reading of an additional cost as typed.
 */
#include "deadlines/core/DeadlineCosts.h"
#include "deadlines/core/ServiceAlarm.h"

#include <gtest/gtest.h>

namespace kilostan::deadlines {
namespace {

TEST(ServiceAlarm, NoneThenYellowThenRedThenYellowAgain) {
    const std::optional<int> due = dueReading(50000, 10000);
    ASSERT_EQ(due, 60000);
    using enum ServiceAlarmLevel;
    // Yellow starts at 60000 − 500 = 59500 and red at 60000. Red lasts through 60300, that is 300
    // km past, then yellow returns and remains. The remaining km are due minus current, so they
    // turn negative after the due reading.
    const struct {
        int current, before, after;
        ServiceAlarmLevel level;
        int remaining;
    } cases[] = {
        {50000, 500, 300, None, 10000},
        {59499, 500, 300, None, 501},
        {59500, 500, 300, Yellow, 500},
        {59999, 500, 300, Yellow, 1},
        {60000, 500, 300, Red, 0},
        {60300, 500, 300, Red, -300},
        {60301, 500, 300, Yellow, -301},
        {70000, 500, 300, Yellow, -10000},
        // Without km before, the yellow phase before the due reading is empty.
        {59999, 0, 300, None, 1},
        {60000, 0, 300, Red, 0},
        {60001, 0, 0, Yellow, -1},
    };
    for (const auto& c : cases) {
        const ServiceAlarm alarm = serviceAlarm(c.current, due, c.before, c.after);
        EXPECT_EQ(alarm.level, c.level) << c.current << " P=" << c.before;
        EXPECT_EQ(alarm.remainingKm, c.remaining) << c.current;
    }
}

TEST(ServiceAlarm, NoAlarmWithoutAReadingOrAnInterval) {
    // Either missing value leaves the due reading empty, and an empty reading on either side means
    // no alarm, not an overdue service.
    EXPECT_EQ(dueReading(std::nullopt, 10000), std::nullopt);
    EXPECT_EQ(dueReading(50000, std::nullopt), std::nullopt);
    EXPECT_EQ(serviceAlarm(std::nullopt, 60000, 500, 300).level, ServiceAlarmLevel::None);
    EXPECT_EQ(serviceAlarm(60000, std::nullopt, 500, 300).level, ServiceAlarmLevel::None);
}

TEST(DeadlineCosts, TotalOfEveryCostAndTheInsuranceBoxes) {
    EXPECT_DOUBLE_EQ(totalCost({100, 50, 200, 25, 30, 80, 40, 350.5}), 875.5);
    // Costs that are not given count as zero.
    EXPECT_DOUBLE_EQ(totalCost({}), 0);

    const QString nbsp(QChar(0x00A0));
    // Two missing costs give "0.00" with a point, while stored zeros give "0,00" with a comma.
    // Sums keep five significant digits: 1234.567 becomes 1234.6, and 123456 no longer fits and is
    // written with an exponent.
    const struct {
        std::optional<double> first, second;
        QString expected;
    } boxes[] = {
        {std::nullopt, std::nullopt, QStringLiteral("0.00")},
        {0.0, 0.0, QStringLiteral("0,00")},
        {1234.567, std::nullopt, QStringLiteral("1") + nbsp + QStringLiteral("234,60")},
        {std::nullopt, 99.5, QStringLiteral("99,50")},
        {600, 634.5, QStringLiteral("1") + nbsp + QStringLiteral("234,50")},
        {123456, std::nullopt, QStringLiteral("1,2346E5")},
    };
    for (const auto& c : boxes)
        EXPECT_EQ(insuranceTotalText(c.first, c.second), c.expected) << c.expected.toStdString();
}

TEST(DeadlineCosts, AdditionalCostAsTyped) {
    using enum AdditionalCost::Kind;
    // An empty box and a lone minus count as nothing typed, not as an error. Comma and point both
    // serve as the decimal sign, and any letters make the whole text invalid with an amount of 0.
    const struct {
        const char* typed;
        AdditionalCost::Kind kind;
        double amount;
    } cases[] = {
        {"", Nothing, 0},     {"-", Nothing, 0},       {"150,5", Amount, 150.5}, {"150.5", Amount, 150.5},
        {"-20", Amount, -20}, {"12zł", NotANumber, 0}, {"abc", NotANumber, 0},
    };
    for (const auto& c : cases) {
        const AdditionalCost cost = additionalCost(QString::fromUtf8(c.typed));
        EXPECT_EQ(cost.kind, c.kind) << c.typed;
        EXPECT_DOUBLE_EQ(cost.amount, c.amount) << c.typed;
    }
    // An additional cost of 150,5 on repairs of 200 stores 350,5.
    EXPECT_DOUBLE_EQ(totalCost({.repairs = 200 + additionalCost("150,5").amount}), 350.5);
}

} // namespace
} // namespace kilostan::deadlines

/*
 * Checks fuel consumption in litres per 100 km, for a single refuelling, for a month and over a
 * list of costs. Each figure uses only fuel costs that have both litres and readable kilometres;
 * where none is left, the month gives 0.0 and the other two give nothing.
 */
#include "register/core/FuelRules.h"

#include <gtest/gtest.h>

using namespace kilostan::reg;

namespace {

// The value of 100.0 is a filler, as consumption depends only on litres and kilometres.
CostRow fuel(QDate date, std::optional<double> litres, const char* km) {
    return {date, 100.0, 0, true, litres, QString::fromLatin1(km)};
}

// 45 litres over 600 km give 7.5; 40 over 700 give 5.714, rounded to 5.71.
TEST(FuelRules, CurrentConsumptionOrNothing) {
    const QDate day(2006, 3, 1);
    // The same litres and kilometres as the first case, so the flag alone decides.
    CostRow notFuel = fuel(day, 45.0, "600");
    notFuel.fuel = false;
    const struct {
        CostRow cost;
        std::optional<double> consumption;
    } cases[] = {
        {fuel(day, 45.0, "600"), 7.5},
        {fuel(day, 40.0, "700"), 5.71},
        {notFuel, std::nullopt},
        {fuel(day, std::nullopt, "600"), std::nullopt},
        {fuel(day, 45.0, ""), std::nullopt},
        // No kilometres since the last refuelling: nothing to show, not another cost's figure.
        {fuel(day, 45.0, "0"), std::nullopt},
        {fuel(day, 45.0, "6o0"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(currentConsumption(c.cost), c.consumption) << c.cost.kmText.toStdString();
}

TEST(FuelRules, AverageAndMonthConsumption) {
    // Would spoil January if it were counted: 80 litres over 2000 km instead of 75 over 1000.
    CostRow oil = fuel(QDate(2006, 1, 20), 5.0, "1000");
    oil.fuel = false;
    const std::vector<CostRow> costs = {
        fuel(QDate(2006, 1, 5), 45.0, "600"),
        fuel(QDate(2006, 1, 25), 30.0, "400"),
        // Kilometres without litres would make the car look thriftier than it is.
        fuel(QDate(2006, 1, 28), std::nullopt, "500"),
        oil,
        fuel(QDate(2006, 2, 10), 20.0, "400"),
        fuel(QDate(2005, 3, 10), 9.0, "100"),
    };
    EXPECT_EQ(averageConsumption(costs), 6.93); // 104 l over 1 500 km
    EXPECT_DOUBLE_EQ(monthConsumption(costs, 2006, 1), 7.5);
    EXPECT_DOUBLE_EQ(monthConsumption(costs, 2006, 2), 5.0);
    // The refuelling of March 2005 must not count for March 2006.
    EXPECT_DOUBLE_EQ(monthConsumption(costs, 2006, 3), 0.0);
    EXPECT_EQ(averageConsumption({oil, fuel(QDate(2006, 1, 5), 45.0, "")}), std::nullopt);
}

} // namespace

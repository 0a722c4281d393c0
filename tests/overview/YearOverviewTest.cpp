/*
 * Checks the yearly figures computed for vehicles against hand-worked numbers. The tests on stored
 * data first fill a temporary folder with records, then read one year through the engine and
 * compare kilometres, costs, fuel use, deadlines and service alarms. Records have to be stored
 * before the read, because the returned overview is what the expectations look at. The fuel trend
 * is tested apart from that, on plain lists of points without a folder or database.
 */
#include "overview/core/YearOverview.h"
#include "data/DataLocation.h"
#include "overview/OverviewFolder.h"

#include <gtest/gtest.h>

using namespace kilostan;
using overview::FuelPoint;
using overview::YearFigures;

namespace {

struct YearOverviewTest : ::testing::Test {
    test::OverviewFolder folder;

    // Passes the folder's fixed today rather than the system date, so the days left to a deadline
    // come out the same on any day the tests run.
    overview::YearOverview read(int year) {
        return overview::readYearOverview(folder.env.engine, folder.env.folder, year, folder.today);
    }
    // Takes the month as 1 to 12, while the array starts at 0: month 3 reads months[2]. A missing
    // kind records a failure and still returns 0, so the calling test goes on to its other checks.
    static double kindCosts(const YearFigures& figures, const QString& kind, int month) {
        for (const overview::KindCosts& each : figures.byKind)
            if (each.kind == kind)
                return each.months[month - 1];
        ADD_FAILURE() << "no kind " << kind.toStdString();
        return 0;
    }
};

// Each vehicle's year and all of them together: the months' kilometres and costs, the costs by
// kind adding up to them, the refuels of that vehicle and year only.
TEST_F(YearOverviewTest, EachVehiclesYearAndAllTogether) {
    folder.storeYear();
    const overview::YearOverview year = read(2006);
    ASSERT_EQ(year.vehicles.size(), 2);
    EXPECT_EQ(year.vehicles[0].name, "WE 11111");
    EXPECT_EQ(year.vehicles[1].vehicle, 2);

    const YearFigures& first = year.vehicles[0].year;
    EXPECT_EQ(first.km, (overview::MonthKm{200, 0, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(first.costs, (overview::MonthAmounts{280, 0, 250, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(first.byKind.size(), 2);
    EXPECT_EQ(first.byKind[0].kind, "Paliwo");
    EXPECT_DOUBLE_EQ(kindCosts(first, "Paliwo", 3), 250);
    EXPECT_DOUBLE_EQ(kindCosts(first, "Myjnia", 1), 30);
    EXPECT_EQ(first.yearKm(), 700);
    EXPECT_DOUBLE_EQ(first.yearCosts(), 530);
    EXPECT_DOUBLE_EQ(*first.costPerKm(), 530.0 / 700);
    EXPECT_EQ(first.fuelUse(), (std::vector<FuelPoint>{{{2006, 1, 11}, 8.0}, {{2006, 3, 6}, 7.5}}))
        << "the refuel without kilometres tells no fuel use";
    // The average comes rounded to two decimals: 70 / 900 * 100 = 7.777..., expected as 7.78. Its
    // 900 km differ from the 700 km of the year's trips, so the two distances must not be swapped.
    EXPECT_DOUBLE_EQ(*first.averageFuelUse(), 7.78) << "70 l over 900 km";

    const YearFigures& all = year.all;
    EXPECT_EQ(all.km, (overview::MonthKm{1200, 300, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(all.yearCosts(), 2064.56);
    QStringList kinds;
    for (const overview::KindCosts& kind : all.byKind)
        kinds << kind.kind;
    // Naprawa is not among the first vehicle's two kinds, so the joint list has to gather kinds
    // across vehicles.
    EXPECT_EQ(kinds, QStringList({"Paliwo", "Myjnia", "Naprawa"}));
    EXPECT_DOUBLE_EQ(kindCosts(all, "Paliwo", 2), 300);
    // In each month the kinds have to add up to the total. The tolerance allows for sums of
    // doubles made in a different order.
    for (int month = 1; month <= 12; ++month) {
        double byKind = 0;
        for (const overview::KindCosts& kind : all.byKind)
            byKind += kind.months[month - 1];
        EXPECT_NEAR(byKind, all.costs[month - 1], 1e-9) << month;
    }
    EXPECT_EQ(all.fuelUse().size(), 3u);
    // 14 February falls between the first vehicle's refuels of 11 January and 6 March, so lists
    // merely joined vehicle by vehicle would fail here.
    EXPECT_EQ(all.fuelUse()[1].date, QDate(2006, 2, 14)) << "refuels of all vehicles in date order";
    EXPECT_DOUBLE_EQ(*all.averageFuelUse(), 7.67) << "115 l over 1500 km";

    const overview::YearOverview before = read(2005);
    EXPECT_EQ(before.vehicles[0].year.yearKm(), 999);
    EXPECT_EQ(before.all.yearKm(), 999);
}

// A year without trips has no cost per kilometre and, without refuels, no fuel use.
TEST_F(YearOverviewTest, AYearWithoutTripsOrRefuels) {
    folder.store(QList<test::Cost>{{1, {2006, 4, 1}, "", 100.0}});
    const overview::YearOverview year = read(2006);
    const YearFigures& first = year.vehicles[0].year;
    // With no kilometres there is nothing to divide the 100 of costs by, so the result is an empty
    // optional, not zero or infinity.
    EXPECT_FALSE(first.costPerKm());
    EXPECT_FALSE(first.averageFuelUse());
    EXPECT_TRUE(first.fuelUse().empty());
    ASSERT_EQ(first.byKind.size(), 1);
    EXPECT_EQ(first.byKind[0].kind, "bez rodzaju");
}

// The next deadline of each vehicle comes from its records of the tax year, the service alarm from
// the reminders' rule.
TEST_F(YearOverviewTest, NextDeadlineAndServiceAlarmOfEachVehicle) {
    folder.storeDeadlines();
    const overview::YearOverview year = read(2006);
    ASSERT_TRUE(year.vehicles[0].nextDeadline);
    // From 17 March to 20 May are 14 + 30 + 20 = 64 days.
    EXPECT_EQ(deadlines::dueText(*year.vehicles[0].nextDeadline, folder.today),
              "przegląd techniczny 20.05.2006 (za 64 dni)");
    EXPECT_FALSE(year.vehicles[0].service);
    EXPECT_FALSE(year.vehicles[1].nextDeadline);
    ASSERT_TRUE(year.vehicles[1].service);
    EXPECT_EQ(year.vehicles[1].service->alarm, deadlines::ServiceAlarmLevel::Red);
    EXPECT_EQ(deadlines::dueText(*year.vehicles[1].service, folder.today), "serwis przekroczony o 100 km");
}

// A line needs refuels on at least two different dates; otherwise no trend is returned. In the
// last case the two refuels of the first day average 7.0 and those of the tenth 8.0, so the
// least-squares line runs through both averages.
TEST(FuelTrend, TheStraightLineNearestTheRefuels) {
    const QDate day(2006, 1, 1);
    const struct {
        const char* name;
        std::vector<FuelPoint> points;
        std::optional<std::pair<double, double>> atFirstAndTenthDay;
    } cases[] = {
        {"no refuel", {}, std::nullopt},
        {"one refuel", {{day, 7.0}}, std::nullopt},
        {"two on one day", {{day, 7.0}, {day, 9.0}}, std::nullopt},
        {"two days", {{day, 7.0}, {day.addDays(9), 8.0}}, std::pair{7.0, 8.0}},
        {"steady", {{day, 7.0}, {day.addDays(4), 7.0}, {day.addDays(9), 7.0}}, std::pair{7.0, 7.0}},
        {"around a rise",
         {{day, 7.5}, {day, 6.5}, {day.addDays(9), 8.5}, {day.addDays(9), 7.5}},
         std::pair{7.0, 8.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<overview::FuelTrend> trend = overview::fuelTrend(c.points);
        // Stops on a mismatch before either optional is dereferenced below.
        ASSERT_EQ(trend.has_value(), c.atFirstAndTenthDay.has_value());
        if (!trend)
            continue;
        EXPECT_NEAR(trend->at(day), c.atFirstAndTenthDay->first, 1e-9);
        EXPECT_NEAR(trend->at(day.addDays(9)), c.atFirstAndTenthDay->second, 1e-9);
    }
}

} // namespace

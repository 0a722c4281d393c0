/*
 * Checks how costs to date are capped by the value of the trips to date. A single test runs
 * acceptedCosts over a table of yearly amounts and compares each figure of the result.
 */
#include "reports/core/AcceptedCosts.h"

#include <gtest/gtest.h>

using namespace kilostan::reports;

namespace {

struct Case {
    const char* name;
    MonthAmounts costs;
    MonthAmounts trips;
    int month;
    AcceptedCosts expected;
};

// The limit is the smaller running total. In the March row costs reach 1500 and trips 1900, so
// 1500 is accepted to date; min(1200, 1000) was accepted before, which leaves 500 now. Month 0
// expects all zeros.
const Case kCases[] = {
    // costs before, costs to date, trip value to date, limit, accepted before, accepted now
    {"march of the worked example", {500, 700, 300}, {600, 400, 900}, 3, {1200, 1500, 1900, 1500, 1000, 500}},
    {"january above the trips", {800}, {650}, 1, {0, 800, 650, 650, 0, 650}},
    {"february catches up", {800, 100}, {650, 400}, 2, {800, 900, 1050, 900, 650, 250}},
    {"a month without costs adds nothing", {500, 0, 300}, {600, 400, 900}, 2, {500, 500, 1000, 500, 500, 0}},
    {"the whole year gives nothing", {500, 700, 300}, {600, 400, 900}, 0, {}},
    {"december",
     {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
     {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50},
     12,
     {1100, 1200, 600, 600, 550, 50}},
};

TEST(AcceptedCostsTest, WorkedExamplesAndEdges) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const AcceptedCosts got = acceptedCosts(c.costs, c.trips, c.month);
        EXPECT_DOUBLE_EQ(got.costsBefore, c.expected.costsBefore);
        EXPECT_DOUBLE_EQ(got.costsToDate, c.expected.costsToDate);
        EXPECT_DOUBLE_EQ(got.tripValueToDate, c.expected.tripValueToDate);
        EXPECT_DOUBLE_EQ(got.limitToDate, c.expected.limitToDate);
        EXPECT_DOUBLE_EQ(got.acceptedBefore, c.expected.acceptedBefore);
        EXPECT_DOUBLE_EQ(got.acceptedNow, c.expected.acceptedNow);
    }
}

} // namespace

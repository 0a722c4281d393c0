/*
 * Checks the arithmetic of the monthly lump sum and the text rows built from it, without a window
 * or a database. A month's due is the limit times the rate less a share for absences. The dues of
 * a year, indexed from 0 for January, then feed the sums around a chosen month, the running totals
 * and the yearly total. The summary rows show stored records as formatted text with that running
 * total at the end.
 */
#include "lumpsum/core/LumpSumRules.h"
#include "lumpsum/core/SummaryRows.h"
#include "support/NoBreakSpace.h"

#include <gtest/gtest.h>

namespace kilostan::lumpsum {
namespace {

TEST(MonthLumpSum, LimitTimesRateLessOneTwentySecondPerDayOfAbsence) {
    const struct {
        const char* what;
        double limit, rate;
        Absences absences;
        MonthLumpSum expected;
    } cases[] = {
        {"no absences", 300, 0.8358, {}, {250.74, 0, 250.74}},
        {"two days of leave and one other absence", 300, 0.8358, {2, 0, 1}, {250.74, 34.19, 216.55}},
        {"every kind of absence counts", 300, 0.8358, {1, 1, 1}, {250.74, 34.19, 216.55}},
        {"a product with a third decimal is rounded", 333, 0.8358, {}, {278.32, 0, 278.32}},
        {"22 days take the whole lump sum", 300, 0.8358, {22, 0, 0}, {250.74, 250.74, 0}},
        {"more than 22 days take no more than the lump sum", 300, 0.8358, {20, 5, 3}, {250.74, 250.74, 0}},
        {"no limit, nothing due", 0, 0.8358, {3, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // 300 × 0.8358 is 250.74, and three days take 250.74 × 3 / 22 = 34.19, leaving 216.55. The
        // daily share must not be rounded first: 11.40 × 3 would give 34.20. For 28 days the share
        // would be 319.12, so it is capped at the lump sum.
        const MonthLumpSum month = monthLumpSum(c.limit, c.rate, c.absences);
        EXPECT_DOUBLE_EQ(month.lumpSum, c.expected.lumpSum) << c.what;
        EXPECT_DOUBLE_EQ(month.deductions, c.expected.deductions) << c.what;
        EXPECT_DOUBLE_EQ(month.due, c.expected.due) << c.what;
        EXPECT_GE(month.due, 0) << c.what;
    }
}

// Records for January and March only.
YearDues januaryAndMarch() {
    YearDues dues;
    dues[0] = 216.55;
    dues[2] = 300.00;
    return dues;
}

TEST(MonthSums, BeforeDuringAndTogether) {
    const YearDues dues = januaryAndMarch();

    // Month 0 stands for the whole year: nothing comes before it, and both dues, 216.55 and 300,
    // count as current.
    const struct {
        int month;
        MonthSums expected;
    } cases[] = {
        {1, {0, 216.55, 216.55}},  {2, {216.55, 0, 216.55}}, {3, {216.55, 300, 516.55}},
        {12, {516.55, 0, 516.55}}, {0, {0, 516.55, 516.55}},
    };
    for (const auto& c : cases) {
        const MonthSums sums = monthSums(dues, c.month);
        EXPECT_DOUBLE_EQ(sums.before, c.expected.before) << c.month;
        EXPECT_DOUBLE_EQ(sums.current, c.expected.current) << c.month;
        EXPECT_DOUBLE_EQ(sums.total, c.expected.total) << c.month;
    }
    EXPECT_DOUBLE_EQ(yearTotal(dues), 516.55);
}

TEST(RunningTotals, GrowOnlyInMonthsWithARecord) {
    const auto totals = runningTotals(januaryAndMarch());
    ASSERT_TRUE(totals[0] && totals[2]);
    EXPECT_DOUBLE_EQ(*totals[0], 216.55);
    // A month without a record has no total at all, rather than January's carried over.
    EXPECT_FALSE(totals[1]);
    EXPECT_DOUBLE_EQ(*totals[2], 516.55);
    EXPECT_FALSE(totals[11]);
}

TEST(DeclarationDates, The28thOnOpeningAndTheLastDayOnAChange) {
    const struct {
        int year, month;
        std::optional<QDate> opening, changed;
    } cases[] = {
        {2004, 2, QDate(2004, 2, 28), QDate(2004, 2, 29)},
        {2003, 2, QDate(2003, 2, 28), QDate(2003, 2, 28)},
        {2100, 2, QDate(2100, 2, 28), QDate(2100, 2, 28)},
        {2000, 2, QDate(2000, 2, 28), QDate(2000, 2, 29)},
        {2024, 4, QDate(2024, 4, 28), QDate(2024, 4, 30)},
        {2024, 12, QDate(2024, 12, 28), QDate(2024, 12, 31)},
        {2024, 0, std::nullopt, std::nullopt},
        {2024, 13, std::nullopt, std::nullopt},
    };
    // The two dates differ unless the month ends on the 28th, as in February 2003 and 2100; a
    // month outside 1 to 12 yields no date.
    for (const auto& c : cases) {
        EXPECT_EQ(openingDeclarationDate(c.year, c.month), c.opening) << c.year << "-" << c.month;
        EXPECT_EQ(changedDeclarationDate(c.year, c.month), c.changed) << c.year << "-" << c.month;
    }
}

TEST(SummaryRows, MonthRowsWithTheRunningTotal) {
    YearRecords records;
    records[0] = LumpSumRecord{QDate(2024, 1, 31), 300, 0.8358, 250.74, 2, 0, 1, 34.19, 216.55};
    // 30 December 1990 marks an undated declaration, while the 31st, set further down, is printed
    // as a real date. The due of 300 does not follow from 1253.70, so the row must show the stored
    // figure and not compute it again.
    records[2] = LumpSumRecord{QDate(1990, 12, 30), 1500, 0.8358, 1253.7, 0, 0, 0, 0, 300.00};
    const auto rows = summaryRows(records);

    EXPECT_EQ(rows[0].join('|'),
              QStringLiteral("Styczeń|31.01.2024|300,00|0,8358|250,74|2|0|1|34,19|216,55|216,55"));
    EXPECT_EQ(rows[1].join('|'), QStringLiteral("Luty||0|0|0|0|0|0|0|0|0"));
    // An undated declaration shows no date; thousands are grouped.
    EXPECT_EQ(rows[2].join('|'), QStringLiteral("Marzec||1") + test::kNoBreakSpace +
                                     QStringLiteral("500,00|0,8358|1") + test::kNoBreakSpace +
                                     QStringLiteral("253,70|0|0|0|0,00|300,00|516,55"));
    EXPECT_EQ(rows[11].first(), QStringLiteral("Grudzień"));

    records[2]->declared = QDate(1990, 12, 31);
    EXPECT_EQ(summaryRows(records)[2][1], QStringLiteral("31.12.1990"));
}

} // namespace
} // namespace kilostan::lumpsum

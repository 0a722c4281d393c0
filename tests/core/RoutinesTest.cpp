/*
 * Checks the rounding of amounts to grosze, the names, numbers and lengths of months, and the
 * choice of the next period, its first date and the years to list. These are plain functions of
 * their arguments; where today matters it is passed in, so the results do not depend on the clock.
 */
#include "common/core/Routines.h"
#include "common/core/Periods.h"

#include <gtest/gtest.h>

using namespace kilostan::common;

namespace {

TEST(Routines, RoundingToGrosze) {
    // Halves go away from zero even where the double lies just under the half, as with 2.675. But
    // 1.004999 must stay 1.00, so an allowance for binary error has to be smaller than that gap.
    const struct {
        double amount, rounded;
    } cases[] = {{100.296, 100.30}, {0.125, 0.13},        {0.135, 0.14},
                 {2.675, 2.68},     {1.004999, 1.00},     {120 * 0.8358, 100.30},
                 {0.0, 0.0},        {1234.5649, 1234.56}, {-1.006, -1.01}};
    for (const auto& c : cases)
        EXPECT_NEAR(ZaokraglijDoGroszy(c.amount), c.rounded, 1e-9) << c.amount;
}

TEST(Routines, MonthNamesNumbersAndRanges) {
    EXPECT_EQ(*NazwaMiesiaca(1), "Styczeń");
    EXPECT_EQ(*NazwaMiesiaca(10), "Październik");
    EXPECT_FALSE(NazwaMiesiaca(0));
    EXPECT_FALSE(NazwaMiesiaca(13));
    EXPECT_EQ(numerNazwyMiesiaca("Grudzień"), 12);
    // "Wszystko" is a valid choice with the number 0, which ZakresMiesiecy turns into months 1 to
    // 12. An unknown name gives no number at all, and the case of the letters counts.
    EXPECT_EQ(numerNazwyMiesiaca("Wszystko"), 0);
    EXPECT_FALSE(numerNazwyMiesiaca("grudzień"));
    EXPECT_EQ(ZakresMiesiecy(0), std::pair(1, 12));
    EXPECT_EQ(ZakresMiesiecy(7), std::pair(7, 7));
    // 2000 is a leap year because it divides by 400; 1900 divides only by 100 and is not.
    EXPECT_EQ(DniWMiesiacu(2000, 2), 29);
    EXPECT_EQ(DniWMiesiacu(1900, 2), 28);
    EXPECT_EQ(DniWMiesiacu(2024, 2), 29);
    EXPECT_EQ(DniWMiesiacu(2005, 4), 30);
}

TEST(Periods, NextPeriodFirstDateAndListedYears) {
    EXPECT_EQ(nextPeriod({2005, 12}), (Period{2006, 1}));
    EXPECT_EQ(nextPeriod({2006, 1}), (Period{2006, 2}));
    // Today's day in the chosen month, or that month's last day when it is shorter.
    EXPECT_EQ(firstPeriodDate(2006, 4, QDate(2006, 3, 31)), QDate(2006, 4, 30));
    EXPECT_EQ(firstPeriodDate(2005, 2, QDate(2006, 3, 30)), QDate(2005, 2, 28));
    EXPECT_EQ(firstPeriodDate(2006, 5, QDate(2006, 3, 17)), QDate(2006, 5, 17));
    // The years come back sorted, without 1980 and 2031, while 1981 and 2030 are still listed.
    EXPECT_EQ(listedYears({2030, 1981, 1980, 2006, 2031, 2005}, 2006), QList<int>({1981, 2005, 2006, 2030}));
}

} // namespace

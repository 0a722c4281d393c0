/*
 * Checks which part of a year's monthly costs may be deducted for a vehicle's status and tax year.
 * costsUnderLaw takes the status, the year and the costs by month, and gives back either a caption
 * with the reduced amounts or nothing at all. The amounts are then read by month through ofMonth
 * and summed through toMonth.
 */
#include "law/core/CostsUnderLaw.h"

#include <gtest/gtest.h>

using namespace kilostan::law;

namespace {

// Costs of 500, 700 and 300,03 zł in January to March, none later.
const YearMonths kCosts{500, 700, 300.03};

// Each month is rounded by itself: 20 % of 300.03 is 60.006 and gives 60.01, 75 % is 225.0225 and
// gives 225.02.
TEST(CostsUnderLaw, EachMonthsCostsAtTheShareOfTheVehiclesStatus) {
    const struct {
        const char* example;
        VehicleStatus status;
        int year;
        const char* caption;
        double january, february, march;
    } cases[] = {
        {"private car in 2026", VehicleStatus::PrivateOutsideAssets, 2026,
         "Koszty do odliczenia wg art. 23 ust. 1 pkt 46a ustawy o PIT (20 %)", 100, 140, 60.01},
        {"private car in the first year of the 20 % rule", VehicleStatus::PrivateOutsideAssets, 2019,
         "Koszty do odliczenia wg art. 23 ust. 1 pkt 46a ustawy o PIT (20 %)", 100, 140, 60.01},
        {"mixed-use company car", VehicleStatus::CompanyMixedUse, 2026,
         "Koszty do odliczenia wg art. 23 ust. 1 pkt 46 ustawy o PIT (75 %)", 375, 525, 225.02},
        {"company car used solely for the business", VehicleStatus::CompanyBusinessOnly, 2026,
         "Koszty do odliczenia wg art. 23 ust. 1 pkt 46 i ust. 5a ustawy o PIT, ewidencja przebiegu pojazdu "
         "(100 %)",
         500, 700, 300.03},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const std::optional<CostsUnderLaw> law = costsUnderLaw(c.status, c.year, kCosts);
        // Has to stop the test here, because the lines below read the optional's content.
        ASSERT_TRUE(law);
        EXPECT_EQ(law->caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(law->ofMonth(1), c.january);
        EXPECT_EQ(law->ofMonth(2), c.february);
        EXPECT_EQ(law->ofMonth(3), c.march);
        EXPECT_EQ(law->ofMonth(4), 0.0);
        // The year is the sum of the months as booked, each rounded to grosze on its own.
        EXPECT_DOUBLE_EQ(law->toMonth(3), c.january + c.february + c.march);
        // Month 0 stands for the whole year.
        EXPECT_DOUBLE_EQ(law->ofMonth(0), law->toMonth(12));
    }
}

// The costs are the same non-zero ones as above, so an empty result can come only from the year or
// the status.
TEST(CostsUnderLaw, NothingBesideTheRegisterBefore2019OrWithoutAStatus) {
    for (const VehicleStatus status : {VehicleStatus::PrivateOutsideAssets, VehicleStatus::CompanyMixedUse,
                                       VehicleStatus::CompanyBusinessOnly})
        EXPECT_FALSE(costsUnderLaw(status, 2018, kCosts));
    EXPECT_FALSE(costsUnderLaw(VehicleStatus::Unset, 2026, kCosts));
}

} // namespace

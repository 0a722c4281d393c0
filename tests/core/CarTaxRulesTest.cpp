/*
 * Pins the car tax rules to worked amounts and dates. A rule is chosen by status or subject and by
 * date, and then applied to a sum; where no rule fits, the functions return an empty optional,
 * which the tests check next to the values. Many dates sit on the edge of a change in the law, so
 * a rule that starts a day early or late is caught. The last tests check the table of provisions
 * and the conversion between texts and enum values.
 */
#include "law/core/CarTaxRules.h"

#include <gtest/gtest.h>

using namespace kilostan::law;

namespace {

TEST(CarTaxRules, TheCostsOfACarFollowItsStatusAndTheRuleOfTheDate) {
    // 1 000 km at the statutory rate over 900 cm³ before 2023: a cap of 835,80 zł.
    const double perKmCap = 1000 * 0.8358;
    // Before 2019 a private car's costs are cut to the cap: 5000 becomes 835.80, while 500 passes
    // whole. From 2019 a fifth counts and the cap plays no part: 5000 gives 1000, and 123.45 gives
    // 24.69. A mixed-use company car gets three quarters: 1234.57 × 0.75 = 925.9275, rounded to
    // 925.93.
    const struct {
        const char* example;
        VehicleStatus status;
        QDate date;
        double costs;
        double deductible;
        const char* reference;
    } cases[] = {
        {"private car in 2018 above the cap",
         VehicleStatus::PrivateOutsideAssets,
         {2018, 12, 31},
         5000,
         835.80,
         "art. 23 ust. 1 pkt 36"},
        {"private car in 2018 under the cap",
         VehicleStatus::PrivateOutsideAssets,
         {2018, 6, 1},
         500,
         500,
         "art. 23 ust. 1 pkt 36"},
        {"the same car in 2026",
         VehicleStatus::PrivateOutsideAssets,
         {2026, 3, 10},
         5000,
         1000,
         "art. 23 ust. 1 pkt 46a"},
        {"the first day of the 20 % rule",
         VehicleStatus::PrivateOutsideAssets,
         {2019, 1, 1},
         123.45,
         24.69,
         "art. 23 ust. 1 pkt 46a"},
        {"mixed-use company car",
         VehicleStatus::CompanyMixedUse,
         {2026, 3, 10},
         1234.57,
         925.93,
         "art. 23 ust. 1 pkt 46 ustawy"},
        {"mixed-use company car before 2019",
         VehicleStatus::CompanyMixedUse,
         {2018, 3, 10},
         1234.57,
         1234.57,
         "art. 22 ust. 1"},
        {"company car used solely for the business",
         VehicleStatus::CompanyBusinessOnly,
         {2026, 3, 10},
         4000,
         4000,
         "ewidencja przebiegu pojazdu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const auto rule = costRule(c.status, c.date);
        // Stops the test when there is no rule, since the lines below dereference it.
        ASSERT_TRUE(rule);
        // The cap is passed in every case, also where the rule ignores it.
        EXPECT_DOUBLE_EQ(deductibleCosts(*rule, c.costs, perKmCap), c.deductible);
        EXPECT_TRUE(rule->reference.contains(QString::fromUtf8(c.reference)))
            << rule->reference.toStdString();
    }
    // Without a status there is no rule to pick, whatever the date.
    EXPECT_FALSE(costRule(VehicleStatus::Unset, {2026, 3, 10}));
}

TEST(CarTaxRules, VatIsDeductedAtTheVehiclesShare) {
    EXPECT_EQ(deductibleVat(230, 50, {2026, 5, 5}), 115.0);
    EXPECT_EQ(deductibleVat(230, 100, {2026, 5, 5}), 230.0);
    // Half of 115.01 is 57.505, which a binary fraction may hold slightly low; the rounding must
    // still give 57.51.
    EXPECT_EQ(deductibleVat(115.01, 50, {2026, 5, 5}), 57.51); // half a grosz goes up
    // A share of 60 is refused with an empty result, not rounded to 50 or 100.
    EXPECT_FALSE(deductibleVat(230, 60, {2026, 5, 5}));
    EXPECT_FALSE(deductibleVat(230, 50, {2014, 3, 31})); // before the car rules of the VAT act
}

TEST(CarTaxRules, TheVat26DeadlineFollowsTheRuleOfTheFirstExpensesDay) {
    const struct {
        QDate firstExpense;
        QDate deadline;
    } cases[] = {
        {{2014, 4, 1}, {2014, 4, 8}},    // seven days from the first expense
        {{2020, 12, 28}, {2021, 1, 4}},  // across the year, still the old rule
        {{2021, 1, 1}, {2021, 2, 25}},   // the 25th of the next month
        {{2026, 12, 31}, {2027, 1, 25}}, // across the year
        {{2026, 1, 31}, {2026, 2, 25}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vat26Deadline(c.firstExpense), c.deadline)
            << c.firstExpense.toString(Qt::ISODate).toStdString();
    // One day before the first date in the table there is no deadline yet; an invalid date gives
    // none either.
    EXPECT_FALSE(vat26Deadline({2014, 3, 31}));
    EXPECT_FALSE(vat26Deadline({}));
}

TEST(CarTaxRules, TheLumpSumsStatutoryLimitsAndHighestAmounts) {
    // The amounts are the limit times the rate: 300 km × 0.89 = 267.00 up to 900 cm³ and 300 km ×
    // 1.15 = 345.00 above it.
    const struct {
        PopulationClass populationClass;
        int km;
        double upTo900, over900;
    } cases[] = {
        {PopulationClass::UpTo100k, 300, 267.00, 345.00},
        {PopulationClass::UpTo500k, 500, 445.00, 575.00},
        {PopulationClass::Above500k, 700, 623.00, 805.00},
    };
    // The first day of these rates; the check after the loop uses the day before it and still gets
    // the old one.
    const QDate in2023{2023, 1, 17};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.km);
        ASSERT_TRUE(lumpSumKmLimit(c.populationClass, in2023));
        EXPECT_EQ(lumpSumKmLimit(c.populationClass, in2023)->value, c.km);
        // An engine of exactly 900 cm³ belongs to the lower rate, and 901 is the first to get the
        // higher.
        EXPECT_EQ(lumpSumMaxAmount(c.populationClass, 900, in2023), c.upTo900);
        EXPECT_EQ(lumpSumMaxAmount(c.populationClass, 901, in2023), c.over900);
    }
    // The month before the 2023 rates: 300 km × 0,8358 zł.
    EXPECT_EQ(lumpSumMaxAmount(PopulationClass::UpTo100k, 1600, {2023, 1, 16}), 250.74);
    EXPECT_FALSE(lumpSumKmLimit(PopulationClass::Unset, in2023));
    EXPECT_FALSE(lumpSumMaxAmount(PopulationClass::Unset, 1600, in2023));
}

TEST(CarTaxRules, EachSubjectsProvisionsAreInDateOrderAndNamed) {
    const auto& table = provisionTable();
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_FALSE(table[i].reference.isEmpty());
        // Compares every pair, so entries of one subject need not stand next to each other. The
        // comparison is strict: two provisions of a subject with the same starting date would
        // leave the choice between them open.
        for (int j = i + 1; j < table.size(); ++j)
            if (table[i].subject == table[j].subject) {
                EXPECT_LT(table[i].inForceFrom, table[j].inForceFrom);
            }
    }
}

TEST(CarTaxRules, StatusAndPopulationTextsReadBack) {
    // Each offered text must survive the way to the enum and back unchanged, otherwise a stored
    // choice would read differently later.
    for (const QString& text : vehicleStatusTexts())
        EXPECT_EQ(vehicleStatusText(*vehicleStatusFromText(text)), text);
    for (const QString& text : populationClassTexts())
        EXPECT_EQ(populationClassText(*populationClassFromText(text)), text);
    // Empty or blank text means that nothing was chosen and gives Unset, while an unknown word
    // gives no value at all; callers can tell the two apart.
    EXPECT_EQ(vehicleStatusFromText(QString()), VehicleStatus::Unset);
    EXPECT_EQ(populationClassFromText(QStringLiteral("  ")), PopulationClass::Unset);
    EXPECT_FALSE(vehicleStatusFromText(QStringLiteral("samochód")));
    EXPECT_EQ(vehicleStatusTexts().size(), 3);
}

} // namespace

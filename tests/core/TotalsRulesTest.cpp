#include "register/core/TotalsRules.h"

#include <gtest/gtest.h>

using namespace kilostan::reg;

namespace {

using Rows = std::array<std::string, 3>;

// The rows as UTF-8 with the non-breaking group separator written as "_", so that a failure
// prints readable texts.
Rows texts(const std::array<QString, 3>& rows) {
    Rows shown;
    for (std::size_t i = 0; i < rows.size(); ++i)
        shown[i] = QString(rows[i]).replace(QChar(0x00A0), QLatin1Char('_')).toStdString();
    return shown;
}

const std::array<qint64, 12> kKilometres = {100, 50, 30, 0, 0, 0, 0, 0, 0, 0, 0, 40};
const std::array<double, 12> kValues = {100.00, 50.00, 30.00, 0, 0, 0, 0, 0, 0, 0, 0, 0.10};
const std::array<double, 12> kLargeValues = {1000.10, 50.20};

TEST(TotalsRules, MonthsBeforeTheMonthAndTogether) {
    EXPECT_EQ(texts(kilometreTotalsRows(kKilometres, 3)), (Rows{"150", "30", "180"}));
    EXPECT_EQ(texts(valueTotalsRows(kValues, 3)), (Rows{"150,00", "30,00", "180,00"}));
    EXPECT_EQ(texts(kilometreTotalsRows(kKilometres, 4)), (Rows{"180", "0", "180"}));
    // Months of the longest trips a field holds add up without wrapping round.
    std::array<qint64, 12> longest;
    longest.fill(2147483647);
    EXPECT_EQ(texts(kilometreTotalsRows(longest, 3)),
              (Rows{"4_294_967_294", "2_147_483_647", "6_442_450_941"}));
    EXPECT_EQ(texts(valueTotalsRows(kLargeValues, 2)), (Rows{"1_000,10", "50,20", "1_050,30"}));
}

TEST(TotalsRules, JanuaryAndTheWholeYearFillOnlyTheMiddleRow) {
    EXPECT_EQ(texts(kilometreTotalsRows(kKilometres, 1)), (Rows{"0", "100", "0"}));
    EXPECT_EQ(texts(kilometreTotalsRows(kKilometres, 0)), (Rows{"0", "220", "0"}));
    EXPECT_EQ(texts(valueTotalsRows(kLargeValues, 1)), (Rows{"0", "1_000,10", "0"}));
    EXPECT_EQ(texts(valueTotalsRows(kValues, 0)), (Rows{"0", "180,10", "0"}));
    // Twelve months of 0,10 add up to 1,2000000000000002 in binary; the text shows the grosze.
    std::array<double, 12> tenGrosze;
    tenGrosze.fill(0.10);
    EXPECT_EQ(texts(valueTotalsRows(tenGrosze, 0)), (Rows{"0", "1,20", "0"}));
}

} // namespace

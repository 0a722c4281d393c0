/*
 * Checks the texts of the yearly summary table that summaryBody() builds from the months' trips,
 * costs, counted VAT and consumption. Each test fills a SummaryInput, mostly through
 * tripsAndCosts(), builds the body once and compares its cells as shown() renders them. A month
 * left without trips or costs is not the same as a month whose totals are zero, and several of the
 * expected texts rest on that difference.
 */
#include "register/core/SummaryRules.h"

#include <gtest/gtest.h>

using namespace kilostan::reg;

namespace {

// A cell as UTF-8 with the non-breaking group separator written as "_", so that a failure prints
// a readable text.
std::string shown(const SummaryBody& body, int month, int column) {
    return QString(body.cell(month, column)).replace(QChar(0x00A0), QLatin1Char('_')).toStdString();
}

// The first value of each list goes to January. A list shorter than the year leaves the later
// months with no trips or costs at all. Kilometres and the second and third cost amounts start at
// zero, and a test that needs them sets them afterwards.
SummaryInput tripsAndCosts(std::initializer_list<double> trips, std::initializer_list<double> costs) {
    SummaryInput input;
    int month = 0;
    for (const double value : trips)
        input.months[month++].trips = TripTotals{0, value};
    month = 0;
    for (const double value : costs)
        input.months[month++].costs = CostTotals{value, 0, 0};
    return input;
}

// Checks as many months as there are texts, from January on. Rows are numbered from 1, so texts[0]
// belongs to month 1.
void expectColumn(const SummaryBody& body, SummaryColumn column, const std::vector<const char*>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(shown(body, static_cast<int>(i) + 1, column), texts[i])
            << "column " << column << ", month " << i + 1;
}

// The yearly figure is the smaller of the two running totals, and the monthly one is what it grew
// by. In the first case the trips run 300, 550, 950 and the costs 200, 700, 800, so the year reads
// 200, 550, 800 and the months 200, 350, 250.
TEST(SummaryRules, DeductibleCostsFollowTheTripValueCumulatively) {
    const struct {
        SummaryInput input;
        std::vector<const char*> month, year;
    } cases[] = {
        {tripsAndCosts({300, 250, 400}, {200, 500, 100}),
         {"200,00", "350,00", "250,00", "0,00"},
         {"200,00", "550,00", "800,00", "800,00"}},
        // Costs above the trips are carried forward until the trips catch up.
        {tripsAndCosts({300, 300, 300, 300, 300}, {1000}),
         {"300,00", "300,00", "300,00", "100,00", "0,00"},
         {"300,00", "600,00", "900,00", "1_000,00", "1_000,00"}},
        {tripsAndCosts({100, 120, 90}, {150, 150, 150}),
         {"100,00", "120,00", "90,00", "0,00"},
         {"100,00", "220,00", "310,00", "310,00"}},
    };
    for (const auto& c : cases) {
        const SummaryBody body = summaryBody(c.input);
        expectColumn(body, DeductibleMonth, c.month);
        expectColumn(body, DeductibleYear, c.year);
    }
}

TEST(SummaryRules, TripAndCostColumnsInTheirFormats) {
    SummaryInput input = tripsAndCosts({300, 250, 400}, {200, 500, 100});
    // The arrow is valid only because tripsAndCosts() gave this month trips. February keeps its 0
    // km.
    input.months[0].trips->km = 1234;
    input.months[2].trips->km = 60;
    // Replaces January's costs as a whole, so the 200 is repeated; the other two amounts appear in
    // the fuel value and fuel litres columns.
    input.months[0].costs = CostTotals{200, 150.5, 45.25};
    input.months[0].countedVat = 11.5;
    input.months[1].countedVat = 1234.5;
    const SummaryBody body = summaryBody(input);
    expectColumn(body, TripValueMonth, {"300,00", "250,00", "400,00", "0,00"});
    expectColumn(body, TripValueYear, {"300,00", "550,00", "950,00", "950,00"});
    expectColumn(body, CostsMonth, {"200,00", "500,00", "100,00", "0,00"});
    expectColumn(body, CostsYear, {"200,00", "700,00", "800,00", "800,00"});
    // February has trips of 0 km and reads "0", while April has no trips and reads "0,00".
    expectColumn(body, KilometresMonth, {"1_234", "0", "60", "0,00"});
    expectColumn(body, KilometresYear, {"1_234", "1_234", "1_294", "1_294"});
    expectColumn(body, FuelValueMonth, {"150,50", "0,00", "0,00", "0,00"});
    expectColumn(body, FuelValueYear, {"150,50", "150,50", "150,50", "150,50"});
    expectColumn(body, FuelLitresMonth, {"45,25", "0,00", "0,00", "0,00"});
    expectColumn(body, FuelLitresYear, {"45,25", "45,25", "45,25", "45,25"});
    expectColumn(body, CountedVatMonth, {"11,50", "1_234,50", "0,00"});
    expectColumn(body, ConsumptionMonth, {"0,00", "0,00"});
}

TEST(SummaryRules, PrecisionOfTheTripValueDependsOnWhetherTheMonthHasTrips) {
    // Eight significant digits for a month with trips, twelve for one without.
    SummaryInput input = tripsAndCosts({123456789.12}, {});
    const SummaryBody body = summaryBody(input);
    expectColumn(body, TripValueMonth, {"1,2345679E8", "0,00"});
    // The sum itself is not rounded: January shows it in eight digits, and February, which has no
    // trips, shows the same sum in twelve.
    expectColumn(body, TripValueYear, {"1,2345679E8", "123_456_789,12"});
}

TEST(SummaryRules, ConsumptionColumnOnlyWhenAsked) {
    SummaryInput input;
    input.consumption = std::array<double, 12>{7.5, 0, 5.71};
    const SummaryBody body = summaryBody(input);
    expectColumn(body, ConsumptionMonth, {"7,50", "0,00", "5,71", "0,00"});
}

TEST(SummaryRules, AVehicleWithoutTripsOrCosts) {
    const SummaryBody body = summaryBody({});
    for (int month = 1; month <= 12; ++month) {
        // The columns are walked as plain integers, so their values must follow one another
        // without gaps up to kSummaryColumns, which is itself checked.
        for (int column = TripValueMonth; column <= kSummaryColumns; ++column) {
            // Kilometres carry no decimals, so their running sum reads "0".
            const char* expected = column == KilometresYear ? "0" : "0,00";
            EXPECT_EQ(shown(body, month, column), expected) << "month " << month << ", column " << column;
        }
    }
}

} // namespace

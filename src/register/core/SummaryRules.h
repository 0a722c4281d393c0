#pragma once

#include "register/core/CostRules.h"
#include "register/core/TripRules.h"

#include <QString>
#include <array>
#include <optional>

namespace kilostan::reg {

// The body columns of the summary grid, numbered as on the grid.
enum SummaryColumn {
    TripValueMonth = 1,
    TripValueYear,
    CostsMonth,
    CostsYear,
    DeductibleMonth,
    DeductibleYear,
    KilometresMonth,
    KilometresYear,
    FuelValueMonth,
    FuelValueYear,
    FuelLitresMonth,
    FuelLitresYear,
    CountedVatMonth,
    ConsumptionMonth,
};
constexpr int kSummaryColumns = ConsumptionMonth;

// What the summary reads for one month: the totals its trips and costs carry (none for a month
// without any) and the counted VAT of the month.
struct SummaryMonth {
    std::optional<TripTotals> trips;
    std::optional<CostTotals> costs;
    double countedVat = 0;
};

struct SummaryInput {
    std::array<SummaryMonth, 12> months; // January first
    // Litres per 100 km of each month, only when the consumption column is to be shown.
    std::optional<std::array<double, 12>> consumption;
};

// The texts of the summary's body, every cell "0,00" until a figure is written into it.
class SummaryBody {
public:
    SummaryBody();
    const QString& cell(int month, int column) const;
    void setCell(int month, int column, const QString& text);

private:
    std::array<std::array<QString, kSummaryColumns>, 12> m_cells;
};

// The summary's figures as numbers, [month - 1][column - 1]; 0 where a month has none. Costs
// count as deductible up to the value of the trips, cumulatively over the year: costs above the
// trip value are carried forward into the months whose trips catch up with them.
using SummaryFigures = std::array<std::array<double, kSummaryColumns>, 12>;
SummaryFigures summaryFigures(const SummaryInput& input);

// The year month by month, as the grid shows the figures.
SummaryBody summaryBody(const SummaryInput& input);

} // namespace kilostan::reg

#include "register/core/SummaryRules.h"

#include "platform/text/NumberText.h"

#include <algorithm>

namespace kilostan::reg {
namespace {

// Each column keeps the significant digits it has always been shown with (8, 10 or 12).
QString money(double amount, int precision) {
    return text::groupedText(amount, 2, precision);
}

QString kilometres(qint64 km, int precision) {
    return text::groupedText(km, 0, precision);
}

double& figure(SummaryFigures& figures, int month, int column) {
    return figures[month - 1][column - 1];
}

void addTrips(SummaryFigures& figures, const SummaryInput& input) {
    TripTotals year;
    for (int month = 1; month <= 12; ++month) {
        if (const std::optional<TripTotals>& trips = input.months[month - 1].trips) {
            year = {year.km + trips->km, year.value + trips->value};
            figure(figures, month, TripValueMonth) = trips->value;
            figure(figures, month, KilometresMonth) = double(trips->km);
        }
        figure(figures, month, TripValueYear) = year.value;
        figure(figures, month, KilometresYear) = double(year.km);
    }
}

void addCosts(SummaryFigures& figures, const SummaryInput& input) {
    CostTotals year;
    for (int month = 1; month <= 12; ++month) {
        if (const std::optional<CostTotals>& costs = input.months[month - 1].costs) {
            year = {year.value + costs->value, year.fuelValue + costs->fuelValue,
                    year.fuelLitres + costs->fuelLitres};
            figure(figures, month, CostsMonth) = costs->value;
            figure(figures, month, FuelValueMonth) = costs->fuelValue;
            figure(figures, month, FuelLitresMonth) = costs->fuelLitres;
        }
        figure(figures, month, CostsYear) = year.value;
        figure(figures, month, FuelValueYear) = year.fuelValue;
        figure(figures, month, FuelLitresYear) = year.fuelLitres;
    }
}

// The deductible amount up to a month is the smaller of the costs and the trip value up to it.
void addDeductible(SummaryFigures& figures, const SummaryInput& input) {
    double trips = 0, costs = 0, previous = 0;
    for (int month = 1; month <= 12; ++month) {
        const SummaryMonth& totals = input.months[month - 1];
        trips += totals.trips ? totals.trips->value : 0;
        costs += totals.costs ? totals.costs->value : 0;
        const double deductible = std::min(costs, trips);
        figure(figures, month, DeductibleMonth) = deductible - previous;
        figure(figures, month, DeductibleYear) = deductible;
        previous = deductible;
    }
}

void addVatAndConsumption(SummaryFigures& figures, const SummaryInput& input) {
    for (int month = 1; month <= 12; ++month) {
        figure(figures, month, CountedVatMonth) = input.months[month - 1].countedVat;
        if (input.consumption)
            figure(figures, month, ConsumptionMonth) = (*input.consumption)[month - 1];
    }
}

// The text of a figure as the grid has always shown it: the significant digits of each column
// (8, 10 or 12) depend on whether the month has trips or costs; the months without them keep
// their "0,00" in the month columns; January's deductible amounts and the consumption come in
// the default float-to-text form.
std::optional<QString> cellText(int month, int column, double value, const SummaryInput& input) {
    const bool trips = input.months[month - 1].trips.has_value();
    const bool costs = input.months[month - 1].costs.has_value();
    switch (column) {
    case TripValueMonth:
        return trips ? std::optional(money(value, 8)) : std::nullopt;
    case TripValueYear:
        return money(value, trips ? 8 : 12);
    case KilometresMonth:
        return trips ? std::optional(kilometres(qint64(value), 12)) : std::nullopt;
    case KilometresYear:
        return kilometres(qint64(value), trips ? 12 : 8);
    case CostsMonth:
    case FuelValueMonth:
    case FuelLitresMonth:
        return costs ? std::optional(money(value, 12)) : std::nullopt;
    case DeductibleMonth:
    case DeductibleYear:
        return money(value, 10);
    case ConsumptionMonth:
        return input.consumption ? std::optional(text::numberText(value, text::NumberKind::Litres))
                                 : std::nullopt;
    default: // the running cost and fuel sums and the counted VAT
        return money(value, 12);
    }
}

} // namespace

SummaryBody::SummaryBody() {
    for (auto& row : m_cells)
        row.fill(QStringLiteral("0,00"));
}

const QString& SummaryBody::cell(int month, int column) const {
    return m_cells.at(month - 1).at(column - 1);
}

void SummaryBody::setCell(int month, int column, const QString& text) {
    m_cells.at(month - 1).at(column - 1) = text;
}

SummaryFigures summaryFigures(const SummaryInput& input) {
    SummaryFigures figures{};
    addTrips(figures, input);
    addCosts(figures, input);
    addDeductible(figures, input);
    addVatAndConsumption(figures, input);
    return figures;
}

SummaryBody summaryBody(const SummaryInput& input) {
    const SummaryFigures figures = summaryFigures(input);
    SummaryBody body;
    for (int month = 1; month <= 12; ++month)
        for (int column = 1; column <= kSummaryColumns; ++column)
            if (const std::optional<QString> text =
                    cellText(month, column, figures[month - 1][column - 1], input))
                body.setCell(month, column, *text);
    return body;
}

} // namespace kilostan::reg

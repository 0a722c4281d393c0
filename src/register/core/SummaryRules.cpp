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

void writeTrips(SummaryBody& body, const SummaryInput& input) {
    TripTotals year;
    for (int month = 1; month <= 12; ++month) {
        const std::optional<TripTotals>& trips = input.months[month - 1].trips;
        if (trips) {
            year = {year.km + trips->km, year.value + trips->value};
            body.setCell(month, TripValueMonth, money(trips->value, 8));
            body.setCell(month, KilometresMonth, kilometres(trips->km, 12));
        }
        body.setCell(month, TripValueYear, money(year.value, trips ? 8 : 12));
        body.setCell(month, KilometresYear, kilometres(year.km, trips ? 12 : 8));
    }
}

void writeCosts(SummaryBody& body, const SummaryInput& input) {
    CostTotals year;
    for (int month = 1; month <= 12; ++month) {
        const std::optional<CostTotals>& costs = input.months[month - 1].costs;
        if (costs) {
            year = {year.value + costs->value, year.fuelValue + costs->fuelValue,
                    year.fuelLitres + costs->fuelLitres};
            body.setCell(month, CostsMonth, money(costs->value, 12));
            body.setCell(month, FuelValueMonth, money(costs->fuelValue, 12));
            body.setCell(month, FuelLitresMonth, money(costs->fuelLitres, 12));
        }
        body.setCell(month, CostsYear, money(year.value, 12));
        body.setCell(month, FuelValueYear, money(year.fuelValue, 12));
        body.setCell(month, FuelLitresYear, money(year.fuelLitres, 12));
    }
}

// The deductible amount up to a month is the smaller of the costs and the trip value up to it.
void writeDeductible(SummaryBody& body, const SummaryInput& input) {
    double trips = 0, costs = 0, previous = 0;
    for (int month = 1; month <= 12; ++month) {
        const SummaryMonth& figures = input.months[month - 1];
        trips += figures.trips ? figures.trips->value : 0;
        costs += figures.costs ? figures.costs->value : 0;
        const double deductible = std::min(costs, trips);
        if (month == 1) {
            body.setCell(month, DeductibleMonth, text::floatToText(deductible));
            body.setCell(month, DeductibleYear, text::floatToText(deductible));
        } else {
            body.setCell(month, DeductibleMonth, money(deductible - previous, 10));
            body.setCell(month, DeductibleYear, money(deductible, 10));
        }
        previous = deductible;
    }
}

void writeVatAndConsumption(SummaryBody& body, const SummaryInput& input) {
    for (int month = 1; month <= 12; ++month) {
        body.setCell(month, CountedVatMonth, money(input.months[month - 1].countedVat, 12));
        if (input.consumption)
            body.setCell(month, ConsumptionMonth, text::floatToText((*input.consumption)[month - 1]));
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

SummaryBody summaryBody(const SummaryInput& input) {
    SummaryBody body;
    writeTrips(body, input);
    writeCosts(body, input);
    writeDeductible(body, input);
    writeVatAndConsumption(body, input);
    return body;
}

} // namespace kilostan::reg

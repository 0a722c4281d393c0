/*
 * Gathers the stored month totals of one vehicle's year from the trip and cost views into a
 * SummaryInput. One scan of each view finds the first matching record of a month, and a callback
 * copies its totals into that month's slot. Litres per 100 km are instead worked out from the cost
 * rows, when asked for.
 */
#include "register/core/SummaryRead.h"

#include "data/Fields.h"
#include "platform/db/Table.h"
#include "register/core/CostStore.h"
#include "register/core/FuelRules.h"

#include <functional>

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

// Calls monthStart with the row of each month's first record of the vehicle's year in the view.
void forEachMonthStart(const db::Table& view, int vehicle, int year,
                       const std::function<void(int month, int row)>& monthStart) {
    const int vehicleField = view.fieldIndex(field::NrKol_Pojazdu);
    const int yearField = view.fieldIndex(field::Rok);
    const int monthField = view.fieldIndex(field::Miesiac);
    // A null field would convert to 0, so it is ruled out before the comparison.
    const auto holds = [&view](int row, int column, int wanted) {
        const QVariant value = view.rowValue(row, column);
        return !value.isNull() && value.toInt() == wanted;
    };
    std::array<bool, 12> seen{};
    for (int row = 0; row < view.recordCount(); ++row) {
        const QVariant month = view.rowValue(row, monthField);
        // The range check has to come before the month indexes seen. Rows of another year or
        // vehicle are skipped without marking the month, so a later matching row can still supply
        // it.
        if (month.isNull() || month.toInt() < 1 || month.toInt() > 12 || seen[month.toInt() - 1] ||
            !holds(row, yearField, year) || !holds(row, vehicleField, vehicle))
            continue;
        seen[month.toInt() - 1] = true;
        monthStart(month.toInt(), row);
    }
}

// An empty stored figure counts as 0.
QVariant stored(const db::Table& view, int row, const QString& name) {
    return view.rowValue(row, view.fieldIndex(name));
}

} // namespace

SummaryInput readSummaryInput(const db::Table& trips, const db::Table& costs, int vehicle, int year,
                              bool consumption) {
    SummaryInput input;
    // A month without a matching record keeps an empty optional, which the summary rules tell
    // apart from totals of 0.
    forEachMonthStart(trips, vehicle, year, [&](int month, int row) {
        input.months[month - 1].trips = TripTotals{stored(trips, row, field::KilometrySuma).toInt(),
                                                   stored(trips, row, field::WartoscSuma).toDouble()};
    });
    forEachMonthStart(costs, vehicle, year, [&](int month, int row) {
        input.months[month - 1].costs = CostTotals{stored(costs, row, field::WartoscSuma).toDouble(),
                                                   stored(costs, row, field::SumaWartPaliwo).toDouble(),
                                                   stored(costs, row, field::SumaIloscPaliwo).toDouble()};
    });
    if (consumption) {
        // The cost rows are extracted once and serve all twelve months.
        const std::vector<CostRow> rows = CostStore::rowsOf(costs);
        input.consumption.emplace();
        for (int month = 1; month <= 12; ++month)
            (*input.consumption)[month - 1] = monthConsumption(rows, year, month);
    }
    return input;
}

} // namespace kilostan::reg

#pragma once

#include "register/core/SummaryRules.h"

namespace kilostan::db {
class Table;
}

namespace kilostan::reg {

// What the yearly summary shows of one vehicle's year, read from the trip and cost views that hold
// that year: the month totals that the first record of each month carries and, with consumption,
// each month's litres per 100 km. Each view is read once; the counted VAT is left at 0 for the
// caller to fill in.
SummaryInput readSummaryInput(const db::Table& trips, const db::Table& costs, int vehicle, int year,
                              bool consumption);

} // namespace kilostan::reg

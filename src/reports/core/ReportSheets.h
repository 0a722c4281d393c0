#pragma once

#include "platform/export/Sheet.h"

namespace kilostan::db {
class Table;
}

namespace kilostan::reports {

struct StatementFigures;

// The sheets the printouts export: each holds what its report prints, the records of the report's
// view in its order and, below them, the report's own totals and amounts, each caption in a text
// column and its figure in the column it belongs to.

// The mileage register: the trips with their kilometres, rates and values, and "Razem" with the
// sums of the kilometres and the values.
exporting::Sheet mileageRegisterSheet(const db::Table& trips, const QString& fileName);

// The statement of expenses: the costs in their columns, and "RAZEM" with the sums of the amounts
// and litres.
exporting::Sheet expensesSheet(const db::Table& costs, const QString& fileName);

// The statement of bills: the costs in their columns, then its seven rows: the bills listed and
// the six amounts of the month (month 0: all six 0), and the costs under the law in force where
// the statement prints them.
exporting::Sheet billsSheet(const db::Table& costs, const StatementFigures& figures, int month, int year,
                            const QString& fileName);

// The VAT mileage register: the trips with their drivers and readings, then the kilometres
// driven and the readings at the start and the end of the period.
exporting::Sheet vatRegisterSheet(db::Table& trips, const QString& fileName);

} // namespace kilostan::reports

#pragma once

#include "platform/export/Sheet.h"

namespace kilostan::db {
class Table;
}

namespace kilostan::doc {

// The name an exported sheet's file is proposed under: "Przejazdy_WA12345_2026_03", the whole
// year (month 0) without the month; the registration keeps only its letters and digits and is
// left out when the vehicle has none.
QString sheetFileName(const QString& what, const QString& registration, int year, int month);

// The trips a view holds, in its order: date, route, purpose, driver, odometer readings,
// kilometres, rate and value. Columns that an older Przejazdy.db lacks stay empty.
exporting::Sheet tripSheet(const db::Table& trips, const QString& fileName);

// The costs a view holds, in its order: date, document, kind, the booked value, the VAT, the
// gross value and the fuel bought.
exporting::Sheet costSheet(const db::Table& costs, const QString& fileName);

} // namespace kilostan::doc

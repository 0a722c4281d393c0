#pragma once

#include "lumpsum/core/SummaryRows.h"
#include "platform/export/Sheet.h"

namespace kilostan::lumpsum {

// The lump sums of a car's year, one row per month that has a record (only the given month's
// row for a month 1..12, every month's for 0): declaration date, limit, rate, lump sum, the
// three kinds of absence, deductions, the amount due and its running total over the year.
exporting::Sheet lumpSumSheet(const YearRecords& records, int month, const QString& fileName);

} // namespace kilostan::lumpsum

/*
 * Turns a car's year of lump-sum records into an export sheet with fixed columns and one row per
 * recorded month. Running totals are worked out for the whole year first, then the rows are picked
 * by month. Each row lists its values in the order of the columns, so the two lists must be
 * changed together.
 */
#include "lumpsum/core/LumpSumSheet.h"

#include "common/core/Routines.h"

namespace kilostan::lumpsum {
namespace {

using exporting::Column;
using exporting::ColumnKind;

QList<Column> lumpSumColumns() {
    const auto money = [](const char* title) {
        return Column{QString::fromUtf8(title), ColumnKind::Decimal, 2};
    };
    // Day counts are whole numbers and need no decimal places, unlike amounts with 2 and the rate
    // with 4.
    const auto days = [](const char* title) { return Column{QString::fromUtf8(title), ColumnKind::Integer}; };
    return {{QStringLiteral("Miesiąc"), ColumnKind::Text},
            {QStringLiteral("Data oświadczenia"), ColumnKind::Date},
            money("Limit [km]"),
            {QStringLiteral("Stawka [zł/km]"), ColumnKind::Decimal, 4},
            money("Ryczałt [zł]"),
            days("Dni urlopu"),
            days("Dni bez samochodu"),
            days("Inne nieobecności"),
            money("Suma potrąceń [zł]"),
            money("Należność [zł]"),
            money("Należność narastająco [zł]")};
}

} // namespace

exporting::Sheet lumpSumSheet(const YearRecords& records, int month, const QString& fileName) {
    exporting::Sheet sheet{fileName, QStringLiteral("Ryczałt"), lumpSumColumns(), {}};
    // Calculated before any month is left out: with 100 due in January and 50 in February,
    // exporting February alone still shows 150 as its running total.
    const auto totals = runningTotals(duesOf(records));
    for (int m = 1; m <= 12; ++m) {
        const std::optional<LumpSumRecord>& record = records[m - 1];
        if (!record || (month != 0 && month != m))
            continue;
        sheet.rows << QVariantList{common::NazwaMiesiaca(m).value(),
                                   record->declared.isValid() ? QVariant(record->declared) : QVariant(),
                                   record->limitKm,
                                   record->rate,
                                   record->lumpSum,
                                   record->leave,
                                   record->withoutCar,
                                   record->other,
                                   record->deductions,
                                   record->due,
                                   totals[m - 1] ? QVariant(*totals[m - 1]) : QVariant()};
    }
    return sheet;
}

} // namespace kilostan::lumpsum

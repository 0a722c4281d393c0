/*
 * Turns a year's lump-sum records into the text cells of the yearly summary. The amounts due are
 * taken out first and added up by runningTotals, then a month with a record becomes a full row and
 * a month without one a row of zeros. Records, totals and rows share one index, 0 for January.
 */
#include "lumpsum/core/SummaryRows.h"

#include "common/core/Routines.h"
#include "platform/text/NumberText.h"

namespace kilostan::lumpsum {
namespace {

constexpr int kPrecision = 8;

QString money(double value) {
    return text::groupedText(value, 2, kPrecision);
}

// Declarations dated on or before the earliest period date are taken as undated.
QString declarationText(const QDate& declared) {
    if (!declared.isValid() || declared <= common::kEarliestPeriodDate)
        return {};
    return declared.toString(QStringLiteral("dd.MM.yyyy"));
}

// Columns 2 to 10 take nine zeros after the name and the blank date, which makes eleven cells, as
// many as recordRow gives.
QStringList emptyRow(const QString& monthName) {
    QStringList row{monthName, QString()};
    for (int column = 2; column <= 10; ++column)
        row << QStringLiteral("0");
    return row;
}

QStringList recordRow(const QString& monthName, const LumpSumRecord& record, double runningTotal) {
    return {monthName,
            declarationText(record.declared),
            money(record.limitKm),
            text::groupedText(record.rate, 4, kPrecision),
            money(record.lumpSum),
            QString::number(record.leave),
            QString::number(record.withoutCar),
            QString::number(record.other),
            money(record.deductions),
            money(record.due),
            money(runningTotal)};
}

} // namespace

YearDues duesOf(const YearRecords& records) {
    YearDues dues;
    for (int month = 0; month < 12; ++month)
        if (records[month])
            dues[month] = records[month]->due;
    return dues;
}

std::array<QStringList, 12> summaryRows(const YearRecords& records) {
    const auto totals = runningTotals(duesOf(records));
    std::array<QStringList, 12> rows;
    for (int month = 0; month < 12; ++month) {
        const QString name = *common::NazwaMiesiaca(month + 1);
        // The total is dereferenced unchecked: runningTotals has to give one for a month that has
        // an amount due.
        rows[month] = records[month] ? recordRow(name, *records[month], *totals[month]) : emptyRow(name);
    }
    return rows;
}

} // namespace kilostan::lumpsum

/*
 * Calculates a month's lump sum, deductions and amount due, and adds up the amounts due over a
 * year. Amounts are rounded to grosze at each stage, so later figures build on the rounded values
 * that are shown. Months without a record count as zero in sums but stay empty in running totals.
 * The functions keep no state.
 */
#include "lumpsum/core/LumpSumRules.h"

#include "common/core/Routines.h"

#include <algorithm>

namespace kilostan::lumpsum {

using common::ZaokraglijDoGroszy;

MonthLumpSum monthLumpSum(double limitKm, double ratePerKm, const Absences& absences) {
    MonthLumpSum month;
    month.lumpSum = ZaokraglijDoGroszy(limitKm * ratePerKm);
    // The 1.0 forces floating-point division; whole numbers would give 0 below 22 days. With 300
    // km at 0.50 and 3 days absent, 150.00 * 3 / 22 is 20.45, leaving 129.55 due.
    const double deductions =
        ZaokraglijDoGroszy(month.lumpSum * (absences.total() * 1.0 / kWorkingDaysInMonth));
    month.deductions = std::min(deductions, month.lumpSum);
    month.due = ZaokraglijDoGroszy(month.lumpSum - month.deductions);
    return month;
}

namespace {

double sumOfMonths(const YearDues& dues, int first, int last) {
    double sum = 0;
    for (int month = first; month <= last; ++month)
        sum += dues[month - 1].value_or(0);
    return ZaokraglijDoGroszy(sum);
}

} // namespace

MonthSums monthSums(const YearDues& dues, int month) {
    MonthSums sums;
    if (month == 0) {
        sums.current = yearTotal(dues);
    } else if (month >= 1 && month <= 12) {
        // For January the range is 1 to 0, so the loop does not run and the sum before is 0.
        sums.before = sumOfMonths(dues, 1, month - 1);
        sums.current = dues[month - 1].value_or(0);
    }
    sums.total = ZaokraglijDoGroszy(sums.before + sums.current);
    return sums;
}

double yearTotal(const YearDues& dues) {
    return sumOfMonths(dues, 1, 12);
}

std::array<std::optional<double>, 12> runningTotals(const YearDues& dues) {
    std::array<std::optional<double>, 12> totals;
    double total = 0;
    for (int month = 0; month < 12; ++month) {
        if (!dues[month])
            continue;
        total = ZaokraglijDoGroszy(total + *dues[month]);
        totals[month] = total;
    }
    return totals;
}

std::optional<QDate> openingDeclarationDate(int year, int month) {
    // Month 0 makes an invalid date, which becomes no value.
    const QDate date(year, month, 28);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDate> changedDeclarationDate(int year, int month) {
    // Checked first, so DniWMiesiacu is asked only about real months.
    if (month < 1 || month > 12)
        return std::nullopt;
    const QDate date(year, month, common::DniWMiesiacu(year, month));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace kilostan::lumpsum

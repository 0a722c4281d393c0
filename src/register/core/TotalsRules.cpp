/*
 * Adds up month totals into the three texts of a totals grid, with one template serving money and
 * kilometres, which differ only in amount type and number format.
 */
#include "register/core/TotalsRules.h"

#include "common/core/Routines.h"
#include "platform/text/NumberText.h"

#include <numeric>

namespace kilostan::reg {
namespace {

template <class Amount> Amount sumOfMonths(const std::array<Amount, 12>& monthTotals, int first, int last) {
    // Both months count from 1 and are included: 1 to 3 adds indices 0 to 2. Starting from
    // Amount{} keeps the sum in the amount's own type, where a plain 0 would cut off the grosze.
    return std::accumulate(monthTotals.begin() + first - 1, monthTotals.begin() + last, Amount{});
}

// Every figure in its kind's one format, a single month's as a split one's.
template <class Amount>
std::array<QString, 3> totalsRows(const std::array<Amount, 12>& monthTotals, int month,
                                  text::NumberKind kind) {
    const auto shown = [kind](Amount amount) { return text::numberText(double(amount), kind); };
    const QString zero = QStringLiteral("0");
    if (month <= 1) {
        const auto [first, last] = common::ZakresMiesiecy(month);
        return {zero, shown(sumOfMonths(monthTotals, first, last)), zero};
    }
    // For month 4 this adds January to March, and index 3 below is April.
    const Amount before = sumOfMonths(monthTotals, 1, month - 1);
    const Amount during = monthTotals[month - 1];
    return {shown(before), shown(during), shown(before + during)};
}

} // namespace

std::array<QString, 3> valueTotalsRows(const std::array<double, 12>& monthTotals, int month) {
    return totalsRows(monthTotals, month, text::NumberKind::Money);
}

std::array<QString, 3> kilometreTotalsRows(const std::array<qint64, 12>& monthTotals, int month) {
    return totalsRows(monthTotals, month, text::NumberKind::Kilometres);
}

} // namespace kilostan::reg

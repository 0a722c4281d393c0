#include "register/core/TotalsRules.h"

#include "common/core/Routines.h"
#include "platform/text/NumberText.h"

#include <numeric>

namespace kilostan::reg {
namespace {

// The totals grids name no precision: every digit a double holds.
constexpr int kFullPrecision = 15;

template <class Amount> Amount sumOfMonths(const std::array<Amount, 12>& monthTotals, int first, int last) {
    return std::accumulate(monthTotals.begin() + first - 1, monthTotals.begin() + last, Amount{});
}

template <class Amount, class SingleText, class SplitText>
std::array<QString, 3> totalsRows(const std::array<Amount, 12>& monthTotals, int month, SingleText singleText,
                                  SplitText splitText) {
    const QString zero = QStringLiteral("0");
    if (month <= 1) {
        const auto [first, last] = common::ZakresMiesiecy(month);
        return {zero, singleText(sumOfMonths(monthTotals, first, last)), zero};
    }
    const Amount before = sumOfMonths(monthTotals, 1, month - 1);
    const Amount during = monthTotals[month - 1];
    return {splitText(before), splitText(during), splitText(before + during)};
}

// A single figure is written with every digit, so a sum of amounts is first rid of the binary
// remainder that adding decimals leaves.
QString singleMoneyText(double amount) {
    return text::floatToText(common::ZaokraglijDoGroszy(amount));
}

QString groupedMoneyText(double amount) {
    return text::groupedText(amount, 2, kFullPrecision);
}

QString kilometreText(qint64 km) {
    return QString::number(km);
}

} // namespace

std::array<QString, 3> valueTotalsRows(const std::array<double, 12>& monthTotals, int month) {
    return totalsRows(monthTotals, month, singleMoneyText, groupedMoneyText);
}

std::array<QString, 3> kilometreTotalsRows(const std::array<qint64, 12>& monthTotals, int month) {
    return totalsRows(monthTotals, month, kilometreText, kilometreText);
}

} // namespace kilostan::reg

#pragma once

#include <QString>
#include <array>

namespace kilostan::reg {

// The three rows of a totals grid for the chosen month (0 for the whole year): the months
// before it, the month itself and both together. January and the whole year fill only the
// middle row; the others stay "0". Month totals are given January first.
std::array<QString, 3> valueTotalsRows(const std::array<double, 12>& monthTotals, int month);
std::array<QString, 3> kilometreTotalsRows(const std::array<qint64, 12>& monthTotals, int month);

} // namespace kilostan::reg

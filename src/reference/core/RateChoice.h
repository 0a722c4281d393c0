#pragma once

#include <QString>

namespace kilostan::ref {

// The rates record's field that holds the per-km rate for an engine of this capacity in cm³:
// the lower rate up to 900 cm³ inclusive, the higher one above.
QString rateFieldFor(int capacity);

// A per-km rate as the rates window shows it: four decimals, decimal comma, no grouping.
QString rateText(double rate);

} // namespace kilostan::ref

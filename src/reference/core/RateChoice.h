#pragma once

#include <QString>

namespace kilostan::ref {

// Whether an engine of this capacity in cm³ takes the higher per-km rate: above 900 cm³; exactly
// 900 cm³, and an unknown capacity (0), take the lower one.
bool takesHigherRate(int capacity);

// The rates record's field that holds the per-km rate for an engine of this capacity in cm³:
// the lower rate up to 900 cm³ inclusive, the higher one above.
QString rateFieldFor(int capacity);

} // namespace kilostan::ref

#pragma once

#include <QString>

namespace kilostan::ref {

// The rates record's field that holds the per-km rate for an engine of this capacity in cm³:
// the lower rate up to 900 cm³ inclusive, the higher one above.
QString rateFieldFor(int capacity);

} // namespace kilostan::ref

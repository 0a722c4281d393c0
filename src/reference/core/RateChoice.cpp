#include "reference/core/RateChoice.h"

namespace kilostan::ref {

bool takesHigherRate(int capacity) {
    return capacity > 900;
}

QString rateFieldFor(int capacity) {
    return takesHigherRate(capacity) ? QStringLiteral("Stawka_po_900") : QStringLiteral("Stawka_do_900");
}

} // namespace kilostan::ref

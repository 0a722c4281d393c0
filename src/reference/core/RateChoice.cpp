#include "reference/core/RateChoice.h"

namespace kilostan::ref {

QString rateFieldFor(int capacity) {
    return capacity > 900 ? QStringLiteral("Stawka_po_900") : QStringLiteral("Stawka_do_900");
}

} // namespace kilostan::ref

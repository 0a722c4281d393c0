/*
 * Splits engine capacities at 900 cm³: 900 yields the lower rate's field, 901 the higher one's.
 */
#include "reference/core/RateChoice.h"

#include "data/Fields.h"

namespace field = kilostan::data::field;

namespace kilostan::ref {

bool takesHigherRate(int capacity) {
    return capacity > 900;
}

QString rateFieldFor(int capacity) {
    return takesHigherRate(capacity) ? field::Stawka_po_900 : field::Stawka_do_900;
}

} // namespace kilostan::ref

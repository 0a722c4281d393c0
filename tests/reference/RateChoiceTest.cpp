/*
 * Pins the boundary in rateFieldFor: capacities 0 and 900 select the lower rate's field, 901 and
 * 1600 the other, so 900 itself still counts as low.
 */
#include "reference/core/RateChoice.h"

#include <gtest/gtest.h>

namespace kilostan::ref {
namespace {

TEST(RateChoice, UpTo900CubicCentimetresTakesTheLowerRate) {
    const struct {
        int capacity;
        const char* field;
    } cases[] = {
        {0, "Stawka_do_900"}, {900, "Stawka_do_900"}, {901, "Stawka_po_900"}, {1600, "Stawka_po_900"}};
    for (const auto& c : cases)
        EXPECT_EQ(rateFieldFor(c.capacity), QString::fromLatin1(c.field)) << c.capacity;
}

} // namespace
} // namespace kilostan::ref

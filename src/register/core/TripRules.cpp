/*
 * Checks and completes a trip's readings, values the trip and builds the running sums stored with
 * it. readingsRefusal has to come first, since completedReadings calculates in plain int and needs
 * readings known to fit. The month and year sums add trips one by one through the same rounding
 * step, in the order given.
 */
#include "register/core/TripRules.h"

#include "common/core/Routines.h"
#include "register/core/MonthRuns.h"

#include <algorithm>
#include <limits>

namespace kilostan::reg {
namespace {

// Values are grosze amounts, so their sums are rounded to grosze too: the binary remainders of
// adding decimals would otherwise show in texts written with every digit.
TripTotals added(TripTotals totals, const TripRow& trip) {
    return {totals.km + trip.km, common::ZaokraglijDoGroszy(totals.value + trip.value)};
}

} // namespace

std::optional<QString> readingsRefusal(TripEntry entry, TripReadings typed) {
    constexpr qint64 kLargest = std::numeric_limits<qint32>::max();
    if (entry == TripEntry::Odometer) {
        if (typed.end < typed.start)
            return QStringLiteral(
                "Stan licznika końcowy nie może być mniejszy od stanu licznika początkowego");
        // Widened before subtracting, because a negative start can push the distance past int:
        // 2147483647 minus -1 is 2147483648 and is refused.
        if (static_cast<qint64>(typed.end) - typed.start > kLargest)
            return QStringLiteral("Przejazd jest dłuższy niż największa możliwa ilość kilometrów (%1)")
                .arg(kLargest);
        return std::nullopt;
    }
    if (typed.km < 0)
        return QStringLiteral("Ilość kilometrów nie może być ujemna");
    // With km not negative, only the upper end needs checking: 2147483600 plus 100 is over the
    // limit of 2147483647.
    if (static_cast<qint64>(typed.start) + typed.km > kLargest)
        return QStringLiteral("Stan licznika końcowy przekroczyłby największą możliwą wartość (%1)")
            .arg(kLargest);
    return std::nullopt;
}

TripReadings completedReadings(TripEntry entry, TripReadings typed) {
    if (entry == TripEntry::Odometer)
        typed.km = typed.end - typed.start;
    else
        typed.end = typed.start + typed.km;
    return typed;
}

double tripValue(double rate, int km) {
    return common::ZaokraglijDoGroszy(rate * km);
}

std::vector<TripMonthSums> tripMonthSums(const std::vector<TripRow>& trips) {
    std::vector<TripMonthSums> sums(trips.size());
    forEachMonth(trips, [&](std::size_t first, std::size_t last) {
        TripTotals running;
        for (std::size_t i = first; i < last; ++i)
            sums[i].running = running = added(running, trips[i]);
        // The month's total is known only after its last trip, hence a second pass: trips of 10,
        // 20 and 5 km get running sums of 10, 30 and 35, and each gets 35 for the month.
        for (std::size_t i = first; i < last; ++i)
            sums[i].month = running;
    });
    return sums;
}

std::vector<TripTotals> tripYearSums(const std::vector<TripRow>& trips) {
    std::vector<TripTotals> sums(trips.size());
    forEachYear(trips, [&](std::size_t first, std::size_t last) {
        // Starts from zero for each year, so nothing carries over from December.
        TripTotals running;
        for (std::size_t i = first; i < last; ++i)
            sums[i] = running = added(running, trips[i]);
    });
    return sums;
}

double deductibleValue(std::optional<double> monthCostTotal, double monthTripTotal) {
    // With trips worth 450, costs of 500 give 450 and costs of 300 give 300.
    return monthCostTotal ? std::min(*monthCostTotal, monthTripTotal) : 0.0;
}

} // namespace kilostan::reg

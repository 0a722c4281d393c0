#include "register/core/TripRules.h"

#include "register/core/MonthRuns.h"
#include "shell/core/Routines.h"

#include <algorithm>

namespace kilostan::reg {
namespace {

// Values are grosze amounts, so their sums are rounded to grosze too: the binary remainders of
// adding decimals would otherwise show in texts written with every digit.
TripTotals added(TripTotals totals, const TripRow& trip) {
    return {totals.km + trip.km, shell::ZaokraglijDoGroszy(totals.value + trip.value)};
}

} // namespace

TripReadings completedReadings(TripEntry entry, TripReadings typed) {
    if (entry == TripEntry::Odometer)
        typed.km = typed.end - typed.start;
    else
        typed.end = typed.start + typed.km;
    return typed;
}

double tripValue(double rate, int km) {
    return shell::ZaokraglijDoGroszy(rate * km);
}

std::vector<TripMonthSums> tripMonthSums(const std::vector<TripRow>& trips) {
    std::vector<TripMonthSums> sums(trips.size());
    forEachMonth(trips, [&](std::size_t first, std::size_t last) {
        TripTotals running;
        for (std::size_t i = first; i < last; ++i)
            sums[i].running = running = added(running, trips[i]);
        for (std::size_t i = first; i < last; ++i)
            sums[i].month = running;
    });
    return sums;
}

std::vector<TripTotals> tripYearSums(const std::vector<TripRow>& trips) {
    std::vector<TripTotals> sums(trips.size());
    forEachYear(trips, [&](std::size_t first, std::size_t last) {
        TripTotals running;
        for (std::size_t i = first; i < last; ++i)
            sums[i] = running = added(running, trips[i]);
    });
    return sums;
}

double deductibleValue(std::optional<double> monthCostTotal, double monthTripTotal) {
    return monthCostTotal ? std::min(*monthCostTotal, monthTripTotal) : 0.0;
}

} // namespace kilostan::reg

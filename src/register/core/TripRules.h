#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace kilostan::reg {

// What "Co podajemy" takes from the user: the end reading or the kilometres.
enum class TripEntry { Odometer, Kilometres };

struct TripReadings {
    int start = 0;
    int end = 0;
    int km = 0;
};

// Why typed readings make no trip: an end reading below the start, a negative distance, or a
// distance or end reading beyond the largest a kilometre field holds. Empty when they make one.
std::optional<QString> readingsRefusal(TripEntry entry, TripReadings typed);

// The readings with the one the entry mode derives filled in: the kilometres between the two
// odometer readings, or the end reading from the start and the kilometres. For readings that
// readingsRefusal accepts.
TripReadings completedReadings(TripEntry entry, TripReadings typed);

// A trip's value: rate in zł per km times kilometres, rounded to grosze.
double tripValue(double rate, int km);

// One trip as the month and year sums read it, in the view's order (vehicle, date).
struct TripRow {
    QDate date;
    int km = 0;
    double value = 0;
};

// Sums of kilometres are wide enough for any number of the longest trips.
struct TripTotals {
    qint64 km = 0;
    double value = 0;
};

struct TripMonthSums {
    TripTotals running; // Kilometry_Narastajaca, Wartosc_Narastajaco
    TripTotals month;   // KilometrySuma, WartoscSuma
};

// Per trip: running sums within its month and the month's totals.
std::vector<TripMonthSums> tripMonthSums(const std::vector<TripRow>& trips);
// Per trip: running sums from January of its year (Kilometry_NarastajacaRok, Wartosc_NarastajacoRok).
std::vector<TripTotals> tripYearSums(const std::vector<TripRow>& trips);

// The month's deductible value written into its costs: the smaller of the month's cost total
// and trip total; 0 when the month has no costs.
double deductibleValue(std::optional<double> monthCostTotal, double monthTripTotal);

} // namespace kilostan::reg

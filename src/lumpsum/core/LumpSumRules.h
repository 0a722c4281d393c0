#pragma once

#include <QDate>
#include <array>
#include <optional>

namespace kilostan::lumpsum {

// A working month counts 22 days: each day of absence takes one twenty-second of the lump sum.
inline constexpr int kWorkingDaysInMonth = 22;

struct Absences {
    int leave = 0;      // Dni_Urlopu
    int withoutCar = 0; // Dni_Bez_Samochodu
    int other = 0;      // Inne_Nieobecnosci
    int total() const { return leave + withoutCar + other; }
};

// One month's lump sum for one car, every amount in zł rounded to grosze.
struct MonthLumpSum {
    double lumpSum = 0;    // Ryczalt_zl
    double deductions = 0; // SumaPotracenia
    double due = 0;        // Naleznosc_Mc
};

// The limit times the rate, less 1/22 for each day of absence. A month with more than 22 days of
// absence loses the whole lump sum and no more: the amount due never falls below zero.
MonthLumpSum monthLumpSum(double limitKm, double ratePerKm, const Absences& absences);

// The amount due of each month 1..12 of one car's year (index 0 = January): the first record of
// the month in index order, none when the month has no record.
using YearDues = std::array<std::optional<double>, 12>;

// The three month sums beside the lump-sum grid.
struct MonthSums {
    double before = 0;  // months 1..m-1 ("Suma do …")
    double current = 0; // month m, or the whole year for m = 0 ("Suma za …")
    double total = 0;   // before + current ("Razem")
};
MonthSums monthSums(const YearDues& dues, int month);

// The year's total of the amounts due.
double yearTotal(const YearDues& dues);

// The running total after each month, rounded to grosze; none for a month without a record,
// whose row shows no total.
std::array<std::optional<double>, 12> runningTotals(const YearDues& dues);

// The declaration date proposed when the window opens: the 28th of the month; none for the
// whole year (month 0).
std::optional<QDate> openingDeclarationDate(int year, int month);
// The declaration date proposed when the year or month changes: the month's last day; none for
// the whole year or a month out of range.
std::optional<QDate> changedDeclarationDate(int year, int month);

} // namespace kilostan::lumpsum

#pragma once

#include "document/RegisterData.h"
#include "register/core/TripRules.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <variant>

namespace kilostan::db {
class Table;
}

namespace kilostan::reg {

// A chosen period: the year and the month 1..12, 0 standing for the whole year.
struct TripPeriod {
    int year = 0;
    int month = 0;
};

// A trip as the page holds it, which the save checks, completes and stores into the pending trip.
struct TripValues {
    QDate date;                                 // the trip date picker
    QString route, purpose, firstName, surname; // Trasa, Cel_Wyj, Imie, Nazwisko
    QVariant startReading, endReading,
        kilometres;                        // StanLicznikaPrzed, StanLicznikaPo, Kilometry; null when empty
    QString remarks;                       // Uwagi
    QString rateText;                      // the rate edit
    TripEntry entry = TripEntry::Odometer; // "Co podajemy"
    bool newTripStarted = false;           // "Nowy przejazd" began the record being saved
    TripPeriod period;                     // the register's year and month selectors
    bool extended = false;                 // Parametry.db: RozszerzonoTabPrzejazdy
};

// A refused save: the message and the caption of its box (empty: the application title), and the
// field the user is to correct, the trip staying pending as typed; none when the pending change
// was dropped (a record not started with "Nowy przejazd") or there was none.
struct TripRefusal {
    QString text;
    QString caption;
    QString fieldToCorrect;
};

struct TripMonthResult {
    TripTotals totals;     // KilometrySuma and WartoscSuma of the month's trips
    double deductible = 0; // Wartosc_Zaliczona written into the month's costs
};

struct TripSaved {
    TripMonthResult month;
    std::optional<int> odometer; // the vehicle's StanAktLicznika, when the last trip has an end reading
};

// The stored month totals of one year, January first; 0 for a month without trips.
struct TripYearTotals {
    std::array<qint64, 12> km{};
    std::array<double, 12> value{};
};

// The trips of one vehicle below the window: the save with its checks, the month and year
// recomputations, the deductible value in the month's costs and the vehicle's odometer. It works
// on the register's views: trips and costs are details of the vehicle view, the trips filtered to
// the chosen period; the year's running sums are worked out in a view of their own over yearBounds
// (January up to the chosen month). Every save or delete is committed as one transaction over all the table
// files it writes, recomputations included, so a failure leaves no month half recomputed and no file ahead of
// another.
class TripStore {
public:
    TripStore(db::Table& trips, db::Table& costs, db::Table& vehicles, const doc::PeriodBounds& yearBounds);

    // Puts the values into the pending trip, checks and derives it, posts it, then recomputes its
    // month and year and stores the vehicle's odometer. A refusal leaves the trip pending with the
    // values, except that a record not started with "Nowy przejazd" is dropped. A rate or reading
    // that is no number raises db::ConversionError and leaves the trip pending.
    std::variant<TripSaved, TripRefusal> save(const TripValues& trip);
    // Deletes the current trip and recomputes its month.
    TripMonthResult removeCurrent(const TripPeriod& period, bool extended);

    // Running sums and totals of the trips in view; with extended, the month's kilometres into its
    // last trip; the deductible value into the vehicle's costs of the period's month.
    TripMonthResult recomputeMonth(const TripPeriod& period, bool extended);
    // Running sums from January over January..the chosen month.
    void recomputeYear();

    // The month totals of the vehicle's trips in a year, one lookup per month.
    TripYearTotals yearTotals(int year);
    // The end reading of the vehicle's latest trip dated up to the day (of any month and year) that
    // has one; none when the vehicle has no such trip.
    std::optional<int> lastEndReading(const QDate& until);
    // The start reading a new trip of the month proposes: the end reading of the vehicle's latest trip
    // up to the end of the month, whichever month or year it lies in; the vehicle's first reading when
    // it has no such trip.
    int proposedStartReading(const TripPeriod& period);
    // Deletes the trips of every vehicle that lack Rok, Miesiac or Data; returns how many.
    int removeDamaged();

private:
    void writeValues(const TripValues& trip);
    std::optional<TripRefusal> check(const TripValues& trip);
    void derive(const TripValues& trip);
    TripSaved post(const TripValues& trip);
    TripTotals writeMonthSums(bool extended);
    double writeDeductible(const TripPeriod& period, double monthTripTotal);
    std::optional<int> storeOdometer();

    db::Table& m_trips;
    db::Table& m_costs;
    db::Table& m_vehicles;
    doc::PeriodBounds m_yearBounds;
};

} // namespace kilostan::reg

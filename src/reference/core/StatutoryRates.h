#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kilostan::ref {

// The highest per-km rates the regulation allows for the use of a private vehicle in the
// business, from the day they came into force.
struct StatutoryRates {
    QDate inForceFrom;
    double upTo900 = 0; // car with an engine up to 900 cm³
    double over900 = 0; // car with an engine above 900 cm³
    double motorcycle = 0;
    double moped = 0;
    QString regulation; // the regulation in full, as the rates window shows it
    QString reference;  // its short journal reference, as the status line names it

    // The car rate for an engine of this capacity in cm³, by the register's 900 cm³ rule.
    double carRate(int capacity) const;
};

// Every set of rates the regulation has fixed, oldest first. A new amendment is one more entry.
const QList<StatutoryRates>& statutoryRateTable();

// The rates in force on the date; none before the first entry came into force.
std::optional<StatutoryRates> statutoryRatesOn(const QDate& date);

// What to say when no statutory rates were in force on the date.
QString noStatutoryRatesText(const QDate& date);

// A warning when a trip's rate is above the statutory car rate for the trip's date and the
// vehicle's engine capacity; none when it is not, or when no statutory rate applied that day.
// Rates are compared as they are shown, to four decimals.
std::optional<QString> rateAboveStatutory(double rate, const QDate& tripDate, int capacity);

} // namespace kilostan::ref

#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kilostan::law {

// What the tax acts ask of a vehicle's costs depends on how the business holds and uses it.
enum class VehicleStatus { Unset, PrivateOutsideAssets, CompanyMixedUse, CompanyBusinessOnly };

// The status as the vehicles table stores it and the vehicles window offers it; empty for Unset.
QString vehicleStatusText(VehicleStatus status);
// The three statuses a vehicle may be given, in the order the window offers them.
QStringList vehicleStatusTexts();
// Unset for an empty text; none for a text that names no status.
std::optional<VehicleStatus> vehicleStatusFromText(const QString& text);

// The municipality the owner's employees work in, by its number of inhabitants: the lump sum's
// monthly km limit depends on it.
enum class PopulationClass { Unset, UpTo100k, UpTo500k, Above500k };

QString populationClassText(PopulationClass populationClass);
QStringList populationClassTexts();
std::optional<PopulationClass> populationClassFromText(const QString& text);

// Each share, limit and deadline the acts fix for a vehicle's costs.
enum class Subject {
    PrivateCarCosts,
    MixedUseCarCosts,
    BusinessOnlyCarCosts,
    VatPartialDeduction,
    VatFullDeduction,
    Vat26Deadline,
    LumpSumLimitUpTo100k,
    LumpSumLimitUpTo500k,
    LumpSumLimitAbove500k,
};

// How a provision's value reads.
enum class Measure {
    PerKmCap,              // the costs up to km × the statutory per-km rate; no value
    Percent,               // the value is a share in per cent
    DaysAfterFirstExpense, // a deadline: the value is days after the day of the first expense
    DayOfNextMonth,        // a deadline: the value is the day of the month after the first expense
    KmPerMonth,            // the value is a monthly kilometre limit
};

// One provision, in force from its date until the next provision of the same subject.
struct Provision {
    Subject subject;
    QDate inForceFrom;
    Measure measure;
    int value;
    QString reference; // the legal reference as the program shows it beside the figure
};

// Every provision the program knows, each subject's oldest first. An amendment is one more row.
const QList<Provision>& provisionTable();

// The provision of the subject in force on the date; none before its first entry.
std::optional<Provision> provisionOn(Subject subject, const QDate& date);

// The income tax rule for the costs of a vehicle of this status on the date; none for Unset.
std::optional<Provision> costRule(VehicleStatus status, const QDate& date);

// The costs that may be booked under the rule: capped by perKmCap (km × the statutory rate,
// as the register computes it) or the rule's share of the costs, rounded to grosze.
double deductibleCosts(const Provision& rule, double costs, double perKmCap);

// The part of a document's VAT that may be deducted at the vehicle's VAT share (50 or 100) on
// the date, rounded to grosze; none for another share or before the rule came into force.
std::optional<double> deductibleVat(double vat, int vatShare, const QDate& date);

// The last day to file VAT-26 for a vehicle whose first expense was on the date, by the rule
// in force that day; none before the rule.
std::optional<QDate> vat26Deadline(const QDate& firstExpense);

// The statutory monthly km limit of an employee's lump sum for the class on the date; none for
// Unset or before the rule.
std::optional<Provision> lumpSumKmLimit(PopulationClass populationClass, const QDate& date);

// The highest monthly lump sum the acts allow: the class's km limit times the statutory per-km
// rate of the month for the car's engine, rounded to grosze; none where either is missing.
std::optional<double> lumpSumMaxAmount(PopulationClass populationClass, int capacity, const QDate& date);

// What the lump-sum window says beside the typed limit: the class's statutory limit, the
// statutory rate on the date for the car's engine and the highest monthly lump sum.
QString lumpSumStatutoryText(PopulationClass populationClass, int capacity, const QDate& date);

// A warning when a typed monthly km limit is above the class's statutory limit on the date;
// none when it is not or when no limit applies (no class chosen, before the rule).
std::optional<QString> lumpSumLimitWarning(double limitKm, PopulationClass populationClass,
                                           const QDate& date);

} // namespace kilostan::law

#pragma once

#include "law/core/CarTaxRules.h"
#include "platform/export/Sheet.h"

#include <QString>
#include <array>
#include <optional>

namespace kilostan::db {
class Table;
}

namespace kilostan::law {

// The tax status of the vehicle a view of the vehicles stands on; Unset where it stands on none,
// for a vehicles table from before the tax columns and for a text that names no status.
VehicleStatus vehicleStatusOf(db::Table& vehicles);

// An amount for each month of a year, January first.
using YearMonths = std::array<double, 12>;

// The costs of a vehicle's year as the income tax act in force lets them be booked, shown beside
// the register's own figures, which cap the costs by km × the per-km rate.
struct CostsUnderLaw {
    QString caption;   // "Koszty do odliczenia wg <reference> (<share> %)"
    YearMonths months; // each month's share of its costs, rounded to grosze as it is booked

    // The month's amount; the whole year's for month 0 ("Wszystko").
    double ofMonth(int month) const;
    // From January up to and including the month.
    double toMonth(int month) const;
};

// The year's costs under the rule of the vehicle's status, from the month totals of its costs; none
// for a vehicle without a status, or for a year in which the register's per-km cap was still the
// rule for a private car (before 2019): the register's figures are then the law's.
std::optional<CostsUnderLaw> costsUnderLaw(VehicleStatus status, int year, const YearMonths& costs);

// A year's sheet of twelve month rows, January first, gets two columns more: the amounts under the
// law of each month and from January.
void addCostsUnderLawColumns(exporting::Sheet& year, const CostsUnderLaw& law);

// The line beside a year's summary: the caption with the year's amount.
QString costsUnderLawLine(const CostsUnderLaw& law, int year);

} // namespace kilostan::law

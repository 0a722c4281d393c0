#pragma once

#include "law/core/CostsUnderLaw.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kilostan::db {
class Table;
}

namespace kilostan::reports {

// An amount for each month of a year, January first.
using MonthAmounts = std::array<double, 12>;

// The six amounts of the statement of bills for a month: what the trips of the year so far allow
// to be booked as costs, and how much of it falls to the month.
struct AcceptedCosts {
    double costsBefore = 0;     // costs of the months before
    double costsToDate = 0;     // with the month
    double tripValueToDate = 0; // value of the trips from January to the month
    double limitToDate = 0;     // the smaller of the two above
    double acceptedBefore = 0;  // booked in the months before
    double acceptedNow = 0;     // to book in the month
    bool operator==(const AcceptedCosts&) const = default;
};

// What the statement of bills prints under its bills: the six amounts of the register's rule and,
// beside them, the costs as the income tax act in force lets them be booked (from 2019, for a
// vehicle with a tax status).
struct StatementFigures {
    AcceptedCosts accepted;
    std::optional<law::CostsUnderLaw> law;
};

// costs and tripValues: the month totals of the vehicle's costs and trips; month 0 ("Wszystko")
// gives all six amounts 0.
AcceptedCosts acceptedCosts(const MonthAmounts& costs, const MonthAmounts& tripValues, int month);

// The captions of the seven rows under the statement of bills of a month (0 for "Wszystko") and
// year, as printed: the bills listed, then the six amounts in the order statementAmounts gives.
QStringList statementCaptions(int month, int year);
// The six amounts in the order they are printed, from costs before to accepted now.
QList<double> statementAmounts(const AcceptedCosts& amounts);

// The month totals that the records of a view carry: the WartoscSuma of each month's first record
// (every record of a month carries its month's total); 0 for a month without records.
MonthAmounts monthTotals(db::Table& view);

} // namespace kilostan::reports

#pragma once

#include <QDate>
#include <QList>

namespace kilostan::common {

struct Period {
    int year = 0;
    int month = 0;
    bool operator==(const Period&) const = default;
};

// Periods are opened one after another: the month after the last one.
Period nextPeriod(Period last);

// The date of the first period: today's day in the chosen month, or the month's last day when
// the month is shorter than today's day.
QDate firstPeriodDate(int year, int month, const QDate& today);

// The years offered by the register's year selector: those of the 50 years around the current
// year (25 back, 24 ahead) that have a period, ascending.
QList<int> listedYears(const QList<int>& yearsWithPeriods, int currentYear);

} // namespace kilostan::common

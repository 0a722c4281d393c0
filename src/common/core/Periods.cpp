/*
 * Works out which period follows another, the date of a first period and the years to offer.
 */
#include "common/core/Periods.h"

#include "common/core/Routines.h"

#include <algorithm>

namespace kilostan::common {

Period nextPeriod(Period last) {
    return last.month == 12 ? Period{last.year + 1, 1} : Period{last.year, last.month + 1};
}

QDate firstPeriodDate(int year, int month, const QDate& today) {
    // With today on the 31st, February 2005 gives the 28th; on the 10th it gives the 10th.
    return QDate(year, month, std::min(today.day(), DniWMiesiacu(year, month)));
}

QList<int> listedYears(const QList<int>& yearsWithPeriods, int currentYear) {
    QList<int> years;
    for (int year = currentYear - 25; year <= currentYear + 24; ++year)
        if (yearsWithPeriods.contains(year))
            years << year;
    return years;
}

} // namespace kilostan::common

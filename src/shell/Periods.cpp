/*
 * Holds the reckoning of periods, each a year and a month, and fills the year and month lists of a
 * window from the table of periods.
 */
#include "shell/Periods.h"

#include "platform/db/Table.h"
#include "shell/core/Routines.h"

#include <QComboBox>

namespace kilostan::shell {

// December rolls over: {2023, 12} gives {2024, 1}, while {2024, 1} gives {2024, 2}.
Period nextPeriod(Period last) {
    return last.month == 12 ? Period{last.year + 1, 1} : Period{last.year, last.month + 1};
}

// Today's day, cut to the month's length: on the 31st, a month of 30 days gets its 30th.
QDate firstPeriodDate(int year, int month, const QDate& today) {
    return QDate(year, month, std::min(today.day(), DniWMiesiacu(year, month)));
}

// Covers 50 years, for 2024 those from 1999 to 2048. The result is ascending and free of
// duplicates whatever the order of the input.
QList<int> listedYears(const QList<int>& yearsWithPeriods, int currentYear) {
    QList<int> years;
    for (int year = currentYear - 25; year <= currentYear + 24; ++year)
        if (yearsWithPeriods.contains(year))
            years << year;
    return years;
}

void WypelnijOkresy(db::Table& okresy, QComboBox& rok, QComboBox& miesiac, int currentYear) {
    okresy.first();
    okresy.disableControls();
    QList<int> found;
    for (int year = currentYear - 25; year <= currentYear + 24; ++year)
        if (okresy.locate(QStringLiteral("Rok"), {year}))
            found << year;
    rok.clear();
    for (int year : listedYears(found, currentYear))
        rok.addItem(QString::number(year));

    // The last record is taken as the latest period, so the table's order decides which year is
    // shown.
    okresy.last();
    const int lastYear = okresy.field(QStringLiteral("Rok")).asInteger();
    const auto lastMonth = NazwaMiesiaca(okresy.field(QStringLiteral("Miesiac")).asInteger());
    rok.setCurrentText(QString::number(lastYear));

    // The first entry stays; only those after it are replaced.
    while (miesiac.count() > 1)
        miesiac.removeItem(1);
    for (okresy.first(); !okresy.atEnd(); okresy.next())
        if (okresy.field(QStringLiteral("Rok")).asInteger() == lastYear)
            if (const auto name = NazwaMiesiaca(okresy.field(QStringLiteral("Miesiac")).asInteger()))
                miesiac.addItem(*name);
    // The latest month is chosen once the list holds it.
    if (lastMonth)
        miesiac.setCurrentText(*lastMonth);
    okresy.enableControls();
}

} // namespace kilostan::shell

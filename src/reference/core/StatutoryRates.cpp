/*
 * Finds the statutory rates for a date and words a warning when a trip's rate exceeds the car rate
 * among them. rateAboveStatutory asks statutoryRatesOn, which searches statutoryRateTable, then
 * picks the limit with carRate and compares both figures through shownRate. The order of the table
 * decides which entry is found.
 */
#include "reference/core/StatutoryRates.h"

#include "platform/text/NumberText.h"
#include "reference/core/RateChoice.h"

#include <cmath>

namespace kilostan::ref {

namespace {

// Ten-thousandths of a złoty: the precision a per-km rate is shown and entered with.
qint64 shownRate(double rate) {
    // Whole numbers keep the tail of binary fractions out of the comparison: 0.8358 becomes 8358,
    // and 0.89004 becomes 8900.
    return std::llround(rate * 10000);
}

} // namespace

double StatutoryRates::carRate(int capacity) const {
    return takesHigherRate(capacity) ? over900 : upTo900;
}

const QList<StatutoryRates>& statutoryRateTable() {
    // Built once, on the first call, so the returned reference stays valid afterwards.
    static const QList<StatutoryRates> table{
        {QDate(2007, 11, 14), 0.5214, 0.8358, 0.2302, 0.1382,
         QStringLiteral("Rozporządzenie Ministra Infrastruktury z dnia 25 marca 2002 r. (Dz.U. 2002 nr 27 "
                        "poz. 271) w brzmieniu nadanym rozporządzeniem z Dz.U. 2007 nr 201 poz. 1462"),
         QStringLiteral("Dz.U. 2007 nr 201 poz. 1462")},
        {QDate(2023, 1, 17), 0.89, 1.15, 0.69, 0.42,
         QStringLiteral("Rozporządzenie Ministra Infrastruktury zmieniające rozporządzenie z dnia 25 marca "
                        "2002 r. (Dz.U. 2023 poz. 5)"),
         QStringLiteral("Dz.U. 2023 poz. 5")},
    };
    return table;
}

std::optional<StatutoryRates> statutoryRatesOn(const QDate& date) {
    std::optional<StatutoryRates> inForce;
    // The last match wins, so the entries must stay oldest first: a date after both starts passes
    // the first entry and ends with the second. An invalid date matches nothing.
    for (const StatutoryRates& rates : statutoryRateTable())
        if (date.isValid() && rates.inForceFrom <= date)
            inForce = rates;
    return inForce;
}

QString noStatutoryRatesText(const QDate& date) {
    return QStringLiteral("Na dzień %1 nie obowiązywały stawki ustawowe - pierwsze obowiązują od %2")
        .arg(date.toString(QStringLiteral("dd.MM.yyyy")),
             statutoryRateTable().first().inForceFrom.toString(QStringLiteral("dd.MM.yyyy")));
}

std::optional<QString> rateAboveStatutory(double rate, const QDate& tripDate, int capacity) {
    const std::optional<StatutoryRates> rates = statutoryRatesOn(tripDate);
    if (!rates)
        return std::nullopt;
    const double limit = rates->carRate(capacity);
    // Equal is allowed: against a limit of 0.89, a rate of 0.89004 counts as 8900 and passes,
    // while 0.8901 counts as 8901 and draws the warning.
    if (shownRate(rate) <= shownRate(limit))
        return std::nullopt;
    return QStringLiteral("Stawka %1 zł/km jest wyższa od stawki ustawowej %2 zł/km (%3)")
        .arg(text::rateText(rate), text::rateText(limit), rates->reference);
}

} // namespace kilostan::ref

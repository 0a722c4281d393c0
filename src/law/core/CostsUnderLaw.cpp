/*
 * Works out how much of a year's monthly costs the income tax act lets a business deduct, and adds
 * the result to a yearly sheet or a line of text. The status read from the vehicle goes into
 * costsUnderLaw, whose result holds the caption and twelve rounded amounts that the output
 * functions read.
 */
#include "law/core/CostsUnderLaw.h"

#include "data/Fields.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"

#include <numeric>

namespace field = kilostan::data::field;

namespace kilostan::law {

VehicleStatus vehicleStatusOf(db::Table& vehicles) {
    // The order matters: the field is read only once the table is known to be open, to hold a
    // record and to have the column.
    if (!vehicles.isOpen() || vehicles.isEmpty() || vehicles.fieldIndex(field::StatusPodatkowy) < 0)
        return VehicleStatus::Unset;
    return vehicleStatusFromText(vehicles.field(field::StatusPodatkowy).asString())
        .value_or(VehicleStatus::Unset);
}

double CostsUnderLaw::ofMonth(int month) const {
    // Month 0 stands for the whole year; otherwise the month must be 1 to 12, as it is not
    // checked.
    return month == 0 ? toMonth(12) : months[month - 1];
}

double CostsUnderLaw::toMonth(int month) const {
    // Adds amounts already rounded by month, so the yearly total matches the monthly column.
    return std::accumulate(months.begin(), months.begin() + month, 0.0);
}

std::optional<CostsUnderLaw> costsUnderLaw(VehicleStatus status, int year, const YearMonths& costs) {
    // The income tax act changes its rules with the tax year: the rule of the year's first day
    // holds for the whole year.
    const QDate yearStart(year, 1, 1);
    const std::optional<Provision> privateCarRule = provisionOn(Subject::PrivateCarCosts, yearStart);
    const std::optional<Provision> rule = costRule(status, yearStart);
    // The private car rule serves as a test of the year: up to 2018 it is a per-km cap, and no
    // status gets a result, even one whose own rule is a percentage.
    if (!privateCarRule || privateCarRule->measure == Measure::PerKmCap || !rule ||
        rule->measure != Measure::Percent)
        return std::nullopt;
    CostsUnderLaw result;
    result.caption =
        QStringLiteral("Koszty do odliczenia wg %1 (%2 %)").arg(rule->reference).arg(rule->value);
    for (int month = 0; month < 12; ++month)
        // A share has no per-km cap: the costs themselves stand in for it.
        result.months[month] = deductibleCosts(*rule, costs[month], costs[month]);
    return result;
}

void addCostsUnderLawColumns(exporting::Sheet& year, const CostsUnderLaw& law) {
    year.columns << exporting::moneyColumn(law.caption + QStringLiteral(" miesięcznie"))
                 << exporting::moneyColumn(law.caption + QStringLiteral(" narastająco"));
    // Rows past the twelfth get no values here.
    for (int month = 1; month <= year.rows.size() && month <= 12; ++month)
        year.rows[month - 1] << law.ofMonth(month) << law.toMonth(month);
}

QString costsUnderLawLine(const CostsUnderLaw& law, int year) {
    return QStringLiteral("%1 w roku %2: %3 zł")
        .arg(law.caption)
        .arg(year)
        .arg(text::moneyText(law.toMonth(12)));
}

} // namespace kilostan::law

/*
 * Gathers a year's kilometres, costs and refuels for the vehicles of a data folder and adds them
 * up into one total. readYearOverview reads the vehicles and reminder records first, then opens
 * the trips and costs of one vehicle after another and hands both views to vehicleYear. The
 * monthly totals come from the register's summary, while the kinds and refuels are picked from the
 * cost records themselves. together then merges the finished years, and the YearFigures methods
 * derive their sums, ratios and fuel points from the stored arrays on demand.
 */
#include "overview/core/YearOverview.h"

#include "data/Fields.h"
#include "platform/db/Table.h"
#include "register/core/CostStore.h"
#include "register/core/FuelRules.h"
#include "register/core/SummaryRead.h"
#include "register/core/ViewWalk.h"
#include "reports/core/ReportViews.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace field = kilostan::data::field;

namespace kilostan::overview {
namespace {

// A cost without a kind still counts: the user sees it under this name.
const QString kNoKind = QStringLiteral("bez rodzaju");

// Appends a kind the first time it is met, even with an amount of 0, so the list keeps the order
// of first appearance. The month must be 1 to 12, because it indexes the array unchecked.
void addToKind(QList<KindCosts>& kinds, const QString& kind, int month, double amount) {
    auto found = std::find_if(kinds.begin(), kinds.end(), [&](const KindCosts& k) { return k.kind == kind; });
    if (found == kinds.end()) {
        kinds.append({kind, {}});
        found = std::prev(kinds.end());
    }
    found->months[month - 1] += amount;
}

// The month (1..12) of a record of the vehicle's year as the summary takes it, 0 for any other.
int monthOfYear(const db::Table& view, int row, int vehicle, int year) {
    const QVariant& month = reg::valueAt(view, row, field::Miesiac);
    const QVariant& recordYear = reg::valueAt(view, row, field::Rok);
    const QVariant& number = reg::valueAt(view, row, field::NrKol_Pojazdu);
    // The nulls are tested first because toInt would turn them into 0, which could pass for a real
    // number. The range test keeps the month fit for addToKind.
    if (month.isNull() || recordYear.isNull() || number.isNull() || recordYear.toInt() != year ||
        number.toInt() != vehicle || month.toInt() < 1 || month.toInt() > 12)
        return 0;
    return month.toInt();
}

void openYear(db::Table& view, const QString& dataFolder, const QString& bareName, int vehicle, int year) {
    view.setDatabaseName(dataFolder);
    view.setTableName(bareName);
    reports::openPeriodRecords(view, vehicle, year, 0);
}

} // namespace

qint64 YearFigures::yearKm() const {
    return std::accumulate(km.begin(), km.end(), qint64(0));
}

double YearFigures::yearCosts() const {
    return std::accumulate(costs.begin(), costs.end(), 0.0);
}

std::optional<double> YearFigures::costPerKm() const {
    if (yearKm() == 0)
        return std::nullopt;
    return yearCosts() / static_cast<double>(yearKm());
}

// Refuels without a computable consumption give no point. The points keep the order of refuels, so
// the first one becomes the origin of fuelTrend.
std::vector<FuelPoint> YearFigures::fuelUse() const {
    std::vector<FuelPoint> points;
    for (const reg::CostRow& refuel : refuels)
        if (const std::optional<double> use = reg::currentConsumption(refuel))
            points.push_back({refuel.date, *use});
    return points;
}

std::optional<double> YearFigures::averageFuelUse() const {
    return reg::averageConsumption(refuels);
}

YearFigures vehicleYear(const db::Table& trips, const db::Table& costs, int vehicle, int year) {
    YearFigures figures;
    const reg::SummaryFigures summary =
        reg::summaryFigures(reg::readSummaryInput(trips, costs, vehicle, year, false));
    for (int month = 0; month < 12; ++month) {
        // The column constants count from 1 and the array from 0. Kilometres are rounded to whole
        // numbers month by month, so 1234.5 becomes 1235.
        figures.km[month] = std::llround(summary[month][reg::KilometresMonth - 1]);
        figures.costs[month] = summary[month][reg::CostsMonth - 1];
    }
    // Entries are looked up by the view's row number below, so rowsOf has to return one for each
    // record, in the view's order.
    const std::vector<reg::CostRow> rows = reg::CostStore::rowsOf(costs);
    for (int row = 0; row < costs.recordCount(); ++row) {
        const int month = monthOfYear(costs, row, vehicle, year);
        if (month == 0)
            continue;
        // Trimming puts kinds that differ just in surrounding spaces under one name, and a blank
        // one under kNoKind.
        const QString kind = reg::valueAt(costs, row, field::Rodzaj_Wyd).toString().trimmed();
        addToKind(figures.byKind, kind.isEmpty() ? kNoKind : kind, month, rows[row].value);
        if (rows[row].fuel)
            figures.refuels.push_back(rows[row]);
    }
    return figures;
}

YearFigures together(const QList<YearFigures>& years) {
    YearFigures all;
    for (const YearFigures& year : years) {
        for (int month = 0; month < 12; ++month) {
            all.km[month] += year.km[month];
            all.costs[month] += year.costs[month];
        }
        // A kind with 100 in March for one vehicle and 50 for another ends with 150 in March;
        // months without costs add 0.
        for (const KindCosts& kind : year.byKind)
            for (int month = 1; month <= 12; ++month)
                addToKind(all.byKind, kind.kind, month, kind.months[month - 1]);
        all.refuels.insert(all.refuels.end(), year.refuels.begin(), year.refuels.end());
    }
    // Refuels were appended vehicle by vehicle, so they are put back in date order; those of the
    // same day keep the order of the years passed in.
    std::stable_sort(all.refuels.begin(), all.refuels.end(),
                     [](const reg::CostRow& a, const reg::CostRow& b) { return a.date < b.date; });
    return all;
}

YearOverview readYearOverview(db::Engine& engine, const QString& dataFolder, int year, const QDate& today) {
    YearOverview overview;
    overview.year = year;
    const QList<deadlines::ReminderVehicle> vehicles = deadlines::readReminderVehicles(engine, dataFolder);
    const QList<deadlines::ReminderRecord> records = deadlines::readReminderRecords(engine, dataFolder);
    const QList<deadlines::DueReminder> due = deadlines::dueReminders(vehicles, records, today);
    // Both tables are reopened for each vehicle, so vehicleYear must have copied its figures out
    // before the next round.
    db::Table trips(engine), costs(engine);
    QList<YearFigures> years;
    for (const deadlines::ReminderVehicle& vehicle : vehicles) {
        openYear(trips, dataFolder, QStringLiteral("Przejazdy"), vehicle.number, year);
        openYear(costs, dataFolder, QStringLiteral("Koszty"), vehicle.number, year);
        VehicleLine line{vehicle.number, vehicle.name, vehicleYear(trips, costs, vehicle.number, year),
                         deadlines::nextDeadline(vehicle, records, today), std::nullopt};
        // The loop runs on after a match, so with several alarms for one vehicle the last in due
        // is kept.
        for (const deadlines::DueReminder& reminder : due)
            if (reminder.vehicle == vehicle.number && reminder.alarm != deadlines::ServiceAlarmLevel::None)
                line.service = reminder;
        years.append(line.year);
        overview.vehicles.append(line);
    }
    overview.all = together(years);
    return overview;
}

} // namespace kilostan::overview

#pragma once

#include "deadlines/core/DueReminders.h"
#include "overview/core/FuelTrend.h"
#include "register/core/CostRules.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kilostan::db {
class Engine;
class Table;
} // namespace kilostan::db

namespace kilostan::overview {

using MonthKm = std::array<qint64, 12>;      // January first
using MonthAmounts = std::array<double, 12>; // January first

// The costs of one expense kind (Rodzaj_Wyd) month by month.
struct KindCosts {
    QString kind;
    MonthAmounts months{};
};

// The year of one vehicle, or of several together, as the overview charts it.
struct YearFigures {
    MonthKm km{};                      // the kilometres of the yearly summary
    MonthAmounts costs{};              // the costs of the yearly summary
    QList<KindCosts> byKind;           // the same costs by expense kind, in the order the kinds first appear
    std::vector<reg::CostRow> refuels; // the fuel costs of the year, in date order

    qint64 yearKm() const;
    double yearCosts() const;
    // Costs per kilometre driven; none in a year without kilometres.
    std::optional<double> costPerKm() const;
    // The fuel use of each refuel that tells it: its litres over the kilometres since the one before.
    std::vector<FuelPoint> fuelUse() const;
    // The fuel use of the year: all those litres over all those kilometres.
    std::optional<double> averageFuelUse() const;
};

// One vehicle's year from views of its trips and costs that hold it (reports::openPeriodRecords):
// the kilometres and costs as the register's yearly summary works them out from the stored month
// totals, and its costs by kind and its refuels. Records of other vehicles and years do not count.
YearFigures vehicleYear(const db::Table& trips, const db::Table& costs, int vehicle, int year);

// Several years together: figures added month by month, kinds of one name as one, refuels of all.
YearFigures together(const QList<YearFigures>& years);

// A vehicle of the table of every vehicle.
struct VehicleLine {
    int vehicle = 0; // NrKol_Pojazdu
    QString name;    // the registration number, else the vehicle's description
    YearFigures year;
    std::optional<deadlines::DueReminder> nextDeadline;
    std::optional<deadlines::DueReminder> service; // the service alarm, while there is one
};

struct YearOverview {
    int year = 0;
    QList<VehicleLine> vehicles; // in the order of Pojazdy.db
    YearFigures all;             // every vehicle together
};

// The year of every vehicle of the data folder, and the deadlines and service alarms of today:
// each vehicle's trips and costs of the year read once through the vehicle-and-date key,
// Pojazdy.db and Terminy.db once. Nothing is written; engine errors propagate.
YearOverview readYearOverview(db::Engine& engine, const QString& dataFolder, int year, const QDate& today);

} // namespace kilostan::overview

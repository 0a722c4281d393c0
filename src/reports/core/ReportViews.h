#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kilostan::db {
class Engine;
class Table;
} // namespace kilostan::db

namespace kilostan::reports {

// Opens (again) a report's own view of the vehicles holding only the vehicle (none when it is
// not there).
void openVehicle(db::Table& vehicles, int vehicleNumber);
// A field of the vehicle the view stands on as text; empty when it stands on none.
QString vehicleText(db::Table& vehicles, const QString& field);

// Opens (again) a report's own view of a vehicle's trips or costs ("Przejazdy.db", "Koszty.db")
// in date order, holding the records of the year whose month lies in the month's range
// (January..December for month 0). The file is read only for that vehicle and year.
void openPeriodRecords(db::Table& records, int vehicleNumber, int year, int month);

// Opens (again) a view of the vehicle's trips of the periods before the given one (before January
// for month 0), in date order: its last record is the trip the period follows on from.
void openTripsBefore(db::Table& trips, int vehicleNumber, int year, int month);

// Points a view at one of the data folder's tables by the program's alias.
void useDataTable(db::Table& view, const QString& fileName);

// What the period selectors of a printout offer, read from a view of the periods ("Okresy.db"):
// the years that have a period, as the register lists them around the current year, and the
// names of the months a year has periods for, in the table's order.
QList<int> periodYears(db::Table& periods, int currentYear);
QStringList periodMonthNames(db::Table& periods, int year);

} // namespace kilostan::reports

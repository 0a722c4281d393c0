#pragma once

#include <QString>

namespace kilostan::db {
class Engine;
class Table;
} // namespace kilostan::db

namespace kilostan::reports {

// Opens (again) a report's own view of the vehicles and stands it on the vehicle; false when the
// vehicle is not there, and the view then reads as empty.
bool openVehicle(db::Table& vehicles, int vehicleNumber);

// Opens (again) a report's own view of a vehicle's trips or costs ("Przejazdy.db", "Koszty.db")
// in date order, holding the records of the year whose month lies in the month's range
// (January..December for month 0). The file is read only for that vehicle and year.
void openPeriodRecords(db::Table& records, int vehicleNumber, int year, int month);

// Points a view at one of the data folder's tables by the program's alias.
void useDataTable(db::Table& view, const QString& fileName);

} // namespace kilostan::reports

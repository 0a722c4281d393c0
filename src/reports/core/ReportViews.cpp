/*
 * Points a report's view at a table, narrows it to one vehicle and period, and reads back the
 * years and months that can be chosen. useDataTable gives a view its table; the open functions
 * then close it, set index, filter and range as needed, and open it again, so one view can serve
 * selection after selection. The filters and ranges capture plain numbers by value, because the
 * view goes on using them after the function that set them has returned.
 */
#include "reports/core/ReportViews.h"

#include "common/core/Periods.h"
#include "common/core/Routines.h"
#include "data/DataLocation.h"
#include "data/Fields.h"
#include "platform/db/Table.h"

namespace field = kilostan::data::field;

namespace kilostan::reports {

void useDataTable(db::Table& view, const QString& fileName) {
    view.setDatabaseName(data::kDataAlias);
    view.setTableName(fileName);
}

void openVehicle(db::Table& vehicles, int vehicleNumber) {
    vehicles.close();
    vehicles.setFilterFunction([vehicleNumber](db::Table& vehicle) {
        return vehicle.field(field::NrKol_Pojazdu).asInteger() == vehicleNumber;
    });
    vehicles.setFiltered(true);
    vehicles.open();
    vehicles.first();
}

// The open test comes first, so this can be called before openVehicle has run; a closed or empty
// view gives an empty text.
QString vehicleText(db::Table& vehicles, const QString& field) {
    return vehicles.isOpen() && !vehicles.isEmpty() ? vehicles.field(field).asString() : QString();
}

void openPeriodRecords(db::Table& records, int vehicleNumber, int year, int month) {
    const auto [firstMonth, lastMonth] = common::ZakresMiesiecy(month);
    records.close();
    records.setIndexName(QStringLiteral("NrKol_Pojazdu_DataInd"));
    records.setFilterFunction([=](db::Table& record) {
        const int recordMonth = record.field(field::Miesiac).asInteger();
        return record.field(field::NrKol_Pojazdu).asInteger() == vehicleNumber &&
               record.field(field::Rok).asInteger() == year && recordMonth >= firstMonth &&
               recordMonth <= lastMonth;
    });
    // The range names its keys in the order vehicle, year, month and repeats the filter's
    // conditions as bounds: for month 0 of 2016 the last two are 2016..2016 and 1..12. Change the
    // two together, since a record must pass both.
    records.setRangeFunction([=] {
        return QList<db::Table::KeyRange>{{field::NrKol_Pojazdu, vehicleNumber, vehicleNumber},
                                          {field::Rok, year, year},
                                          {field::Miesiac, firstMonth, lastMonth}};
    });
    records.setFiltered(true);
    records.open();
    records.first();
}

void openTripsBefore(db::Table& trips, int vehicleNumber, int year, int month) {
    const int firstMonth = common::ZakresMiesiecy(month).first;
    trips.close();
    trips.setIndexName(QStringLiteral("NrKol_Pojazdu_DataInd"));
    trips.setFilterFunction([=](db::Table& trip) {
        const int tripYear = trip.field(field::Rok).asInteger();
        return trip.field(field::NrKol_Pojazdu).asInteger() == vehicleNumber &&
               (tripYear < year || (tripYear == year && trip.field(field::Miesiac).asInteger() < firstMonth));
    });
    // Bounds on single keys cannot say "before this month of this year", so the range lets the
    // whole given year in and the filter drops its later part. With year 2016 and first month 3,
    // all of 2015 passes, and of 2016 only months 1 and 2.
    trips.setRangeFunction([=] {
        return QList<db::Table::KeyRange>{{field::NrKol_Pojazdu, vehicleNumber, vehicleNumber},
                                          {field::Rok, 0, year}};
    });
    trips.setFiltered(true);
    trips.open();
}

QList<int> periodYears(db::Table& periods, int currentYear) {
    QList<int> found;
    for (periods.first(); !periods.atEnd(); periods.next())
        found << periods.field(field::Rok).asInteger();
    // The years go in with repeats, one for each period record: twelve periods of 2016 give twelve
    // entries.
    return common::listedYears(found, currentYear);
}

// A month number that has no name is left out, so the list can be shorter than the year's number
// of periods. The view is left at its end.
QStringList periodMonthNames(db::Table& periods, int year) {
    QStringList names;
    for (periods.first(); !periods.atEnd(); periods.next())
        if (periods.field(field::Rok).asInteger() == year)
            if (const auto name = common::NazwaMiesiaca(periods.field(field::Miesiac).asInteger()))
                names << *name;
    return names;
}

} // namespace kilostan::reports

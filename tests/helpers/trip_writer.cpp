// Saves trips of vehicle 1 in March 2006 through the register's save path, one after another,
// printing "saved" after each, until it is killed. Used by the crash test of the trip save.
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "register/core/TripStore.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

using namespace kilostan;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 2)
        return 2;
    const QString folder = app.arguments().at(1);
    db::Engine engine{QString(), QString()};
    db::Table vehicles(engine), trips(engine), costs(engine);
    for (auto [view, name] : {std::pair{&vehicles, "Pojazdy"}, {&trips, "Przejazdy"}, {&costs, "Koszty"}}) {
        view->setDatabaseName(folder);
        view->setTableName(QString::fromLatin1(name));
    }
    for (db::Table* detail : {&trips, &costs})
        detail->setMaster(&vehicles, QStringLiteral("NrKol_Pojazdu"),
                          QStringLiteral("NrKol_Pojazdu_DataInd"));
    // The filter narrows the view to March 2006, so the record count and the last record used
    // below belong to that month alone; the link to the master limits them further to the current
    // vehicle.
    trips.setFilterFunction([](db::Table& trip) {
        return trip.field(QStringLiteral("Rok")).asInteger() == 2006 &&
               trip.field(QStringLiteral("Miesiac")).asInteger() == 3;
    });
    trips.setFiltered(true);
    for (db::Table* view : {&vehicles, &trips, &costs})
        view->open();
    reg::TripStore store(trips, costs, vehicles, doc::PeriodBounds{false, 2006, 1, 3});
    // Counting starts from the trips already stored, so a restarted run carries on: with 30 trips
    // found, i is 30 and the date is 1 + 30 % 28, the 3rd of March.
    for (int i = trips.recordCount();; ++i) {
        trips.last();
        const int start = trips.isEmpty() ? 1000 : trips.field(QStringLiteral("StanLicznikaPo")).asInteger();
        trips.append();
        reg::TripValues trip;
        trip.date = QDate(2006, 3, 1 + i % 28);
        trip.route = QStringLiteral("Kraków - Tarnów");
        trip.purpose = QStringLiteral("Klient");
        trip.startReading = start;
        // Distances cycle from 10 to 70 km, and a trip starts at the previous end reading: on an
        // empty table 1000 to 1010, then 1010 to 1030.
        trip.endReading = start + 10 * (i % 7 + 1);
        trip.rateText = QStringLiteral("0,8358");
        trip.newTripStarted = true;
        trip.period = {2006, 3};
        trip.extended = true;
        if (!std::holds_alternative<reg::TripSaved>(store.save(trip)))
            return 1;
        std::fputs("saved\n", stdout);
        // Without the flush a line could still sit in the buffer when the process is killed, and a
        // stored trip would go unreported.
        std::fflush(stdout);
    }
}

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
    bool widened = false;
    for (auto [view, name] : {std::pair{&vehicles, "Pojazdy"}, {&trips, "Przejazdy"}, {&costs, "Koszty"}}) {
        view->setDatabaseName(folder);
        view->setTableName(QString::fromLatin1(name));
    }
    for (db::Table* detail : {&trips, &costs})
        detail->setMaster(&vehicles, QStringLiteral("NrKol_Pojazdu"),
                          QStringLiteral("NrKol_Pojazdu_DataInd"));
    trips.setFilterFunction([&widened](db::Table& trip) {
        const int month = trip.field(QStringLiteral("Miesiac")).asInteger();
        return trip.field(QStringLiteral("Rok")).asInteger() == 2006 && month <= 3 && (widened || month == 3);
    });
    trips.setFiltered(true);
    for (db::Table* view : {&vehicles, &trips, &costs})
        view->open();
    reg::TripStore store(trips, costs, vehicles, [&widened](bool widen) { widened = widen; });
    for (int i = trips.recordCount();; ++i) {
        trips.last();
        const int start = trips.isEmpty() ? 1000 : trips.field(QStringLiteral("StanLicznikaPo")).asInteger();
        trips.append();
        trips.setValue(QStringLiteral("Trasa"), QStringLiteral("Kraków - Tarnów"));
        trips.setValue(QStringLiteral("Cel_Wyj"), QStringLiteral("Klient"));
        trips.setValue(QStringLiteral("StanLicznikaPrzed"), start);
        trips.setValue(QStringLiteral("StanLicznikaPo"), start + 10 * (i % 7 + 1));
        const QDate date(2006, 3, 1 + i % 28);
        if (!std::holds_alternative<reg::TripSaved>(store.save(
                {date, QStringLiteral("0,8358"), reg::TripEntry::Odometer, true, {2006, 3}, true})))
            return 1;
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}

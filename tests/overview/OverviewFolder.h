/*
 * Builds the data folder the overview tests read: vehicles, periods, trips, costs and deadlines,
 * written straight into the tables through the engine. The constructor adds what each test needs,
 * and a test then calls storeYear and storeDeadlines for the rest. Both store overloads work in
 * two passes, summing per vehicle and month before writing, because every record repeats the
 * totals of its whole month. Those sums cover just the list passed in one call, so all records of
 * a month belong in the same call.
 */
#pragma once

#include "platform/db/Table.h"
#include "support/AppFixture.h"
#include "support/Records.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QVariant>

namespace kilostan::test {

struct Trip {
    int vehicle;
    QDate date;
    int km;
    double value;
};

struct Cost {
    int vehicle;
    QDate date;
    QString kind;
    double value;
    double litres = 0;       // a refuel when above 0
    // Kept as text, so a refuel can also be stored with no distance at all.
    QString kmSinceRefuel{}; // Pom1
};

// A data folder with two vehicles in use and their trips and costs, each record carrying its
// month's totals as the register's saves leave them.
struct OverviewFolder : AppFixture {
    // The two periods make 2005 and 2006 the years on offer, with 2006 the last; February and
    // March 2006 have trips but no period of their own.
    OverviewFolder() {
        env.engine.executeSql(env.folder, data::tableInfo("Pojazdy").alterStatement);
        add("Pojazdy", {{"NrKol_Pojazdu", 1}, {"Nr_rej", "WE 11111"}, {"Uzywany", true}});
        add("Pojazdy", {{"NrKol_Pojazdu", 2}, {"Nr_rej", "KR 22222"}, {"Uzywany", true}});
        add("Okresy", {{"Rok", 2005}, {"Miesiac", 12}, {"Data", QDate(2005, 12, 1)}});
        add("Okresy", {{"Rok", 2006}, {"Miesiac", 1}, {"Data", QDate(2006, 1, 1)}});
    }

    void add(const QString& table, const Record& record) { addRecord(env.engine, env.folder, table, record); }

    // Packs vehicle, year and month into one number: vehicle 1 in January 2006 gives 1200601.
    // Four-digit years stay below the million, so two vehicles cannot share a key, and the 64-bit
    // type keeps the product from overflowing.
    static qint64 monthKey(int vehicle, const QDate& date) {
        return qint64(vehicle) * 1000000 + date.year() * 100 + date.month();
    }

    void store(const QList<Trip>& trips) {
        QMap<qint64, std::pair<int, double>> totals;
        for (const Trip& t : trips) {
            // A key met for the first time starts at zero. Vehicle 1's January trips of 120 and 80
            // km add up to 200, which both records then carry.
            auto& total = totals[monthKey(t.vehicle, t.date)];
            total.first += t.km;
            total.second += t.value;
        }
        for (const Trip& t : trips) {
            const auto& total = totals[monthKey(t.vehicle, t.date)];
            add("Przejazdy", {{"NrKol_Pojazdu", t.vehicle},
                              {"Data", t.date},
                              {"Rok", t.date.year()},
                              {"Miesiac", t.date.month()},
                              {"Kilometry", t.km},
                              {"Wartosc", t.value},
                              {"KilometrySuma", total.first},
                              {"WartoscSuma", total.second}});
        }
    }

    void store(const QList<Cost>& costs) {
        struct Totals {
            double value = 0, fuelValue = 0, litres = 0;
        };
        QMap<qint64, Totals> totals;
        for (const Cost& c : costs) {
            Totals& total = totals[monthKey(c.vehicle, c.date)];
            total.value += c.value;
            // Litres, not the kind's text, decide what counts as fuel. With a refuel of 250.0 and
            // a car wash of 30.0, January's value is 280 but its fuel value stays 250.
            if (c.litres > 0) {
                total.fuelValue += c.value;
                total.litres += c.litres;
            }
        }
        for (const Cost& c : costs) {
            const Totals& total = totals[monthKey(c.vehicle, c.date)];
            Record record = {{"NrKol_Pojazdu", c.vehicle},
                             {"Data", c.date},
                             {"Rok", c.date.year()},
                             {"Miesiac", c.date.month()},
                             {"Rodzaj_Wyd", c.kind},
                             {"Nr_Rachunku", "FV"},
                             {"Wartosc", c.value},
                             {"WartoscSuma", total.value},
                             {"SumaWartPaliwo", total.fuelValue},
                             {"SumaIloscPaliwo", total.litres},
                             {"CzyPaliwo", c.litres > 0}};
            // Other costs leave these two fields unset instead of writing a zero or an empty text.
            if (c.litres > 0)
                record.append({{"IloscPaliwa", c.litres}, {"Pom1", c.kmSinceRefuel}});
            add("Koszty", record);
        }
    }

    // The deadlines table with a watched inspection of vehicle 1 and an OC of last year, and vehicle
    // 2 past its service reading.
    void storeDeadlines() {
        const data::TableInfo& terminy = data::tableInfo("Terminy");
        // The table has to exist before its alter statement can run, and both come before the
        // first record.
        env.engine.createTable(env.folder, terminy.fileName, terminy.baseLayout);
        env.engine.executeSql(env.folder, terminy.alterStatement);
        // The inspection falls before the OC, so it is the deadline expected as the next one.
        add("Terminy", {{"NrKol_Pojazdu", 1},
                        {"Rok", 2006},
                        {"SprawdzPrzegTechniczny", true},
                        {"TerminPrzegTechnicznego", QDate(2006, 5, 20)},
                        {"SprawdzOC", true},
                        {"TerminOC", QDate(2006, 9, 1)}});
        add("Terminy",
            {{"NrKol_Pojazdu", 1}, {"Rok", 2005}, {"SprawdzOC", true}, {"TerminOC", QDate(2005, 4, 1)}});
        db::Table vehicles(env.engine);
        vehicles.setDatabaseName(env.folder);
        vehicles.setTableName("Pojazdy");
        vehicles.open();
        // Editing works on the current record, so vehicle 2 must be found first; a failed search
        // leaves this function before anything is changed.
        ASSERT_TRUE(vehicles.locate("NrKol_Pojazdu", {2}));
        vehicles.edit();
        // Service was due at 50000 + 10000 = 60000 km, so a reading of 60100 is 100 km past it,
        // less than the 300 set below.
        vehicles.setValue("StanAktLicznika", 60100);
        vehicles.setValue("StanLicznikaPo", 50000);
        vehicles.setValue("CoIleKmSerwis", 10000);
        vehicles.setValue("IloscKmDoInfPrzed", 500);
        vehicles.setValue("IloscKmDoInfPo", 300);
        vehicles.post();
    }

    // A year of both vehicles, with a trip and a cost of another year beside it.
    void storeYear() {
        // The list type is spelled out to choose between the two store overloads. In 2006 vehicle
        // 1 drives 120 + 80 + 500 = 700 km and vehicle 2 1300 km.
        store(QList<Trip>{{1, {2006, 1, 10}, 120, 100.0},
                          {1, {2006, 1, 20}, 80, 66.87},
                          {1, {2006, 3, 5}, 500, 417.90},
                          {2, {2006, 1, 12}, 1000, 835.80},
                          {2, {2006, 2, 12}, 300, 250.74},
                          {1, {2005, 12, 30}, 999, 1.0}});
        // The refuel without a distance counts in the costs but not in the consumption expected
        // for vehicle 1: 70 litres over 500 + 400 km give 7,78 per 100 km, where 80 litres would
        // give 8,89.
        store(QList<Cost>{{1, {2006, 1, 11}, "Paliwo", 250.0, 40.0, "500"},
                          {1, {2006, 1, 25}, "Myjnia", 30.0},
                          {1, {2006, 3, 6}, "Paliwo", 200.0, 30.0, "400"},
                          {1, {2006, 3, 7}, "Paliwo", 50.0, 10.0, ""},
                          {2, {2006, 2, 1}, "Naprawa", 1234.56},
                          {2, {2006, 2, 14}, "Paliwo", 300.0, 45.0, "600"},
                          {1, {2005, 12, 31}, "Paliwo", 77.0, 7.0, "70"}});
    }
};

} // namespace kilostan::test

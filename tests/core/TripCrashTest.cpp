/*
 * Kills a separate process while it saves trips, then reads the table files and checks that they
 * still agree with one another. The setup stores one vehicle and one cost record for March 2006;
 * the writer then works in the same folder and is killed after a random delay. marchTrips() and
 * firstValue() open the files afresh after each kill. The folder is kept from round to round, so
 * trips stored earlier are checked again.
 */
#include "common/core/Routines.h"
#include "data/Catalogue.h"
#include "platform/db/Table.h"
#include "support/TempEngine.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// The order of the members must match the braces in marchTrips(), which fill them by position.
struct StoredTripTotals {
    int km, running, monthKm;
    double value, runningValue, monthValue;
    int end;
};

// The trips of the month in view order (date, then record number).
QList<StoredTripTotals> marchTrips(test::TempEngine& env) {
    db::Table trips(env.engine);
    trips.setDatabaseName(env.folder);
    trips.setTableName("Przejazdy");
    // The running sums are compared record by record, so the trips must be read in the order this
    // index gives. Nothing filters by month or vehicle: every trip in the file is counted.
    trips.setIndexName("NrKol_Pojazdu_DataInd");
    trips.open();
    QList<StoredTripTotals> rows;
    for (trips.first(); !trips.atEnd(); trips.next())
        rows << StoredTripTotals{
            trips.field("Kilometry").asInteger(),         trips.field("Kilometry_Narastajaca").asInteger(),
            trips.field("KilometrySuma").asInteger(),     trips.field("Wartosc").asFloat(),
            trips.field("Wartosc_Narastajaco").asFloat(), trips.field("WartoscSuma").asFloat(),
            trips.field("StanLicznikaPo").asInteger()};
    return rows;
}

// A field of the first record of a table file.
QVariant firstValue(test::TempEngine& env, const char* table, const char* field) {
    db::Table file(env.engine);
    file.setDatabaseName(env.folder);
    file.setTableName(table);
    file.open();
    return file.value(field);
}

// A process saving trips, killed at random moments again and again, leaves every saved trip in
// the file and the month's running sums and totals, the deductible value in the month's costs and
// the vehicle's odometer all agreeing with its trips.
TEST(TripCrashTest, KilledSavesLoseNoTripAndLeaveTheThreeFilesConsistent) {
    test::TempEngine env;
    for (const char* name : {"Pojazdy", "Przejazdy", "Koszty"}) {
        const data::TableInfo& info = data::tableInfo(name);
        env.engine.createTable(env.folder, info.bareName, data::fullLayout(info));
    }
    {
        // Both tables are destroyed at the end of this block, before the writer process touches
        // the files.
        db::Table vehicles(env.engine);
        vehicles.setDatabaseName(env.folder);
        vehicles.setTableName("Pojazdy");
        vehicles.open();
        vehicles.append();
        vehicles.setValue("NrKol_Pojazdu", 1);
        vehicles.setValue("Nazwa_Poj", "Auto");
        vehicles.post();
        db::Table costs(env.engine);
        costs.setDatabaseName(env.folder);
        costs.setTableName("Koszty");
        costs.open();
        costs.append();
        costs.setValue("NrKol_Pojazdu", 1);
        costs.setValue("Data", QDate(2006, 3, 1));
        costs.setValue("Rok", 2006);
        costs.setValue("Miesiac", 3);
        costs.setValue("WartoscSuma", 1e6); // above any month of trips: the deductible is their total
        costs.post();
    }
    // The fixed seed repeats the same delays in each run, though the point a save has reached when
    // the kill comes still depends on timing.
    QRandomGenerator random(20261215);
    int acknowledged = 0;
    for (int round = 0; round < 15; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(KILOSTAN_TRIP_WRITER_EXE), {env.folder});
        ASSERT_TRUE(writer.waitForStarted());
        // Waits for the first output, so that the delay is not used up by the start of the
        // process.
        ASSERT_TRUE(writer.waitForReadyRead(20000)) << "round " << round;
        QThread::msleep(random.bounded(1, 80));
        writer.kill();
        writer.waitForFinished();
        acknowledged += QString::fromLatin1(writer.readAllStandardOutput()).count(QStringLiteral("saved"));

        const QList<StoredTripTotals> rows = marchTrips(env);
        // More trips than acknowledged are allowed: the process may die after storing a trip but
        // before reporting it.
        ASSERT_GE(rows.size(), acknowledged) << "a saved trip was lost in round " << round;
        int km = 0;
        double value = 0;
        for (const StoredTripTotals& row : rows) {
            km += row.km;
            value = common::ZaokraglijDoGroszy(value + row.value);
            ASSERT_EQ(row.running, km) << "round " << round;
            ASSERT_NEAR(row.runningValue, value, 0.005) << "round " << round;
        }
        // Every record repeats the total of the whole month, which is known only after the first
        // pass.
        for (const StoredTripTotals& row : rows) {
            ASSERT_EQ(row.monthKm, km) << "round " << round;
            ASSERT_NEAR(row.monthValue, value, 0.005) << "round " << round;
        }
        // Without a trip, rows.last() below would have no record to return.
        if (rows.isEmpty())
            continue;
        ASSERT_NEAR(firstValue(env, "Koszty", "Wartosc_Zaliczona").toDouble(), value, 0.005)
            << "round " << round;
        ASSERT_EQ(firstValue(env, "Pojazdy", "StanAktLicznika").toInt(), rows.last().end)
            << "round " << round;
    }
}

} // namespace

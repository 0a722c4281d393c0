#include "data/Catalogue.h"
#include "platform/db/Table.h"
#include "shell/core/Routines.h"
#include "support/TempEngine.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

struct TripRow {
    int km, running, monthKm;
    double value, runningValue, monthValue;
};

// The trips of the month in view order (date, then record number).
QList<TripRow> marchTrips(test::TempEngine& env) {
    db::Table trips(env.engine);
    trips.setDatabaseName(env.folder);
    trips.setTableName("Przejazdy");
    trips.setIndexName("NrKol_Pojazdu_DataInd");
    trips.open();
    QList<TripRow> rows;
    for (trips.first(); !trips.atEnd(); trips.next())
        rows << TripRow{
            trips.field("Kilometry").asInteger(),         trips.field("Kilometry_Narastajaca").asInteger(),
            trips.field("KilometrySuma").asInteger(),     trips.field("Wartosc").asFloat(),
            trips.field("Wartosc_Narastajaco").asFloat(), trips.field("WartoscSuma").asFloat()};
    return rows;
}

// A process saving trips, killed at random moments again and again, leaves every saved trip in
// the file and the month's running sums and totals agreeing with its trips.
TEST(TripCrashTest, KilledSavesLoseNoTripAndLeaveTheMonthConsistent) {
    test::TempEngine env;
    for (const char* name : {"Pojazdy", "Przejazdy", "Koszty"}) {
        const data::TableInfo& info = data::tableInfo(name);
        env.engine.createTable(env.folder, info.bareName, data::fullLayout(info));
    }
    {
        db::Table vehicles(env.engine);
        vehicles.setDatabaseName(env.folder);
        vehicles.setTableName("Pojazdy");
        vehicles.open();
        vehicles.append();
        vehicles.setValue("NrKol_Pojazdu", 1);
        vehicles.setValue("Nazwa_Poj", "Auto");
        vehicles.post();
    }
    QRandomGenerator random(20261215);
    int acknowledged = 0;
    for (int round = 0; round < 15; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(KILOSTAN_TRIP_WRITER_EXE), {env.folder});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(writer.waitForReadyRead(20000)) << "round " << round;
        QThread::msleep(random.bounded(1, 80));
        writer.kill();
        writer.waitForFinished();
        acknowledged += QString::fromLatin1(writer.readAllStandardOutput()).count(QStringLiteral("saved"));

        const QList<TripRow> rows = marchTrips(env);
        ASSERT_GE(rows.size(), acknowledged) << "a saved trip was lost in round " << round;
        int km = 0;
        double value = 0;
        for (const TripRow& row : rows) {
            km += row.km;
            value = shell::ZaokraglijDoGroszy(value + row.value);
            ASSERT_EQ(row.running, km) << "round " << round;
            ASSERT_NEAR(row.runningValue, value, 0.005) << "round " << round;
        }
        for (const TripRow& row : rows) {
            ASSERT_EQ(row.monthKm, km) << "round " << round;
            ASSERT_NEAR(row.monthValue, value, 0.005) << "round " << round;
        }
    }
}

} // namespace

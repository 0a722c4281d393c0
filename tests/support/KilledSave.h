#pragma once

#include "data/Catalogue.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

namespace kilostan::test {

// The trips, costs and vehicles tables of a folder with vehicle 1 and a cost of March 2006, as
// the trip saves of trip_writer need them.
inline void writeTripTables(db::Engine& engine, const QString& folder) {
    for (const char* name : {"Pojazdy", "Przejazdy", "Koszty"}) {
        const data::TableInfo& info = data::tableInfo(QString::fromLatin1(name));
        engine.createTable(folder, info.bareName, data::fullLayout(info));
    }
    db::Table vehicles(engine);
    vehicles.setDatabaseName(folder);
    vehicles.setTableName(QStringLiteral("Pojazdy"));
    vehicles.open();
    vehicles.append();
    vehicles.setValue(QStringLiteral("NrKol_Pojazdu"), 1);
    vehicles.setValue(QStringLiteral("Nazwa_Poj"), QStringLiteral("Auto"));
    vehicles.post();
    db::Table costs(engine);
    costs.setDatabaseName(folder);
    costs.setTableName(QStringLiteral("Koszty"));
    costs.open();
    costs.append();
    costs.setValue(QStringLiteral("NrKol_Pojazdu"), 1);
    costs.setValue(QStringLiteral("Data"), QDate(2006, 3, 1));
    costs.setValue(QStringLiteral("Rok"), 2006);
    costs.setValue(QStringLiteral("Miesiac"), 3);
    costs.post();
}

// The journal files lying in a folder.
inline QStringList journalsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*-journal"), QStringLiteral("*-mj*")}, QDir::Files);
}

// Whether a journal lies there that the engine would play back: its header complete, the
// commit already writing its table.
inline bool hotJournalAt(const QString& journal) {
    QFile file(journal);
    char first = 0;
    return file.open(QIODevice::ReadOnly) && file.getChar(&first) && first != 0;
}

// Kills a process saving trips into the folder in the middle of a commit, again until the save
// leaves a hot journal behind, as a power cut or a killed program does. The trips acknowledged as
// saved are added to the count.
inline void killASaveMidCommit(const QString& folder, int& acknowledged) {
    const QString journal = QDir(folder).filePath(QStringLiteral("Przejazdy.db-journal"));
    for (int round = 0; round < 100 && !hotJournalAt(journal); ++round) {
        QProcess writer;
        writer.start(QStringLiteral(KILOSTAN_TRIP_WRITER_EXE), {folder});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(writer.waitForReadyRead(20000));
        QElapsedTimer waited;
        waited.start();
        while (!hotJournalAt(journal) && waited.elapsed() < 2000) {
        }
        writer.kill();
        writer.waitForFinished();
        acknowledged += QString::fromLatin1(writer.readAllStandardOutput()).count(QStringLiteral("saved"));
    }
    ASSERT_TRUE(hotJournalAt(journal)) << "no save was cut short in its commit";
}

} // namespace kilostan::test

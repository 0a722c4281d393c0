#include "platform/db/Table.h"
#include "support/TempEngine.h"

#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

using namespace kilostan;
using db::FieldType;

namespace {

// A writer killed at random moments in the middle of its batches leaves a table that opens
// and holds every batch whole or not at all.
TEST(CrashTest, KilledWriterLeavesWholeBatchesOnly) {
    test::TempEngine env;
    env.engine.createTable(env.folder, "Przejazdy.db",
                           {{{"NrKol", FieldType::AutoInc}, {"Kilometry", FieldType::Integer}},
                            {{"", {"NrKol"}, true, true, false}}});
    constexpr int kBatch = 50;
    QRandomGenerator random(20261215);
    int lastCount = 0;
    for (int round = 0; round < 30; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(KILOSTAN_BATCH_WRITER_EXE), {env.folder, QString::number(kBatch)});
        ASSERT_TRUE(writer.waitForStarted());
        // Wait for the first commit of this round, then kill at a random moment after it.
        writer.waitForReadyRead(10000);
        QThread::msleep(random.bounded(1, 60));
        writer.kill();
        writer.waitForFinished();

        db::Table table(env.engine);
        table.setDatabaseName(env.folder);
        table.setTableName("Przejazdy");
        ASSERT_NO_THROW(table.open()) << "round " << round;
        QMap<int, int> perBatch;
        for (table.first(); !table.atEnd(); table.next())
            ++perBatch[table.field("Kilometry").asInteger()];
        for (auto it = perBatch.begin(); it != perBatch.end(); ++it)
            ASSERT_EQ(it.value(), kBatch) << "batch " << it.key() << " in round " << round;
        ASSERT_GT(table.recordCount(), lastCount) << "a committed batch was lost in round " << round;
        lastCount = table.recordCount();
    }
}

} // namespace

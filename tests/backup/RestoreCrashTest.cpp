#include "TableFiles.h"
#include "backup/core/Restore.h"
#include "platform/db/TableFileCheck.h"
#include "support/TempEngine.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace kilostan::test {
namespace {

// One restore of the folder from an archive, killed after the given number of milliseconds
// unless it has ended by then (never when negative); whether it was killed, and how long it ran.
std::pair<bool, qint64> restoreKilledAfter(const QString& archive, const QString& folder,
                                           const QString& safety, int killAfter) {
    QProcess runner;
    QElapsedTimer timer;
    timer.start();
    runner.start(QStringLiteral(KILOSTAN_RESTORE_RUNNER_EXE), {archive, folder, safety});
    EXPECT_TRUE(runner.waitForStarted());
    const bool killed = killAfter >= 0 && !runner.waitForFinished(killAfter);
    if (killed)
        runner.kill();
    runner.waitForFinished(60000);
    return {killed, timer.elapsed()};
}

// Restores killed at random moments, again and again: after each, the start-up routine leaves
// every table of the data folder from one side, all from before or all from the archive, and
// every table passes SQLite's integrity check.
TEST(RestoreCrashTest, AKilledRestoreLeavesTheOldDataOrTheRestoredDataWhole) {
    TempEngine env;
    const QString archives = env.prefix + "kilostan/Archiwum.Kil";
    const QString archive[] = {archives + "/01_01_2006", archives + "/02_01_2006"};
    writeGenerationFolder(env.engine, archive[0], 0, 4000);
    writeGenerationFolder(env.engine, archive[1], 1, 4000);
    writeGenerationFolder(env.engine, env.folder, 0, 4000);

    // How long an undisturbed restore takes, its files already read once.
    const qint64 first = restoreKilledAfter(archive[1], env.folder, archives, -1).second;
    ASSERT_EQ(generationOf(env.folder, kGenerationTables[0]), 1) << "an undisturbed restore restores";
    const qint64 whole = std::min(first, restoreKilledAfter(archive[0], env.folder, archives, -1).second);
    ASSERT_EQ(generationOf(env.folder, kGenerationTables[0]), 0) << "an undisturbed restore restores";
    int current = 0;
    int killed = 0;
    QRandomGenerator random(20261215);
    for (int round = 0; round < 40; ++round) {
        const int other = 1 - current;
        killed +=
            restoreKilledAfter(archive[other], env.folder, archives, random.bounded(int(whole) + 1)).first;
        backup::finishInterruptedRestore(env.folder);
        const int found = generationOf(env.folder, kGenerationTables[0]);
        ASSERT_TRUE(found == current || found == other) << "round " << round;
        for (const GenerationTable& table : kGenerationTables) {
            ASSERT_EQ(generationOf(env.folder, table), found) << table.name << ", round " << round;
            ASSERT_TRUE(
                db::isSoundTableFile(QDir(env.folder).filePath(QString::fromLatin1(table.name) + ".db"),
                                     QString::fromLatin1(table.name)))
                << table.name << ", round " << round;
        }
        ASSERT_EQ(QDir(env.prefix + "kilostan").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"Archiwum.Kil", "dane_kilostan"}))
            << "round " << round;
        ASSERT_EQ(QDir(env.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"Koszty.db", "Pojazdy.db", "Przejazdy.db"}))
            << "round " << round;
        current = found;
    }
    EXPECT_GE(killed, 10) << "the restores are cut short at moments all through";
}

} // namespace
} // namespace kilostan::test

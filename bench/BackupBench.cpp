/*
 * Times the backup of a data folder against cp -r followed by sync and judges the ratio of the
 * two. Registration only stores the benchmarks; they run later, so the folder they capture by
 * reference has to outlive that run. Both write to the same destination and clear it before each
 * iteration, so neither meets files left by the other. After the run, printBackupGoal looks up the
 * medians by the names used for registering.
 */
#include "BackupBench.h"

#include "Goals.h"

#include "GeneratedFolder.h"

#include "backup/core/FolderBackup.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace kilostan::bench {

namespace {

const char* const kBackup = "backup_to_archive";
const char* const kSystemCopy = "cp_r_and_sync";
// A backup may take a quarter longer than the system's own copy.
constexpr double kTimesSystemCopy = 1.25;

struct Silent : backup::CopyListener {
    void freeSpaceMeasured(qint64) override {}
    void fileStarted(const backup::FileCopy&) override {}
    void blockCopied(const backup::FileCopy&, qint64, qint64, qint64) override {}
};

// The destination lies in the parent of the data folder, outside what is copied: /tmp/a/dane is
// archived below /tmp/a/Archiwum.Kil.
QString archiveBeside(const GeneratedFolder& folder) {
    return QDir(QFileInfo(folder.folder()).absolutePath())
        .filePath(QStringLiteral("Archiwum.Kil/17_03_2006"));
}

// Waits for the program to end. One that cannot start or that crashes gives a negative code and so
// counts as failed.
bool run(const QString& program, const QStringList& arguments) {
    return QProcess::execute(program, arguments) == 0;
}

} // namespace

void registerBackupBenchmarks(GeneratedFolder& folder) {
    inMilliseconds(benchmark::RegisterBenchmark(kBackup, [&folder](benchmark::State& state) {
        const QString destination = archiveBeside(folder);
        Silent listener;
        for (auto _ : state) {
            state.PauseTiming();
            QDir(destination).removeRecursively();
            // Flushed outside the timing, so that writes pending from the removal are not charged
            // to the backup.
            run(QStringLiteral("sync"), {});
            state.ResumeTiming();
            if (!backup::backupToFolder(folder.folder(), destination, listener).complete())
                state.SkipWithError("the backup failed");
        }
        QDir(destination).removeRecursively();
    }));
    inMilliseconds(benchmark::RegisterBenchmark(kSystemCopy, [&folder](benchmark::State& state) {
        const QString destination = archiveBeside(folder);
        for (auto _ : state) {
            state.PauseTiming();
            QDir(destination).removeRecursively();
            // cp creates only the last folder of its destination, so the parent must exist. The
            // destination itself must not, or cp would put the copy inside it.
            QDir().mkpath(QFileInfo(destination).absolutePath());
            run(QStringLiteral("sync"), {});
            state.ResumeTiming();
            // The sync belongs to the timed part and runs only when cp has succeeded.
            if (!run(QStringLiteral("cp"), {QStringLiteral("-r"), folder.folder(), destination}) ||
                !run(QStringLiteral("sync"), {}))
                state.SkipWithError("cp -r failed");
        }
        QDir(destination).removeRecursively();
    }));
}

bool printBackupGoal(const FigureReporter& figures) {
    const auto backup = figures.figure(kBackup);
    const auto systemCopy = figures.figure(kSystemCopy);
    if (!backup || !systemCopy) {
        std::printf("the backup was not measured\n");
        return false;
    }
    std::printf("figure %-40s %12.1f us\nfigure %-40s %12.1f us\n", kBackup, *backup, kSystemCopy,
                *systemCopy);
    const double ratio = *backup / *systemCopy;
    const bool ok = ratio <= kTimesSystemCopy;
    std::printf("goal backup_vs_cp %.2f %g %s\n", ratio, kTimesSystemCopy, ok ? "ok" : "over");
    return ok;
}

} // namespace kilostan::bench

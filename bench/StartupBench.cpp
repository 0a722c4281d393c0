/*
 * Times whole process starts, from launch to exit, for the program and for a bare window that sets
 * the floor. Both run as child processes in the same environment, made from the data folder, so
 * that their ratio shows what the program itself adds. Registration copies the paths and the
 * environment but not the folder's files, which must still be there when the benchmarks run.
 */
#include "StartupBench.h"

#include "GeneratedFolder.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace kilostan::bench {

namespace {

const char* const kProgram = "startup_to_main_window";
const char* const kBareWindow = "startup_bare_qt_window";
// The program may take half as long again as a window that does nothing.
constexpr double kTimesBareWindow = 1.5;

// Each start runs with the folder's drive as its home, so the program finds the folder's alias
// and tables as a user's program finds them.
QProcessEnvironment environmentFor(GeneratedFolder& folder) {
    const QString home = QDir::cleanPath(folder.context().drivePrefix);
    // The system's variables are the base, so the child still inherits search paths such as PATH;
    // only the four below are set anew.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KILOSTAN_BENCH_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    return environment;
}

// The work is done in another process, so it is timed by the clock: this process's own processor
// time would leave most of it out. Five starts in each of three repetitions make fifteen per
// program.
void registerStart(const char* name, const QString& program, const QProcessEnvironment& environment) {
    benchmark::RegisterBenchmark(name,
                                 [program, environment](benchmark::State& state) {
                                     for (auto _ : state) {
                                         QProcess process;
                                         process.setProcessEnvironment(environment);
                                         process.start(program, {});
                                         // A message box would wait for ever for an answer.
                                         if (!process.waitForFinished(60000) || process.exitCode() != 0) {
                                             // Also reached when the process could not start or
                                             // returned an error, where kill has nothing left to
                                             // do. The second wait lets a killed process end
                                             // before its QProcess is destroyed.
                                             process.kill();
                                             process.waitForFinished();
                                             state.SkipWithError("the program did not end by itself");
                                         }
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

} // namespace

void registerStartupBenchmarks(GeneratedFolder& folder) {
    const QProcessEnvironment environment = environmentFor(folder);
    registerStart(kBareWindow, QStringLiteral(KILOSTAN_BARE_WINDOW_EXE), environment);
    registerStart(kProgram, QStringLiteral(KILOSTAN_EXE), environment);
}

bool printStartupGoal(const FigureReporter& figures) {
    const auto program = figures.figure(kProgram);
    const auto bare = figures.figure(kBareWindow);
    if (!program || !bare) {
        std::printf("the start was not measured\n");
        return false;
    }
    std::printf("figure %-40s %12.1f us\nfigure %-40s %12.1f us\n", kProgram, *program, kBareWindow, *bare);
    // The ratio has no unit: 280 ms against 200 ms gives 1.4, inside the 1.5 allowed.
    return printGoal("startup_vs_bare_window", *program / *bare, kTimesBareWindow);
}

} // namespace kilostan::bench

/*
 * Turns the medians of the benchmarks into printed figures and goals that are met or missed.
 * FigureReporter gathers the medians while the benchmarks run, so the printing functions that look
 * them up by name have to come afterwards. A missing figure makes their result false, so a
 * benchmark that was left out does not pass as a goal met.
 */
#include "Goals.h"

#include <cstdio>
#include <tuple>

namespace kilostan::bench {

namespace {

void printFigure(const std::string& name, double microseconds, double baseline) {
    std::printf("figure %-40s %12.1f us %8.2f x baseline\n", name.c_str(), microseconds,
                microseconds / baseline);
}

} // namespace

bool printGoal(const std::string& name, double measured, double limit) {
    // A measure equal to the limit passes. One that is not a number, as from 0 / 0, compares false
    // and counts as over.
    const bool ok = measured <= limit;
    std::printf("goal %s %.2f %g %s\n", name.c_str(), measured, limit, ok ? "ok" : "over");
    return ok;
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    // Single repetitions and the other aggregates are passed over. The key is the registered name
    // without the suffixes the library adds for real time or repetitions, so a lookup needs only
    // that name. A later median under the same name replaces the earlier one.
    for (const Run& run : runs)
        if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            // For a run in milliseconds this is 1e6 / 1e3 = 1000, so 2.5 ms is kept as 2500 us.
            const double toMicroseconds = benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                                          benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_figures[run.run_name.function_name] = run.GetAdjustedRealTime() * toMicroseconds;
            m_processorFigures[run.run_name.function_name] = run.GetAdjustedCPUTime() * toMicroseconds;
        }
}

std::optional<double> FigureReporter::figure(const std::string& name) const {
    const auto found = m_figures.find(name);
    return found == m_figures.end() ? std::nullopt : std::optional<double>(found->second);
}

std::optional<double> FigureReporter::processorFigure(const std::string& name) const {
    const auto found = m_processorFigures.find(name);
    return found == m_processorFigures.end() ? std::nullopt : std::optional<double>(found->second);
}

bool printOwnWorkGoal(const FigureReporter& figures) {
    const std::optional<double> diskCommit = figures.figure(kAtomicCommit);
    const std::optional<double> memoryCommit = figures.processorFigure(kAtomicCommitInMemory);
    const std::optional<double> memorySave = figures.processorFigure(kTripSaveInMemory);
    if (!diskCommit || !memoryCommit || !memorySave) {
        std::printf("the trip save's own work was not measured (it needs a folder in memory, /dev/shm)\n");
        return false;
    }
    std::printf("\nfigure %-40s %12.1f us of processor time\n", kAtomicCommitInMemory, *memoryCommit);
    printFigure(kTripSaveInMemory, *memorySave, *memoryCommit);
    // With 40 us for the memory commit, 140 for the memory save and 1000 for the disk commit, the
    // own work is 100 us and the ratio 0.10.
    const double ownWork = *memorySave - *memoryCommit;
    std::printf("figure %-40s %12.1f us %8.2f x %s\n", "trip_save_own_work", ownWork, ownWork / *diskCommit,
                kAtomicCommit);
    return printGoal("trip_save_own_work", ownWork / *diskCommit, kOwnWorkOfCommit);
}

bool printGoals(const FigureReporter& figures, const std::vector<Measured>& operations) {
    bool met = true;
    std::vector<std::tuple<std::string, double, double>> goals;
    std::printf("\n");
    for (const Measured& op : operations) {
        const std::optional<double> unit = figures.figure(op.baseline);
        const std::optional<double> large = figures.figure(op.large);
        const std::optional<double> small = figures.figure(op.small);
        if (!unit || !large || !small) {
            std::printf("%s was not measured\n", op.operation.c_str());
            // The remaining operations are still printed, but the result can no longer become
            // true.
            met = false;
            continue;
        }
        std::printf("figure %-40s %12.1f us\n", op.baseline.c_str(), *unit);
        printFigure(op.large, *large, *unit);
        printFigure(op.small, *small, *unit);
        // Figures of 900 large, 600 small and 300 for the baseline give 3.0 against timesBaseline
        // and 1.5 for the scaling.
        goals.emplace_back(op.operation, *large / *unit, op.timesBaseline);
        goals.emplace_back(op.operation + "_scaling", *large / *small, kTimesSmallFolder);
    }
    std::printf("\n");
    // printGoal stands before met in the condition so that it runs, and prints its line, even
    // after an earlier goal was missed.
    for (const auto& [name, measured, limit] : goals)
        met = printGoal(name, measured, limit) && met;
    return met;
}

// Real time includes waiting for the disk and for child processes, which processor time leaves
// out. Reporting aggregates only still delivers the median that ReportRuns keeps.
void inMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
}

} // namespace kilostan::bench

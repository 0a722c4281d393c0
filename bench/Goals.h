#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kilostan::bench {

// Shows every run on the console as usual and keeps its figures: the median over the repetitions of
// the real time of one iteration, and of its processor time, in microseconds.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    std::optional<double> figure(const std::string& name) const;
    std::optional<double> processorFigure(const std::string& name) const;

private:
    std::map<std::string, double> m_figures;
    std::map<std::string, double> m_processorFigures;
};

// An operation measured on the large and on the small data folder, under these benchmark names,
// and the floor it is held to: at most timesBaseline times the figure of that baseline.
struct Measured {
    std::string operation;
    std::string large;
    std::string small;
    std::string baseline;
    double timesBaseline;
};

// A save or summary may cost a few disk commits, never more.
inline constexpr double kTimesBaseline = 5;
// A save that writes several table files commits them as one transaction: it may cost little more
// than that commit itself.
inline constexpr double kTimesAtomicCommit = 1.5;
// The summary reads a vehicle's year: it may cost a few times the reading of it from the files.
inline constexpr double kTimesRead = 3;
// Cost must not grow with the size of the data folder.
inline constexpr double kTimesSmallFolder = 2;
// What the trip save costs beyond its commit (measured in memory, where the commit waits for no
// disk) must stay under half the commit on the disk.
inline constexpr double kOwnWorkOfCommit = 0.5;

// The commit of one row in each of a trip save's three files, on the disk and in memory, and the
// trip save in memory.
inline constexpr const char* kAtomicCommit = "baseline_atomic_commit";
inline constexpr const char* kAtomicCommitInMemory = "baseline_atomic_commit/memory";
inline constexpr const char* kTripSaveInMemory = "trip_save/memory_1000_trips";

// Prints "goal <name> <measured> <limit> ok|over"; whether the goal is met.
bool printGoal(const std::string& name, double measured, double limit);

// A benchmark of work that takes milliseconds: real time, three repetitions, their aggregates.
void inMilliseconds(benchmark::internal::Benchmark* benchmark);

// Prints the trip save's own work (the save less its commit, both in memory, in processor time: work
// that waits for no disk, measured so that other programs on the machine do not count) and its ratio
// to the commit on the disk: "goal trip_save_own_work <ratio> 0.5 ok|over". Whether the goal is met.
bool printOwnWorkGoal(const FigureReporter& figures);

// Prints each figure with its ratio to its baseline, then one line per goal:
// "goal <name> <measured> <limit> ok|over". Returns whether every goal was met.
bool printGoals(const FigureReporter& figures, const std::vector<Measured>& operations);

} // namespace kilostan::bench

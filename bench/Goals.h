#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kilostan::bench {

// Shows every run on the console as usual and keeps its figure: the median over the repetitions of
// the real time of one iteration, in microseconds.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    std::optional<double> figure(const std::string& name) const;

private:
    std::map<std::string, double> m_figures;
};

// An operation measured on the large and on the small data folder, under these benchmark names.
struct Measured {
    std::string operation;
    std::string large;
    std::string small;
};

// A save or summary may cost a few disk commits, never more.
inline constexpr double kTimesBaseline = 5;
// Cost must not grow with the size of the data folder.
inline constexpr double kTimesSmallFolder = 2;

// Prints "goal <name> <measured> <limit> ok|over"; whether the goal is met.
bool printGoal(const std::string& name, double measured, double limit);

// Prints each figure with its ratio to the baseline, then one line per goal:
// "goal <name> <measured> <limit> ok|over". Returns whether every goal was met.
bool printGoals(const FigureReporter& figures, const std::string& baseline,
                const std::vector<Measured>& operations);

} // namespace kilostan::bench

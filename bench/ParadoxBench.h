#pragma once

#include "Goals.h"

#include <QString>

namespace kilostan::bench {

// The conversion of an older installation's data folder of Paradox tables, written with the
// Paradox library's own writer, against reading the same tables with the library alone; and
// the conversion's peak memory for a folder of ten times as many trips.
class ParadoxBench {
public:
    // Writes the folders under root; the measuring program is this benchmark program itself,
    // started again with kMemoryArgument.
    ParadoxBench(const QString& root, const QString& program);
    void registerBenchmarks();
    // Measures the memory (in child processes) and prints the figures and the goal lines;
    // whether every goal was met.
    bool printGoals(const FigureReporter& figures) const;

    // Started with this argument and a folder, the benchmark program converts the folder and
    // prints the resident memory before the conversion and its peak, in kB.
    static constexpr const char* kMemoryArgument = "--paradox-conversion-memory";
    static int measureMemory(const QString& folder);

private:
    QString m_root;
    QString m_program;
};

} // namespace kilostan::bench

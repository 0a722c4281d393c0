#pragma once

#include "Goals.h"

namespace kilostan::bench {

class GeneratedFolder;

// kilostan started as a process on a data folder, up to its main window shown (offscreen), and
// beside it a bare Qt window program started and ended the same way. kilostan ends itself once
// its window is shown when KILOSTAN_BENCH_QUIT_WHEN_SHOWN is set; the bare program always does.
void registerStartupBenchmarks(GeneratedFolder& folder);

// "goal startup_vs_bare_window <kilostan / bare> 1.5 ok|over"; false when over or not measured.
bool printStartupGoal(const FigureReporter& figures);

} // namespace kilostan::bench

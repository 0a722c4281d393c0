#pragma once

#include "Goals.h"

namespace kilostan::bench {

class GeneratedFolder;

// The backup of a data folder into a dated archive folder, and beside it the system's own copy
// of the same folder ("cp -r" followed by a disk sync), each time into a folder that is not there yet.
void registerBackupBenchmarks(GeneratedFolder& folder);

// "goal backup_vs_cp <backup / cp> 1.25 ok|over"; false when over or not measured.
bool printBackupGoal(const FigureReporter& figures);

} // namespace kilostan::bench

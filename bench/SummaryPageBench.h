#pragma once

#include "Goals.h"

#include <QString>

namespace kilostan::bench {

// The register's ZESTAWIENIA page chosen from the PRZEJAZDY page for a vehicle with 30 000 trips
// in its year: what the user waits for between the click on the tab and the summary shown.
void registerSummaryPageBenchmark(const QString& root);

// "goal summary_page_shown <ms> 300 ok|over"; false when over or not measured.
bool printSummaryPageGoal(const FigureReporter& figures);

} // namespace kilostan::bench

#pragma once

#include "Goals.h"

#include <QString>

namespace kilostan::bench {

// "PRZEGLĄD" opened on the last year of a folder of ten years, 100 000 trips and 20 000 costs of
// twenty vehicles, against the yearly summary worked out for each of those vehicles in that year.
void registerOverviewBenchmarks(const QString& root);

// "goal overview_vs_yearly_summaries <ratio> 2 ok|over", in processor time; false when over or not
// measured.
bool printOverviewGoal(const FigureReporter& figures);

} // namespace kilostan::bench

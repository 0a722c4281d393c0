#pragma once

#include "Goals.h"

#include <QString>

namespace kilostan::bench {

// "Szukaj" for one bill by its document number over ten years of 100 000 trips and 20 000 costs,
// against one indexed read of the vehicle's year from the same folder; and the first search of the
// window, which reads every record's texts once.
void registerSearchBenchmarks(const QString& root);

// "goal search_vs_read <ratio> 3 ok|over"; false when over or not measured.
bool printSearchGoal(const FigureReporter& figures);

} // namespace kilostan::bench

#pragma once

#include "platform/export/Sheet.h"
#include "register/core/SummaryRules.h"

namespace kilostan::reg {

// The yearly summary's twelve months with the figures the ZESTAWIENIA page shows, as numbers.
exporting::Sheet summarySheet(const SummaryInput& input, const QString& fileName);

} // namespace kilostan::reg

#pragma once

#include "register/core/CostRules.h"

#include <optional>
#include <vector>

namespace kilostan::reg {

// Litres per 100 km, rounded to hundredths. None where nothing can be computed: a cost that is
// not fuel, has no litres, or has no whole, non-zero kilometres since the previous refuelling.
std::optional<double> currentConsumption(const CostRow& cost);

// Over the fuel costs that have both litres and kilometres: their litres per 100 km together.
std::optional<double> averageConsumption(const std::vector<CostRow>& costs);

// The average over the fuel costs of one month; 0 when it cannot be computed.
double monthConsumption(const std::vector<CostRow>& costs, int year, int month);

} // namespace kilostan::reg

#include "register/core/FuelRules.h"

#include "common/core/Routines.h"

namespace kilostan::reg {
namespace {

struct FuelUse {
    double litres = 0;
    int km = 0;
};

// Litres and kilometres of a fuel cost that has both; a cost without one of them tells nothing
// about consumption, so neither of its figures may count.
std::optional<FuelUse> fuelUse(const CostRow& cost) {
    if (!cost.fuel || !cost.litres)
        return std::nullopt;
    const std::optional<int> km = integerOfText(cost.kmText);
    if (!km)
        return std::nullopt;
    return FuelUse{*cost.litres, *km};
}

std::optional<double> per100Km(FuelUse use) {
    if (use.km == 0)
        return std::nullopt;
    return common::ZaokraglijDoGroszy(use.litres * 100 / use.km);
}

} // namespace

std::optional<double> currentConsumption(const CostRow& cost) {
    const std::optional<FuelUse> use = fuelUse(cost);
    return use ? per100Km(*use) : std::nullopt;
}

std::optional<double> averageConsumption(const std::vector<CostRow>& costs) {
    FuelUse total;
    for (const CostRow& cost : costs) {
        if (const std::optional<FuelUse> use = fuelUse(cost)) {
            total.litres += use->litres;
            total.km += use->km;
        }
    }
    return per100Km(total);
}

double monthConsumption(const std::vector<CostRow>& costs, int year, int month) {
    std::vector<CostRow> ofMonth;
    for (const CostRow& cost : costs)
        if (cost.date.year() == year && cost.date.month() == month)
            ofMonth.push_back(cost);
    return averageConsumption(ofMonth).value_or(0.0);
}

} // namespace kilostan::reg

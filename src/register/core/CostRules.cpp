/*
 * Stateless arithmetic on costs: it splits VAT and works the split back, derives odometer readings
 * from typed texts, and adds costs up by month and year. savedCostVat and typedCostVat start from
 * the figures costVat books, so a change to its formula has to be carried into both. The per-cost
 * sums keep the index of their cost, which lets a caller write them back row by row.
 */
#include "register/core/CostRules.h"

#include "common/core/Routines.h"
#include "register/core/MonthRuns.h"

#include <cmath>

namespace kilostan::reg {
namespace {

using common::grossValue;
using common::ZaokraglijDoGroszy;

// Money sums are rounded to grosze so that adding decimals leaves no binary remainder in them.
double addedMoney(double sum, double amount) {
    return ZaokraglijDoGroszy(sum + amount);
}

std::variant<FuelReadings, Refusal> fromOdometer(const FuelTyped& typed) {
    if (typed.endText.isEmpty())
        return FuelReadings{};
    const std::optional<int> end = integerOfText(typed.endText);
    if (!end)
        return Refusal{kEndReadingNotInteger};
    FuelReadings readings{std::nullopt, end, std::nullopt};
    // Without a start reading the end is kept alone; with 12000 and 12450 the kilometres become
    // 450.
    if (typed.start)
        readings.km = *end - *typed.start;
    return readings;
}

std::variant<FuelReadings, Refusal> fromKilometres(const FuelTyped& typed) {
    if (typed.kmText.isEmpty() || typed.endText.isEmpty())
        return FuelReadings{};
    const std::optional<int> km = integerOfText(typed.kmText);
    if (!km)
        return Refusal{kKilometresNotInteger};
    const std::optional<int> end = integerOfText(typed.endText);
    if (!end)
        return Refusal{kEndReadingNotInteger};
    // The start is derived here and typed.start is ignored: 12450 less 450 km gives 12000.
    return FuelReadings{*end - *km, end, km};
}

} // namespace

// Both parts come from the unrounded VAT: net 10.01 at rate 23 and share 50 has a full VAT of
// 2.3023, a counted part of 1.15 and a booked value of 11.16.
CostVat costVat(double net, int vatRate, int sharePercent) {
    CostVat vat;
    vat.gross = grossValue(net, vatRate);
    vat.fullVat = net * vatRate / 100;
    vat.countedVat = ZaokraglijDoGroszy(vat.fullVat * (sharePercent * 0.01));
    vat.notCountedVat = ZaokraglijDoGroszy(vat.fullVat - vat.countedVat);
    vat.booked = ZaokraglijDoGroszy(net + vat.countedVat);
    return vat;
}

SavedCostVat savedCostVat(double booked, double countedVat, int vatRate) {
    const double gross = grossValue(booked - countedVat, vatRate);
    // The booked value already holds the net and the counted VAT, so what the gross has beyond it
    // is the uncounted part.
    return {gross, ZaokraglijDoGroszy(gross - booked)};
}

TypedCostVat typedCostVat(double booked, double countedVat, int vatRate, std::optional<int> keptShare) {
    TypedCostVat typed{ZaokraglijDoGroszy(booked - countedVat), keptShare};
    const double fullVat = typed.net * vatRate / 100;
    // The test avoids a division by zero. Booked 111.50 with 11.50 counted at rate 23 gives net
    // 100, full VAT 23 and share 50.
    if (!typed.sharePercent && fullVat != 0)
        typed.sharePercent = static_cast<int>(std::lround(countedVat * 100 / fullVat));
    return typed;
}

std::vector<CostMonthSums> costMonthSums(const std::vector<CostRow>& costs) {
    std::vector<CostMonthSums> sums(costs.size());
    forEachMonth(costs, [&](std::size_t first, std::size_t last) {
        CostTotals month;
        for (std::size_t i = first; i < last; ++i) {
            sums[i].running = month.value = addedMoney(month.value, costs[i].value);
            if (costs[i].fuel) {
                month.fuelValue = addedMoney(month.fuelValue, costs[i].value);
                month.fuelLitres += costs[i].litres.value_or(0);
            }
        }
        // The totals are complete only after the first pass: costs of 100 and 50 get running sums
        // 100 and 150, and both get the month total 150.
        for (std::size_t i = first; i < last; ++i)
            sums[i].month = month;
    });
    return sums;
}

std::vector<double> costYearSums(const std::vector<CostRow>& costs) {
    std::vector<double> sums(costs.size());
    forEachYear(costs, [&](std::size_t first, std::size_t last) {
        double running = 0;
        for (std::size_t i = first; i < last; ++i)
            sums[i] = running = addedMoney(running, costs[i].value);
    });
    return sums;
}

std::array<double, 12> countedVatByMonth(const std::vector<CostRow>& costs, int year, int throughMonth) {
    std::array<double, 12> vat{};
    const int lastMonth = throughMonth == 0 ? 12 : throughMonth;
    for (const CostRow& cost : costs) {
        const int month = cost.date.month();
        // An invalid QDate has month 0, so the lower bound keeps the index from going below zero.
        if (cost.date.year() == year && month >= 1 && month <= lastMonth)
            vat[month - 1] = addedMoney(vat[month - 1], cost.countedVat);
    }
    return vat;
}

std::variant<FuelReadings, Refusal> fuelReadings(FuelEntry entry, const FuelTyped& typed) {
    return entry == FuelEntry::Odometer ? fromOdometer(typed) : fromKilometres(typed);
}

std::optional<int> integerOfText(const QString& text) {
    bool ok = false;
    // Empty text, a decimal such as 12.5 and a number beyond int all fail here and give none.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace kilostan::reg

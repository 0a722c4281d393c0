#pragma once

#include <QDate>
#include <optional>
#include <vector>

namespace kilostan::overview {

// The fuel use of one refuel: litres per 100 km since the refuel before it, on the refuel's day.
struct FuelPoint {
    QDate date;
    double per100Km = 0;
    bool operator==(const FuelPoint&) const = default;
};

// The straight line nearest (least squares) to the points: litres per 100 km on a day. It says
// whether fuel use drifts over the year, which single refuels hide.
struct FuelTrend {
    QDate origin;
    double atOrigin = 0;
    double perDay = 0;
    double at(const QDate& date) const {
        return atOrigin + perDay * static_cast<double>(origin.daysTo(date));
    }
};

// None for fewer than two days with points: a line through one day says nothing of a drift.
std::optional<FuelTrend> fuelTrend(const std::vector<FuelPoint>& points);

} // namespace kilostan::overview

/*
 * Fits a straight line through the fuel points by least squares, counting x in days from the first
 * point's date.
 */
#include "overview/core/FuelTrend.h"

namespace kilostan::overview {

std::optional<FuelTrend> fuelTrend(const std::vector<FuelPoint>& points) {
    if (points.empty())
        return std::nullopt;
    const QDate origin = points.front().date;
    double sumX = 0, sumY = 0;
    for (const FuelPoint& point : points) {
        sumX += static_cast<double>(origin.daysTo(point.date));
        sumY += point.per100Km;
    }
    const double count = static_cast<double>(points.size());
    const double meanX = sumX / count, meanY = sumY / count;
    double spread = 0, together = 0;
    for (const FuelPoint& point : points) {
        const double dx = static_cast<double>(origin.daysTo(point.date)) - meanX;
        spread += dx * dx;
        together += dx * (point.per100Km - meanY);
    }
    // Points that all fall on one day, a single point included, have no spread, and the slope
    // would divide by zero.
    if (spread == 0)
        return std::nullopt;
    const double perDay = together / spread;
    // Uses of 6.0 on day 0 and 7.0 on day 10 give spread 50 and together 5, so perDay is 0.1 and
    // atOrigin 6.0.
    return FuelTrend{origin, meanY - perDay * meanX, perDay};
}

} // namespace kilostan::overview

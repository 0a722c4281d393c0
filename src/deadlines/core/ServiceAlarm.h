#pragma once

#include <optional>

namespace kilostan::deadlines {

enum class ServiceAlarmLevel { None, Yellow, Red };

struct ServiceAlarm {
    ServiceAlarmLevel level = ServiceAlarmLevel::None;
    int remainingKm = 0; // due reading − current reading, shown with an alarm
};

// The reading at which the next service is due: the reading at the last service plus the
// interval; none when either is missing.
std::optional<int> dueReading(std::optional<int> lastService, std::optional<int> interval);

// The service alarm for the current odometer reading C and the due reading D, warning P km
// before D and staying red Q km past it: none below D − P, yellow from D − P, red from D to
// D + Q, yellow again beyond. No alarm without both readings.
ServiceAlarm serviceAlarm(std::optional<int> current, std::optional<int> due, int kmBefore, int kmAfter);

} // namespace kilostan::deadlines

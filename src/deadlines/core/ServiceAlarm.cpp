/*
 * Works out the reading at which a service is due and how strongly to warn about it; a missing
 * reading gives no alarm.
 */
#include "deadlines/core/ServiceAlarm.h"

namespace kilostan::deadlines {

std::optional<int> dueReading(std::optional<int> lastService, std::optional<int> interval) {
    if (!lastService || !interval)
        return std::nullopt;
    return *lastService + *interval;
}

ServiceAlarm serviceAlarm(std::optional<int> current, std::optional<int> due, int kmBefore, int kmAfter) {
    if (!current || !due)
        return {};
    const int c = *current;
    const int d = *due;
    ServiceAlarm alarm{ServiceAlarmLevel::None, d - c};
    // Widened so that large spin values cannot overflow the comparison.
    if (static_cast<long long>(c) + kmBefore >= d)
        alarm.level = ServiceAlarmLevel::Yellow;
    // Red overrides yellow: due at 15000 with 1000 after, 16000 is red and 16001 stays yellow.
    if (d <= c && c <= static_cast<long long>(d) + kmAfter)
        alarm.level = ServiceAlarmLevel::Red;
    return alarm;
}

} // namespace kilostan::deadlines

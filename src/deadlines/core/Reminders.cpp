/*
 * Chooses the warning colours of deadlines by comparing dates with windows counted in days around
 * today. One function colours a single date's picker, the other folds the watched kinds of a
 * record into one row colour.
 */
#include "deadlines/core/Reminders.h"

namespace kilostan::deadlines {

PickerColour pickerColour(const QDate& deadline, const QDate& today, const ReminderDays& days) {
    const QDate overdueSince = today.addDays(-days.after);
    if (!deadline.isValid() || deadline < overdueSince)
        return PickerColour::Grey;
    return deadline <= today.addDays(days.before) ? PickerColour::Red : PickerColour::White;
}

RowColour rowColour(const QList<WatchedDeadline>& kinds, const QDate& today, const ReminderDays& days) {
    const QDate flaggedSince = today.addDays(-days.end);
    // With before 7, after 3 and end 10, dates from 10 days ago to 4 days ahead are flagged.
    const QDate flaggedUntil = today.addDays(days.before - days.after);
    RowColour colour = RowColour::Normal;
    bool first = true;
    for (const WatchedDeadline& kind : kinds) {
        const bool skipped = !kind.watched || (!first && colour == RowColour::Red);
        first = false;
        if (skipped)
            continue;
        for (const QDate& date : kind.dates) {
            if (!date.isValid() || date < flaggedSince)
                colour = RowColour::Grey;
            else if (date <= flaggedUntil)
                colour = RowColour::Red;
        }
    }
    return colour;
}

} // namespace kilostan::deadlines

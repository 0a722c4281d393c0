#pragma once

#include <QDate>
#include <QList>

namespace kilostan::deadlines {

// The reminder days the user has set: B days before a deadline, A days after it, and K days
// after it at which the deadline grid stops flagging it.
struct ReminderDays {
    int before = 0; // B, InformujPrzed
    int after = 0;  // A, InformujPo
    int end = 10;   // K, KoniecInformacji
};

enum class PickerColour { Red, Grey, White };

// A deadline's picker: red from A days before today up to B days ahead (due soon, due today or
// recently overdue), grey when overdue for longer, white when not yet near. An empty deadline
// (invalid date) counts as long overdue.
PickerColour pickerColour(const QDate& deadline, const QDate& today, const ReminderDays& days);

enum class RowColour { Normal, Red, Grey };

// One kind of deadline of a record: whether it is watched and its one or two dates (invalid
// when empty).
struct WatchedDeadline {
    bool watched = false;
    QList<QDate> dates;
};

// The text colour of a row of the deadline grid: the kinds in the grid's order (OC, AC,
// inspections, repair, oils, documents, other). A date from K days before today to B − A days
// ahead turns the row red, an older one (or an empty one) grey. Once red, only the OC kind's
// own second date can still change the colour, so an old second OC instalment turns a red row
// grey, and a later kind can turn that grey row red again.
RowColour rowColour(const QList<WatchedDeadline>& kinds, const QDate& today, const ReminderDays& days);

} // namespace kilostan::deadlines

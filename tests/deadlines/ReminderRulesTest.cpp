/*
 * Checks the two colour rules for deadlines with a fixed today: one colours a single date picker,
 * the other a whole grid row. Both compare a date with limits of B days before, A days after and K
 * days until reminders end, but they combine these differently. The tables of cases sit on the
 * days where a colour changes, so moving a limit by one day breaks a case.
 */
#include "deadlines/core/Reminders.h"

#include <gtest/gtest.h>

namespace kilostan::deadlines {
namespace {

const QDate kToday(2024, 3, 10);
// In order: B = 14 days of warning before the deadline, A = 7 days after it, and K = 10 days after
// which a grid row stops reminding.
const ReminderDays kExample{14, 7, 10};

// Turns a colour into a word, so that a failed comparison prints "red" or "grey" instead of a
// number.
const char* name(PickerColour colour) {
    switch (colour) {
    case PickerColour::Red:
        return "red";
    case PickerColour::Grey:
        return "grey";
    case PickerColour::White:
        return "white";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

const char* name(RowColour colour) {
    switch (colour) {
    case RowColour::Red:
        return "red";
    case RowColour::Grey:
        return "grey";
    case RowColour::Normal:
        return "normal";
    }
    return "?";
}

TEST(PickerColour, RedFromADaysBeforeTodayToBDaysAhead) {
    // With A = 7 and B = 14, red runs from 3 to 24 March, both ends included. Earlier dates are
    // grey, later ones white, and an empty date counts as overdue. K plays no part here.
    const struct {
        const char* what;
        QDate deadline;
        ReminderDays days;
        const char* expected;
    } cases[] = {
        {"long overdue", QDate(2024, 2, 1), kExample, "grey"},
        {"overdue one day more than A", QDate(2024, 3, 2), kExample, "grey"},
        {"overdue exactly A days", QDate(2024, 3, 3), kExample, "red"},
        {"due today", kToday, kExample, "red"},
        {"due in exactly B days", QDate(2024, 3, 24), kExample, "red"},
        {"due in B + 1 days", QDate(2024, 3, 25), kExample, "white"},
        {"empty deadline", QDate(), kExample, "grey"},
        {"B = A = 0, today", kToday, {0, 0, 10}, "red"},
        {"B = A = 0, yesterday", QDate(2024, 3, 9), {0, 0, 10}, "grey"},
        {"B = A = 0, tomorrow", QDate(2024, 3, 11), {0, 0, 10}, "white"},
        {"B < A still reaches B days ahead", QDate(2024, 3, 12), {2, 7, 10}, "red"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(name(pickerColour(c.deadline, kToday, c.days)), c.expected) << c.what;
}

// A record watching OC only, with one date.
QList<WatchedDeadline> ocOnly(const QDate& date) {
    // Both instalments get the same date, so neither can change the colour the other gives.
    return {{true, {date, date}}, {false, {}}};
}

TEST(RowColour, RedFromKDaysBeforeTodayToBMinusADaysAhead) {
    // Red runs from today − K to today + B − A. For the example that is 29 February (2024 is a
    // leap year) to 17 March. With B = 2 and A = 7 the upper end is today − 5, so red stops on 5
    // March and 9 March is already normal.
    const struct {
        const char* what;
        QDate deadline;
        ReminderDays days;
        const char* expected;
    } cases[] = {
        {"older than K days", QDate(2024, 2, 28), kExample, "grey"},
        {"exactly K days ago", QDate(2024, 2, 29), kExample, "red"},
        {"today", kToday, kExample, "red"},
        {"B − A days ahead", QDate(2024, 3, 17), kExample, "red"},
        {"one day later", QDate(2024, 3, 18), kExample, "normal"},
        {"empty date", QDate(), kExample, "grey"},
        {"B < A: red ends before today", QDate(2024, 3, 9), {2, 7, 10}, "normal"},
        {"B < A: red up to T + B − A", QDate(2024, 3, 5), {2, 7, 10}, "red"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(name(rowColour(ocOnly(c.deadline), kToday, c.days)), c.expected) << c.what;
}

TEST(RowColour, KindsInTheGridsOrder) {
    // Three dates with known colours on their own: 15 March is red, 10 February is past K and
    // grey, 10 September is normal.
    const QDate inFiveDays = kToday.addDays(5);
    const QDate monthAgo = kToday.addMonths(-1);
    const QDate halfYearAhead = kToday.addMonths(6);
    const WatchedDeadline redOc{true, {inFiveDays, inFiveDays}};
    // Within a kind the dates are tested in turn and a later one can override an earlier one.
    // Between kinds, red ends the search, while grey lets the next watched kind decide. So {red,
    // grey} for OC gives grey, and a following AC with a red date makes the row red again.
    const struct {
        const char* what;
        QList<WatchedDeadline> kinds;
        const char* expected;
    } cases[] = {
        {"an old second OC instalment turns the red row grey",
         {{true, {inFiveDays, monthAgo}}, {false, {}}},
         "grey"},
        {"AC tested after a grey OC turns it red again",
         {{true, {inFiveDays, monthAgo}}, {true, {inFiveDays, halfYearAhead}}},
         "red"},
        {"after a red OC the later kinds are skipped", {redOc, {true, {monthAgo, monthAgo}}}, "red"},
        {"an unwatched kind never colours", {{false, {monthAgo, monthAgo}}, {false, {inFiveDays}}}, "normal"},
        {"an empty watched date after a far one", {{false, {}}, {true, {halfYearAhead, QDate()}}}, "grey"},
        {"a later kind flags the row", {{false, {}}, {false, {}}, {true, {kToday}}}, "red"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(name(rowColour(c.kinds, kToday, kExample)), c.expected) << c.what;
}

} // namespace
} // namespace kilostan::deadlines

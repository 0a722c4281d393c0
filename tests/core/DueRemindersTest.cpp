/*
 * Checks which deadlines of a vehicle are listed on a fixed day, and with what text. Some tests
 * write vehicles, deadline records and costs into a data folder, have them read back, and compare
 * the finished lines; others pass values straight to dueReminders or vat26Reminders. Three kinds
 * of reminder are covered: dates watched in a deadline record, the service due by kilometres, and
 * the VAT-26 filing dated by the first cost. The listing and the next deadline follow different
 * rules: the listing observes the days of warning, the next deadline does not.
 */
#include "deadlines/core/DueReminders.h"

#include "platform/db/Table.h"
#include "support/DataFolder.h"
#include "support/Records.h"

#include <gtest/gtest.h>

using namespace kilostan;
using deadlines::DueReminder;
using deadlines::ServiceAlarmLevel;

namespace {

using test::Record;

// Fixed, so that the day counts in the expected texts hold whenever the tests are run. Its year is
// also the tax year whose records count.
const QDate kToday(2026, 3, 17);

// A data folder with the extended vehicles table and, when asked, the extended deadlines table.
struct RemindersFolder {
    test::DataFolder folder;

    // The vehicles table is already in the data folder and needs only its added columns; the
    // deadlines table has to be created first and extended afterwards. Passing false leaves it out
    // altogether, as in a folder that never had one.
    explicit RemindersFolder(bool withTerminy = true) {
        folder.env.engine.executeSql(folder.env.folder, data::tableInfo("Pojazdy").alterStatement);
        if (withTerminy) {
            const data::TableInfo& terminy = data::tableInfo("Terminy");
            folder.env.engine.createTable(folder.env.folder, terminy.fileName, terminy.baseLayout);
            folder.env.engine.executeSql(folder.env.folder, terminy.alterStatement);
        }
    }
    void add(const QString& table, const Record& record) {
        test::addRecord(folder.env.engine, folder.env.folder, table, record);
    }
    // Fields in more come after the basic ones, and a field named twice has to end with the later
    // value: {"Uzywany", false} turns the vehicle in use into one that is not.
    void addVehicle(const Record& more = {}) {
        Record vehicle = {{"NrKol_Pojazdu", 1}, {"Nr_rej", "WE 12345"}, {"Uzywany", true}};
        vehicle.append(more);
        add("Pojazdy", vehicle);
    }
    // Takes the full path from the tables to the finished lines, in the order in which the reader
    // returns them.
    QStringList texts() {
        QStringList lines;
        for (const DueReminder& due :
             deadlines::readDueReminders(folder.env.engine, folder.env.folder, kToday))
            lines << deadlines::reminderText(due, kToday);
        return lines;
    }
};

// A record of vehicle 1 for 2026 warning 14 days before and 7 days after.
Record deadline(const Record& more, int year = 2026) {
    // The year is that of the record, not of the deadline: a record of 2025 may hold a date in
    // 2026. Fields in more are added after these.
    Record record = {{"NrKol_Pojazdu", 1}, {"Rok", year}, {"InformujPrzed", 14}, {"InformujPo", 7}};
    record.append(more);
    return record;
}

Record watchedOc(const QDate& date) {
    // The date counts only when its own flag is set, so both are given together.
    return deadline({{"SprawdzOC", true}, {"TerminOC", date}});
}

Record watchedInspection(const QDate& date) {
    return deadline({{"SprawdzPrzegTechniczny", true}, {"TerminPrzegTechnicznego", date}});
}

// A vehicle due for service at 60 000 km, with the km before and after in its record.
Record serviceAt(int current) {
    return {{"StanAktLicznika", current}, {"StanLicznikaPo", 50000}, {"CoIleKmSerwis", 10000}};
}
// Watches no date, so a vehicle with this record can be listed only for its service.
const Record kServiceKm = deadline({{"IloscKmDoInfPrzed", 500}, {"IloscKmDoInfPo", 300}});

// A date is listed from 14 days ahead, so 15 days is still too far. Once past, it stays listed
// however old it is: 8 days or 106 days late, beyond the 7 days after, still give a line. The
// service is due at 50000 + 10000 = 60000 km and is announced from 500 km before: at 59499 km
// there are 501 left and nothing is shown, at 59700 km the line says 300.
TEST(DueReminders, ListsEveryWatchedDeadlineNearOrPastOfTheTaxYear) {
    const struct {
        const char* name;
        // Fields that add to or replace those of the basic vehicle; empty leaves it as it is.
        Record vehicle;
        QList<Record> records;
        // The complete list in its order, so a line too many or in the wrong place fails as well.
        // An empty list means that nothing may be reported.
        QStringList expected;
    } cases[] = {
        {"OC due in three days",
         {},
         {watchedOc(kToday.addDays(3))},
         {"Nr 1, WE 12345: ubezpieczenie OC, rata I 20.03.2026 (za 3 dni)"}},
        {"the first OC instalment long past, the second due tomorrow",
         {},
         {deadline({{"SprawdzOC", true}, {"TerminOC", QDate(2026, 1, 10)}, {"Termin1", kToday.addDays(1)}})},
         {"Nr 1, WE 12345: ubezpieczenie OC, rata I 10.01.2026 (66 dni po terminie)",
          "Nr 1, WE 12345: ubezpieczenie OC, rata II 18.03.2026 (za 1 dzień)"}},
        {"due today",
         {},
         {watchedInspection(kToday)},
         {"Nr 1, WE 12345: przegląd techniczny 17.03.2026 (dziś)"}},
        {"overdue within the days after",
         {},
         {watchedInspection(kToday.addDays(-7))},
         {"Nr 1, WE 12345: przegląd techniczny 10.03.2026 (7 dni po terminie)"}},
        {"overdue for longer than the days after",
         {},
         {watchedInspection(kToday.addDays(-8))},
         {"Nr 1, WE 12345: przegląd techniczny 09.03.2026 (8 dni po terminie)"}},
        {"overdue since last year",
         {},
         {watchedInspection(QDate(2025, 12, 1))},
         {"Nr 1, WE 12345: przegląd techniczny 01.12.2025 (106 dni po terminie)"}},
        {"every record of the tax year, in the table's order",
         {},
         {watchedInspection(kToday.addDays(20)), watchedOc(kToday.addDays(5)),
          deadline({{"SprawdzTermNaprawy", true}, {"TerminNaprawy", kToday.addDays(-30)}})},
         {"Nr 1, WE 12345: ubezpieczenie OC, rata I 22.03.2026 (za 5 dni)",
          "Nr 1, WE 12345: naprawa pojazdu 15.02.2026 (30 dni po terminie)"}},
        {"still far away", {}, {watchedInspection(kToday.addDays(15))}, {}},
        {"a kind not watched", {}, {deadline({{"SprawdzOC", false}, {"TerminOC", kToday.addDays(3)}})}, {}},
        {"a watched kind without its date", {}, {deadline({{"SprawdzOC", true}})}, {}},
        {"without days before only today's deadline",
         {},
         {{{"NrKol_Pojazdu", 1}, {"Rok", 2026}, {"SprawdzOC", true}, {"TerminOC", kToday.addDays(1)}}},
         {}},
        {"last year's record handled by this year's",
         {},
         {deadline({{"SprawdzOC", true}, {"TerminOC", kToday.addDays(2)}}, 2025),
          watchedOc(kToday.addYears(1))},
         {}},
        {"a vehicle no longer in use", {{"Uzywany", false}}, {watchedOc(kToday.addDays(3))}, {}},
        {"the registration missing: the vehicle's description",
         {{"Nr_rej", QVariant()}, {"Dane_Poj_Wszystko", "Fiat Panda"}},
         {watchedOc(kToday.addDays(3))},
         {"Nr 1, Fiat Panda: ubezpieczenie OC, rata I 20.03.2026 (za 3 dni)"}},
        {"service not yet near", serviceAt(59499), {kServiceKm}, {}},
        {"service near", serviceAt(59700), {kServiceKm}, {"Nr 1, WE 12345: serwis za 300 km"}},
        {"service reached", serviceAt(60000), {kServiceKm}, {"Nr 1, WE 12345: serwis teraz"}},
        {"service passed", serviceAt(60400), {kServiceKm}, {"Nr 1, WE 12345: serwis przekroczony o 400 km"}},
        {"service km from the vehicle when the record has none",
         serviceAt(59700) + Record{{"IloscKmDoInfPrzed", 500}},
         {deadline({})},
         {"Nr 1, WE 12345: serwis za 300 km"}},
        {"service of a vehicle without deadline records",
         serviceAt(59900) + Record{{"IloscKmDoInfPrzed", 500}},
         {},
         {"Nr 1, WE 12345: serwis za 100 km"}},
        {"dates first, the service last",
         serviceAt(60000),
         {deadline({{"SprawdzOC", true},
                    {"TerminOC", kToday.addDays(3)},
                    {"SprawdzTermWazInny", true},
                    {"TerminWaznosciInny", kToday}})},
         {"Nr 1, WE 12345: ubezpieczenie OC, rata I 20.03.2026 (za 3 dni)",
          "Nr 1, WE 12345: inny termin 17.03.2026 (dziś)", "Nr 1, WE 12345: serwis teraz"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that no record of an earlier case is counted.
        RemindersFolder folder;
        folder.addVehicle(c.vehicle);
        for (const Record& record : c.records)
            folder.add("Terminy", record);
        EXPECT_EQ(folder.texts(), c.expected);
    }
}

// The alarm is yellow from 500 km before the service, red from the moment it is reached until 300
// km past it, and yellow again from 301 km on. It does not go out by itself, and the remaining
// kilometres turn negative: 60000 - 60301 = -301.
TEST(DueReminders, TheServiceAlarmKeepsItsColour) {
    // No dates, only the 500 km before and 300 km after, so the service is the only thing that can
    // be reported.
    const deadlines::ReminderRecord record{1, 2026, {}, {}, 500, 300};
    const struct {
        int current;
        ServiceAlarmLevel level;
        int remaining;
    } cases[] = {{59500, ServiceAlarmLevel::Yellow, 500},
                 {60000, ServiceAlarmLevel::Red, 0},
                 {60300, ServiceAlarmLevel::Red, -300},
                 {60301, ServiceAlarmLevel::Yellow, -301}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        const deadlines::ReminderVehicle vehicle{1, "WE 12345", true, c.current, 50000, 10000, {}, {}};
        // Called on values directly, without a data folder, as only the limits matter here.
        const QList<DueReminder> due = deadlines::dueReminders({vehicle}, {record}, kToday);
        // Stops the test before due[0] is read from an empty list.
        ASSERT_EQ(due.size(), 1);
        EXPECT_EQ(due[0].alarm, c.level);
        EXPECT_EQ(due[0].remainingKm, c.remaining);
    }
}

// The next deadline of a vehicle: its earliest watched date of the tax year, however far ahead
// and however long past, whatever the days before and after.
TEST(DueReminders, TheNextDeadlineOfAVehicle) {
    // The case 100 days ahead lies well outside the 14 days of warning that deadline() sets, yet
    // it is found. A deadline missed by 30 days comes before one that is 10 days ahead, because
    // the earliest date wins. The flag and the record's year still decide: a date not watched or a
    // record of 2025 gives nothing.
    const struct {
        const char* name;
        QList<Record> records;
        const char* text; // none when there is no next deadline
    } cases[] = {
        {"far ahead",
         {watchedInspection(kToday.addDays(100))},
         "przegląd techniczny 25.06.2026 (za 100 dni)"},
        {"the earliest of two records",
         {watchedInspection(kToday.addDays(100)), watchedOc(kToday.addDays(40))},
         "ubezpieczenie OC, rata I 26.04.2026 (za 40 dni)"},
        {"missed, before one ahead",
         {watchedInspection(kToday.addDays(10)),
          deadline({{"SprawdzTermNaprawy", true}, {"TerminNaprawy", kToday.addDays(-30)}})},
         "naprawa pojazdu 15.02.2026 (30 dni po terminie)"},
        {"not watched", {deadline({{"SprawdzOC", false}, {"TerminOC", kToday.addDays(3)}})}, nullptr},
        {"last year's record",
         {deadline({{"SprawdzOC", true}, {"TerminOC", kToday.addDays(3)}}, 2025)},
         nullptr},
        {"another vehicle's record",
         {{{"NrKol_Pojazdu", 2}, {"Rok", 2026}, {"SprawdzOC", true}, {"TerminOC", kToday}}},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemindersFolder folder;
        // Without service kilometres, so that only dates are in play.
        folder.addVehicle();
        for (const Record& record : c.records)
            folder.add("Terminy", record);
        const QList<deadlines::ReminderVehicle> vehicles =
            deadlines::readReminderVehicles(folder.folder.env.engine, folder.folder.env.folder);
        ASSERT_EQ(vehicles.size(), 1);
        // Receives the records of the whole table and has to pick out those of the given vehicle;
        // the case with a record of vehicle 2 depends on it.
        const std::optional<DueReminder> next = deadlines::nextDeadline(
            vehicles[0], deadlines::readReminderRecords(folder.folder.env.engine, folder.folder.env.folder),
            kToday);
        // Checks both directions: a deadline where none is expected fails just like a missing one.
        ASSERT_EQ(next.has_value(), c.text != nullptr);
        if (next) {
            // dueText gives the deadline alone, without the vehicle's number and registration that
            // reminderText puts in front.
            EXPECT_EQ(deadlines::dueText(*next, kToday), QString::fromUtf8(c.text));
        }
    }
}

TEST(DueReminders, NothingWithoutTheDeadlinesTable) {
    RemindersFolder folder(false);
    // The same vehicle gives "serwis teraz" when the table holds kServiceKm. Without the table the
    // list is empty, and reading it must not throw.
    folder.addVehicle(serviceAt(60000));
    EXPECT_TRUE(folder.texts().isEmpty());
}

// The deadline is worked out from the first cost: 2 March 2026 gives 25 April, 39 days ahead.
// Under the old rule it is seven days, so 28 December 2020 gives 4 January 2021, and the reminder
// is still there 1898 days later. Without a cost there is no date yet, but the vehicle is listed
// all the same. A filing date takes it off the list.
TEST(DueReminders, AVehicleDeductingAllItsVatWithoutVat26IsListedByItsDeadline) {
    const struct {
        const char* name;
        // An empty pair of braces gives a null date: not filed, or no cost so far.
        QDate filed, firstCost;
        const char* text; // none when not listed
    } cases[] = {
        {"no cost yet",
         {},
         {},
         "Nr 1, WE 12345: VAT-26 do odliczenia 100 % VAT - termin biegnie od pierwszego wydatku"},
        {"the 25th of the next month ahead",
         {},
         {2026, 3, 2},
         "Nr 1, WE 12345: VAT-26 do odliczenia 100 % VAT 25.04.2026 (za 39 dni)"},
        {"the 25th of the next month past",
         {},
         {2026, 1, 20},
         "Nr 1, WE 12345: VAT-26 do odliczenia 100 % VAT 25.02.2026 (20 dni po terminie)"},
        {"seven days under the old rule",
         {},
         {2020, 12, 28},
         "Nr 1, WE 12345: VAT-26 do odliczenia 100 % VAT 04.01.2021 (1898 dni po terminie)"},
        {"filed", {2026, 2, 1}, {2026, 1, 20}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<DueReminder> due =
            deadlines::vat26Reminders({{1, "WE 12345", c.filed, c.firstCost}}, kToday);
        if (!c.text) {
            EXPECT_TRUE(due.isEmpty());
            // Nothing is listed in this case, so there is no due[0] to compare.
            continue;
        }
        ASSERT_EQ(due.size(), 1);
        EXPECT_EQ(deadlines::reminderText(due[0], kToday), QString::fromUtf8(c.text));
    }
}

// Read from the data folder, without a deadlines table: only a vehicle in use marked for 100 %
// VAT and without a filing date, dated by its first cost.
TEST(DueReminders, TheVat26RemindersOfTheDataFolder) {
    // Created without the deadlines table: unlike the service, the VAT-26 reminder does not depend
    // on it.
    RemindersFolder folder(false);
    // Has to run before the vehicles are added, since their records fill VatOdliczenie and
    // DataVat26.
    folder.folder.env.engine.executeSql(folder.folder.env.folder, data::tableInfo("Pojazdy").lawStatement);
    folder.addVehicle({{"VatOdliczenie", 100}});
    // Vehicles 2 to 4 each miss one condition: 2 deducts only 50 %, 3 has a filing date, and 4 is
    // not in use.
    folder.add("Pojazdy",
               {{"NrKol_Pojazdu", 2}, {"Nr_rej", "WE 2"}, {"Uzywany", true}, {"VatOdliczenie", 50}});
    folder.add("Pojazdy", {{"NrKol_Pojazdu", 3},
                           {"Nr_rej", "WE 3"},
                           {"Uzywany", true},
                           {"VatOdliczenie", 100},
                           {"DataVat26", QDate(2026, 2, 1)}});
    folder.add("Pojazdy",
               {{"NrKol_Pojazdu", 4}, {"Nr_rej", "WE 4"}, {"Uzywany", false}, {"VatOdliczenie", 100}});
    // The later cost is added first, so the first cost has to be found by its date and not by its
    // place in the table. 20 January gives 25 February; 3 February would give 25 March.
    for (const QDate& day : {QDate(2026, 2, 3), QDate(2026, 1, 20)})
        folder.add("Koszty",
                   {{"NrKol_Pojazdu", 1}, {"Rok", day.year()}, {"Miesiac", day.month()}, {"Data", day}});
    // Another vehicle's earlier cost does not date the first one's deadline.
    folder.add("Koszty",
               {{"NrKol_Pojazdu", 2}, {"Rok", 2025}, {"Miesiac", 12}, {"Data", QDate(2025, 12, 1)}});
    // Counting the cost of vehicle 2 from December 2025 would have moved the date to 25 January.
    EXPECT_EQ(
        folder.texts(),
        QStringList({"Nr 1, WE 12345: VAT-26 do odliczenia 100 % VAT 25.02.2026 (20 dni po terminie)"}));
}

} // namespace

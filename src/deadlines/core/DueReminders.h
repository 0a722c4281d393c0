#pragma once

#include "deadlines/core/Reminders.h"
#include "deadlines/core/ServiceAlarm.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kilostan::db {
class Engine;
}

namespace kilostan::deadlines {

enum class Urgency { Soon, Today, Overdue };

// A deadline a vehicle must see to: a watched date that is near or past, or the service alarm.
struct DueReminder {
    int vehicle = 0;                // NrKol_Pojazdu
    QString vehicleName;            // the registration number, else the vehicle's description
    QString what;                   // "przegląd techniczny", "ubezpieczenie OC, rata II", "serwis"
    QDate date;                     // the deadline's day; invalid for the service
    std::optional<int> remainingKm; // the service: due reading − current reading
    ServiceAlarmLevel alarm = ServiceAlarmLevel::None;
    Urgency urgency = Urgency::Soon;

    bool operator==(const DueReminder&) const = default;
};

// A vehicle as the reminders need it; the readings are empty where Pojazdy.db has none.
struct ReminderVehicle {
    int number = 0;
    QString name;
    bool inUse = false;
    std::optional<int> current;     // StanAktLicznika
    std::optional<int> lastService; // StanLicznikaPo
    std::optional<int> interval;    // CoIleKmSerwis
    std::optional<int> kmBefore;    // IloscKmDoInfPrzed, the vehicle's default
    std::optional<int> kmAfter;     // IloscKmDoInfPo, the vehicle's default
};

// A Terminy.db record as the reminders need it, with its own reminder settings.
struct ReminderRecord {
    int vehicle = 0;
    int year = 0;
    QList<WatchedDeadline> kinds; // in the order of deadlineKinds()
    ReminderDays days;
    std::optional<int> kmBefore;
    std::optional<int> kmAfter;
};

// The reminders of every vehicle in use, in the vehicles' order, each vehicle's dates record by
// record of the current tax year in the grid's order, and its service last. A watched date is
// listed from the record's days before it on and stays listed once it has passed, however long
// ago (an empty date is no deadline). The service alarm takes the km before and after from the
// vehicle's latest record (the highest year, of two the later one), which the deadlines window
// shows after a change of vehicle, else from the vehicle's defaults, else 0, as the window's
// service panel does.
QList<DueReminder> dueReminders(const QList<ReminderVehicle>& vehicles, const QList<ReminderRecord>& records,
                                const QDate& today);

// A vehicle in use whose VAT is deducted in full, as the VAT-26 reminder needs it.
struct Vat26Vehicle {
    int number = 0;
    QString name;
    QDate filed;     // DataVat26; invalid while the user has entered none
    QDate firstCost; // the day of its first cost in the register; invalid while it has none
};

// Deducting 100 % of a vehicle's VAT needs VAT-26 filed: one reminder for each vehicle without
// a filing date, dated by the deadline its first cost set; undated while it has no cost.
QList<DueReminder> vat26Reminders(const QList<Vat26Vehicle>& vehicles, const QDate& today);

// The reminders of the data folder: Pojazdy.db, Terminy.db and each 100 % VAT vehicle's first
// cost read once, nothing written. The deadlines when Terminy.db is there, the VAT-26 reminders
// after them. Engine errors propagate.
QList<DueReminder> readDueReminders(db::Engine& engine, const QString& dataFolder, const QDate& today);

// The vehicles of Pojazdy.db and the records of Terminy.db (none while it is missing) as the
// reminders take them, read once, nothing written. Engine errors propagate.
QList<ReminderVehicle> readReminderVehicles(db::Engine& engine, const QString& dataFolder);
QList<ReminderRecord> readReminderRecords(db::Engine& engine, const QString& dataFolder);

// The vehicle's earliest watched date of its records of the tax year, whether ahead or past (a
// deadline missed still wants doing, as the reminders list it); none without a watched date.
std::optional<DueReminder> nextDeadline(const ReminderVehicle& vehicle, const QList<ReminderRecord>& records,
                                        const QDate& today);

// The reminder as one line for the user: "WE 12345: przegląd techniczny 20.03.2006 (za 3 dni)".
QString reminderText(const DueReminder& reminder, const QDate& today);
// What is due and when, without the vehicle: "przegląd techniczny 20.03.2006 (za 3 dni)".
QString dueText(const DueReminder& reminder, const QDate& today);

} // namespace kilostan::deadlines

/*
 * Works out which vehicle deadlines, service alarms and VAT-26 filings need attention and puts
 * them into words. readDueReminders() reads the tables into plain lists and hands them to
 * dueReminders() and vat26Reminders(), which need no database and take today's date as a
 * parameter. Their results share one type, DueReminder, in which a date, a remaining distance or
 * the lack of both tells the text functions what to write. Deadlines are taken from the current
 * year's records, while the service alarm uses the latest record of the vehicle.
 */
#include "deadlines/core/DueReminders.h"

#include "data/Fields.h"
#include "deadlines/core/DeadlineKinds.h"
#include "law/core/CarTaxRules.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"

#include <QHash>

namespace field = kilostan::data::field;

namespace kilostan::deadlines {

namespace {

Urgency urgencyOf(int daysAhead) {
    if (daysAhead > 0)
        return Urgency::Soon;
    return daysAhead == 0 ? Urgency::Today : Urgency::Overdue;
}

// Of two records of one vehicle the later year wins, and of one year the one stored later.
QHash<int, const ReminderRecord*> latestRecords(const QList<ReminderRecord>& records) {
    // Holds pointers into the records passed in, so that list must outlive the result and stay
    // unchanged meanwhile.
    QHash<int, const ReminderRecord*> latest;
    for (const ReminderRecord& record : records) {
        // A vehicle met for the first time gets a null pointer from operator[], which the test
        // below takes as nothing kept yet.
        const ReminderRecord*& kept = latest[record.vehicle];
        // The >= lets a later entry of the same year win: of the years 2024, 2023, 2024 in list
        // order, the third record is kept.
        if (!kept || record.year >= kept->year)
            kept = &record;
    }
    return latest;
}

// A watched deadline is listed from the days before it on, and stays listed once it has passed:
// a deadline missed long ago still wants doing, however few days after it the window flags red.
bool dueOrPast(const QDate& date, const QDate& today, const ReminderDays& days) {
    // Only the far end is limited. With 14 days before and today 1 March, dates up to and
    // including 15 March are listed, and so is any earlier one.
    return date.isValid() && date <= today.addDays(days.before);
}

// Every watched date of a record (an empty one included), as a reminder of the vehicle.
template <class Visit>
void forEachWatchedDate(const ReminderVehicle& vehicle, const ReminderRecord& record, const QDate& today,
                        Visit visit) {
    const QList<DeadlineKind>& kinds = deadlineKinds();
    // The kinds are matched by position, and the double bound keeps a record with fewer kinds or
    // dates than the list from being read past its end.
    for (int k = 0; k < kinds.size() && k < record.kinds.size(); ++k) {
        const WatchedDeadline& kind = record.kinds[k];
        if (!kind.watched)
            continue;
        for (int d = 0; d < kinds[k].dates.size() && d < kind.dates.size(); ++d) {
            const QDate& date = kind.dates[d];
            // daysTo() gives 0 for an invalid date, so an empty date arrives here marked as Today.
            // The visitors must test the date before they use the urgency, and both do.
            visit(DueReminder{vehicle.number, vehicle.name, kinds[k].dates[d].name, date, std::nullopt,
                              ServiceAlarmLevel::None, urgencyOf(static_cast<int>(today.daysTo(date)))});
        }
    }
}

void addDueDates(const ReminderVehicle& vehicle, const ReminderRecord& record, const QDate& today,
                 QList<DueReminder>& due) {
    forEachWatchedDate(vehicle, record, today, [&](const DueReminder& reminder) {
        if (dueOrPast(reminder.date, today, record.days))
            due.append(reminder);
    });
}

void addServiceAlarm(const ReminderVehicle& vehicle, const ReminderRecord* record, QList<DueReminder>& due) {
    // The record's own distance comes first, then the vehicle's default, then 0. The record may be
    // null, for a vehicle that has none.
    const auto km = [record](std::optional<int> ReminderRecord::*own, std::optional<int> vehicleDefault) {
        if (record && record->*own)
            return *(record->*own);
        return vehicleDefault.value_or(0);
    };
    const ServiceAlarm alarm = serviceAlarm(
        vehicle.current, dueReading(vehicle.lastService, vehicle.interval),
        km(&ReminderRecord::kmBefore, vehicle.kmBefore), km(&ReminderRecord::kmAfter, vehicle.kmAfter));
    if (alarm.level == ServiceAlarmLevel::None)
        return;
    // Has a remaining distance but no date, which is how whenText() tells a service reminder from
    // a dated one. The urgency counts kilometres in place of days: 300 left is Soon, 0 is Today
    // and -50 is Overdue.
    due.append({vehicle.number, vehicle.name, QStringLiteral("serwis"), QDate(), alarm.remainingKm,
                alarm.level, urgencyOf(alarm.remainingKm)});
}

// ---- Reading the tables ----

// A table of the data folder, read through and closed again.
class TableReader {
public:
    // The table is opened here, so the row count and the field look-ups can be used as soon as the
    // reader exists.
    TableReader(db::Engine& engine, const QString& folder, const QString& bareName) : m_table(engine) {
        m_table.setDatabaseName(folder);
        m_table.setTableName(bareName);
        m_table.open();
    }
    int rows() const { return m_table.recordCount(); }
    bool has(const QString& field) const { return m_table.fieldIndex(field) >= 0; }
    // Empty where the table lacks the field (a table not yet extended).
    QVariant value(int row, const QString& field) const {
        const int index = m_table.fieldIndex(field);
        return index < 0 ? QVariant() : m_table.rowValue(row, index);
    }
    std::optional<int> number(int row, const QString& field) const {
        const QVariant v = value(row, field);
        return v.isNull() ? std::nullopt : std::optional(v.toInt());
    }

private:
    db::Table m_table;
};

} // namespace

namespace {

// The vehicles' table, read once however many readings of it a caller makes.
TableReader vehiclesTable(db::Engine& engine, const QString& folder) {
    return TableReader(engine, folder, QStringLiteral("Pojazdy"));
}

QList<ReminderVehicle> reminderVehiclesOf(const TableReader& pojazdy) {
    QList<ReminderVehicle> vehicles;
    for (int row = 0; row < pojazdy.rows(); ++row) {
        QString name = pojazdy.value(row, field::Nr_rej).toString().trimmed();
        // A vehicle with a blank Nr_rej is named by its description instead, so the reminder still
        // says which one is meant.
        if (name.isEmpty())
            name = pojazdy.value(row, field::Dane_Poj_Wszystko).toString().trimmed();
        vehicles.append(
            {pojazdy.number(row, field::NrKol_Pojazdu).value_or(0), name,
             pojazdy.value(row, field::Uzywany).toBool(), pojazdy.number(row, field::StanAktLicznika),
             pojazdy.number(row, field::StanLicznikaPo), pojazdy.number(row, field::CoIleKmSerwis),
             pojazdy.number(row, field::IloscKmDoInfPrzed), pojazdy.number(row, field::IloscKmDoInfPo)});
    }
    return vehicles;
}

} // namespace

QList<ReminderVehicle> readReminderVehicles(db::Engine& engine, const QString& folder) {
    return reminderVehiclesOf(vehiclesTable(engine, folder));
}

QList<ReminderRecord> readReminderRecords(db::Engine& engine, const QString& folder) {
    // A folder without the table is a normal case and gives no records, not an error.
    if (!engine.tableExists(folder, QStringLiteral("Terminy.db")))
        return {};
    const TableReader terminy(engine, folder, QStringLiteral("Terminy"));
    QList<ReminderRecord> records;
    // Empty notice days count as 0, but an empty KoniecInformacji counts as 10. The two distances
    // stay absent when empty, so that addServiceAlarm() can fall back to the vehicle's defaults.
    for (int row = 0; row < terminy.rows(); ++row) {
        // A record without a year (the window never stores one) counts as the oldest.
        records.append({terminy.number(row, field::NrKol_Pojazdu).value_or(0),
                        terminy.number(row, field::Rok).value_or(0),
                        watchedDeadlines([&](const QString& field) { return terminy.value(row, field); }),
                        {terminy.number(row, field::InformujPrzed).value_or(0),
                         terminy.number(row, field::InformujPo).value_or(0),
                         terminy.number(row, field::KoniecInformacji).value_or(10)},
                        terminy.number(row, field::IloscKmDoInfPrzed),
                        terminy.number(row, field::IloscKmDoInfPo)});
    }
    return records;
}

namespace {

// The day of the vehicle's first cost, read through the costs' vehicle-and-date index: the
// vehicle's own costs only, and of them the two fields the look-up needs.
QDate firstCostOf(db::Engine& engine, const QString& folder, int vehicle) {
    db::Table koszty(engine);
    koszty.setDatabaseName(folder);
    koszty.setTableName(QStringLiteral("Koszty"));
    // Within one vehicle this index runs by date, which is what makes the first record the
    // earliest cost. With another order first() would give an arbitrary one.
    koszty.setIndexName(QStringLiteral("NrKol_Pojazdu_DataInd"));
    koszty.limitFields({field::NrKol_Pojazdu, field::Data});
    koszty.setFilterFunction(
        [vehicle](db::Table& cost) { return cost.field(field::NrKol_Pojazdu).asInteger() == vehicle; });
    // Both bounds are the same number, which narrows the index to this vehicle. The filter above
    // states the same condition record by record.
    koszty.setRangeFunction([vehicle] {
        return QList<db::Table::KeyRange>{{field::NrKol_Pojazdu, vehicle, vehicle}};
    });
    koszty.setFiltered(true);
    koszty.open();
    koszty.first();
    // A vehicle without costs gives an invalid date, from which no deadline can be counted yet.
    return koszty.isEmpty() ? QDate() : koszty.field(field::Data).asDate();
}

// The vehicles in use marked for 100 % VAT without a filing date, with the day of their first
// cost: one look-up a vehicle so marked, none for the others.
QList<Vat26Vehicle> vat26VehiclesOf(const TableReader& pojazdy, db::Engine& engine, const QString& folder) {
    // A table without this column can have no vehicle so marked, so the rows need not be read.
    if (!pojazdy.has(field::VatOdliczenie))
        return {};
    QList<Vat26Vehicle> vehicles;
    for (int row = 0; row < pojazdy.rows(); ++row) {
        if (!pojazdy.value(row, field::Uzywany).toBool() ||
            pojazdy.value(row, field::VatOdliczenie).toInt() != 100 ||
            !pojazdy.value(row, field::DataVat26).isNull())
            continue;
        QString name = pojazdy.value(row, field::Nr_rej).toString().trimmed();
        if (name.isEmpty())
            name = pojazdy.value(row, field::Dane_Poj_Wszystko).toString().trimmed();
        // Both dates start invalid. The first cost is filled in below, and there is no filing date
        // to fill in, as the test above skipped the vehicles that have one.
        vehicles.append({pojazdy.number(row, field::NrKol_Pojazdu).value_or(0), name, QDate(), QDate()});
    }
    // Without the costs table the vehicles are still returned, with no first cost.
    if (engine.tableExists(folder, QStringLiteral("Koszty.db")))
        for (Vat26Vehicle& vehicle : vehicles)
            vehicle.firstCost = firstCostOf(engine, folder, vehicle.number);
    return vehicles;
}

QString daysText(qint64 days) {
    // Only 1 takes the singular; other numbers, such as 2 or 15, take "dni".
    return days == 1 ? QStringLiteral("1 dzień") : QStringLiteral("%1 dni").arg(days);
}

QString whenText(const DueReminder& reminder, const QDate& today) {
    // Neither date nor distance: a VAT-26 reminder whose period has not begun. It must be tested
    // first, since the next branch would read the missing distance as 0.
    if (!reminder.date.isValid() && !reminder.remainingKm)
        return QStringLiteral("- termin biegnie od pierwszego wydatku");
    if (!reminder.date.isValid()) {
        const int km = reminder.remainingKm.value_or(0);
        switch (reminder.urgency) {
        case Urgency::Soon:
            return QStringLiteral("za %1 km").arg(km);
        case Urgency::Today:
            return QStringLiteral("teraz");
        case Urgency::Overdue:
            break;
        }
        // The distance is negative here and is turned round for the text: -200 gives "przekroczony
        // o 200 km".
        return QStringLiteral("przekroczony o %1 km").arg(-km);
    }
    // With today 10.06.2024, a date of 12.06.2024 gives 2 and "12.06.2024 (za 2 dni)", while
    // 09.06.2024 gives -1 and "09.06.2024 (1 dzień po terminie)".
    const qint64 ahead = today.daysTo(reminder.date);
    const QString date = reminder.date.toString(QStringLiteral("dd.MM.yyyy"));
    switch (reminder.urgency) {
    case Urgency::Soon:
        return QStringLiteral("%1 (za %2)").arg(date, daysText(ahead));
    case Urgency::Today:
        return QStringLiteral("%1 (dziś)").arg(date);
    case Urgency::Overdue:
        break;
    }
    return QStringLiteral("%1 (%2 po terminie)").arg(date, daysText(-ahead));
}

} // namespace

QList<DueReminder> dueReminders(const QList<ReminderVehicle>& vehicles, const QList<ReminderRecord>& records,
                                const QDate& today) {
    // Taken over all years, so the service alarm still has its distances when the current year has
    // no record yet.
    const QHash<int, const ReminderRecord*> latest = latestRecords(records);
    QList<DueReminder> due;
    for (const ReminderVehicle& vehicle : vehicles) {
        if (!vehicle.inUse)
            continue;
        // Every record of the tax year counts: a vehicle may have two, each with its own deadlines.
        for (const ReminderRecord& record : records)
            if (record.vehicle == vehicle.number && record.year == today.year())
                addDueDates(vehicle, record, today, due);
        // Called once for each vehicle, outside the record loop, so two records of one year do not
        // double the alarm. value() gives null for a vehicle without records.
        addServiceAlarm(vehicle, latest.value(vehicle.number), due);
    }
    return due;
}

QList<DueReminder> vat26Reminders(const QList<Vat26Vehicle>& vehicles, const QDate& today) {
    QList<DueReminder> due;
    for (const Vat26Vehicle& vehicle : vehicles) {
        if (vehicle.filed.isValid())
            continue;
        const QDate deadline = law::vat26Deadline(vehicle.firstCost).value_or(QDate());
        // A vehicle without a deadline is listed as well. It is set to Soon explicitly, because
        // daysTo() on an invalid date would give 0 and make it Today.
        due.append(
            {vehicle.number, vehicle.name, QStringLiteral("VAT-26 do odliczenia 100 % VAT"), deadline,
             std::nullopt, ServiceAlarmLevel::None,
             deadline.isValid() ? urgencyOf(static_cast<int>(today.daysTo(deadline))) : Urgency::Soon});
    }
    return due;
}

QList<DueReminder> readDueReminders(db::Engine& engine, const QString& dataFolder, const QDate& today) {
    if (!engine.tableExists(dataFolder, QStringLiteral("Pojazdy.db")))
        return {};
    const TableReader pojazdy = vehiclesTable(engine, dataFolder);
    QList<DueReminder> due;
    // The service alarms depend on this table too, because dueReminders() raises them; without it
    // only the VAT-26 reminders remain.
    if (engine.tableExists(dataFolder, QStringLiteral("Terminy.db")))
        due = dueReminders(reminderVehiclesOf(pojazdy), readReminderRecords(engine, dataFolder), today);
    return due + vat26Reminders(vat26VehiclesOf(pojazdy, engine, dataFolder), today);
}

// Looks for the earliest watched date of the current year's records, whatever the notice days say.
// It may already have passed: with 5 January and 20 May both watched, January is returned even in
// March.
std::optional<DueReminder> nextDeadline(const ReminderVehicle& vehicle, const QList<ReminderRecord>& records,
                                        const QDate& today) {
    std::optional<DueReminder> next;
    for (const ReminderRecord& record : records) {
        if (record.vehicle != vehicle.number || record.year != today.year())
            continue;
        forEachWatchedDate(vehicle, record, today, [&](const DueReminder& reminder) {
            // An empty date is skipped, and the strict comparison keeps the first of two equal
            // dates.
            if (reminder.date.isValid() && (!next || reminder.date < next->date))
                next = reminder;
        });
    }
    return next;
}

QString reminderText(const DueReminder& reminder, const QDate& today) {
    // The values go in through one arg() call, so a percent sign followed by a digit in a
    // vehicle's name is not taken for a placeholder.
    return QStringLiteral("Nr %1, %2: %3")
        .arg(QString::number(reminder.vehicle), reminder.vehicleName, dueText(reminder, today));
}

QString dueText(const DueReminder& reminder, const QDate& today) {
    return reminder.what + QLatin1Char(' ') + whenText(reminder, today);
}

} // namespace kilostan::deadlines

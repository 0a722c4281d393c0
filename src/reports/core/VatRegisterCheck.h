#pragma once

#include "reports/core/VatFigures.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kilostan::db {
class Table;
}

namespace kilostan::reports {

// One line of the VAT mileage register, as the check reads it.
struct VatTrip {
    QDate date;
    QString route;
    int kilometres = 0;
    std::optional<int> startReading; // StanLicznikaPrzed
    std::optional<int> endReading;   // StanLicznikaPo
    QString surname;
    QString firstName;
};

// What a clean register is told.
inline const QString kVatRegisterClean = QStringLiteral("Ewidencja nie zawiera błędów");

// Every entry of the register, in the order it is printed, that would not stand at an inspection:
// a start reading that does not follow on from the previous trip's end reading, kilometres that
// differ from the readings' difference, a trip without the driver's name, a date earlier than the
// previous trip's, and a period without trips. Each finding names its trip by its number in the
// register, its date and its route. Empty for a clean register.
QStringList vatRegisterFindings(const QList<VatTrip>& trips);

// What the register's heading lacks: the taxpayer's name (surname, first name, short firm name),
// address or NIP, each missing one named, without which the owner line prints empty; and a NIP
// whose check digit is wrong.
QStringList ownerFindings(const OwnerFields& owner);

// The register's first trip against the vehicle's last trip before the period: the readings must
// follow on across months as they do within one. Empty when there is no trip before or a reading
// was never entered.
QStringList chainFromBefore(const QList<VatTrip>& trips, const std::optional<VatTrip>& before);

// Everything the check finds, in the order the register prints it: the heading's owner data, the
// chain from the trip before the period, then the trips.
QStringList vatCheckFindings(const OwnerFields& owner, const std::optional<VatTrip>& before,
                             const QList<VatTrip>& trips);

// The findings as the user reads them: the clean register's text when there are none.
QStringList vatCheckLines(const QStringList& findings);

// Asked before a register with findings is printed: the findings (the first ones of a long list)
// and whether to print it all the same.
QString vatPrintQuestion(const QStringList& findings);

// The trips in the view, in its order.
QList<VatTrip> vatTrips(db::Table& trips);
// The trip the view stands on.
VatTrip vatTrip(db::Table& trips);

} // namespace kilostan::reports

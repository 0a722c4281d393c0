#pragma once

#include "deadlines/core/Reminders.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace kilostan::deadlines {

// A date field of a deadline kind and what the user calls it.
struct DeadlineDate {
    QString field;
    QString name;
};

// A kind of deadline of a Terminy.db record: its watch flag and its one or two dates.
struct DeadlineKind {
    QString flag;
    QList<DeadlineDate> dates;
};

// The kinds in the deadline grid's order: OC (instalments I and II), AC (I and II), technical
// inspection, warranty inspection, repair, oils and equipment, documents, other.
const QList<DeadlineKind>& deadlineKinds();

// The kinds of one record as the reminder rules take them, a field read through value (an
// empty or missing field gives an invalid QVariant: not watched, no date).
QList<WatchedDeadline> watchedDeadlines(const std::function<QVariant(const QString& field)>& value);

} // namespace kilostan::deadlines

/*
 * Holds the one list that ties each watch flag to its date fields and their names, and reads a
 * record against it. watchedDeadlines() gets its values through a callback, so a grid row and a
 * table read from disk go through the same code. Its result has the same order as deadlineKinds(),
 * and callers match the two by position.
 */
#include "deadlines/core/DeadlineKinds.h"

#include "data/Fields.h"

namespace field = kilostan::data::field;

namespace kilostan::deadlines {

const QList<DeadlineKind>& deadlineKinds() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const QList<DeadlineKind> kinds = {
        {field::SprawdzOC,
         {{field::TerminOC, QStringLiteral("ubezpieczenie OC, rata I")},
          {field::Termin1, QStringLiteral("ubezpieczenie OC, rata II")}}},
        {field::SprawdzAC,
         {{field::TerminAC, QStringLiteral("ubezpieczenie AC, rata I")},
          {field::Termin2, QStringLiteral("ubezpieczenie AC, rata II")}}},
        {field::SprawdzPrzegTechniczny,
         {{field::TerminPrzegTechnicznego, QStringLiteral("przegląd techniczny")}}},
        {field::SprawdzPrzegGwarancyjny,
         {{field::TerminPrzegGwarancyjnego, QStringLiteral("przegląd gwarancyjny")}}},
        {field::SprawdzTermNaprawy, {{field::TerminNaprawy, QStringLiteral("naprawa pojazdu")}}},
        {field::SprawdzTermWymiany,
         {{field::TerminWymianyWyposazenia, QStringLiteral("wymiana olejów i wyposażenia")}}},
        {field::SprawdzTermWazDokumentu,
         {{field::TerminWaznosciDokumentu, QStringLiteral("ważność dokumentów")}}},
        {field::SprawdzTermWazInny, {{field::TerminWaznosciInny, QStringLiteral("inny termin")}}},
    };
    return kinds;
}

QList<WatchedDeadline> watchedDeadlines(const std::function<QVariant(const QString& field)>& value) {
    QList<WatchedDeadline> watched;
    for (const DeadlineKind& kind : deadlineKinds()) {
        const QVariant flag = value(kind.flag);
        // An empty flag means not watched.
        WatchedDeadline deadline{!flag.isNull() && flag.toBool(), {}};
        // Empty dates are appended too: leaving one out would shift instalment II into the place
        // of instalment I.
        for (const DeadlineDate& date : kind.dates)
            deadline.dates.append(value(date.field).toDate());
        watched.append(deadline);
    }
    return watched;
}

} // namespace kilostan::deadlines

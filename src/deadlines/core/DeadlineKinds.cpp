#include "deadlines/core/DeadlineKinds.h"

namespace kilostan::deadlines {

const QList<DeadlineKind>& deadlineKinds() {
    static const QList<DeadlineKind> kinds = {
        {QStringLiteral("SprawdzOC"),
         {{QStringLiteral("TerminOC"), QStringLiteral("ubezpieczenie OC, rata I")},
          {QStringLiteral("Termin1"), QStringLiteral("ubezpieczenie OC, rata II")}}},
        {QStringLiteral("SprawdzAC"),
         {{QStringLiteral("TerminAC"), QStringLiteral("ubezpieczenie AC, rata I")},
          {QStringLiteral("Termin2"), QStringLiteral("ubezpieczenie AC, rata II")}}},
        {QStringLiteral("SprawdzPrzegTechniczny"),
         {{QStringLiteral("TerminPrzegTechnicznego"), QStringLiteral("przegląd techniczny")}}},
        {QStringLiteral("SprawdzPrzegGwarancyjny"),
         {{QStringLiteral("TerminPrzegGwarancyjnego"), QStringLiteral("przegląd gwarancyjny")}}},
        {QStringLiteral("SprawdzTermNaprawy"),
         {{QStringLiteral("TerminNaprawy"), QStringLiteral("naprawa pojazdu")}}},
        {QStringLiteral("SprawdzTermWymiany"),
         {{QStringLiteral("TerminWymianyWyposazenia"), QStringLiteral("wymiana olejów i wyposażenia")}}},
        {QStringLiteral("SprawdzTermWazDokumentu"),
         {{QStringLiteral("TerminWaznosciDokumentu"), QStringLiteral("ważność dokumentów")}}},
        {QStringLiteral("SprawdzTermWazInny"),
         {{QStringLiteral("TerminWaznosciInny"), QStringLiteral("inny termin")}}},
    };
    return kinds;
}

QList<WatchedDeadline> watchedDeadlines(const std::function<QVariant(const QString& field)>& value) {
    QList<WatchedDeadline> watched;
    for (const DeadlineKind& kind : deadlineKinds()) {
        const QVariant flag = value(kind.flag);
        WatchedDeadline deadline{!flag.isNull() && flag.toBool(), {}};
        for (const DeadlineDate& date : kind.dates)
            deadline.dates.append(value(date.field).toDate());
        watched.append(deadline);
    }
    return watched;
}

} // namespace kilostan::deadlines

/*
 * Checks the trips and the owner's data of the VAT register and words what it finds as Polish
 * sentences. vatTrips copies the view into plain VatTrip values, so the checks themselves need no
 * table. The small checks each look at one rule and return no value when it holds;
 * vatRegisterFindings runs them trip by trip and puts the trip's name in front. vatCheckFindings
 * joins these with the findings on the owner and on the trip before the period, and the resulting
 * list is what vatCheckLines and vatPrintQuestion turn into text for the user.
 */
#include "reports/core/VatRegisterCheck.h"

#include "data/Fields.h"
#include "platform/db/Table.h"
#include "reference/core/Nip.h"

namespace field = kilostan::data::field;

namespace kilostan::reports {
namespace {

QString dayText(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("(bez daty)");
}

// "z 05.03.2016 (Kraków - Tarnów)": the trip's day and route.
QString dayAndRoute(const VatTrip& trip) {
    QString text = QStringLiteral("z ") + dayText(trip.date);
    if (!trip.route.trimmed().isEmpty())
        text += QStringLiteral(" (%1)").arg(trip.route.trimmed());
    return text;
}

// "Przejazd nr 3 z 05.03.2016 (Kraków - Tarnów)": the trip as the register prints it.
QString tripName(const VatTrip& trip, int number) {
    return QStringLiteral("Przejazd nr %1 ").arg(number) + dayAndRoute(trip);
}

// A break needs both readings: 1250 after an end of 1200 is one, while a reading that was never
// entered proves nothing. Callers also rely on a true result to mean that both optionals hold a
// value, and dereference them without asking again.
bool chainBroken(const VatTrip& trip, const VatTrip& previous) {
    return trip.startReading && previous.endReading && *trip.startReading != *previous.endReading;
}

std::optional<QString> brokenChain(const VatTrip& trip, const VatTrip& previous) {
    if (!chainBroken(trip, previous))
        return std::nullopt;
    return QStringLiteral("stan licznika początkowy %1 km nie jest równy stanowi licznika końcowemu "
                          "poprzedniego przejazdu (%2 km)")
        .arg(*trip.startReading)
        .arg(*previous.endReading);
}

std::optional<QString> wrongKilometres(const VatTrip& trip) {
    if (!trip.startReading || !trip.endReading)
        return std::nullopt;
    // A trip from 1000 to 1085 with 80 km entered is reported as (1085 - 1000 = 85 km). When the
    // end reading is below the start, the difference is negative and so differs from any ordinary
    // count of kilometres.
    const int difference = *trip.endReading - *trip.startReading;
    if (trip.kilometres == difference)
        return std::nullopt;
    return QStringLiteral("liczba kilometrów %1 km różni się od różnicy stanów licznika (%2 - %3 = %4 km)")
        .arg(trip.kilometres)
        .arg(*trip.endReading)
        .arg(*trip.startReading)
        .arg(difference);
}

std::optional<QString> missingDriver(const VatTrip& trip) {
    const bool surname = !trip.surname.trimmed().isEmpty();
    const bool firstName = !trip.firstName.trimmed().isEmpty();
    if (surname && firstName)
        return std::nullopt;
    if (!surname && !firstName)
        return QStringLiteral("brak imienia i nazwiska kierowcy");
    // Exactly one of the two names is missing here, so the one that is present decides which text
    // is right.
    return surname ? QStringLiteral("brak imienia kierowcy") : QStringLiteral("brak nazwiska kierowcy");
}

std::optional<QString> dateOutOfOrder(const VatTrip& trip, const VatTrip& previous) {
    // Equal dates are in order, as a vehicle can make several trips in a day. A missing date on
    // either side leaves nothing to compare.
    if (!trip.date.isValid() || !previous.date.isValid() || trip.date >= previous.date)
        return std::nullopt;
    return QStringLiteral("data wcześniejsza niż data poprzedniego przejazdu (%1)")
        .arg(dayText(previous.date));
}

// Null becomes "no value" rather than 0; otherwise a trip without readings would be checked as if
// the odometer stood at 0.
std::optional<int> readingOf(db::Table& trips, const QString& name) {
    const db::Field field = trips.field(name);
    return field.isNull() ? std::nullopt : std::optional<int>(field.asInteger());
}

} // namespace

// An empty period is itself a finding, so an empty result means that there were trips and none of
// them was faulted.
QStringList vatRegisterFindings(const QList<VatTrip>& trips) {
    if (trips.isEmpty())
        return {QStringLiteral("W wybranym okresie pojazd nie ma przejazdów - ewidencja jest pusta")};
    QStringList findings;
    for (int i = 0; i < trips.size(); ++i) {
        const VatTrip& trip = trips[i];
        QList<std::optional<QString>> faults;
        // The first trip has no predecessor in the list. Its start reading is compared with the
        // trip before the period in chainFromBefore.
        if (i > 0) {
            faults << dateOutOfOrder(trip, trips[i - 1]);
            faults << brokenChain(trip, trips[i - 1]);
        }
        faults << wrongKilometres(trip) << missingDriver(trip);
        // One trip can give up to four findings, each a line of its own under the same trip
        // number; numbers count from 1, so index 2 is "Przejazd nr 3".
        for (const std::optional<QString>& fault : faults)
            if (fault)
                findings << tripName(trip, i + 1) + QStringLiteral(": ") + *fault;
    }
    return findings;
}

QStringList ownerFindings(const OwnerFields& owner) {
    // The entries refer to the owner's strings without copying them, which holds because the array
    // does not outlive the call. The names contain Polish letters as UTF-8 bytes, hence fromUtf8
    // below.
    const struct {
        const QString& value;
        const char* name;
    } required[] = {{owner.surname, "nazwisko"},
                    {owner.firstName, "imię"},
                    {owner.shortName, "skrócona nazwa firmy"},
                    {owner.address, "adres firmy"},
                    {owner.nip, "NIP"}};
    QStringList missing;
    for (const auto& field : required)
        if (field.value.trimmed().isEmpty())
            missing << QString::fromUtf8(field.name);
    QStringList findings;
    // All missing parts share one finding: without surname and NIP it reads "brak - nazwisko,
    // NIP".
    if (!missing.isEmpty())
        findings << QStringLiteral("Dane podatnika (okno \"WŁAŚCICIEL\"): brak - %1; wiersz podatnika "
                                   "ewidencji będzie pusty")
                        .arg(missing.join(QStringLiteral(", ")));
    if (const QString nip = ref::nipFault(owner.nip); !nip.isEmpty())
        findings << QStringLiteral("Dane podatnika (okno \"WŁAŚCICIEL\"): ") + nip;
    return findings;
}

QStringList chainFromBefore(const QList<VatTrip>& trips, const std::optional<VatTrip>& before) {
    // Emptiness and the presence of a trip before are tested ahead of chainBroken, which needs
    // both trips. Only the readings are compared here, not the dates.
    if (trips.isEmpty() || !before || !chainBroken(trips.first(), *before))
        return {};
    return {tripName(trips.first(), 1) +
            QStringLiteral(": stan licznika początkowy %1 km nie jest równy stanowi licznika końcowemu "
                           "ostatniego przejazdu przed okresem, %2 (%3 km)")
                .arg(QString::number(*trips.first().startReading), dayAndRoute(*before),
                     QString::number(*before->endReading))};
}

QStringList vatCheckFindings(const OwnerFields& owner, const std::optional<VatTrip>& before,
                             const QList<VatTrip>& trips) {
    return ownerFindings(owner) + chainFromBefore(trips, before) + vatRegisterFindings(trips);
}

// Only for display: the clean text is not a finding, so whether there are any must be asked of the
// list passed in, not of the result.
QStringList vatCheckLines(const QStringList& findings) {
    return findings.isEmpty() ? QStringList{kVatRegisterClean} : findings;
}

QString vatPrintQuestion(const QStringList& findings) {
    // A box taller than the screen would hide its buttons; the window of the check lists them all.
    constexpr int kShown = 10;
    QString text = QStringLiteral("Sprawdzenie ewidencji przebiegu pojazdu dla celów VAT:\n");
    for (const QString& finding : findings.mid(0, kShown))
        text += QStringLiteral("\n- ") + finding;
    // With 13 findings the first 10 are listed and this line speaks of 3 more; with exactly 10 it
    // is not added.
    if (findings.size() > kShown)
        text += QStringLiteral("\n... oraz %1 dalszych uwag (pełna lista: \"Sprawdź ewidencję VAT\")")
                    .arg(findings.size() - kShown);
    return text + QStringLiteral("\n\nCzy mimo to drukować ewidencję?");
}

QList<VatTrip> vatTrips(db::Table& trips) {
    QList<VatTrip> read;
    if (!trips.isOpen() || trips.isEmpty())
        return read;
    db::Table::ControlsDisabled quiet(trips);
    for (trips.first(); !trips.atEnd(); trips.next())
        read.append(vatTrip(trips));
    // Puts the view back on its first trip, as the loop leaves it at the end.
    trips.first();
    return read;
}

VatTrip vatTrip(db::Table& trips) {
    // The values must follow the order of VatTrip's members. Swapping route, surname and first
    // name, or the two readings, would still compile.
    return {trips.field(field::Data).asDate(),         trips.field(field::Trasa).asString(),
            trips.field(field::Kilometry).asInteger(), readingOf(trips, field::StanLicznikaPrzed),
            readingOf(trips, field::StanLicznikaPo),   trips.field(field::Nazwisko).asString(),
            trips.field(field::Imie).asString()};
}

} // namespace kilostan::reports

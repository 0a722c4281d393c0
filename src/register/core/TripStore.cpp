#include "register/core/TripStore.h"

#include "platform/db/Table.h"
#include "register/core/ViewWalk.h"

#include <QList>
#include <QVariant>
#include <utility>
#include <vector>

namespace kilostan::reg {
namespace {

const QString kBrowsing =
    QStringLiteral("Jeżeli poprawiasz dane użyj najpierw przycisku \"Edytuj przejazd\", a jeżeli wprowadzasz "
                   "nowy zapis użyj przycisku \"Nowy przejazd\" ");
const QString kNotStarted = QStringLiteral("Nie użyłeś przycisku \"Nowy przejazd\"");
const QString kIncomplete = QStringLiteral(
    "Przejazd musi posiadać datę, trasę, cel wyjazdu, stawkę za km i Stan licznika pocz. i kon. "
    "- Użyj przycisku \"Nowy przejazd\"");
const QString kWrongMonth = QStringLiteral("Miesiąc daty nie zgadza się z miesiącem okresu");
const QString kWrongYear = QStringLiteral("Rok daty nie zgadza się z rokiem okresu");
const QString kVehicleNumber = QStringLiteral("NrKol_Pojazdu");

std::vector<TripRow> tripRows(const db::Table& trips) {
    std::vector<TripRow> rows;
    rows.reserve(trips.recordCount());
    for (int row = 0; row < trips.recordCount(); ++row)
        rows.push_back({valueAt(trips, row, QStringLiteral("Data")).toDate(),
                        valueAt(trips, row, QStringLiteral("Kilometry")).toInt(),
                        valueAt(trips, row, QStringLiteral("Wartosc")).toDouble()});
    return rows;
}

TripReadings typedReadings(db::Table& trip) {
    return {trip.field(QStringLiteral("StanLicznikaPrzed")).asInteger(),
            trip.field(QStringLiteral("StanLicznikaPo")).asInteger(),
            trip.field(QStringLiteral("Kilometry")).asInteger()};
}

QList<int> rowsOfMonth(const db::Table& costs, const TripPeriod& period) {
    const int year = costs.fieldIndex(QStringLiteral("Rok"));
    const int month = costs.fieldIndex(QStringLiteral("Miesiac"));
    // An empty field reads as 0, which is no period's year or month.
    const auto holds = [&costs](int row, int field, int wanted) {
        return costs.rowValue(row, field).toInt() == wanted;
    };
    QList<int> rows;
    for (int row = 0; row < costs.recordCount(); ++row)
        if (holds(row, year, period.year) && holds(row, month, period.month))
            rows << row;
    return rows;
}

bool isDamaged(const db::Table& trips, int row) {
    return valueAt(trips, row, QStringLiteral("Rok")).isNull() ||
           valueAt(trips, row, QStringLiteral("Miesiac")).isNull() ||
           valueAt(trips, row, QStringLiteral("Data")).isNull();
}

// A second view of the same table file, for work that must not move or re-read the page's view.
void sameTable(db::Table& view, const db::Table& original) {
    view.setDatabaseName(original.databaseName());
    view.setTableName(original.tableName());
}

} // namespace

TripStore::TripStore(db::Table& trips, db::Table& costs, db::Table& vehicles,
                     std::function<void(bool)> widenToJanuary)
    : m_trips(trips), m_costs(costs), m_vehicles(vehicles), m_widenToJanuary(std::move(widenToJanuary)) {}

std::variant<TripSaved, TripRefusal> TripStore::save(const TripEntryInput& input) {
    if (!m_trips.isEditing())
        return TripRefusal{kBrowsing, {}, {}};
    m_trips.updateRecord();
    if (const std::optional<TripRefusal> refusal = check(input)) {
        if (refusal->fieldToCorrect.isEmpty())
            m_trips.cancel();
        return *refusal;
    }
    derive(input);
    return post(input);
}

std::optional<TripRefusal> TripStore::check(const TripEntryInput& input) {
    const bool started = input.newTripStarted && m_trips.state() == db::TableState::Insert;
    if (input.rateText.isEmpty() && !started)
        return TripRefusal{kNotStarted, {}, {}};
    const TripReadings typed = typedReadings(m_trips);
    const QString readingField =
        input.entry == TripEntry::Odometer ? QStringLiteral("StanLicznikaPo") : QStringLiteral("Kilometry");
    if (const std::optional<QString> missing = missingField(input, readingField))
        return TripRefusal{kIncomplete, QStringLiteral("Błąd"), *missing};
    if (const std::optional<QString> refusal = readingsRefusal(input.entry, typed))
        return TripRefusal{*refusal, QStringLiteral("Błąd"), readingField};
    if (input.date.month() != input.period.month)
        return TripRefusal{kWrongMonth, {}, QStringLiteral("Data")};
    if (input.date.year() != input.period.year)
        return TripRefusal{kWrongYear, {}, QStringLiteral("Data")};
    return std::nullopt;
}

std::optional<QString> TripStore::missingField(const TripEntryInput& input, const QString& readingField) {
    const auto empty = [this](const QString& name) { return m_trips.field(name).asString().isEmpty(); };
    // In the order of the page, so the first one the user meets is the one to correct.
    const std::pair<QString, bool> fields[] = {
        {QStringLiteral("Data"), !input.date.isValid()},
        {QStringLiteral("Trasa"), empty(QStringLiteral("Trasa"))},
        {QStringLiteral("Cel_Wyj"), empty(QStringLiteral("Cel_Wyj"))},
        {QStringLiteral("StanLicznikaPrzed"), m_trips.field(QStringLiteral("StanLicznikaPrzed")).isNull()},
        {readingField, m_trips.field(readingField).asInteger() == 0},
        {QStringLiteral("Stawka"), input.rateText.isEmpty()},
    };
    for (const auto& [name, missing] : fields)
        if (missing)
            return name;
    return std::nullopt;
}

void TripStore::derive(const TripEntryInput& input) {
    m_trips.setValue(QStringLiteral("Data"), input.date);
    m_trips.setValue(kVehicleNumber, m_vehicles.value(kVehicleNumber));
    m_trips.setValue(QStringLiteral("Pojazd"), m_vehicles.value(QStringLiteral("Nazwa_Poj")));
    m_trips.setValue(QStringLiteral("Miesiac"), input.date.month());
    m_trips.setValue(QStringLiteral("Rok"), input.date.year());
    const TripReadings readings = completedReadings(input.entry, typedReadings(m_trips));
    m_trips.setValue(QStringLiteral("Kilometry"), readings.km);
    m_trips.setValue(QStringLiteral("StanLicznikaPo"), readings.end);
    // The field reads the rate text as the engine reads numbers; a text that is no number stops here.
    m_trips.setValue(QStringLiteral("Stawka"), input.rateText);
    m_trips.setValue(QStringLiteral("Wartosc"),
                     tripValue(m_trips.field(QStringLiteral("Stawka")).asFloat(), readings.km));
}

TripSaved TripStore::post(const TripEntryInput& input) {
    // The pages show the trips and costs once the whole save is through, not after each step.
    const db::Table::ControlsDisabled quietTrips(m_trips);
    const db::Table::ControlsDisabled quietCosts(m_costs);
    // The trip, its month and year, the month's costs and the vehicle's odometer are one save:
    // stored whole or not at all.
    db::Table::Batch batch({&m_trips, &m_costs, &m_vehicles});
    m_trips.post();
    TripSaved saved{recomputeMonth(input.period, input.extended), std::nullopt};
    recomputeYear();
    saved.odometer = storeOdometer();
    batch.commit();
    return saved;
}

TripMonthResult TripStore::removeCurrent(const TripPeriod& period, bool extended) {
    db::Table::Batch batch({&m_trips, &m_costs});
    m_trips.remove();
    const TripMonthResult result = recomputeMonth(period, extended);
    batch.commit();
    return result;
}

TripMonthResult TripStore::recomputeMonth(const TripPeriod& period, bool extended) {
    db::Table::Batch batch({&m_trips, &m_costs});
    TripMonthResult result;
    result.totals = writeMonthSums(extended);
    result.deductible = writeDeductible(period, result.totals.value);
    batch.commit();
    return result;
}

TripTotals TripStore::writeMonthSums(bool extended) {
    db::Table::ControlsDisabled detached(m_trips);
    const std::vector<TripMonthSums> sums = tripMonthSums(tripRows(m_trips));
    for (std::size_t row = 0; row < sums.size(); ++row) {
        const TripMonthSums& trip = sums[row];
        FieldValues values{{QStringLiteral("Kilometry_Narastajaca"), trip.running.km},
                           {QStringLiteral("Wartosc_Narastajaco"), trip.running.value},
                           {QStringLiteral("KilometrySuma"), trip.month.km},
                           {QStringLiteral("WartoscSuma"), trip.month.value}};
        if (extended && row + 1 == sums.size())
            values.append({QStringLiteral("IloscPrzejKilometrow"), trip.month.km});
        writeRow(m_trips, static_cast<int>(row), values);
    }
    return sums.empty() ? TripTotals{} : sums.back().month;
}

// The cost view of the trip page holds every cost of the vehicle; the month's deductible value
// belongs to the costs of that month alone.
double TripStore::writeDeductible(const TripPeriod& period, double monthTripTotal) {
    db::Table::ControlsDisabled detached(m_costs);
    const QList<int> rows = rowsOfMonth(m_costs, period);
    std::optional<double> costTotal;
    if (!rows.isEmpty())
        costTotal = valueAt(m_costs, rows.first(), QStringLiteral("WartoscSuma")).toDouble();
    const double deductible = deductibleValue(costTotal, monthTripTotal);
    for (int row : rows)
        writeRow(m_costs, row, {{QStringLiteral("Wartosc_Zaliczona"), deductible}});
    return deductible;
}

void TripStore::recomputeYear() {
    // The year's running sums need only each trip's kilometres and value; the page's view is read
    // again once they are written.
    db::Table year(m_trips.engine());
    openFromJanuary(year, m_trips,
                    {kVehicleNumber, QStringLiteral("Rok"), QStringLiteral("Miesiac"), QStringLiteral("Data"),
                     QStringLiteral("Kilometry"), QStringLiteral("Wartosc"),
                     QStringLiteral("Kilometry_NarastajacaRok"), QStringLiteral("Wartosc_NarastajacoRok")},
                    m_widenToJanuary);
    db::Table::Batch batch(year);
    const std::vector<TripTotals> sums = tripYearSums(tripRows(year));
    for (std::size_t row = 0; row < sums.size(); ++row)
        writeRow(year, static_cast<int>(row),
                 {{QStringLiteral("Kilometry_NarastajacaRok"), sums[row].km},
                  {QStringLiteral("Wartosc_NarastajacoRok"), sums[row].value}});
    batch.commit();
    m_trips.refresh();
}

std::optional<int> TripStore::storeOdometer() {
    m_vehicles.open();
    if (m_vehicles.isEmpty())
        return std::nullopt;
    m_vehicles.edit();
    m_trips.last();
    std::optional<int> reading;
    if (const db::Field end = m_trips.field(QStringLiteral("StanLicznikaPo")); !end.isNull()) {
        reading = end.asInteger();
        m_vehicles.setValue(QStringLiteral("StanAktLicznika"), *reading);
    }
    m_vehicles.post();
    return reading;
}

TripYearTotals TripStore::yearTotals(int year) {
    // A view of its own holds the whole year while the page's view keeps its period, its rows and
    // the trip it stands on (and any pending change).
    db::Table trips(m_trips.engine());
    sameTable(trips, m_trips);
    trips.setMaster(m_trips.master(), kVehicleNumber, m_trips.indexName());
    trips.setFilterFunction(
        [year](db::Table& trip) { return trip.field(QStringLiteral("Rok")).asInteger() == year; });
    trips.setRangeFunction([year] {
        return QList<db::Table::KeyRange>{{QStringLiteral("Rok"), year, year}};
    });
    trips.setFiltered(true);
    trips.open();
    TripYearTotals totals;
    for (int month = 1; month <= 12; ++month) {
        if (!trips.locate(QStringLiteral("Miesiac"), {month}))
            continue;
        totals.km[month - 1] = trips.field(QStringLiteral("KilometrySuma")).asInteger();
        totals.value[month - 1] = trips.field(QStringLiteral("WartoscSuma")).asFloat();
    }
    return totals;
}

int TripStore::removeDamaged() {
    // Every trip of every vehicle, in a view of its own: the page's view stays linked and filtered.
    db::Table all(m_trips.engine());
    sameTable(all, m_trips);
    all.open();
    db::Table::Batch batch(all);
    int removed = 0;
    for (int row = 0; row < all.recordCount();) {
        if (!isDamaged(all, row)) {
            ++row;
            continue;
        }
        all.moveTo(row);
        all.remove();
        ++removed;
    }
    batch.commit();
    m_trips.refresh();
    return removed;
}

} // namespace kilostan::reg

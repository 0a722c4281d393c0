#include "register/core/TripStore.h"

#include "data/Fields.h"
#include "platform/db/Table.h"
#include "register/core/ViewWalk.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <utility>
#include <vector>

namespace field = kilostan::data::field;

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

std::vector<TripRow> tripRows(const db::Table& trips) {
    const int date = trips.fieldIndex(field::Data);
    const int km = trips.fieldIndex(field::Kilometry);
    const int value = trips.fieldIndex(field::Wartosc);
    std::vector<TripRow> rows;
    rows.reserve(trips.recordCount());
    for (int row = 0; row < trips.recordCount(); ++row)
        rows.push_back({trips.rowValue(row, date).toDate(), trips.rowValue(row, km).toInt(),
                        trips.rowValue(row, value).toDouble()});
    return rows;
}

TripReadings typedReadings(const TripValues& trip) {
    return {trip.startReading.toInt(), trip.endReading.toInt(), trip.kilometres.toInt()};
}

// The first field that a complete trip needs and the values lack.
std::optional<QString> missingField(const TripValues& trip, const QString& readingField) {
    const QVariant& reading = trip.entry == TripEntry::Odometer ? trip.endReading : trip.kilometres;
    // In the order of the page, so the first one the user meets is the one to correct.
    const std::pair<QString, bool> fields[] = {
        {field::Data, !trip.date.isValid()},      {field::Trasa, trip.route.isEmpty()},
        {field::Cel_Wyj, trip.purpose.isEmpty()}, {field::StanLicznikaPrzed, trip.startReading.isNull()},
        {readingField, reading.toInt() == 0},     {field::Stawka, trip.rateText.isEmpty()},
    };
    for (const auto& [name, missing] : fields)
        if (missing)
            return name;
    return std::nullopt;
}

QList<int> rowsOfMonth(const db::Table& costs, const TripPeriod& period) {
    const int year = costs.fieldIndex(field::Rok);
    const int month = costs.fieldIndex(field::Miesiac);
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
    return valueAt(trips, row, field::Rok).isNull() || valueAt(trips, row, field::Miesiac).isNull() ||
           valueAt(trips, row, field::Data).isNull();
}

// A second view of the same table file, for work that must not move or re-read the page's view.
void sameTable(db::Table& view, const db::Table& original) {
    view.setDatabaseName(original.databaseName());
    view.setTableName(original.tableName());
}

} // namespace

TripStore::TripStore(db::Table& trips, db::Table& costs, db::Table& vehicles,
                     const doc::PeriodBounds& yearBounds)
    : m_trips(trips), m_costs(costs), m_vehicles(vehicles), m_yearBounds(yearBounds) {}

std::variant<TripSaved, TripRefusal> TripStore::save(const TripValues& input) {
    if (!m_trips.isEditing())
        return TripRefusal{kBrowsing, {}, {}};
    writeValues(input);
    if (const std::optional<TripRefusal> refusal = check(input)) {
        if (refusal->fieldToCorrect.isEmpty())
            m_trips.cancel();
        return *refusal;
    }
    // The pages show the trip and its figures once the whole save is through, not after each step.
    const db::Table::ControlsDisabled quietTrips(m_trips);
    const db::Table::ControlsDisabled quietCosts(m_costs);
    const db::Table::ControlsDisabled quietVehicle(m_vehicles);
    derive(input);
    return post(input);
}

void TripStore::writeValues(const TripValues& trip) {
    writeExisting(m_trips, {
                               {field::Trasa, trip.route},
                               {field::Cel_Wyj, trip.purpose},
                               {field::StanLicznikaPrzed, trip.startReading},
                               {field::StanLicznikaPo, trip.endReading},
                               {field::Kilometry, trip.kilometres},
                               {field::Uwagi, trip.remarks},
                               {field::Imie, trip.firstName},
                               {field::Nazwisko, trip.surname},
                           });
}

std::optional<TripRefusal> TripStore::check(const TripValues& input) {
    const bool started = input.newTripStarted && m_trips.state() == db::TableState::Insert;
    if (input.rateText.isEmpty() && !started)
        return TripRefusal{kNotStarted, {}, {}};
    const TripReadings typed = typedReadings(input);
    const QString readingField =
        input.entry == TripEntry::Odometer ? field::StanLicznikaPo : field::Kilometry;
    if (const std::optional<QString> missing = missingField(input, readingField))
        return TripRefusal{kIncomplete, QStringLiteral("Błąd"), *missing};
    if (const std::optional<QString> refusal = readingsRefusal(input.entry, typed))
        return TripRefusal{*refusal, QStringLiteral("Błąd"), readingField};
    if (input.date.month() != input.period.month)
        return TripRefusal{kWrongMonth, {}, field::Data};
    if (input.date.year() != input.period.year)
        return TripRefusal{kWrongYear, {}, field::Data};
    return std::nullopt;
}

void TripStore::derive(const TripValues& input) {
    m_trips.setValue(field::Data, input.date);
    m_trips.setValue(field::NrKol_Pojazdu, m_vehicles.value(field::NrKol_Pojazdu));
    m_trips.setValue(field::Pojazd, m_vehicles.value(field::Nazwa_Poj));
    m_trips.setValue(field::Miesiac, input.date.month());
    m_trips.setValue(field::Rok, input.date.year());
    const TripReadings readings = completedReadings(input.entry, typedReadings(input));
    m_trips.setValue(field::Kilometry, readings.km);
    m_trips.setValue(field::StanLicznikaPo, readings.end);
    // The field reads the rate text as the engine reads numbers; a text that is no number stops here.
    m_trips.setValue(field::Stawka, input.rateText);
    m_trips.setValue(field::Wartosc, tripValue(m_trips.field(field::Stawka).asFloat(), readings.km));
}

TripSaved TripStore::post(const TripValues& input) {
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
        FieldValues values{{field::Kilometry_Narastajaca, trip.running.km},
                           {field::Wartosc_Narastajaco, trip.running.value},
                           {field::KilometrySuma, trip.month.km},
                           {field::WartoscSuma, trip.month.value}};
        if (extended && row + 1 == sums.size())
            values.append({field::IloscPrzejKilometrow, trip.month.km});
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
        costTotal = valueAt(m_costs, rows.first(), field::WartoscSuma).toDouble();
    const double deductible = deductibleValue(costTotal, monthTripTotal);
    for (int row : rows)
        writeRow(m_costs, row, {{field::Wartosc_Zaliczona, deductible}});
    return deductible;
}

void TripStore::recomputeYear() {
    // The year's running sums need only each trip's kilometres and value; the page's view is read
    // again once they are written.
    db::Table year(m_trips.engine());
    doc::openWithin(year, m_trips, m_yearBounds,
                    {field::NrKol_Pojazdu, field::Rok, field::Miesiac, field::Data, field::Kilometry,
                     field::Wartosc, field::Kilometry_NarastajacaRok, field::Wartosc_NarastajacoRok});
    // The trips the page's view shows are written through it, so that it shows their new sums
    // without being read again; the earlier months through the year's view.
    QHash<qint64, int> shownRows;
    for (int row = 0; row < m_trips.recordCount(); ++row)
        shownRows.insert(m_trips.rowId(row), row);
    const db::Table::ControlsDisabled detached(m_trips);
    const int current = m_trips.currentRow();
    db::Table::Batch batch({&year, &m_trips});
    const std::vector<TripTotals> sums = tripYearSums(tripRows(year));
    for (std::size_t row = 0; row < sums.size(); ++row) {
        const FieldValues values{{field::Kilometry_NarastajacaRok, sums[row].km},
                                 {field::Wartosc_NarastajacoRok, sums[row].value}};
        const auto shown = shownRows.constFind(year.rowId(static_cast<int>(row)));
        if (shown != shownRows.cend())
            writeRow(m_trips, *shown, values);
        else
            writeRow(year, static_cast<int>(row), values);
    }
    batch.commit();
    m_trips.moveTo(current);
}

std::optional<int> TripStore::storeOdometer() {
    m_vehicles.open();
    if (m_vehicles.isEmpty())
        return std::nullopt;
    m_vehicles.edit();
    m_trips.last();
    std::optional<int> reading;
    if (const db::Field end = m_trips.field(field::StanLicznikaPo); !end.isNull()) {
        reading = end.asInteger();
        m_vehicles.setValue(field::StanAktLicznika, *reading);
    }
    m_vehicles.post();
    return reading;
}

TripYearTotals TripStore::yearTotals(int year) {
    // A view of its own holds the whole year while the page's view keeps its period, its rows and
    // the trip it stands on (and any pending change).
    db::Table trips(m_trips.engine());
    sameTable(trips, m_trips);
    trips.setMaster(m_trips.master(), field::NrKol_Pojazdu, m_trips.indexName());
    trips.setFilterFunction([year](db::Table& trip) { return trip.field(field::Rok).asInteger() == year; });
    trips.setRangeFunction([year] { return QList<db::Table::KeyRange>{{field::Rok, year, year}}; });
    trips.setFiltered(true);
    trips.open();
    TripYearTotals totals;
    for (int month = 1; month <= 12; ++month) {
        if (!trips.locate(field::Miesiac, {month}))
            continue;
        totals.km[month - 1] = trips.field(field::KilometrySuma).asInteger();
        totals.value[month - 1] = trips.field(field::WartoscSuma).asFloat();
    }
    return totals;
}

std::optional<int> TripStore::lastEndReading(const QDate& until) {
    // A view of its own, on the page's vehicle, reads the trips up to the day by the date index: a
    // year back first, where a vehicle in use has its latest trip; the whole past only for one
    // that has lain unused.
    for (const QDate& from : {until.addYears(-1), QDate(1, 1, 1)}) {
        db::Table trips(m_trips.engine());
        sameTable(trips, m_trips);
        trips.setMaster(m_trips.master(), field::NrKol_Pojazdu, m_trips.indexName());
        trips.limitFields({field::NrKol_Pojazdu, field::Data, field::StanLicznikaPo});
        trips.setFilterFunction([](db::Table& trip) { return !trip.field(field::StanLicznikaPo).isNull(); });
        trips.setRangeFunction([from, until] {
            return QList<db::Table::KeyRange>{{field::Data, from, until}};
        });
        trips.setFiltered(true);
        trips.open();
        if (!trips.isEmpty()) {
            trips.last();
            return trips.field(field::StanLicznikaPo).asInteger();
        }
    }
    return std::nullopt;
}

int TripStore::proposedStartReading(const TripPeriod& period) {
    const QDate monthEnd = QDate(period.year, period.month, 1).addMonths(1).addDays(-1);
    if (const auto reading = lastEndReading(monthEnd))
        return *reading;
    return m_vehicles.field(field::StanPoczLIcznika).asInteger();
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

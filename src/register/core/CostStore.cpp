/*
 * Saves, reopens and deletes costs in the page's cost table and keeps the sums stored in its rows
 * up to date. A save needs a record already in an editing state: it writes the typed values into
 * it, has CostRules work out VAT and readings, posts, and then recomputes the month, year and fuel
 * sums. Because a save replaces the net value with the booked one, edit turns it back before the
 * user sees it again. Month and fuel sums go through the page's own view, while year figures go
 * through a second table opened from January.
 */
#include "register/core/CostStore.h"

#include "data/Fields.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "register/core/ViewWalk.h"

#include <algorithm>

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

const QString kSharePercentNotInteger = QStringLiteral("Procent VAT zaliczonego musi być liczbą całkowitą");

// The positions of the fields a cost row is read from, found once for a walk over many rows.
struct CostFields {
    // The table that fromJanuary opens does not list the fuel flag, litres or Pom1, so work on its
    // rows should use just the date, value and counted VAT.
    explicit CostFields(const db::Table& costs)
        : date(costs.fieldIndex(field::Data)), value(costs.fieldIndex(field::Wartosc)),
          countedVat(costs.fieldIndex(field::Pom2)), fuel(costs.fieldIndex(field::CzyPaliwo)),
          litres(costs.fieldIndex(field::IloscPaliwa)), km(costs.fieldIndex(field::Pom1)) {}
    int date, value, countedVat, fuel, litres, km;
};

CostRow costAt(const db::Table& costs, const CostFields& fields, int row) {
    CostRow cost;
    cost.date = costs.rowValue(row, fields.date).toDate();
    cost.value = costs.rowValue(row, fields.value).toDouble();
    cost.countedVat = costs.rowValue(row, fields.countedVat).toDouble();
    cost.fuel = costs.rowValue(row, fields.fuel).toBool();
    // A null stays empty here, so that no litres entered can be told from 0 litres.
    if (const QVariant litres = costs.rowValue(row, fields.litres); !litres.isNull())
        cost.litres = litres.toDouble();
    cost.kmText = costs.rowValue(row, fields.km).toString();
    return cost;
}

// Turns a refusal into an exception, so that save stops at that point, before the batch begins and
// anything derived is written.
FuelReadings readingsOrError(FuelEntry entry, const FuelTyped& typed) {
    auto result = fuelReadings(entry, typed);
    if (const auto* refusal = std::get_if<Refusal>(&result))
        throw db::ConversionError(refusal->message);
    return std::get<FuelReadings>(result);
}

} // namespace

CostStore::CostStore(db::Table& costs, db::Table& vehicles, const doc::PeriodBounds& yearBounds)
    : m_costs(costs), m_vehicles(vehicles), m_yearBounds(yearBounds) {}

std::variant<CostSaved, CostRefused> CostStore::save(const CostEntry& entry) {
    if (!m_costs.isEditing())
        return CostRefused{kCostBrowsing, {}, {}};
    // The record is open but no cost was begun, so the pending edit is dropped rather than posted.
    if (!entry.started) {
        m_costs.cancel();
        return CostRefused{kCostNotStarted, {}, {}};
    }
    // Has to come first, since the net value is read back from the record just below. The rate in
    // Pom3 is not among the values written, so it must already be there.
    writeValues(entry);
    FuelTyped typed = typedReadings(entry);
    const db::Field rate = m_costs.field(field::Pom3);
    const db::Field net = m_costs.field(field::Wartosc);
    CostSaved saved;
    std::optional<FuelReadings> readings;
    // Everything that can fail is worked out before the record changes, so that a typing error
    // leaves the cost as the user left it.
    if (!rate.isNull() && !net.isNull()) {
        saved.sharePercent = sharePercent(entry);
        if (entry.extended)
            readings = readingsOrError(entry.fuelEntry, typed);
        saved.vat = costVat(net.asFloat(), rate.asInteger(), saved.sharePercent);
    }
    // With VAT worked out, the booked value is checked instead of the typed one.
    if (const std::optional<QString> missing =
            missingField(entry, saved.vat ? saved.vat->booked : net.asFloat()))
        return CostRefused{kCostIncomplete, QStringLiteral("Błąd"), *missing};
    // The batch spans the post and all recomputing and is committed last, so a cost and the sums
    // that depend on it are written as one unit.
    db::Table::Batch batch(m_costs);
    if (saved.vat)
        writeVat(*saved.vat, rate.asInteger(), saved.sharePercent, entry.extended);
    // Must precede replaceNonIntegers, because it puts the derived kilometres into typed. With
    // start 12000, end 12450 and "abc" as kilometres in odometer mode, the text becomes "450" and
    // raises no notice.
    if (readings)
        writeReadings(*readings, typed);
    fillRecord(entry);
    saved.notices = replaceNonIntegers(typed);
    // The sums are read from the table's rows, so the record is posted before they are recomputed.
    m_costs.post();
    recomputeAll();
    batch.commit();
    return saved;
}

// Opens the current cost for correction and returns the share it was saved with, if known. A cost
// booked at 111.50 with 11.50 counted at rate 23 goes back to net 100; without this, the next save
// would add VAT on top of 111.50.
std::optional<int> CostStore::edit() {
    m_costs.edit();
    const db::Field rate = m_costs.field(field::Pom3);
    const db::Field counted = m_costs.field(field::Pom2);
    const db::Field booked = m_costs.field(field::Wartosc);
    // Without a rate or a counted VAT the save worked out no VAT: the value is what was typed.
    if (rate.isNull() || counted.isNull() || booked.isNull())
        return std::nullopt;
    std::optional<int> keptShare;
    // The column may be absent, so its index is tested before the field is read. With no kept
    // share, typedCostVat derives one from the counted VAT.
    if (m_costs.fieldIndex(field::VatZaliczonyProcent) >= 0 &&
        !m_costs.field(field::VatZaliczonyProcent).isNull())
        keptShare = m_costs.field(field::VatZaliczonyProcent).asInteger();
    const TypedCostVat typed = typedCostVat(booked.asFloat(), counted.asFloat(), rate.asInteger(), keptShare);
    m_costs.setValue(field::Wartosc, typed.net);
    return typed.sharePercent;
}

void CostStore::writeValues(const CostEntry& entry) {
    // Wartosc receives the net value as typed; writeVat later overwrites it with the booked one.
    writeExisting(m_costs, {
                               {field::Nr_Rachunku, entry.documentNumber},
                               {field::Rodzaj_Wyd, entry.expenseName},
                               {field::Wartosc, entry.value},
                               {field::IloscPaliwa, entry.litres},
                               {field::Uwagi, entry.endReadingText},
                               {field::Pom1, entry.kilometresText},
                               {field::StanLicznikaPrzed, entry.startReading},
                           });
}

FuelTyped CostStore::typedReadings(const CostEntry& entry) {
    FuelTyped typed{std::nullopt, entry.endReadingText, entry.kilometresText};
    // Without a start reading, odometer mode derives no kilometres.
    if (entry.extended && !entry.startReading.isNull())
        typed.start = entry.startReading.toInt();
    return typed;
}

int CostStore::sharePercent(const CostEntry& entry) const {
    // The clamp keeps the index inside kShareChoices: -1 gives the first share, 0, and 5 gives the
    // last, 100.
    if (entry.vatMode == VatMode::Automatic)
        return kShareChoices[std::clamp(entry.shareChoice, 0, 2)];
    const std::optional<int> typed = integerOfText(entry.typedSharePercent);
    if (!typed)
        throw db::ConversionError(kSharePercentNotInteger);
    return *typed;
}

// Returns the name of the first field that fails, or none when the cost is complete. A value of
// exactly 0 counts as missing.
std::optional<QString> CostStore::missingField(const CostEntry& entry, double value) {
    // In the order of the page, so the first one the user meets is the one to correct.
    const std::pair<QString, bool> fields[] = {
        {field::Data, !entry.date.isValid()},
        {field::Nr_Rachunku, entry.documentNumber.isEmpty()},
        {field::Rodzaj_Wyd, entry.expenseName.isEmpty()},
        {field::Wartosc, value == 0},
    };
    for (const auto& [name, missing] : fields)
        if (missing)
            return name;
    return std::nullopt;
}

void CostStore::writeVat(const CostVat& vat, int vatRate, int sharePercent, bool extended) {
    // Pom2 and Wartosc are written for every cost with VAT, as edit needs both to recover the net
    // value. The remaining fields belong to the extended table, and there VatZaliczony repeats
    // Pom2.
    m_costs.setValue(field::Pom2, vat.countedVat);
    m_costs.setValue(field::Wartosc, vat.booked);
    if (!extended)
        return;
    m_costs.setValue(field::WartBrutto, vat.gross);
    m_costs.setValue(field::VatProcent, vatRate);
    m_costs.setValue(field::VatZaliczonyProcent, sharePercent);
    m_costs.setValue(field::VatWartosc, vat.fullVat);
    m_costs.setValue(field::VatZaliczony, vat.countedVat);
    m_costs.setValue(field::VatNieZaliczony, vat.notCountedVat);
}

void CostStore::writeReadings(const FuelReadings& readings, FuelTyped& typed) {
    if (readings.start)
        m_costs.setValue(field::StanLicznikaPrzed, *readings.start);
    if (readings.end)
        m_costs.setValue(field::StanLicznikaPo, *readings.end);
    if (readings.km) {
        // The caller's text is updated too, so that later checks see the number written and not
        // what was typed.
        typed.kmText = QString::number(*readings.km);
        m_costs.setValue(field::IloscPrzejKilometrow, *readings.km);
        m_costs.setValue(field::Pom1, typed.kmText);
    }
}

void CostStore::fillRecord(const CostEntry& entry) {
    // The vehicle is set on a new cost alone; a corrected one keeps its own, whichever vehicle is
    // current now.
    if (m_costs.state() == db::TableState::Insert) {
        m_costs.setValue(field::NrKol_Pojazdu, m_vehicles.value(field::NrKol_Pojazdu));
        m_costs.setValue(field::Pojazd, m_vehicles.value(field::Nazwa_Poj));
    }
    m_costs.setValue(field::Data, entry.date);
    // Year and month are stored beside the date and monthTotals selects by them, so the three must
    // change together. missingField has already ruled out an invalid date.
    m_costs.setValue(field::Rok, entry.date.year());
    m_costs.setValue(field::Miesiac, entry.date.month());
}

// Unlike a refusal, this lets the save go on: "12a" as the end reading is stored as "0" and its
// message is returned as a notice. Empty text is left alone.
QStringList CostStore::replaceNonIntegers(const FuelTyped& typed) {
    const struct {
        const QString& field;
        const QString& text;
        const QString& message;
    } checks[] = {{field::Uwagi, typed.endText, kEndReadingNotInteger},
                  {field::Pom1, typed.kmText, kKilometresNotInteger}};
    QStringList notices;
    for (const auto& check : checks) {
        if (check.text.isEmpty() || integerOfText(check.text))
            continue;
        m_costs.setValue(check.field, QStringLiteral("0"));
        notices << check.message;
    }
    return notices;
}

void CostStore::remove() {
    db::Table::Batch batch(m_costs);
    m_costs.remove();
    // Removing a cost changes the totals of its month and the running sums after it, so they are
    // rewritten in the same batch.
    recomputeAll();
    batch.commit();
}

// Runs inside the batch of save or remove while the steps open batches of their own, so batches
// nest here.
void CostStore::recomputeAll() {
    recomputeMonth();
    recomputeYear();
    recomputeFuel();
}

void CostStore::recomputeMonth() {
    writeMonthFigures([](const CostMonthSums& sums) {
        return FieldValues{{field::Wartosc_Narastajaca, sums.running},
                           {field::WartoscSuma, sums.month.value}};
    });
}

void CostStore::recomputeFuel() {
    writeMonthFigures([](const CostMonthSums& sums) {
        return FieldValues{{field::SumaWartPaliwo, sums.month.fuelValue},
                           {field::SumaIloscPaliwo, sums.month.fuelLitres}};
    });
}

// Shared by the month and fuel sums, which differ just in the fields that figures picks. Entry n
// of the sums belongs to row n of the view, so the rows must keep their order while they are
// written. The current row is remembered and restored, which keeps the user on the same cost.
void CostStore::writeMonthFigures(const std::function<FieldValues(const CostMonthSums&)>& figures) {
    db::Table::Batch batch(m_costs);
    db::Table::ControlsDisabled detached(m_costs);
    const int current = m_costs.currentRow();
    const std::vector<CostMonthSums> sums = costMonthSums(rows());
    for (std::size_t row = 0; row < sums.size(); ++row)
        writeRow(m_costs, static_cast<int>(row), figures(sums[row]));
    m_costs.moveTo(current);
    batch.commit();
}

void CostStore::recomputeYear() {
    // The view may start later than January, so sums taken from it would miss earlier months: with
    // 100 in January and 50 in March, the March cost must show 150.
    fromJanuary([](db::Table& year) {
        db::Table::Batch batch(year);
        const std::vector<double> sums = costYearSums(rowsOf(year));
        for (std::size_t row = 0; row < sums.size(); ++row)
            writeRow(year, static_cast<int>(row), {{field::Wartosc_NarastajacaRok, sums[row]}});
        batch.commit();
    });
    // The page's view shows the new year sums.
    m_costs.refresh();
}

// The table lives only for the call, so work must not keep a reference to it. A field that work
// reads or writes has to be in the list below.
void CostStore::fromJanuary(const std::function<void(db::Table&)>& work) {
    // The year's figures need only a few fields of each cost, read past the page's view.
    db::Table year(m_costs.engine());
    doc::openWithin(year, m_costs, m_yearBounds,
                    {field::NrKol_Pojazdu, field::Rok, field::Miesiac, field::Data, field::Wartosc,
                     field::Pom2, field::WartoscSuma, field::Wartosc_NarastajacaRok});
    work(year);
}

// Reads the totals that recomputeMonth stored instead of adding the costs up again, so it depends
// on them being current. A month without costs stays 0.
std::array<double, 12> CostStore::monthTotals(int year) {
    std::array<double, 12> totals{};
    std::array<bool, 12> found{};
    fromJanuary([&](db::Table& costs) {
        for (int row = 0; row < costs.recordCount(); ++row) {
            const int month = valueAt(costs, row, field::Miesiac).toInt();
            if (valueAt(costs, row, field::Rok).toInt() != year || month < 1 || month > 12 ||
                found[month - 1])
                continue;
            // Every cost of a month carries the month's total; the first one tells it.
            totals[month - 1] = valueAt(costs, row, field::WartoscSuma).toDouble();
            found[month - 1] = true;
        }
    });
    return totals;
}

std::array<double, 12> CostStore::countedVat(int year, int throughMonth) {
    std::array<double, 12> vat{};
    // Added up from the costs themselves, as no monthly sum of counted VAT is stored by the
    // recomputing.
    fromJanuary([&](db::Table& costs) { vat = countedVatByMonth(rowsOf(costs), year, throughMonth); });
    return vat;
}

std::vector<CostRow> CostStore::rowsOf(const db::Table& costs) {
    std::vector<CostRow> rows;
    rows.reserve(costs.recordCount());
    const CostFields fields(costs);
    for (int row = 0; row < costs.recordCount(); ++row)
        rows.push_back(costAt(costs, fields, row));
    return rows;
}

std::vector<CostRow> CostStore::rows() const {
    return rowsOf(m_costs);
}

std::optional<CostRow> CostStore::current() const {
    // An empty view has no valid current row, and the check keeps costAt from reading outside the
    // table.
    if (m_costs.currentRow() < 0 || m_costs.currentRow() >= m_costs.recordCount())
        return std::nullopt;
    return costAt(m_costs, CostFields(m_costs), m_costs.currentRow());
}

} // namespace kilostan::reg

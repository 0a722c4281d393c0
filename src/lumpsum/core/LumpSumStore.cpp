/*
 * Reads stored lump sums through short-lived table views, each opened for one query and narrowed
 * to a vehicle, a year or both. Selection sets up the view, and the store's methods walk it or
 * test whether it is empty. No position or filter is kept between calls.
 */
#include "lumpsum/core/LumpSumStore.h"

#include "common/core/Routines.h"
#include "data/Fields.h"
#include "lumpsum/core/LumpSumRules.h"
#include "platform/db/Table.h"

namespace field = kilostan::data::field;

namespace kilostan::lumpsum {

namespace {

const QString kIndex = QStringLiteral("NrKol_PojRokMiesiacInd");

// A view of Ryczalt.db narrowed to the records whose fields equal the given values.
class Selection {
public:
    // Range, filter and index are all set before open, so the first record seen already belongs to
    // the selection. Both functions copy the keys, because the view holds on to them after the
    // constructor's argument is gone.
    Selection(db::Engine& engine, const QString& folder, const QList<std::pair<QString, QVariant>>& keys)
        : m_view(engine) {
        m_view.setDatabaseName(folder);
        m_view.setTableName(QStringLiteral("Ryczalt"));
        m_view.setIndexName(kIndex);
        m_view.setRangeFunction([keys] {
            QList<db::Table::KeyRange> ranges;
            for (const auto& [field, value] : keys)
                ranges.append({field, value, value});
            return ranges;
        });
        // Compares each key itself, whatever the range has let through, and rejects a record with
        // a null key field. This matters when only the year is given, as the index begins with the
        // vehicle.
        m_view.setFilterFunction([keys](db::Table& record) {
            for (const auto& [field, value] : keys)
                if (record.field(field).isNull() || record.field(field).asInteger() != value.toInt())
                    return false;
            return true;
        });
        m_view.setFiltered(true);
        m_view.open();
    }
    // The reference is valid only while the Selection lives, so callers keep it in a local
    // variable.
    db::Table& view() { return m_view; }

private:
    db::Table m_view;
};

LumpSumRecord recordOf(db::Table& view) {
    auto number = [&view](const QString& name) { return view.field(name).asFloat(); };
    auto days = [&view](const QString& name) { return view.field(name).asInteger(); };
    // The values fill LumpSumRecord by position, so their order must follow its members.
    return {view.field(field::DataOswiadczenia).asDate(),
            number(field::Limit_km),
            number(field::Stawka_km),
            number(field::Ryczalt_zl),
            days(field::Dni_Urlopu),
            days(field::Dni_Bez_Samochodu),
            days(field::Inne_Nieobecnosci),
            number(field::SumaPotracenia),
            number(field::Naleznosc_Mc)};
}

} // namespace

LumpSumStore::LumpSumStore(db::Engine& engine, QString dataFolder)
    : m_engine(engine), m_folder(std::move(dataFolder)) {}

YearRecords LumpSumStore::year(int vehicle, int year) const {
    Selection selection(m_engine, m_folder, {{field::NrKol_Pojazdu, vehicle}, {field::Rok, year}});
    db::Table& view = selection.view();
    YearRecords records;
    for (view.first(); !view.atEnd(); view.next()) {
        const int month = view.field(field::Miesiac).asInteger();
        // Keeps the first record of a month and passes over later duplicates. A month number
        // outside 1 to 12 is skipped, which also keeps the array index in range.
        if (month >= 1 && month <= 12 && !records[month - 1])
            records[month - 1] = recordOf(view);
    }
    return records;
}

bool LumpSumStore::hasRecords(int vehicle) const {
    Selection selection(m_engine, m_folder, {{field::NrKol_Pojazdu, vehicle}});
    return !selection.view().isEmpty();
}

double LumpSumStore::yearTotalOfAllVehicles(int year) const {
    Selection selection(m_engine, m_folder, {{field::Rok, year}});
    db::Table& view = selection.view();
    double total = 0;
    // Adds every record, including a second one for the same month that year would skip, and
    // rounds once at the end.
    for (view.first(); !view.atEnd(); view.next())
        total += view.field(field::Naleznosc_Mc).asFloat();
    return common::ZaokraglijDoGroszy(total);
}

} // namespace kilostan::lumpsum

/*
 * Works out the heading figures of the VAT register from a view of trips, and the texts that name
 * the owner. vatFigures goes through the view from first to last and puts it back on the first
 * trip. For the owner, storedOwner opens a view of its own, ownerFields copies the record into
 * plain strings, and vatOwnerLine and businessName build their texts from that copy, with no need
 * of the table.
 */
#include "reports/core/VatFigures.h"

#include "common/core/Routines.h"
#include "data/DataLocation.h"
#include "data/Fields.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "reports/core/ReportViews.h"

namespace field = kilostan::data::field;

namespace kilostan::reports {
namespace {

// Keeps a reading that was never entered (null) apart from a reading of 0, which is a real value.
std::optional<int> integerOf(db::Table& view, const QString& name) {
    const db::Field value = view.field(name);
    return value.isNull() ? std::nullopt : std::optional<int>(value.asInteger());
}

} // namespace

std::optional<VatFigures> vatFigures(db::Table& trips) {
    if (!trips.isOpen() || trips.isEmpty())
        return std::nullopt;
    // Declared before the first move and released on return, so it spans the whole walk, the final
    // step back to the first trip included.
    db::Table::ControlsDisabled quiet(trips);
    VatFigures figures;
    trips.first();
    figures.openingOdometer = integerOf(trips, field::StanLicznikaPrzed);
    figures.firstMonth = trips.field(field::Miesiac).asInteger();
    figures.firstYear = trips.field(field::Rok).asInteger();
    for (; !trips.atEnd(); trips.next())
        figures.kilometres += trips.field(field::Kilometry).asInteger();
    // The loop has run past the last record, so the view must be put on it again before the
    // closing values are read.
    trips.last();
    figures.closingOdometer = integerOf(trips, field::StanLicznikaPo);
    figures.lastMonth = trips.field(field::Miesiac).asInteger();
    figures.lastYear = trips.field(field::Rok).asInteger();
    // Needs the last trip's year as well as its month: February ends on 29 in 2016 and on 28 in
    // 2017.
    figures.endDay = common::DniWMiesiacu(figures.lastYear, figures.lastMonth);
    trips.first();
    return figures;
}

QString vatOwnerLine(const OwnerFields& owner) {
    // One empty part is enough to give up the whole line; a partly filled one is never returned.
    for (const QString* part :
         {&owner.shortName, &owner.surname, &owner.firstName, &owner.address, &owner.nip})
        if (part->isEmpty())
            return {};
    return owner.shortName + QLatin1Char(' ') + owner.surname + QLatin1Char(' ') + owner.firstName +
           QLatin1Char(' ') + owner.address + QStringLiteral(" Nip:") + owner.nip;
}

OwnerFields ownerFields(db::Table& owners) {
    if (!owners.isOpen() || owners.isEmpty())
        return {};
    const auto text = [&owners](const QString& name) { return owners.field(name).asString(); };
    return {text(field::NazwaFirmySkrot), text(field::Nazwisko), text(field::Imie), text(field::AdresFirmy),
            text(field::Nip)};
}

OwnerFields storedOwner(db::Engine& engine) {
    if (!engine.tableExists(data::kDataAlias, QStringLiteral("Wlasciciel.DB")))
        return {};
    db::Table owners(engine);
    useDataTable(owners, QStringLiteral("Wlasciciel.DB"));
    owners.open();
    owners.first();
    return ownerFields(owners);
}

QString businessName(const OwnerFields& owner) {
    if (!owner.shortName.trimmed().isEmpty())
        return owner.shortName.trimmed();
    // The outer trim removes the joining space when one of the two names is empty; with both empty
    // the result is empty too.
    return QStringList{owner.firstName.trimmed(), owner.surname.trimmed()}.join(QLatin1Char(' ')).trimmed();
}

} // namespace kilostan::reports

#include "reports/core/VatFigures.h"

#include "common/core/Routines.h"
#include "platform/db/Table.h"

namespace kilostan::reports {
namespace {

std::optional<int> integerOf(db::Table& view, const char* name) {
    const db::Field field = view.field(QString::fromLatin1(name));
    return field.isNull() ? std::nullopt : std::optional<int>(field.asInteger());
}

} // namespace

std::optional<VatFigures> vatFigures(db::Table& trips) {
    if (!trips.isOpen() || trips.isEmpty())
        return std::nullopt;
    db::Table::ControlsDisabled quiet(trips);
    VatFigures figures;
    trips.first();
    figures.openingOdometer = integerOf(trips, "StanLicznikaPrzed");
    figures.firstMonth = trips.field(QStringLiteral("Miesiac")).asInteger();
    figures.firstYear = trips.field(QStringLiteral("Rok")).asInteger();
    for (; !trips.atEnd(); trips.next())
        figures.kilometres += trips.field(QStringLiteral("Kilometry")).asInteger();
    trips.last();
    figures.closingOdometer = integerOf(trips, "StanLicznikaPo");
    figures.lastMonth = trips.field(QStringLiteral("Miesiac")).asInteger();
    figures.lastYear = trips.field(QStringLiteral("Rok")).asInteger();
    figures.endDay = common::DniWMiesiacu(figures.lastYear, figures.lastMonth);
    trips.first();
    return figures;
}

QString vatOwnerLine(const OwnerFields& owner) {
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
    const auto text = [&owners](const char* name) {
        return owners.field(QString::fromLatin1(name)).asString();
    };
    return {text("NazwaFirmySkrot"), text("Nazwisko"), text("Imie"), text("AdresFirmy"), text("Nip")};
}

} // namespace kilostan::reports

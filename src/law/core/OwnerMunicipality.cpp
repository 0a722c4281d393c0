#include "law/core/OwnerMunicipality.h"

#include "data/Fields.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"

namespace kilostan::law {

PopulationClass ownerPopulationClass(db::Engine& engine, const QString& folder) {
    const QString ownerTable = QStringLiteral("Wlasciciel");
    if (!engine.tableExists(folder, ownerTable))
        return PopulationClass::Unset;
    // A view of its own: the owner window may have the table open at the same time.
    db::Table owner(engine);
    owner.setDatabaseName(folder);
    owner.setTableName(ownerTable);
    owner.open();
    if (owner.isEmpty() || owner.fieldIndex(data::field::KlasaGminy) < 0)
        return PopulationClass::Unset;
    return populationClassFromText(owner.field(data::field::KlasaGminy).asString())
        .value_or(PopulationClass::Unset);
}

} // namespace kilostan::law

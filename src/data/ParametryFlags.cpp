#include "data/ParametryFlags.h"

#include "data/Fields.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"

namespace kilostan::data {

TableFlags readTableFlags(db::Engine& engine, const QString& folder) {
    TableFlags flags;
    flags.terminyExists = engine.tableExists(folder, QStringLiteral("Terminy.db"));
    flags.parametryExists = engine.tableExists(folder, QStringLiteral("Parametry.db"));
    if (!flags.parametryExists)
        return flags;
    db::Table parametry(engine);
    parametry.setDatabaseName(folder);
    parametry.setTableName(QStringLiteral("Parametry"));
    parametry.open();
    const std::pair<bool TableFlags::*, const QString&> recorded[] = {
        {&TableFlags::tripsExtended, field::RozszerzonoTabPrzejazdy},
        {&TableFlags::costsExtended, field::RozszerzonoTabKoszty},
        {&TableFlags::vehiclesExtended, field::RozszerzonoTabPojazdy},
        {&TableFlags::driversTableExists, field::JestTabKierowcy},
        {&TableFlags::ownerTableExists, field::JestTabWlasciciel},
        {&TableFlags::deadlinesExtended, field::RozszerzonoTabTerminy}};
    for (const auto& [flag, name] : recorded)
        flags.*flag = parametry.field(name).asBoolean();
    return flags;
}

} // namespace kilostan::data

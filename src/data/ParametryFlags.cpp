/*
 * Works out which table steps a data folder still needs, from the flags recorded in Parametry.db
 * and from the columns the files really hold. tableStepsPending asks readTableFlags first and
 * returns at once on an unfinished step; only when the flags are complete does it run
 * lawColumnsMissing over the catalogue.
 */
#include "data/ParametryFlags.h"

#include "data/Catalogue.h"
#include "data/Fields.h"
#include "platform/db/AlterStatement.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"

#include <algorithm>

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
    // Each row ties a flag to the field that records it; a flag without a row here keeps its
    // default of false.
    const std::pair<bool TableFlags::*, const QString&> recorded[] = {
        {&TableFlags::tripsExtended, field::RozszerzonoTabPrzejazdy},
        {&TableFlags::costsExtended, field::RozszerzonoTabKoszty},
        {&TableFlags::vehiclesExtended, field::RozszerzonoTabPojazdy},
        {&TableFlags::driversTableExists, field::JestTabKierowcy},
        {&TableFlags::ownerTableExists, field::JestTabWlasciciel},
        {&TableFlags::deadlinesExtended, field::RozszerzonoTabTerminy},
        {&TableFlags::deadlinesRecorded, field::JestTabTerminy}};
    for (const auto& [flag, name] : recorded)
        flags.*flag = parametry.field(name).asBoolean();
    return flags;
}

bool lawColumnsMissing(db::Engine& engine, const QString& folder, const TableInfo& table) {
    // No statement or no file means nothing to add, so false does not prove that the columns are
    // present.
    if (table.lawStatement.isEmpty() || !engine.tableExists(folder, table.fileName))
        return false;
    const db::AlterStatement law = db::parseAlterStatement(table.lawStatement);
    // Both checks read the one file once.
    const QList<db::FieldDef> fields = engine.readFields(folder, law.table);
    // A table still short of its own extension's columns reports false here, which keeps
    // addedFields ahead of lawFields.
    if (!table.alterStatement.isEmpty() &&
        !db::holdsColumns(fields, db::parseAlterStatement(table.alterStatement)))
        return false;
    return !db::holdsColumns(fields, law);
}

bool tableStepsPending(db::Engine& engine, const QString& folder) {
    const TableFlags flags = readTableFlags(engine, folder);
    const bool stepsDone = flags.parametryExists && flags.tripsExtended && flags.costsExtended &&
                           flags.vehiclesExtended && flags.driversTableExists && flags.ownerTableExists;
    // The deadline flags matter only beside an existing Terminy.db: with that file absent, both
    // may be false without making a step pending.
    if (!stepsDone || (flags.terminyExists && !(flags.deadlinesExtended && flags.deadlinesRecorded)))
        return true;
    const QList<TableInfo>& tables = catalogue();
    return std::any_of(tables.begin(), tables.end(),
                       [&](const TableInfo& table) { return lawColumnsMissing(engine, folder, table); });
}

} // namespace kilostan::data

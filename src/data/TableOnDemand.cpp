/*
 * Creates a single catalogue table at the moment a window needs it and turns any database error
 * into a message and a false result.
 */
#include "data/TableOnDemand.h"

#include "data/Catalogue.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/ui/Prompter.h"

namespace kilostan::data {

bool createTableOnDemand(db::Engine& engine, const QString& dataFolder, const QString& bareName,
                         ui::Prompter& prompter, const QString& created, const QString& failed) {
    try {
        const TableInfo& table = tableInfo(bareName);
        engine.createTable(dataFolder, table.fileName, table.baseLayout);
    } catch (const db::DbError&) {
        // The error's own text is dropped; the user sees only the caller's wording.
        prompter.information(failed);
        return false;
    }
    prompter.information(created);
    return true;
}

} // namespace kilostan::data

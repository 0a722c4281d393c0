/*
 * Looks for the Parametry table in the data folder and, if it exists, opens it just for this call
 * and reads the flag from the record that is current after opening.
 */
#include "register/ParametryFlag.h"

#include "data/DataLocation.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"

namespace kilostan::reg {

bool parametryFlag(const ui::Context& context, const QString& field) {
    const QString folder = data::dataFolder(context.drivePrefix);
    const QString name = QStringLiteral("Parametry");
    if (!context.engine.tableExists(folder, name))
        return false;
    db::Table parametry(context.engine);
    parametry.setDatabaseName(folder);
    parametry.setTableName(name);
    parametry.open();
    return parametry.field(field).asBoolean();
}

} // namespace kilostan::reg

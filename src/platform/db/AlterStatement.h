#pragma once

#include "platform/db/Schema.h"

#include <QList>
#include <QString>

namespace kilostan::db {

// "Alter Table <name> Add <column> <type>[, Add <column> <type>]…" with the types Char(n),
// Integer, Numeric, Boolean and Date, in any letter case and spacing. Nothing else parses.
struct AlterStatement {
    QString table;
    QList<FieldDef> columns;
};

// DbError for any text that is not such a statement.
AlterStatement parseAlterStatement(const QString& text);

} // namespace kilostan::db

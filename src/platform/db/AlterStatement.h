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

// Whether fields read from a table already hold every column the statement adds, each with its
// type and size.
bool holdsColumns(const QList<FieldDef>& fields, const AlterStatement& statement);

} // namespace kilostan::db

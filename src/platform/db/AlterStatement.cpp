/*
 * Parses one form of SQL statement into a table name and column definitions, and checks whether a
 * list of fields already has those columns. The statement's head is matched first, then its tail
 * is split at commas and each part is matched by itself. A mismatch in either step raises the same
 * DbError, which quotes the whole statement.
 */
#include "platform/db/AlterStatement.h"

#include "platform/db/DbError.h"

#include <QRegularExpression>
#include <algorithm>

namespace kilostan::db {
namespace {

[[noreturn]] void syntaxError(const QString& text) {
    throw DbError(QStringLiteral("Błąd składni polecenia SQL: %1").arg(text.simplified()));
}

FieldDef parseColumn(const QString& text, const QString& whole) {
    static const QRegularExpression column(
        QStringLiteral(
            R"(^\s*add\s+([A-Za-z_][A-Za-z0-9_]*)\s+(char\s*\(\s*(\d+)\s*\)|integer|numeric|boolean|date)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = column.match(text);
    if (!m.hasMatch())
        syntaxError(whole);
    const QString type = m.captured(2).toLower();
    // Integer is the one type without a branch below, so it is set from the start.
    FieldDef field{m.captured(1), FieldType::Integer, 0, false};
    if (type.startsWith(u"char")) {
        field.type = FieldType::String;
        // toInt() gives 0 for a number too large for int, so that is refused together with
        // Char(0).
        field.size = m.captured(3).toInt();
        if (field.size < 1)
            syntaxError(whole);
    } else if (type == u"numeric") {
        field.type = FieldType::Float;
    } else if (type == u"boolean") {
        field.type = FieldType::Boolean;
    } else if (type == u"date") {
        field.type = FieldType::Date;
    }
    return field;
}

} // namespace

AlterStatement parseAlterStatement(const QString& text) {
    // The ".db" is captured apart from the name: "Alter Table trasy.db Add X Date" gives the table
    // "trasy".
    static const QRegularExpression head(
        QStringLiteral(R"(^\s*alter\s+table\s+([A-Za-z_][A-Za-z0-9_]*)(\.db)?\s+(add\s.*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = head.match(text);
    if (!m.hasMatch())
        syntaxError(text);
    AlterStatement statement{m.captured(1), {}};
    // No accepted type contains a comma. A trailing one leaves an empty part, which parseColumn
    // refuses.
    for (const QString& part : m.captured(3).split(QLatin1Char(',')))
        statement.columns.append(parseColumn(part, text));
    return statement;
}

bool holdsColumns(const QList<FieldDef>& fields, const AlterStatement& statement) {
    // Sizes are compared for every type; parseColumn leaves 0 for all but Char.
    return std::all_of(statement.columns.begin(), statement.columns.end(), [&fields](const FieldDef& column) {
        return std::any_of(fields.begin(), fields.end(), [&column](const FieldDef& field) {
            return field.name.compare(column.name, Qt::CaseInsensitive) == 0 && field.type == column.type &&
                   field.size == column.size;
        });
    });
}

} // namespace kilostan::db

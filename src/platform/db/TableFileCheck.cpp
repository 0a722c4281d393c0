/*
 * Opens the file read-only in SQLite, runs two queries on that one connection and closes it again.
 * A missing file, a failed open or a query without the expected first value makes the answer
 * false.
 */
#include "platform/db/TableFileCheck.h"

#include <QFile>
#include <sqlite3.h>

namespace kilostan::db {

namespace {

// The first column of the statement's first row; empty when it yields none or fails.
QString firstValue(sqlite3* db, const char* sql, const QString& parameter = {}) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return {};
    // SQLITE_STATIC leaves the bytes with the caller, so this array has to outlive the step below.
    const QByteArray bound = parameter.toUtf8();
    if (!parameter.isEmpty())
        sqlite3_bind_text(statement, 1, bound.constData(), int(bound.size()), SQLITE_STATIC);
    QString value;
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return value;
}

} // namespace

bool isSoundTableFile(const QString& file, const QString& tableName) {
    if (!QFile::exists(file))
        return false;
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(file);
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open usually still hands out a handle, which has to be closed as well.
        sqlite3_close(db);
        return false;
    }
    // On a damaged file the first row describes a problem instead of saying "ok", and the table is
    // then not looked up.
    const bool sound =
        firstValue(db, "PRAGMA integrity_check") == QLatin1String("ok") &&
        !firstValue(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                    tableName)
             .isEmpty();
    sqlite3_close(db);
    return sound;
}

} // namespace kilostan::db

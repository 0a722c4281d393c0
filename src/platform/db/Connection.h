#pragma once

#include "platform/db/Schema.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>
#include <sqlite3.h>

namespace kilostan::db {

class Table;

// A prepared statement with bound parameters; finalized when it goes out of scope.
class Connection;

class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    // A statement the connection keeps prepared for the next use of the same text.
    Statement(Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QVariant& value); // index from 1
    bool step();                                 // true while a row is available
    void reset();
    int columnCount() const;
    QVariant column(int index) const; // index from 0, raw SQLite value
    qint64 rowid(int index) const { return sqlite3_column_int64(m_stmt, index); }
    // The column as the field holds it (what fromStored gives), read without a detour through
    // the raw value where the column has the field's own storage type.
    QVariant fieldValue(int index, const FieldDef& field) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_kept = false; // owned by the connection: reset, not finalized, when done
};

// One open SQLite file, shared by every table view of that file. Posts outside a batch are
// committed one by one; inside a batch they are committed together when the outermost batch ends.
// For a save that writes several files, the other files join this connection for the time of
// one batch: the batch then covers all of them and commits them as one transaction. A file that
// has left stays attached to the host's handle, so that the same save made again (every trip
// save joins the same three files) neither attaches it nor prepares its statements anew.
class Connection {
public:
    explicit Connection(const QString& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The handle the statements of this file run on: the host's while the file has joined one.
    sqlite3* handle() const { return m_host ? m_host->m_db : m_db; }
    const QString& file() const { return m_file; }
    // A table of this file as the statements on handle() name it.
    QString qualifiedName(const QString& table) const;

    void exec(const QString& sql);
    void beginBatch();
    void commitBatch();
    void rollbackBatch();
    bool inBatch() const { return m_host ? m_host->inBatch() : m_batchDepth > 0; }

    // Joins the guest's file to this connection until leave(): the statements of the guest's
    // views then run here, so that one batch takes in both files. Neither may be in a batch.
    // False when there was nothing to join: the guest is this file or has joined it already.
    bool join(Connection& guest);
    void leave(Connection& guest);

    // The single table of the file and its layout as declared.
    QString tableName() const;
    TableLayout layout() const;
    // Only the fields of the layout, without reading the indexes.
    QList<FieldDef> fields() const;

    // The prepared statement of an SQL text, kept for the next use; null when the one kept is in
    // use right now (the caller prepares its own then).
    sqlite3_stmt* keptStatement(const QString& sql);

    void attach(Table* view) { m_views.insert(view); }
    void detach(Table* view) { m_views.remove(view); }

private:
    QList<Connection*> transactionMembers();
    QString transactionFiles();
    void rollBackAndReload();
    [[noreturn]] void failCommit(int rc);
    void attach(Connection& guest);
    void detach(Connection& guest);

    QString m_file;
    sqlite3* m_db = nullptr;
    int m_batchDepth = 0;
    bool m_rollbackOnly = false;
    QSet<Table*> m_views;
    QHash<QString, sqlite3_stmt*> m_kept;
    Connection* m_host = nullptr;       // the connection this file has joined
    Connection* m_attachedTo = nullptr; // the connection whose handle has this file attached
    QString m_schema;                   // the file's name on that handle
    QList<Connection*> m_guests;        // the files joined now
    QList<Connection*> m_attached;      // the files attached, joined now or earlier
};

// A table or column name as an SQL identifier.
QString quoteName(const QString& name);

// Throws DbError with the Polish reason for the given result code.
void checkSqlite(sqlite3* db, int rc, const QString& what);
// What went wrong, in Polish, for an SQLite result code (and the handle's last message).
QString failureReason(sqlite3* db, int rc);

} // namespace kilostan::db

/*
 * Wraps SQLite files that hold a table, the statements run on them, and batches of changes that
 * may span several files. A Statement compiles its SQL or borrows a compiled one from its
 * Connection, takes bound values and gives back rows, converted by field type where asked. To
 * write files together, join() attaches a guest's file to a host, which then receives the guest's
 * batch calls and kept statements until leave(). leave() keeps the file attached for the next
 * join, while detach() lets go of it. A batch that fails is rolled back as a whole and the views
 * of the files taking part are reloaded.
 */
#include "platform/db/Connection.h"

#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/db/Values.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace kilostan::db {

namespace {

// SQLite's own messages of a general error name the table or column after these words.
QString generalErrorReason(const QString& detail) {
    // The rest of the message after the matched words fills %1: "no such table: trasy" becomes
    // "brak tablicy trasy". An entry therefore needs a %1 even where nothing follows.
    const std::pair<const char*, const char*> named[] = {
        {"no such table: ", "brak tablicy %1"},
        {"no such column: ", "brak pola %1"},
        {"duplicate column name: ", "pole %1 już istnieje"},
        {"too many attached databases", "zbyt wiele tablic w jednym zapisie%1"},
    };
    for (const auto& [english, polish] : named) {
        const QString prefix = QString::fromLatin1(english);
        if (detail.startsWith(prefix))
            return QString::fromUtf8(polish).arg(detail.mid(prefix.size()));
    }
    return QStringLiteral("błędne polecenie bazy danych");
}

} // namespace

// The low byte of a result code is its primary code, so extended codes fall under the same case:
// 517 (SQLITE_BUSY_SNAPSHOT) & 0xff is 5, SQLITE_BUSY. A general error is explained by the
// handle's latest message, so call this before anything else is run on that handle.
QString failureReason(sqlite3* db, int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("plik tablicy jest zablokowany przez inny program");
    case SQLITE_FULL:
        return QStringLiteral("brak miejsca na dysku");
    case SQLITE_READONLY:
        return QStringLiteral("plik tablicy jest tylko do odczytu");
    case SQLITE_NOTADB:
        return QStringLiteral("plik nie jest tablicą bazy danych");
    case SQLITE_CORRUPT:
        return QStringLiteral("plik tablicy jest uszkodzony");
    case SQLITE_CANTOPEN:
        return QStringLiteral("nie można otworzyć pliku tablicy");
    case SQLITE_IOERR:
        return QStringLiteral("błąd odczytu lub zapisu dysku");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("brak uprawnień do pliku tablicy");
    case SQLITE_NOMEM:
        return QStringLiteral("brak pamięci");
    case SQLITE_PROTOCOL:
        return QStringLiteral("nie można zablokować pliku tablicy");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("zapis narusza ograniczenie tablicy");
    case SQLITE_TOOBIG:
        return QStringLiteral("wartość jest zbyt duża");
    case SQLITE_MISMATCH:
        return QStringLiteral("wartość nie pasuje do typu pola");
    case SQLITE_SCHEMA:
        return QStringLiteral("układ tablicy zmienił się w trakcie pracy");
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return QStringLiteral("operacja została przerwana");
    case SQLITE_RANGE:
        return QStringLiteral("błędny numer parametru polecenia");
    case SQLITE_ERROR:
        return generalErrorReason(db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString());
    default:
        return QStringLiteral("błąd bazy danych (kod %1)").arg(rc);
    }
}

// SQLITE_ROW and SQLITE_DONE are how a step reports success, so they pass along with SQLITE_OK.
void checkSqlite(sqlite3* db, int rc, const QString& what) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE)
        return;
    throw DbError(QStringLiteral("%1: %2").arg(what, failureReason(db, rc)));
}

Statement::Statement(sqlite3* db, const QString& sql) : m_db(db) {
    const QByteArray text = sql.toUtf8();
    checkSqlite(db, sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &m_stmt, nullptr),
                QStringLiteral("Błąd polecenia bazy danych"));
}

// A null from keptStatement means that the kept statement for this SQL is in the middle of its
// rows. This object then compiles one of its own, and m_kept records which of the two the
// destructor has to deal with.
Statement::Statement(Connection& connection, const QString& sql) : m_db(connection.handle()) {
    m_stmt = connection.keptStatement(sql);
    m_kept = m_stmt != nullptr;
    if (!m_kept) {
        const QByteArray text = sql.toUtf8();
        checkSqlite(
            m_db, sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &m_stmt, nullptr),
            QStringLiteral("Błąd polecenia bazy danych"));
    }
}

// A kept statement still belongs to the connection's cache and must not be finalized here.
// Resetting it ends its read and makes it available again, and clearing the bindings keeps old
// values from showing up in the next use.
Statement::~Statement() {
    if (m_kept) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    } else {
        sqlite3_finalize(m_stmt);
    }
}

// Parameters are counted from 1, while column() and fieldValue() count from 0.
void Statement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (value.isNull() || !value.isValid()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
            // A bool is stored as 0 or 1, which fieldValue turns back with its comparison to 0.
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        default: {
            // Everything else goes in as text; a QDate becomes "YYYY-MM-DD", the form storedDate
            // reads. The bytes die at the end of this block, so SQLITE_TRANSIENT has SQLite make
            // its own copy.
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, text.constData(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
        }
        }
    }
    checkSqlite(m_db, rc, QStringLiteral("Błąd parametru polecenia"));
}

// True means that a row is ready for column() and fieldValue(); false means that the statement has
// finished. Errors do not come back as false but are thrown.
bool Statement::step() {
    const int rc = sqlite3_step(m_stmt);
    checkSqlite(m_db, rc, QStringLiteral("Błąd dostępu do tablicy"));
    return rc == SQLITE_ROW;
}

// SQLite takes new bindings only on a statement that has been reset, so a statement run repeatedly
// needs this between two runs.
void Statement::reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

QVariant Statement::column(int index) const {
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_column_int64(m_stmt, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, index);
    case SQLITE_NULL:
        return {};
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index)),
                                 sqlite3_column_bytes(m_stmt, index));
    }
}

namespace {

// "YYYY-MM-DD" as dates are stored; anything else is left to the general conversion.
std::optional<QDate> storedDate(const unsigned char* text, int size) {
    // The size is tested first so that positions 4 and 7 are known to exist.
    if (size != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    // Digits are gathered part by part: "2024-03-05" has them at 0 to 3, 5 to 6 and 8 to 9, which
    // gives 2024, 3 and 5. Any other character there hands the value to the general conversion.
    for (int part = 0; part < 3; ++part)
        for (int i = starts[part]; i < starts[part] + lengths[part]; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            parts[part] = parts[part] * 10 + (text[i] - '0');
        }
    return QDate(parts[0], parts[1], parts[2]);
}

} // namespace

// Reading a view's rows is most of the work of every refresh; the common cases skip the raw
// QVariant and its conversion.
QVariant Statement::fieldValue(int index, const FieldDef& field) const {
    const int type = sqlite3_column_type(m_stmt, index);
    if (type == SQLITE_NULL)
        return {};
    // SQLite stores a type with each value, not just with the column, so each shortcut first
    // checks what the row really holds. A value of another type leaves the switch and is converted
    // by fromStored.
    switch (field.type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::SmallInt:
        if (type == SQLITE_INTEGER)
            return static_cast<int>(sqlite3_column_int64(m_stmt, index));
        break;
    case FieldType::Boolean:
        if (type == SQLITE_INTEGER)
            return sqlite3_column_int64(m_stmt, index) != 0;
        break;
    case FieldType::Float:
        // A whole number may be stored as an integer even in a column of fractions; SQLite
        // converts it to double on reading.
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
            return sqlite3_column_double(m_stmt, index);
        break;
    case FieldType::Date:
        if (type == SQLITE_TEXT)
            if (const auto date =
                    storedDate(sqlite3_column_text(m_stmt, index), sqlite3_column_bytes(m_stmt, index)))
                return *date;
        break;
    case FieldType::String:
    case FieldType::Memo:
        if (type == SQLITE_TEXT)
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index)),
                                     sqlite3_column_bytes(m_stmt, index));
        break;
    case FieldType::DateTime:
        break;
    }
    return fromStored(field, column(index));
}

Connection::Connection(const QString& file) : m_file(file) {
    if (!QFileInfo::exists(file))
        throw DbError(QStringLiteral("Tablica %1 nie istnieje").arg(file));
    // A connection is only ever used by the thread that opened it: no locking around each call.
    const int rc = sqlite3_open_v2(file.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually provides a handle even when opening fails. It holds the reason, so that is
    // read first, and it still has to be closed.
    if (rc != SQLITE_OK) {
        const QString reason = failureReason(m_db, rc);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError(QStringLiteral("Nie można otworzyć tablicy %1: %2").arg(file, reason));
    }
    // A call that meets another program's lock keeps trying for up to 3000 ms before it fails with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 3000);
    try {
        // A committed post must survive a crash or power cut, and no extra files may stay
        // beside the tables when the program is idle.
        exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        exec(QStringLiteral("PRAGMA synchronous=FULL"));
        // Years of trips and costs are read a period at a time from all over their files; the
        // pages read stay at hand instead of being read from the disk again (the cache grows
        // only with what is read).
        exec(QStringLiteral("PRAGMA cache_size=-32768"));
        tableName(); // fails early on a file that is no table
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // closed here.
        sqlite3_close(m_db);
        throw;
    }
}

sqlite3_stmt* Connection::keptStatement(const QString& sql) {
    // A joined file's statements name it by its place on the host and are kept there.
    if (m_host)
        return m_host->keptStatement(sql);
    // A busy statement has been stepped but has neither finished nor been reset. Handing it out
    // again, say for the same query inside a loop over its rows, would disturb the outer loop.
    if (sqlite3_stmt* kept = m_kept.value(sql))
        return sqlite3_stmt_busy(kept) ? nullptr : kept;
    sqlite3_stmt* prepared = nullptr;
    const QByteArray text = sql.toUtf8();
    checkSqlite(m_db,
                sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &prepared, nullptr),
                QStringLiteral("Błąd polecenia bazy danych"));
    // Only SQL that compiled is kept, under its exact text. Entries stay until the connection
    // closes, so values that vary belong in parameters rather than in the SQL.
    m_kept.insert(sql, prepared);
    return prepared;
}

// The order matters: links to other connections are undone while the handle still works, and kept
// statements are finalized before the close, because sqlite3_close refuses a handle with
// statements left. A batch still open is discarded, not committed.
Connection::~Connection() {
    if (m_attachedTo)
        m_attachedTo->detach(*this);
    // detach() removes the guest from m_attached, so the loop runs over a copy.
    for (Connection* guest : QList<Connection*>(m_attached))
        detach(*guest);
    for (sqlite3_stmt* kept : std::as_const(m_kept))
        sqlite3_finalize(kept);
    if (m_batchDepth > 0)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
}

// For a guest joined as "plik1" the table trasy becomes "plik1"."trasy", with both parts quoted;
// otherwise it is just "trasy".
QString Connection::qualifiedName(const QString& table) const {
    return m_host ? quoteName(m_schema) + QLatin1Char('.') + quoteName(table) : quoteName(table);
}

void Connection::exec(const QString& sql) {
    Statement statement(handle(), sql);
    while (statement.step()) {
    }
}

void Connection::beginBatch() {
    if (m_host)
        return m_host->beginBatch();
    // Batches nest by counting: only the step from 0 to 1 runs BEGIN. Each beginBatch that
    // succeeds needs exactly one commitBatch or rollbackBatch.
    if (m_batchDepth++ > 0)
        return;
    m_rollbackOnly = false;
    try {
        // Deferred: a file is locked when the batch first reads or writes it, so the files that
        // stay attached from earlier batches are locked only by a batch that uses them.
        exec(QStringLiteral("BEGIN"));
    } catch (...) {
        // No batch began: the posts that follow must still commit on their own.
        m_batchDepth = 0;
        throw;
    }
}

void Connection::commitBatch() {
    if (m_host)
        return m_host->commitBatch();
    if (--m_batchDepth > 0)
        return;
    // Begin, begin, rollback, commit takes the depth through 1, 2, 1 and 0. The inner rollback set
    // the flag, so this outer commit undoes everything and throws instead of saving half of the
    // work.
    if (m_rollbackOnly) {
        rollBackAndReload();
        throw DbError(QStringLiteral("Zmiany w %1 zostały wycofane").arg(transactionFiles()));
    }
    const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        failCommit(rc);
}

namespace {

// Whether some other program holds the file, now that this one has let go of it.
bool heldByAnother(const QString& file) {
    // A second connection tries for an exclusive lock, which writes nothing. It sets no busy
    // timeout, so the answer comes at once. Our own transaction must have ended first, or its lock
    // would be mistaken for another program's.
    sqlite3* probe = nullptr;
    bool held = false;
    if (sqlite3_open_v2(file.toUtf8().constData(), &probe, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_exec(probe, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        held = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
        if (rc == SQLITE_OK)
            sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(probe);
    return held;
}

} // namespace

// Does not return. The reason is read before the rollback, which would replace the handle's
// message. The rollback is needed because a COMMIT that finds a file busy leaves the transaction
// open, and it also frees the locks before heldByAnother probes the files.
void Connection::failCommit(int rc) {
    QString reason = failureReason(m_db, rc);
    rollBackAndReload();
    const bool busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
    const QList<Connection*> members = transactionMembers();
    // With several files the error does not tell which one was locked, so each is probed in turn.
    // If the other program has let go by now, the general reason stays.
    if (busy && members.size() > 1)
        for (const Connection* member : members)
            if (heldByAnother(member->m_file)) {
                reason = QStringLiteral("tablica %1 jest zablokowana przez inny program")
                             .arg(QFileInfo(member->m_file).fileName());
                break;
            }
    if (members.size() > 1)
        throw DbError(QStringLiteral("Nic nie zostało zapisane, zmiany w %1 zostały wycofane w całości: %2")
                          .arg(transactionFiles(), reason));
    throw DbError(QStringLiteral("Zmiany w %1 zostały wycofane: %2").arg(transactionFiles(), reason));
}

void Connection::rollbackBatch() {
    if (m_host)
        return m_host->rollbackBatch();
    if (--m_batchDepth > 0) {
        // An inner batch that failed spoils the whole outer one.
        m_rollbackOnly = true;
        return;
    }
    rollBackAndReload();
}

void Connection::rollBackAndReload() {
    // The result is ignored: after some errors, such as a full disk, SQLite may have rolled back
    // by itself, and there is then nothing left to undo.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    for (Connection* member : transactionMembers()) {
        const auto views = member->m_views;
        for (Table* view : views) {
            // Runs while a failed batch unwinds: a view that cannot re-read keeps its rows
            // until its next refresh rather than ending the program.
            try {
                view->reload();
            } catch (...) {
            }
        }
    }
}

// Files that are attached but have left are not members, so their views are not reloaded and
// messages do not name them.
QList<Connection*> Connection::transactionMembers() {
    return QList<Connection*>{this} + m_guests;
}

QString Connection::transactionFiles() {
    QStringList names;
    for (const Connection* member : transactionMembers())
        names << QFileInfo(member->m_file).fileName();
    return names.size() == 1 ? QStringLiteral("tablicy %1").arg(names.first())
                             : QStringLiteral("tablicach %1").arg(names.join(QStringLiteral(", ")));
}

bool Connection::join(Connection& guest) {
    // False tells the caller that this call joined nothing, so there is no new join for it to end
    // with leave().
    if (&guest == this || guest.m_host == this)
        return false;
    // Joins stay one level deep: a guest can be neither a host nor another host's guest, so a
    // forwarded call reaches its host in one step. Nor may the set of files change while a batch
    // is running on either side.
    if (m_host || m_batchDepth > 0 || guest.m_host || guest.m_batchDepth > 0 || !guest.m_guests.isEmpty())
        throw DbError(QStringLiteral("Tablice %1 i %2 nie mogą być teraz zapisane razem")
                          .arg(QFileInfo(m_file).fileName(), QFileInfo(guest.m_file).fileName()));
    // A guest that left earlier is usually still attached here and is used again without a new
    // ATTACH. One attached to another host is released there first.
    if (guest.m_attachedTo != this) {
        if (guest.m_attachedTo)
            guest.m_attachedTo->detach(guest);
        attach(guest);
    }
    guest.m_host = this;
    m_guests << &guest;
    return true;
}

// Only the joint writing ends. m_attachedTo and m_schema stay, which is what lets the next join()
// skip attaching.
void Connection::leave(Connection& guest) {
    if (guest.m_host != this)
        return;
    guest.m_host = nullptr;
    m_guests.removeAll(&guest);
}

void Connection::attach(Connection& guest) {
    QString schema;
    // Finds the lowest free name: with plik1 and plik3 taken, n = 1 is cleared by the inner loop
    // and n = 2 gives plik2.
    for (int n = 1; schema.isEmpty(); ++n) {
        schema = QStringLiteral("plik%1").arg(n);
        for (const Connection* other : std::as_const(m_attached))
            if (other->m_schema == schema)
                schema.clear();
    }
    Statement attach(m_db, QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(quoteName(schema)));
    attach.bind(1, guest.m_file);
    attach.step();
    // Recorded only once ATTACH has succeeded, but before the settings below, so that detach() can
    // undo it if one of them fails.
    guest.m_attachedTo = this;
    guest.m_schema = schema;
    m_attached << &guest;
    try {
        // Atomic commits of several files need the rollback journal, synced, on each of them.
        exec(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(quoteName(schema)));
        exec(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(quoteName(schema)));
    } catch (...) {
        detach(guest);
        throw;
    }
}

void Connection::detach(Connection& guest) {
    if (guest.m_attachedTo != this)
        return;
    // The guest must stop forwarding to this host before its schema name is cleared.
    leave(guest);
    // Fails only while a statement is still busy on the file; it then stays attached unused. The
    // statements kept for the file's name are prepared again if that name is attached again.
    sqlite3_exec(m_db,
                 QStringLiteral("DETACH DATABASE %1").arg(quoteName(guest.m_schema)).toUtf8().constData(),
                 nullptr, nullptr, nullptr);
    guest.m_attachedTo = nullptr;
    guest.m_schema.clear();
    m_attached.removeAll(&guest);
}

QString Connection::tableName() const {
    // Takes the first table created by a user. "_" is a wildcard in LIKE, hence the escape: only
    // names that really start with "sqlite_" are left out. It runs on the connection's own handle,
    // so a joined guest still reads its own file.
    Statement statement(m_db,
                        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                                       "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid LIMIT 1"));
    if (!statement.step())
        throw DbError(QStringLiteral("Plik %1 nie zawiera tablicy").arg(m_file));
    return statement.column(0).toString();
}

// A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the name early.
QString quoteName(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QList<FieldDef> Connection::fields() const {
    QList<FieldDef> fields;
    // In the rows of table_info, column 1 is the name, 2 the declared type, 3 the NOT NULL flag
    // and 5 the place in the primary key, 0 for a field outside it.
    Statement columns(m_db, QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(tableName())));
    while (columns.step())
        fields.append(fieldFromDeclared(columns.column(1).toString(), columns.column(2).toString(),
                                        columns.column(5).toInt() > 0, columns.column(3).toInt() != 0));
    return fields;
}

TableLayout Connection::layout() const {
    const QString table = tableName();
    TableLayout layout;
    layout.fields = fields();
    // The AutoInc field is added as a nameless index ahead of the others, since the query below
    // finds only indexes made by a statement. The search runs backwards and so takes the last such
    // field.
    const auto autoInc = std::find_if(layout.fields.crbegin(), layout.fields.crend(),
                                      [](const FieldDef& field) { return field.type == FieldType::AutoInc; });
    if (autoInc != layout.fields.crend())
        layout.indexes.append(IndexDef{QString(), {autoInc->name}, true, true, false});

    // Indexes that SQLite makes by itself for PRIMARY KEY or UNIQUE have no SQL text and are left
    // out.
    Statement indexes(m_db,
                      QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL "
                                     "ORDER BY rowid"));
    while (indexes.step()) {
        IndexDef index;
        index.name = indexes.column(0).toString();
        Statement uniqueness(m_db,
                             QStringLiteral("SELECT \"unique\" FROM pragma_index_list(?1) WHERE name = ?2"));
        uniqueness.bind(1, table);
        uniqueness.bind(2, index.name);
        index.unique = uniqueness.step() && uniqueness.column(0).toInt() != 0;
        // index_xinfo also lists columns that SQLite adds to the index, such as the rowid; key = 1
        // keeps the declared ones, and seqno puts them in key order.
        Statement keys(
            m_db,
            QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno"));
        keys.bind(1, index.name);
        // Starts as true and is lost with the first key column of another collation: NOCASE
        // followed by BINARY gives false.
        index.caseInsensitive = true;
        while (keys.step()) {
            index.fields.append(keys.column(0).toString());
            index.caseInsensitive = index.caseInsensitive &&
                                    keys.column(1).toString().compare(u"NOCASE", Qt::CaseInsensitive) == 0;
        }
        layout.indexes.append(index);
    }
    return layout;
}

} // namespace kilostan::db

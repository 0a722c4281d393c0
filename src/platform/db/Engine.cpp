#include "platform/db/Engine.h"

#include "platform/db/AliasConfig.h"
#include "platform/db/AlterStatement.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Values.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

namespace kilostan::db {
namespace {

// Any suffix counts, not just ".db": "Parametry" becomes "Parametry.db", while "Pojazdy.db" stays
// as it is.
QString withExtension(const QString& tableName) {
    return QFileInfo(tableName).suffix().isEmpty() ? tableName + QStringLiteral(".db") : tableName;
}

// Drops only the last suffix, so "Pojazdy.db" gives the SQL table name "Pojazdy". The letter case
// is the caller's, even where the file on disk is spelled differently.
QString bareName(const QString& tableName) {
    return QFileInfo(tableName).completeBaseName();
}

QString createTableSql(const QString& name, const TableLayout& layout) {
    QStringList columns;
    for (const FieldDef& field : layout.fields)
        columns << quoteName(field.name) + QLatin1Char(' ') + declaredType(field) +
                       (field.required ? QStringLiteral(" NOT NULL") : QString());
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(name), columns.join(QStringLiteral(", ")));
}

QString createIndexSql(const QString& table, const IndexDef& index) {
    QStringList keys;
    for (const QString& field : index.fields)
        keys << quoteName(field) + (index.caseInsensitive ? QStringLiteral(" COLLATE NOCASE") : QString());
    // The arguments go in together in one pass, so a "%1" inside a quoted name is not taken for a
    // placeholder. A unique index X on field A of table T that ignores case gives CREATE UNIQUE
    // INDEX, with A COLLATE NOCASE as its key.
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoteName(index.name), quoteName(table),
             keys.join(QStringLiteral(", ")));
}

// A primary index must cover exactly one field of type AutoInc, spelled in the same letter case as
// in the layout. The size is tested first, so first() is not reached for an index without fields.
void checkPrimaryIndex(const TableLayout& layout, const IndexDef& index) {
    const bool onAutoInc = index.fields.size() == 1 &&
                           std::any_of(layout.fields.begin(), layout.fields.end(), [&](const FieldDef& f) {
                               return f.type == FieldType::AutoInc && f.name == index.fields.first();
                           });
    if (!onAutoInc)
        throw DbError(QStringLiteral("Indeks główny musi obejmować jedno pole autonumerowane"));
}

} // namespace

Engine::Engine(QString aliasFile, QString drivePrefix)
    : m_aliasFile(std::move(aliasFile)), m_drivePrefix(std::move(drivePrefix)) {}

Engine::~Engine() = default;

QString Engine::defaultAliasFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kilostan/aliases.cfg");
}

// Keyed in lower case, as aliasFolder looks it up; a second call for the same name replaces the
// first.
void Engine::standIn(const QString& name, const QString& registeredAs) {
    m_standIns.insert(name.toLower(), registeredAs);
}

QString Engine::aliasFolder(const QString& name) const {
    const QString alias = m_standIns.value(name.toLower(), name);
    // Read afresh on each call, so an edit to the alias file takes effect at the next lookup.
    AliasConfig config(m_aliasFile);
    config.load();
    const auto entry = config.find(alias);
    if (!entry)
        throw DbError(
            QStringLiteral("Alias %1 nie jest zarejestrowany (plik aliasów %2)").arg(alias, m_aliasFile));
    const QString path = entry->value(QStringLiteral("PATH"));
    if (path.isEmpty())
        throw DbError(QStringLiteral("Alias %1 nie wskazuje folderu z tablicami").arg(alias));
    return resolveAliasFolder(path, m_drivePrefix);
}

QString Engine::databaseFolder(const QString& database) const {
    // A folder path always holds a separator; an alias never does.
    if (database.contains(QLatin1Char('/')) || database.contains(QLatin1Char('\\')))
        return QDir::cleanPath(database);
    return aliasFolder(database);
}

QString Engine::tableFile(const QString& database, const QString& tableName) const {
    const QDir folder(databaseFolder(database));
    const QString wanted = withExtension(tableName);
    // Most files bear the very name asked for: the folder is listed only for another case.
    if (const QString exact = folder.filePath(wanted); QFileInfo::exists(exact))
        return exact;
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    // No match is not an error: the path the table would have is returned. createTable needs it to
    // name a new file, and tableExists then finds nothing there.
    return folder.filePath(wanted);
}

bool Engine::tableExists(const QString& database, const QString& tableName) const {
    return QFileInfo::exists(tableFile(database, tableName));
}

void Engine::createTable(const QString& database, const QString& tableName, const TableLayout& layout) {
    const QString file = tableFile(database, tableName);
    // The key must be formed exactly as in connection(), or an open table would go unnoticed. An
    // entry whose connection has been closed locks to null and does not block.
    if (const auto open = m_connections.value(QFileInfo(file).absoluteFilePath()).lock())
        throw DbError(QStringLiteral("Tablica %1 jest otwarta i nie może być zastąpiona").arg(file));
    if (!QDir(QFileInfo(file).absolutePath()).exists())
        throw DbError(QStringLiteral("Folder %1 nie istnieje").arg(QFileInfo(file).absolutePath()));

    // Built aside and moved into place, so an existing table is replaced whole or not at all.
    const QString building = file + QStringLiteral(".new");
    // A leftover from an interrupted run would already hold the table, and CREATE TABLE would
    // fail.
    QFile::remove(building);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(building.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    // The result of opening is checked inside the try because SQLite can hand back a handle even
    // when opening fails, and that handle must be closed too.
    try {
        checkSqlite(db, rc, QStringLiteral("Nie można utworzyć tablicy %1").arg(file));
        const QString name = bareName(tableName);
        // The journal mode comes before BEGIN because SQLite does not change it inside a
        // transaction.
        QStringList script{QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("BEGIN"),
                           createTableSql(name, layout)};
        for (const IndexDef& index : layout.indexes) {
            // A primary index is only checked and adds no CREATE INDEX to the script.
            if (index.primary)
                checkPrimaryIndex(layout, index);
            else
                script << createIndexSql(name, index);
        }
        script << QStringLiteral("COMMIT");
        for (const QString& sql : script)
            checkSqlite(db, sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr),
                        QStringLiteral("Nie można utworzyć tablicy %1").arg(file));
        checkSqlite(db, sqlite3_close(db), QStringLiteral("Nie można utworzyć tablicy %1").arg(file));
        // Closed before the move; null now makes the sqlite3_close in the handler a no-op if the
        // move fails.
        db = nullptr;
        // A journal left by a crash belongs to the table being replaced; it must not be
        // rolled into the new one.
        QFile::remove(file + QStringLiteral("-journal"));
        // With an error code the move reports failure instead of throwing a filesystem exception,
        // so callers get a DbError.
        std::error_code error;
        std::filesystem::rename(building.toStdString(), file.toStdString(), error);
        if (error)
            throw DbError(QStringLiteral("Nie można zapisać tablicy %1: nie można przenieść pliku na jego "
                                         "miejsce (błąd systemu %2)")
                              .arg(file)
                              .arg(error.value()));
    } catch (...) {
        sqlite3_close(db);
        QFile::remove(building);
        throw;
    }
}

TableLayout Engine::readLayout(const QString& database, const QString& tableName) {
    return connection(tableFile(database, tableName))->layout();
}

void Engine::executeSql(const QString& database, const QString& statement) {
    const AlterStatement alter = parseAlterStatement(statement);
    const auto target = connection(tableFile(database, alter.table));
    const QString table = target->tableName();
    const TableLayout before = target->layout();
    // Outside the try, so a batch that failed to begin is not rolled back.
    target->beginBatch();
    try {
        QStringList present;
        for (const FieldDef& field : before.fields)
            present << field.name.toLower();
        for (const FieldDef& column : alter.columns) {
            if (present.contains(column.name.toLower()))
                throw DbError(QStringLiteral("Pole %1 już istnieje w tablicy %2").arg(column.name, table));
            // Added to the list at once, so a statement naming the same new column twice, even as
            // "Uwagi" and "UWAGI", is refused on the second and the first is rolled back with it.
            present << column.name.toLower();
            target->exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                             .arg(quoteName(table), quoteName(column.name), declaredType(column)));
        }
        target->commitBatch();
    } catch (...) {
        target->rollbackBatch();
        throw;
    }
}

QList<FieldDef> Engine::readFields(const QString& database, const QString& tableName) {
    return connection(tableFile(database, tableName))->fields();
}

bool Engine::holdsColumnsOf(const QString& database, const QString& statement) {
    const AlterStatement alter = parseAlterStatement(statement);
    return holdsColumns(readFields(database, alter.table), alter);
}

// The map holds weak references, so the callers keep the file open: when the last one lets go, the
// connection closes, and the next request opens a new one over the expired entry. If opening
// throws, the map is left unchanged.
std::shared_ptr<Connection> Engine::connection(const QString& file) {
    const QString key = QFileInfo(file).absoluteFilePath();
    if (auto shared = m_connections.value(key).lock())
        return shared;
    auto opened = std::make_shared<Connection>(key);
    m_connections.insert(key, opened);
    return opened;
}

} // namespace kilostan::db

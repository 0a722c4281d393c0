#pragma once

#include "platform/db/Schema.h"

#include <QHash>
#include <QString>
#include <memory>

namespace kilostan::db {

class Connection;

// The table engine of one program run: resolves aliases through the alias file, finds table
// files in a folder without regard to letter case, and shares one SQLite connection per file
// among all table views of that file. Passed to whoever opens tables; never a global.
class Engine {
public:
    // aliasFile: the engine's alias configuration (see AliasConfig); drivePrefix: the root
    // against which a root-relative alias folder such as "\kilostan\dane_kilostan" resolves.
    Engine(QString aliasFile, QString drivePrefix);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // <config dir>/kilostan/aliases.cfg of the current user.
    static QString defaultAliasFile();

    const QString& aliasFile() const { return m_aliasFile; }
    const QString& drivePrefix() const { return m_drivePrefix; }

    // The folder an alias stands for; DbError naming the alias when it is not registered
    // or names no folder.
    QString aliasFolder(const QString& alias) const;
    // For this run, tables opened by the alias name reach the folder of the alias registeredAs:
    // the program always speaks of its one data alias, whichever business it works on.
    void standIn(const QString& name, const QString& registeredAs);
    // A database is either an alias name or a folder path.
    QString databaseFolder(const QString& database) const;
    // The file of a table: "Pojazdy.db" or the bare "Parametry" (".db" added), matched
    // without regard to letter case against the files of the folder.
    QString tableFile(const QString& database, const QString& tableName) const;
    bool tableExists(const QString& database, const QString& tableName) const;

    // Creates a table file from its layout, replacing an existing table of that name.
    void createTable(const QString& database, const QString& tableName, const TableLayout& layout);
    // The layout stored in a table file.
    TableLayout readLayout(const QString& database, const QString& tableName);
    // Only the fields of that layout, without its indexes.
    QList<FieldDef> readFields(const QString& database, const QString& tableName);
    // Runs one "Alter Table <name> Add <col> <type>[, Add ...]" statement: all columns or none.
    void executeSql(const QString& database, const QString& statement);
    // Whether the table already has every column such a statement adds, each of the type and size
    // the statement would give it: running it again could only fail.
    bool holdsColumnsOf(const QString& database, const QString& statement);

    // The shared connection of a table file, opened on first use.
    std::shared_ptr<Connection> connection(const QString& file);

private:
    QString m_aliasFile;
    QString m_drivePrefix;
    QHash<QString, QString> m_standIns;
    QHash<QString, std::weak_ptr<Connection>> m_connections;
};

} // namespace kilostan::db

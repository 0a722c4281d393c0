#pragma once

#include "data/Catalogue.h"
#include "platform/db/Engine.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kilostan::test {

// Table files of ours whose every row and whose header carry a generation number, so a test
// can tell a file from before a restore from one out of the archive.
struct GenerationTable {
    const char* name;
    const char* column;
};
inline constexpr GenerationTable kGenerationTables[] = {
    {"Pojazdy", "Nazwa_Poj"}, {"Przejazdy", "Trasa"}, {"Koszty", "Nr_Rachunku"}};

inline void execute(sqlite3* db, const QString& sql) {
    ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
}

// The table in the program's layout, filled with rows of padding text, marked with the
// generation both in its header and in every row.
inline void writeGenerationTable(db::Engine& engine, const QString& folder, const GenerationTable& table,
                                 int generation, int rows) {
    const data::TableInfo& info = data::tableInfo(QString::fromLatin1(table.name));
    engine.createTable(folder, info.bareName, data::fullLayout(info));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(QDir(folder).filePath(info.bareName + ".db")).constData(), &db),
              SQLITE_OK);
    execute(db, QStringLiteral("BEGIN"));
    execute(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO %2 (%3) SELECT '%4-' || hex(randomblob(120)) FROM n")
                    .arg(rows)
                    .arg(info.bareName, QString::fromLatin1(table.column))
                    .arg(generation));
    execute(db, QStringLiteral("PRAGMA user_version = %1").arg(generation));
    execute(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
}

// The generation of a table file when its header and all its rows agree on one; -1 otherwise.
inline int generationOf(const QString& folder, const GenerationTable& table) {
    sqlite3* db = nullptr;
    const QString file = QDir(folder).filePath(QString::fromLatin1(table.name) + ".db");
    int generation = -1;
    if (QFile::exists(file) && sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY,
                                               nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version), "
                                              "count(DISTINCT substr(%1, 1, instr(%1, '-') - 1)), "
                                              "min(substr(%1, 1, instr(%1, '-') - 1)) FROM %2")
                                   .arg(QString::fromLatin1(table.column), QString::fromLatin1(table.name))
                                   .toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 1) == 1 &&
            sqlite3_column_int(statement, 0) == sqlite3_column_int(statement, 2))
            generation = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return generation;
}

// A folder of the generation tables, all of one generation.
inline void writeGenerationFolder(db::Engine& engine, const QString& folder, int generation, int rows) {
    QDir().mkpath(folder);
    for (const GenerationTable& table : kGenerationTables)
        writeGenerationTable(engine, folder, table, generation, rows);
}

} // namespace kilostan::test

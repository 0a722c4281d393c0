#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kilostan::test {

// From now on the disk gives out whenever a stored record's column of the table file changes, as a
// failing write in the middle of a save would.
inline void failChangesOf(const QString& file, const char* column) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* names = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'",
                       -1, &names, nullptr);
    ASSERT_EQ(sqlite3_step(names), SQLITE_ROW);
    const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(names, 0)));
    sqlite3_finalize(names);
    const QString trigger = QStringLiteral("CREATE TRIGGER disk_gives_out BEFORE UPDATE OF \"%2\" ON \"%1\" "
                                           "WHEN NEW.\"%2\" IS NOT OLD.\"%2\" "
                                           "BEGIN SELECT RAISE(ABORT, 'Błąd zapisu na dysku'); END")
                                .arg(table, QString::fromLatin1(column));
    EXPECT_EQ(sqlite3_exec(db, trigger.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

} // namespace kilostan::test

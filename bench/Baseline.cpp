#include "Baseline.h"

#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace kilostan::bench {

namespace {

void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string("baseline file: ") + sqlite3_errmsg(db));
}

} // namespace

BaselineFile::BaselineFile(const QString& path) {
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    check(m_db, rc);
    exec("PRAGMA journal_mode=DELETE");
    exec("PRAGMA synchronous=FULL");
    exec("CREATE TABLE IF NOT EXISTS Pomiar (Numer INTEGER, Opis TEXT)");
    check(m_db, sqlite3_prepare_v2(m_db, "INSERT INTO Pomiar (Numer, Opis) VALUES (?1, ?2)", -1, &m_insert,
                                   nullptr));
}

BaselineFile::~BaselineFile() {
    sqlite3_finalize(m_insert);
    sqlite3_close(m_db);
}

void BaselineFile::exec(const char* sql) {
    check(m_db, sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr));
}

void BaselineFile::commitOneRow() {
    exec("BEGIN IMMEDIATE");
    sqlite3_bind_int64(m_insert, 1, ++m_rows);
    sqlite3_bind_text(m_insert, 2, "Kraków - Tarnów", -1, SQLITE_STATIC);
    check(m_db, sqlite3_step(m_insert));
    sqlite3_reset(m_insert);
    exec("COMMIT");
}

} // namespace kilostan::bench

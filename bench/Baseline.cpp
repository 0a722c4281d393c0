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

BaselineFile::BaselineFile(const QStringList& paths) {
    const int rc = sqlite3_open_v2(paths.first().toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    check(m_db, rc);
    for (int i = 0; i < paths.size(); ++i) {
        const std::string schema = i == 0 ? "main" : "plik" + std::to_string(i);
        if (i > 0) {
            sqlite3_stmt* attach = nullptr;
            check(m_db, sqlite3_prepare_v2(m_db, ("ATTACH DATABASE ?1 AS " + schema).c_str(), -1, &attach,
                                           nullptr));
            const QByteArray path = paths[i].toUtf8();
            sqlite3_bind_text(attach, 1, path.constData(), -1, SQLITE_TRANSIENT);
            const int attached = sqlite3_step(attach);
            sqlite3_finalize(attach);
            check(m_db, attached);
        }
        exec(("PRAGMA " + schema + ".journal_mode=DELETE").c_str());
        exec(("PRAGMA " + schema + ".synchronous=FULL").c_str());
        exec(("CREATE TABLE IF NOT EXISTS " + schema + ".Pomiar (Numer INTEGER, Opis TEXT)").c_str());
        sqlite3_stmt* insert = nullptr;
        check(m_db, sqlite3_prepare_v2(
                        m_db, ("INSERT INTO " + schema + ".Pomiar (Numer, Opis) VALUES (?1, ?2)").c_str(), -1,
                        &insert, nullptr));
        m_inserts.push_back(insert);
    }
}

BaselineFile::~BaselineFile() {
    for (sqlite3_stmt* insert : m_inserts)
        sqlite3_finalize(insert);
    sqlite3_close(m_db);
}

void BaselineFile::exec(const char* sql) {
    check(m_db, sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr));
}

void BaselineFile::commitOneRow() {
    exec("BEGIN IMMEDIATE");
    ++m_rows;
    for (sqlite3_stmt* insert : m_inserts) {
        sqlite3_bind_int64(insert, 1, m_rows);
        sqlite3_bind_text(insert, 2, "Kraków - Tarnów", -1, SQLITE_STATIC);
        check(m_db, sqlite3_step(insert));
        sqlite3_reset(insert);
    }
    exec("COMMIT");
}

} // namespace kilostan::bench

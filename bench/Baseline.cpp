/*
 * Runs the bare SQLite work that saves and reads are compared with. The constructors open the
 * files and prepare the statements, so that the measured methods, commitOneRow and readYear, only
 * bind, step and reset. The destructors finalize the statements before closing, because
 * sqlite3_close refuses a connection that still has any.
 */
#include "Baseline.h"

#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <utility>

namespace kilostan::bench {

namespace {

// Throws on everything but OK, DONE and ROW, with the connection's latest error text, so it has to
// come before another call on that connection replaces the text.
void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string("baseline file: ") + sqlite3_errmsg(db));
}

} // namespace

// Needs at least one path, as the first becomes the main database. Three paths give the schemas
// main, plik1 and plik2.
BaselineFile::BaselineFile(const QStringList& paths) {
    // Kept in a variable so that check receives m_db after the open has set it.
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
            // The result is kept and the statement finalized before the check, so a failed attach
            // does not leave this statement behind.
            const int attached = sqlite3_step(attach);
            sqlite3_finalize(attach);
            check(m_db, attached);
        }
        // With a rollback journal a commit is atomic across attached files; in WAL mode it would
        // be atomic only within each file.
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
        // Without the reset the next commit could not bind its values, as SQLite refuses that on a
        // statement already stepped.
        sqlite3_reset(insert);
    }
    exec("COMMIT");
}

BaselineRead::BaselineRead(const QString& folder, int vehicle, int year) {
    // The fields the summary shows or computes its figures from.
    const std::pair<const char*, const char*> reads[] = {
        {"Przejazdy", "Miesiac, KilometrySuma, WartoscSuma"},
        {"Koszty", "Data, Miesiac, WartoscSuma, SumaWartPaliwo, SumaIloscPaliwo, Wartosc, Pom2, CzyPaliwo, "
                   "IloscPaliwa, Pom1"}};
    for (const auto& [table, fields] : reads) {
        sqlite3* file = nullptr;
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(table) + QStringLiteral(".db");
        check(file, sqlite3_open_v2(path.toUtf8().constData(), &file, SQLITE_OPEN_READONLY, nullptr));
        m_files.push_back(file);
        // NrKol_Pojazdu_OkresInd: the vehicle, then the year.
        const std::string sql =
            std::string("SELECT ") + fields + " FROM " + table + " WHERE NrKol_Pojazdu = ?1 AND Rok = ?2";
        sqlite3_stmt* select = nullptr;
        check(file, sqlite3_prepare_v2(file, sql.c_str(), -1, &select, nullptr));
        // Bound once for good: sqlite3_reset keeps the bindings, so readYear can repeat the query.
        sqlite3_bind_int(select, 1, vehicle);
        sqlite3_bind_int(select, 2, year);
        m_selects.push_back(select);
    }
}

BaselineRead::~BaselineRead() {
    for (sqlite3_stmt* select : m_selects)
        sqlite3_finalize(select);
    for (sqlite3* file : m_files)
        sqlite3_close(file);
}

// Adds up the byte lengths of texts and the numbers cut to whole ones, which makes SQLite deliver
// each value: a row of 3, 120.7 and 63.9 adds 186. A null adds 0.
long long BaselineRead::readYear() {
    long long taken = 0;
    for (sqlite3_stmt* select : m_selects) {
        while (sqlite3_step(select) == SQLITE_ROW)
            for (int column = 0; column < sqlite3_column_count(select); ++column)
                if (sqlite3_column_type(select, column) == SQLITE_TEXT)
                    taken += sqlite3_column_bytes(select, column);
                else
                    taken += static_cast<long long>(sqlite3_column_double(select, column));
        sqlite3_reset(select);
    }
    return taken;
}

} // namespace kilostan::bench

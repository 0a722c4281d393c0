#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace kilostan::bench {

// A file of its own in a data folder, written as the engine writes a post outside any batch: one
// row, one committed transaction, journal DELETE and synchronous FULL. What every other figure is
// measured against, since a save can never be cheaper than the one disk commit it needs.
class BaselineFile {
public:
    explicit BaselineFile(const QString& path);
    ~BaselineFile();
    BaselineFile(const BaselineFile&) = delete;
    BaselineFile& operator=(const BaselineFile&) = delete;

    void commitOneRow();

private:
    void exec(const char* sql);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    long long m_rows = 0;
};

} // namespace kilostan::bench

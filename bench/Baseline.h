#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kilostan::bench {

// Files of their own in a data folder, written as the engine writes a post outside any batch: one
// row, one committed transaction, journal DELETE and synchronous FULL. What every other figure is
// measured against, since a save can never be cheaper than the disk commit it needs. With several
// files, the others are attached to the first and each commit writes one row into every one of
// them, as one transaction: the floor of a save that writes several table files.
class BaselineFile {
public:
    explicit BaselineFile(const QStringList& paths);
    ~BaselineFile();
    BaselineFile(const BaselineFile&) = delete;
    BaselineFile& operator=(const BaselineFile&) = delete;

    void commitOneRow();

private:
    void exec(const char* sql);

    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_inserts;
    long long m_rows = 0;
};

// The floor of a read: one indexed SELECT of a vehicle's year of trips and one of its costs, of
// the fields a yearly summary shows or computes its figures from, every value taken: what any
// summary of that year must read at least.
class BaselineRead {
public:
    BaselineRead(const QString& folder, int vehicle, int year);
    ~BaselineRead();
    BaselineRead(const BaselineRead&) = delete;
    BaselineRead& operator=(const BaselineRead&) = delete;

    // The number of rows read, so that the reading cannot be optimised away.
    long long readYear();

private:
    std::vector<sqlite3*> m_files;
    std::vector<sqlite3_stmt*> m_selects;
};

} // namespace kilostan::bench

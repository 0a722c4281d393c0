#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace kilostan::db {
class Engine;
}

namespace kilostan::reg {

enum class FoundKind { Trip, Cost };

// A trip or cost that holds the text or amount looked for, with what the list of results shows of
// it and where the register finds it: its vehicle, year and month, and its record number.
struct FoundRecord {
    FoundKind kind = FoundKind::Trip;
    qint64 number = 0; // NrKol
    int vehicle = 0;   // NrKol_Pojazdu
    QString vehicleName;
    int year = 0;
    int month = 0;
    QDate date;
    QString what;   // the trip's route, the cost's expense kind
    QString detail; // the trip's purpose, the cost's document number
    QString driver; // first name and surname
    QString remarks;
    // Empty where the record or its kind has none: a cost has no km, a trip no VAT.
    QVariant km;
    QVariant value;
    QVariant vat;
    QVariant gross;
    QStringList matchedIn; // "trasa", "nr dokumentu", "kwota"…, each once

    bool operator==(const FoundRecord&) const = default;
};

// The amount a searched text stands for: "123,45", "1 234,5", "80"; none for any other text.
std::optional<double> searchedAmount(const QString& text);

// Finds the trips and costs of every vehicle and period in the register's tables of a database (an
// alias or a folder) whose route, purpose, driver, remarks, document number or expense kind holds
// a text, whatever the letters' case (Polish letters too), or, for a text that is an amount, whose
// km or amount (value, VAT, gross) equals it to the grosz. Newest first; trips before costs of the
// same day. Nothing is written; engine errors propagate.
// The searched texts and amounts of every record are read once and kept, folded to one case, until
// their table file changes (a save through any view, another program, a restore): every later search
// looks through them in memory and reads from the files only the records it found.
class RecordSearch {
public:
    RecordSearch(db::Engine& engine, QString database);
    ~RecordSearch();
    RecordSearch(const RecordSearch&) = delete;
    RecordSearch& operator=(const RecordSearch&) = delete;

    QList<FoundRecord> find(const QString& text);

private:
    struct TableIndex;
    db::Engine& m_engine;
    QString m_database;
    std::vector<std::unique_ptr<TableIndex>> m_tables;
};

// One search, keeping nothing.
QList<FoundRecord> findRecords(db::Engine& engine, const QString& database, const QString& text);

} // namespace kilostan::reg

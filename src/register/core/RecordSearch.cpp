#include "register/core/RecordSearch.h"

#include "data/Fields.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/text/NumberText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

// What is read of every record found, in the order of the query's columns.
enum Column {
    Number,
    Vehicle,
    Year,
    Month,
    Date,
    VehicleText,
    What,
    Detail,
    FirstName,
    Surname,
    Remarks,
    Km,
    Value,
    Vat,
    Gross,
    ColumnCount
};
constexpr std::array kTextColumns{What, Detail, FirstName, Surname, Remarks};
constexpr std::array kMoneyColumns{Value, Vat, Gross};

// A table searched: the field each column is read from (none: the table has no such thing) and the
// word that names it among the places a record was found in.
struct Source {
    FoundKind kind;
    QString tableName;
    std::array<QString, ColumnCount> fields;
    std::array<QString, ColumnCount> labels;
};

// Both tables name their driver alike.
void labelDriver(Source& source) {
    source.labels[FirstName] = source.labels[Surname] = QStringLiteral("kierowca");
}

Source trips() {
    Source source{FoundKind::Trip, QStringLiteral("Przejazdy.db"), {}, {}};
    source.fields = {field::NrKol,  field::NrKol_Pojazdu, field::Rok,     field::Miesiac, field::Data,
                     field::Pojazd, field::Trasa,         field::Cel_Wyj, field::Imie,    field::Nazwisko,
                     field::Uwagi,  field::Kilometry,     field::Wartosc, QString(),      QString()};
    source.labels[What] = QStringLiteral("trasa");
    source.labels[Detail] = QStringLiteral("cel wyjazdu");
    source.labels[Remarks] = QStringLiteral("uwagi");
    source.labels[Km] = QStringLiteral("km");
    source.labels[Value] = QStringLiteral("wartość");
    labelDriver(source);
    return source;
}

// A cost's Uwagi holds its odometer reading, not a remark: it is not searched.
Source costs() {
    Source source{FoundKind::Cost, QStringLiteral("Koszty.db"), {}, {}};
    source.fields = {field::NrKol,   field::NrKol_Pojazdu, field::Rok,        field::Miesiac,
                     field::Data,    field::Pojazd,        field::Rodzaj_Wyd, field::Nr_Rachunku,
                     field::Imie,    field::Nazwisko,      QString(),         QString(),
                     field::Wartosc, field::VatWartosc,    field::WartBrutto};
    source.labels[What] = QStringLiteral("rodzaj wydatku");
    source.labels[Detail] = QStringLiteral("nr dokumentu");
    source.labels[Value] = QStringLiteral("wartość");
    source.labels[Vat] = QStringLiteral("VAT");
    source.labels[Gross] = QStringLiteral("brutto");
    labelDriver(source);
    return source;
}

// A field's number; an empty field holds NaN, which equals nothing.
double number(const QVariant& stored) {
    return stored.isNull() ? std::numeric_limits<double>::quiet_NaN() : stored.toDouble();
}

// Money is stored to the grosz; km are whole.
bool sameMoney(double stored, double amount) {
    return std::abs(stored - amount) < 0.005;
}

// The columns that the table has; an unextended table lacks the driver's names and the VAT.
std::array<QString, ColumnCount> presentFields(const Source& source, const db::TableLayout& layout) {
    std::array<QString, ColumnCount> present;
    for (int c = 0; c < ColumnCount; ++c)
        if (!source.fields[c].isEmpty() &&
            std::any_of(layout.fields.begin(), layout.fields.end(),
                        [&](const db::FieldDef& f) { return f.name == source.fields[c]; }))
            present[c] = source.fields[c];
    return present;
}

// Where the record holds the text or the amount; empty where it holds neither.
QStringList matchedIn(const Source& source, const std::array<QVariant, ColumnCount>& row, const QString& text,
                      std::optional<double> amount) {
    QStringList places;
    const auto add = [&places](const QString& label) {
        if (!places.contains(label))
            places << label;
    };
    for (Column c : kTextColumns)
        if (row[c].toString().contains(text, Qt::CaseInsensitive))
            add(source.labels[c]);
    if (amount) {
        if (number(row[Km]) == *amount)
            add(source.labels[Km]);
        for (Column c : kMoneyColumns)
            if (sameMoney(number(row[c]), *amount))
                add(source.labels[c]);
    }
    return places;
}

QString joinedName(const QVariant& first, const QVariant& last) {
    QStringList names;
    for (const QVariant& name : {first, last})
        if (const QString trimmed = name.toString().trimmed(); !trimmed.isEmpty())
            names << trimmed;
    return names.join(QLatin1Char(' '));
}

FoundRecord foundRecord(const Source& source, const std::array<QVariant, ColumnCount>& row,
                        QStringList places) {
    FoundRecord found;
    found.kind = source.kind;
    found.number = row[Number].toLongLong();
    found.vehicle = row[Vehicle].toInt();
    found.vehicleName = row[VehicleText].toString().trimmed();
    found.year = row[Year].toInt();
    found.month = row[Month].toInt();
    found.date = QDate::fromString(row[Date].toString(), Qt::ISODate);
    found.what = row[What].toString();
    found.detail = row[Detail].toString();
    found.driver = joinedName(row[FirstName], row[Surname]);
    found.remarks = row[Remarks].toString();
    found.km = row[Km];
    found.value = row[Value];
    found.vat = row[Vat];
    found.gross = row[Gross];
    found.matchedIn = std::move(places);
    return found;
}

// The columns a query reads, in the order of Column; NULL where the table lacks one. Only names of
// the program's own layouts go into the text of a query.
QString selectedColumns(const std::array<QString, ColumnCount>& fields) {
    QStringList columns;
    for (const QString& name : fields)
        columns << (name.isEmpty() ? QStringLiteral("NULL") : db::quoteName(name));
    return columns.join(QStringLiteral(", "));
}

// Ends each text of a record in an index: a control character no typed text holds, so that no text
// looked for reaches from one field into the next.
constexpr char kTextEnd = '\x1f';

// Appends the text in UTF-8 with its letters folded to one case, as Qt folds them when it compares
// without regard to case. ASCII, most of any text, is folded here: Qt's folding of a whole string
// takes several times as long, and the index folds every text of the register.
void appendFolded(QByteArray& out, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            out += static_cast<char>(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), text[++i].unicode());
        c = QChar::toCaseFolded(c);
        if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
        } else {
            if (c < 0x10000) {
                out += static_cast<char>(0xE0 | (c >> 12));
            } else {
                out += static_cast<char>(0xF0 | (c >> 18));
                out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            }
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Whether a table file is still the one read: SQLite's file change counter and schema cookie from
// its header (every commit in rollback-journal mode changes the counter, whoever makes it), and its
// size and time of change, which a file put in its place brings along.
struct FileState {
    QByteArray header;
    qint64 size = -1;
    QDateTime changed;
    bool operator==(const FileState&) const = default;
};

FileState fileState(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(44);
    const QFileInfo info(path);
    return {header.mid(24, 4) + header.mid(40, 4), info.size(), info.lastModified()};
}

// The registration number names a vehicle, else its description; a record whose vehicle is gone
// keeps the name it was stored with.
void nameVehicles(db::Engine& engine, const QString& database, QList<FoundRecord>& found) {
    const QString table = QStringLiteral("Pojazdy.db");
    if (found.isEmpty() || !engine.tableExists(database, table))
        return;
    const std::shared_ptr<db::Connection> file = engine.connection(engine.tableFile(database, table));
    db::Connection& connection = *file;
    db::Statement query(connection,
                        QStringLiteral("SELECT %1, %2, %3 FROM %4")
                            .arg(db::quoteName(field::NrKol_Pojazdu), db::quoteName(field::Nr_rej),
                                 db::quoteName(field::Dane_Poj_Wszystko),
                                 connection.qualifiedName(connection.tableName())));
    QHash<int, QString> names;
    while (query.step()) {
        QString name = query.column(1).toString().trimmed();
        if (name.isEmpty())
            name = query.column(2).toString().trimmed();
        if (!name.isEmpty())
            names.insert(query.column(0).toInt(), name);
    }
    for (FoundRecord& record : found)
        record.vehicleName = names.value(record.vehicle, record.vehicleName);
}

} // namespace

std::optional<double> searchedAmount(const QString& text) {
    bool ok = false;
    const double amount = text::textToFloat(text.trimmed(), &ok);
    return ok && std::isfinite(amount) ? std::optional(amount) : std::nullopt;
}

// One table file's searched texts and amounts, folded to one case, as they were when read.
struct RecordSearch::TableIndex {
    Source source;
    QString path;
    FileState state;
    std::array<QString, ColumnCount> fields;
    QByteArray texts;                        // every text of every record, each ended by kTextEnd
    std::vector<qsizetype> ends;             // where each record's texts end in texts
    std::vector<qint64> numbers;             // each record's NrKol
    std::vector<std::array<double, 4>> sums; // each record's km, value, VAT and gross

    // The table file's connection, with the index read again if the file changed; none when the
    // database has no such table.
    std::shared_ptr<db::Connection> open(db::Engine& engine, const QString& database) {
        if (!engine.tableExists(database, source.tableName))
            return nullptr;
        const QString file = engine.tableFile(database, source.tableName);
        std::shared_ptr<db::Connection> connection = engine.connection(file);
        const FileState now = fileState(file);
        if (file != path || now != state || now.header.isEmpty())
            read(*connection, file, now);
        return connection;
    }

    void read(db::Connection& connection, const QString& file, const FileState& now) {
        path = file;
        state = now;
        fields = presentFields(source, connection.layout());
        texts.clear();
        ends.clear();
        numbers.clear();
        sums.clear();
        db::Statement query(
            connection, QStringLiteral("SELECT %1 FROM %2")
                            .arg(selectedColumns(fields), connection.qualifiedName(connection.tableName())));
        while (query.step()) {
            for (Column c : kTextColumns) {
                appendFolded(texts, query.column(c).toString());
                texts += kTextEnd;
            }
            ends.push_back(texts.size());
            numbers.push_back(query.column(Number).toLongLong());
            sums.push_back({number(query.column(Km)), number(query.column(Value)), number(query.column(Vat)),
                            number(query.column(Gross))});
        }
    }

    // The positions of the records whose texts hold the folded text or whose km or amount equals the
    // amount, in the order read.
    std::vector<std::size_t> candidates(const QByteArray& text, std::optional<double> amount) const {
        std::vector<std::size_t> rows;
        for (qsizetype at = texts.indexOf(text); at >= 0;) {
            const std::size_t row = std::upper_bound(ends.begin(), ends.end(), at) - ends.begin();
            rows.push_back(row);
            at = texts.indexOf(text, ends[row]);
        }
        if (amount) {
            for (std::size_t row = 0; row < sums.size(); ++row) {
                const std::array<double, 4>& sum = sums[row];
                if (sum[0] == *amount || std::any_of(sum.begin() + 1, sum.end(),
                                                     [&](double money) { return sameMoney(money, *amount); }))
                    rows.push_back(row);
            }
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        }
        return rows;
    }

    // The records found, read whole from the file and checked as the user sees them.
    void collect(db::Connection& connection, const QString& text, std::optional<double> amount,
                 QList<FoundRecord>& found) const {
        QByteArray foldedText;
        appendFolded(foldedText, text);
        const std::vector<std::size_t> rows = candidates(foldedText, amount);
        if (rows.empty())
            return;
        db::Statement query(connection, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1")
                                            .arg(selectedColumns(fields),
                                                 connection.qualifiedName(connection.tableName()),
                                                 db::quoteName(field::NrKol)));
        std::array<QVariant, ColumnCount> row;
        for (std::size_t position : rows) {
            query.bind(1, numbers[position]);
            if (query.step()) {
                for (int c = 0; c < ColumnCount; ++c)
                    row[c] = query.column(c);
                if (QStringList places = matchedIn(source, row, text, amount); !places.isEmpty())
                    found << foundRecord(source, row, std::move(places));
            }
            query.reset();
        }
    }
};

RecordSearch::RecordSearch(db::Engine& engine, QString database)
    : m_engine(engine), m_database(std::move(database)) {
    for (const Source& source : {trips(), costs()})
        m_tables.push_back(std::make_unique<TableIndex>(TableIndex{source, {}, {}, {}, {}, {}, {}, {}}));
}

RecordSearch::~RecordSearch() = default;

QList<FoundRecord> RecordSearch::find(const QString& text) {
    const QString searched = text.trimmed();
    if (searched.isEmpty())
        return {};
    const std::optional<double> amount = searchedAmount(searched);
    QList<FoundRecord> found;
    for (const std::unique_ptr<TableIndex>& table : m_tables)
        if (const std::shared_ptr<db::Connection> connection = table->open(m_engine, m_database))
            table->collect(*connection, searched, amount, found);
    nameVehicles(m_engine, m_database, found);
    std::stable_sort(found.begin(), found.end(), [](const FoundRecord& a, const FoundRecord& b) {
        if (a.date != b.date)
            return a.date > b.date;
        if (a.kind != b.kind)
            return a.kind == FoundKind::Trip;
        return a.number > b.number;
    });
    return found;
}

QList<FoundRecord> findRecords(db::Engine& engine, const QString& database, const QString& text) {
    return RecordSearch(engine, database).find(text);
}

} // namespace kilostan::reg

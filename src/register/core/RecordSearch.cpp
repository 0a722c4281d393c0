#include "register/core/RecordSearch.h"

#include "data/Fields.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/text/NumberText.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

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

// SQLite's LIKE ignores the case of ASCII letters only. The pattern keeps those and lets any one
// character stand for every other letter (ą, Ł…), so that it finds a superset of the records that
// hold the text whatever its case; the records are then checked one by one. The text's own % and _
// are taken literally.
QString likePattern(const QString& text) {
    QString pattern = QStringLiteral("%");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            pattern += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x80)
            pattern += c;
        else {
            pattern += QLatin1Char('_');
            // A character beyond the basic plane is one character to SQLite, two halves to QString.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
        }
    }
    return pattern + QLatin1Char('%');
}

bool sameAmount(const QVariant& stored, double amount) {
    return !stored.isNull() && std::abs(stored.toDouble() - amount) < 0.005;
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

// Only names of the program's own layouts go into the text; the searched text and amount are bound.
QString searchQuery(const std::array<QString, ColumnCount>& fields, const QString& table, bool withAmount) {
    QStringList columns, conditions;
    for (const QString& name : fields)
        columns << (name.isEmpty() ? QStringLiteral("NULL") : db::quoteName(name));
    for (Column c : kTextColumns)
        if (!fields[c].isEmpty())
            conditions << QStringLiteral("%1 LIKE ?1 ESCAPE '\\'").arg(db::quoteName(fields[c]));
    if (withAmount) {
        if (!fields[Km].isEmpty())
            conditions << QStringLiteral("%1 = ?2").arg(db::quoteName(fields[Km]));
        for (Column c : kMoneyColumns)
            if (!fields[c].isEmpty())
                conditions << QStringLiteral("ABS(%1 - ?2) < 0.005").arg(db::quoteName(fields[c]));
    }
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3")
        .arg(columns.join(QStringLiteral(", ")), table, conditions.join(QStringLiteral(" OR ")));
}

// Where the record holds the text or the amount; empty for a record the pattern let through
// whose other letters differ.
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
        if (!row[Km].isNull() && row[Km].toDouble() == *amount)
            add(source.labels[Km]);
        for (Column c : kMoneyColumns)
            if (sameAmount(row[c], *amount))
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

void searchTable(db::Engine& engine, const QString& database, const Source& source, const QString& text,
                 std::optional<double> amount, QList<FoundRecord>& found) {
    if (!engine.tableExists(database, source.tableName))
        return;
    // The engine keeps a file's connection only while someone holds it.
    const std::shared_ptr<db::Connection> file =
        engine.connection(engine.tableFile(database, source.tableName));
    db::Connection& connection = *file;
    const std::array<QString, ColumnCount> fields = presentFields(source, connection.layout());
    db::Statement query(connection, searchQuery(fields, connection.qualifiedName(connection.tableName()),
                                                amount.has_value()));
    query.bind(1, likePattern(text));
    if (amount)
        query.bind(2, *amount);
    std::array<QVariant, ColumnCount> row;
    while (query.step()) {
        for (int c = 0; c < ColumnCount; ++c)
            row[c] = query.column(c);
        QStringList places = matchedIn(source, row, text, amount);
        if (!places.isEmpty())
            found << foundRecord(source, row, std::move(places));
    }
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

QList<FoundRecord> findRecords(db::Engine& engine, const QString& database, const QString& text) {
    const QString searched = text.trimmed();
    if (searched.isEmpty())
        return {};
    const std::optional<double> amount = searchedAmount(searched);
    QList<FoundRecord> found;
    for (const Source& source : {trips(), costs()})
        searchTable(engine, database, source, searched, amount, found);
    nameVehicles(engine, database, found);
    std::stable_sort(found.begin(), found.end(), [](const FoundRecord& a, const FoundRecord& b) {
        if (a.date != b.date)
            return a.date > b.date;
        if (a.kind != b.kind)
            return a.kind == FoundKind::Trip;
        return a.number > b.number;
    });
    return found;
}

} // namespace kilostan::reg

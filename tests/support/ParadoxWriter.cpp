/*
 * Builds Paradox tables through pxlib and fills them with made-up data that is the same on every
 * run. A table layout is turned into Paradox columns and the records into rows in the same column
 * order, and both go to the column-based writeParadoxTable. That lays each row out byte by byte in
 * a zeroed record, gathers the table in memory and copies the finished image to disk, while memo
 * texts go to their own file as the rows are written. Above this, one set of functions makes up
 * values from a record's index and a field's position, and writeParadoxFolder builds a whole set
 * of tables that agree with each other. Failures noticed while writing are thrown as
 * std::runtime_error.
 */
#include "support/ParadoxWriter.h"

#include "data/Catalogue.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <stdexcept>
#include <vector>

extern "C" {
#include <paradox.h>
}

namespace kilostan::test {

namespace {

// Subtracted from a Julian day to number the days so that 1 January of year 1 is day 1. For 1
// January 2000 this gives 2451545 - 1721425 = 730120.
constexpr qint64 kJulianDayBeforeYearOne = 1721425;

// The result has one byte per character, so its size can be compared directly with a column's
// width.
QByteArray windows1250(const QString& text) {
    QByteArray in = text.toUtf8();
    // No character takes more bytes in Windows-1250 than in UTF-8, so a buffer of the input's size
    // is enough; the extra byte keeps it from being empty for an empty text.
    QByteArray out(in.size() + 1, '\0');
    iconv_t converter = iconv_open("CP1250", "UTF-8");
    char* from = in.data();
    size_t fromLeft = static_cast<size_t>(in.size());
    char* to = out.data();
    size_t toLeft = static_cast<size_t>(out.size());
    const size_t done = iconv(converter, &from, &fromLeft, &to, &toLeft);
    iconv_close(converter);
    // iconv reports a character it cannot convert by returning -1 cast to size_t. The converter is
    // already closed by now, so the throw does not leak it.
    if (done == static_cast<size_t>(-1))
        throw std::runtime_error("text not representable in Windows-1250");
    // toLeft is what iconv left unused: "Łódź" is 7 bytes in UTF-8, the buffer has 8, 4 stay
    // unused and 4 remain.
    out.truncate(out.size() - static_cast<int>(toLeft));
    return out;
}

// Writes one value at the start of its column within the record. The caller must pass zeroed bytes
// there, since an empty value writes nothing and a short text does not fill its column.
void putValue(pxdoc_t* doc, char* data, const ParadoxColumn& column, const QVariant& value) {
    using paradox::ParadoxType;
    if (value.isNull())
        return; // the record starts zeroed: an empty field
    switch (column.type) {
    case ParadoxType::Alpha: {
        const QByteArray bytes = windows1250(value.toString());
        // A text longer than the column is cut at its width without an error; one that fills it
        // exactly has no terminating zero.
        std::memcpy(data, bytes.constData(), std::min<qsizetype>(bytes.size(), column.length));
        break;
    }
    case ParadoxType::Short:
        PX_put_data_short(doc, data, 2, static_cast<short>(value.toInt()));
        break;
    case ParadoxType::Long:
    case ParadoxType::AutoInc:
        PX_put_data_long(doc, data, 4, value.toInt());
        break;
    case ParadoxType::Number:
    case ParadoxType::Currency:
        PX_put_data_double(doc, data, 8, value.toDouble());
        break;
    case ParadoxType::Logical:
        PX_put_data_byte(doc, data, 1, value.toBool() ? 1 : 0);
        break;
    case ParadoxType::Date:
        PX_put_data_long(doc, data, 4,
                         static_cast<int>(value.toDate().toJulianDay() - kJulianDayBeforeYearOne));
        break;
    case ParadoxType::Timestamp: {
        const QDateTime when = value.toDateTime();
        // Milliseconds counted on the same day numbers as dates, plus the time of day: midnight of
        // 1 January 2000 is 730120 * 86400000 = 63082368000000, which a double still holds
        // exactly.
        const double ms = double(when.date().toJulianDay() - kJulianDayBeforeYearOne) * 86400000.0 +
                          when.time().msecsSinceStartOfDay();
        PX_put_data_double(doc, data, 8, ms);
        break;
    }
    case ParadoxType::Memo: {
        QByteArray bytes = windows1250(value.toString());
        // The record gets column.length bytes for the memo, and the blob file must already be
        // attached to the document, which writeParadoxTable does before its first record.
        if (PX_put_data_blob(doc, data, column.length, bytes.data(), static_cast<int>(bytes.size())) < 0)
            throw std::runtime_error("memo not written");
        break;
    }
    default:
        throw std::runtime_error("column type not written by the test writer");
    }
}

} // namespace

void writeParadoxTable(const QString& file, const QList<ParadoxColumn>& columns,
                       const QList<QVariantList>& rows, int blockKilobytes) {
    pxdoc_t* doc = PX_new();
    // Taken from the document's own allocator, as are the names below, because the array is handed
    // over to the library and is not freed here.
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, sizeof(pxfield_t) * columns.size(), "fields"));
    int recordSize = 0;
    bool hasMemo = false;
    for (int i = 0; i < columns.size(); ++i) {
        fields[i].px_fname = PX_strdup(doc, columns[i].name.toLatin1().constData());
        fields[i].px_ftype = static_cast<char>(columns[i].type);
        fields[i].px_flen = columns[i].length;
        fields[i].px_fdc = 0;
        // The columns lie one after another without padding, so the sum of their lengths is the
        // record size and a running sum gives each column's offset.
        recordSize += columns[i].length;
        hasMemo = hasMemo || columns[i].type == paradox::ParadoxType::Memo;
    }
    // The library rewrites the header after every record, by many small seeks and reads: the
    // table is written into memory, which holds it whatever the block size, and put on the disk
    // at the end.
    std::vector<char> image(2 * rows.size() * (recordSize + 6) + 128 * 1024);
    // The stream cannot grow beyond the image, so the image is sized generously beforehand: 100
    // rows of 94 bytes get 2 * 100 * 100 + 131072 = 151072 bytes.
    FILE* stream = fmemopen(image.data(), image.size(), "w+");
    if (!stream ||
        PX_create_fp(doc, fields, static_cast<int>(columns.size()), stream, pxfFileTypNonIndexDB) < 0)
        throw std::runtime_error("table not created");
    // The code page and the block size are set in the header held in memory; they must be in place
    // before PX_set_tablename below, which writes that header out.
    doc->px_head->px_doscodepage = 1250;
    if (blockKilobytes > 0) // no block is written yet: the records go into blocks of this size
        doc->px_head->px_maxtablesize = blockKilobytes;
    PX_set_tablename(doc, QFileInfo(file).fileName().toLatin1().constData()); // writes the header again
    // The memo file takes the table's name with the extension replaced, "Koszty.db" giving
    // "Koszty.MB". Unlike the table, it is written straight to the disk.
    if (hasMemo) {
        const QFileInfo info(file);
        const QString memoFile = info.dir().filePath(info.completeBaseName() + QStringLiteral(".MB"));
        if (PX_create_blob_file(PX_new_blob(doc), QFile::encodeName(memoFile).constData()) < 0)
            throw std::runtime_error("memo file not created");
    }
    QByteArray record(recordSize, '\0');
    for (const QVariantList& row : rows) {
        // The buffer is shared by all rows; without clearing it, an empty field would keep the
        // value of the row before.
        record.fill('\0');
        char* at = record.data();
        for (int i = 0; i < columns.size(); ++i) {
            // A row shorter than the column list yields invalid variants for the missing values,
            // so those fields stay empty.
            putValue(doc, at, columns[i], row.value(i));
            at += columns[i].length;
        }
        if (PX_put_record(doc, record.data()) < 0)
            throw std::runtime_error("record not written");
    }
    // The size must be worked out while the document still exists, as the header belongs to it. A
    // header of 2048 bytes and 3 blocks of 2 KB give 2048 + 3 * 2 * 1024 = 8192 bytes; the rest of
    // the image is spare room and is not written.
    const pxhead_t* header = doc->px_head;
    const qint64 size =
        header->px_headersize + qint64(header->px_fileblocks) * header->px_maxtablesize * 1024;
    // Pushes buffered writes into the image, which is read only after the library and the stream
    // are done with it.
    std::fflush(stream);
    PX_close(doc);
    PX_delete(doc);
    std::fclose(stream);
    QFile out(file);
    if (size > qint64(image.size()) || !out.open(QIODevice::WriteOnly) ||
        out.write(image.data(), size) != size)
        throw std::runtime_error("table not written");
}

// Keeps the layout's field order, on which the record-based writeParadoxTable relies when it lines
// values up with columns. A text column's width in characters serves as its width in bytes, since
// Windows-1250 uses one byte for each.
QList<ParadoxColumn> paradoxColumns(const db::TableLayout& layout) {
    using paradox::ParadoxType;
    QList<ParadoxColumn> columns;
    for (const db::FieldDef& field : layout.fields) {
        switch (field.type) {
        case db::FieldType::AutoInc:
            columns.append({field.name, ParadoxType::AutoInc, 4});
            break;
        case db::FieldType::Integer:
            columns.append({field.name, ParadoxType::Long, 4});
            break;
        case db::FieldType::SmallInt:
            columns.append({field.name, ParadoxType::Short, 2});
            break;
        case db::FieldType::Float:
            columns.append({field.name, ParadoxType::Number, 8});
            break;
        case db::FieldType::String:
            columns.append({field.name, ParadoxType::Alpha, field.size});
            break;
        case db::FieldType::Date:
            columns.append({field.name, ParadoxType::Date, 4});
            break;
        case db::FieldType::DateTime:
            columns.append({field.name, ParadoxType::Timestamp, 8});
            break;
        case db::FieldType::Boolean:
            columns.append({field.name, ParadoxType::Logical, 1});
            break;
        case db::FieldType::Memo:
            // The field's size is the part of the memo kept in the record; 10 more bytes follow it
            // there for the reference to the memo file.
            columns.append({field.name, ParadoxType::Memo, field.size + 10});
            break;
        }
    }
    return columns;
}

// Values are looked up by field name: a field the record does not name is written empty, and a
// name the layout does not have is dropped without an error.
void writeParadoxTable(const QString& file, const db::TableLayout& layout, const QList<QVariantMap>& records,
                       int blockKilobytes) {
    QList<QVariantList> rows;
    for (const QVariantMap& record : records) {
        QVariantList row;
        for (const db::FieldDef& field : layout.fields)
            row.append(record.value(field.name));
        rows.append(row);
    }
    writeParadoxTable(file, paradoxColumns(layout), rows, blockKilobytes);
}

// Adds up the same column lengths as the writer does, so it matches the record size of the written
// table: an Integer, a String of 20 and a Date take 4 + 20 + 4 = 28 bytes.
int paradoxRecordSize(const db::TableLayout& layout) {
    int size = 0;
    for (const ParadoxColumn& column : paradoxColumns(layout))
        size += column.length;
    return size;
}

namespace {

// Gives 1 to width characters, so width must be above 0. For index 3, field 2 and width 10 the
// length is 1 + 27 % 10 = 8 and the text "3 Zażółć". A length shorter than the number cuts the
// number too.
QString sampleText(int index, int field, int width) {
    static const QString words = QStringLiteral("Zażółć gęślą jaźń – Łódź, Kraków; ");
    const int length = 1 + (index * 7 + field * 3) % width;
    QString text = QString::number(index) + QLatin1Char(' ');
    while (text.size() < length)
        text += words;
    return text.left(length);
}

QVariant sampleValue(const db::FieldDef& field, int index, int position) {
    using db::FieldType;
    // Decided before the rule for empty fields, so a record number is never missing.
    if (field.type == FieldType::AutoInc)
        return index + 1;
    // Leaves each field empty once in 11 records, at a place shifted by its position: field 0 in
    // records 5 and 16, field 2 in records 3 and 14.
    if ((index + position) % 11 == 5)
        return {};
    switch (field.type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
        return (index * 37 + position * 11) % 200000 - 1000;
    case FieldType::SmallInt:
        // Stays between -100 and 29899, which fits the two bytes of a Short column.
        return (index * 37 + position) % 30000 - 100;
    case FieldType::Float:
        return (index * 131 + position * 17) / 100.0 - 25.0;
    case FieldType::String:
        return sampleText(index, position, field.size);
    case FieldType::Memo: {
        // In the record itself, in a block shared with other memos, in blocks of its own.
        static const int lengths[] = {1, 150, 2500};
        // Pads with dots or cuts to the exact length: record 1, field 2 has a text of 14
        // characters and gets 136 dots to reach 150.
        return sampleText(index, position, 3000).leftJustified(lengths[index % 3], QLatin1Char('.'), true);
    }
    case FieldType::Date:
        return QDate(1995, 1, 1).addDays(index + position);
    case FieldType::DateTime:
        return QDateTime(QDate(1995, 1, 1).addDays(index),
                         QTime(0, 0).addSecs((index * 61 + position * 7) % 86400));
    case FieldType::Boolean:
        return (index + position) % 3 != 0;
    }
    return {};
}

// Works on its own copy of the list and numbers the records from 1 in their order, replacing a
// NrKol already there.
QList<QVariantMap> numbered(QList<QVariantMap> records) {
    for (int i = 0; i < records.size(); ++i)
        records[i][QStringLiteral("NrKol")] = i + 1;
    return records;
}

} // namespace

QVariantMap sampleRecord(const db::TableLayout& layout, int index) {
    QVariantMap record;
    for (int i = 0; i < layout.fields.size(); ++i)
        record.insert(layout.fields[i].name, sampleValue(layout.fields[i], index, i));
    return record;
}

// The trips and costs are made first, because the periods depend on their last day and the
// vehicles on their final odometer readings.
void writeParadoxFolder(const QString& folder, int trips, int costs, int routes) {
    const QDate first(2005, 1, 3);
    const double rate = 0.8358;
    const QStringList vehicleNames{QStringLiteral("Łada Samara"), QStringLiteral("Fiat Cinquecento")};
    const QStringList purposes{QStringLiteral("Spotkanie z klientem"), QStringLiteral("Zakup towaru"),
                               QStringLiteral("Dostawa do hurtowni")};
    // Used for both the trips and the route table, so a trip's route is found there under exactly
    // the same name.
    const auto routeName = [](int route) {
        return QStringLiteral("Kraków – Wieliczka, odcinek %1").arg(route + 1);
    };
    QList<QVariantMap> tripRecords, costRecords, routeRecords, periods;
    // Each vehicle's running reading, starting at the StanPoczLIcznika written for it below. Trips
    // alternate between the vehicles, so vehicle 1 goes from 10000 to 10010 on trip 0 and on to
    // 10094 on trip 2.
    int odometer[2] = {10000, 20000};
    QDate last = first;
    for (int i = 0; i < trips; ++i) {
        const int vehicle = i % 2;
        // Four trips fall on each day, so 400 trips end 99 days after the first, on 12 April 2005.
        const QDate day = first.addDays(i / 4);
        const int km = 10 + (i * 37) % 290;
        tripRecords.append({{"NrKol_Pojazdu", vehicle + 1},
                            {"Rok", day.year()},
                            {"Miesiac", day.month()},
                            {"Data", day},
                            {"Pojazd", vehicleNames[vehicle]},
                            {"Trasa", routes > 0 ? routeName(i % routes) : QStringLiteral("Kraków")},
                            {"Cel_Wyj", purposes[i % purposes.size()]},
                            {"Kilometry", km},
                            {"Stawka", rate},
                            {"Wartosc", std::round(km * rate * 100) / 100},
                            {"Imie", QStringLiteral("Józef")},
                            {"Nazwisko", QStringLiteral("Żółtowski")},
                            {"StanLicznikaPrzed", odometer[vehicle]},
                            {"StanLicznikaPo", odometer[vehicle] + km}});
        odometer[vehicle] += km;
        last = std::max(last, day);
    }
    for (int i = 0; i < costs; ++i) {
        const QDate day = first.addDays(i / 2);
        const bool fuel = i % 3 != 2;
        // Amounts run from 100.50 to 499.50. The gross value adds 22 percent rounded to two
        // decimals: 100.50 * 122 = 12261, giving 122.61.
        const double net = 100 + (i * 13) % 400 + 0.5;
        costRecords.append({{"NrKol_Pojazdu", i % 2 + 1},
                            {"Rok", day.year()},
                            {"Miesiac", day.month()},
                            {"Data", day},
                            {"Pojazd", vehicleNames[i % 2]},
                            {"Nr_Rachunku", QStringLiteral("FV %1/%2").arg(i + 1).arg(day.year())},
                            {"Rodzaj_Wyd", fuel ? QStringLiteral("Paliwo") : QStringLiteral("Myjnia")},
                            {"Wartosc", net},
                            {"CzyPaliwo", fuel},
                            {"IloscPaliwa", fuel ? QVariant(net / 5) : QVariant()},
                            {"VatProcent", 22},
                            {"WartBrutto", std::round(net * 122) / 100}});
        last = std::max(last, day);
    }
    for (int i = 0; i < routes; ++i)
        routeRecords.append({{"Trasa", routeName(i)}, {"Kilometry", 10 + (i * 37) % 290}});
    // One period, dated the 15th, for each month up to the last trip or cost, including months
    // without either. With no trips and no costs there is still January 2005.
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1))
        periods.append({{"Rok", month.year()}, {"Miesiac", month.month()}, {"Data", month.addDays(14)}});
    QList<QVariantMap> vehicles;
    for (int vehicle = 0; vehicle < 2; ++vehicle)
        vehicles.append({{"NrKol_Pojazdu", vehicle + 1},
                         {"Data", first},
                         {"Nazwa_Poj", vehicleNames[vehicle]},
                         {"Nr_rej", vehicle == 0 ? QStringLiteral("KR 1234") : QStringLiteral("KR 777")},
                         {"Pojemnosc", vehicle == 0 ? 1500 : 900},
                         {"Pojazd_Wlasc", vehicle == 0},
                         {"Uzywany", true},
                         {"StanPoczLIcznika", vehicle == 0 ? 10000 : 20000},
                         {"StanAktLicznika", odometer[vehicle]}});
    // The key serves both as the file name and as the name looked up in the catalogue for the
    // layout, so it must be a table the catalogue has.
    const QMap<QString, QList<QVariantMap>> tables{
        {QStringLiteral("Pojazdy.db"), numbered(vehicles)},
        {QStringLiteral("Przejazdy.db"), numbered(tripRecords)},
        {QStringLiteral("Koszty.db"), numbered(costRecords)},
        {QStringLiteral("Okresy.db"), numbered(periods)},
        {QStringLiteral("Stawki.db"),
         {{{"Data", first}, {"Stawka_do_900", 0.5214}, {"Stawka_po_900", rate}, {"Stawka_inna", 0.2302}}}},
        {QStringLiteral("Trasy.db"), routeRecords},
        {QStringLiteral("Cel_Wyj.db"),
         {{{"Cel_Wyjazdu", purposes[0]}}, {{"Cel_Wyjazdu", purposes[1]}}, {{"Cel_Wyjazdu", purposes[2]}}}},
        {QStringLiteral("Wydatki.db"),
         {{{"Data", QDateTime(first, QTime(0, 0))},
           {"Wydatek", QStringLiteral("Paliwo")},
           {"CzyPaliwo", true}},
          {{"Data", QDateTime(first, QTime(0, 0))},
           {"Wydatek", QStringLiteral("Myjnia")},
           {"CzyPaliwo", false}}}}};
    // The folder must exist before the tables are written, since opening a file for writing does
    // not create its directories.
    QDir().mkpath(folder);
    for (auto it = tables.begin(); it != tables.end(); ++it)
        writeParadoxTable(QDir(folder).filePath(it.key()), data::fullLayout(data::tableInfo(it.key())),
                          it.value());
}

} // namespace kilostan::test

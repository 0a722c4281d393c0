#include "support/ParadoxWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

extern "C" {
#include <paradox.h>
}

namespace kilostan::test {

namespace {

constexpr qint64 kJulianDayBeforeYearOne = 1721425;

QByteArray windows1250(const QString& text) {
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() + 1, '\0');
    iconv_t converter = iconv_open("CP1250", "UTF-8");
    char* from = in.data();
    size_t fromLeft = static_cast<size_t>(in.size());
    char* to = out.data();
    size_t toLeft = static_cast<size_t>(out.size());
    const size_t done = iconv(converter, &from, &fromLeft, &to, &toLeft);
    iconv_close(converter);
    if (done == static_cast<size_t>(-1))
        throw std::runtime_error("text not representable in Windows-1250");
    out.truncate(out.size() - static_cast<int>(toLeft));
    return out;
}

void putValue(pxdoc_t* doc, char* data, const ParadoxColumn& column, const QVariant& value) {
    using paradox::ParadoxType;
    if (value.isNull())
        return; // the record starts zeroed: an empty field
    switch (column.type) {
    case ParadoxType::Alpha: {
        const QByteArray bytes = windows1250(value.toString());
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
        const double ms = double(when.date().toJulianDay() - kJulianDayBeforeYearOne) * 86400000.0 +
                          when.time().msecsSinceStartOfDay();
        PX_put_data_double(doc, data, 8, ms);
        break;
    }
    case ParadoxType::Memo: {
        QByteArray bytes = windows1250(value.toString());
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
                       const QList<QVariantList>& rows) {
    pxdoc_t* doc = PX_new();
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, sizeof(pxfield_t) * columns.size(), "fields"));
    int recordSize = 0;
    bool hasMemo = false;
    for (int i = 0; i < columns.size(); ++i) {
        fields[i].px_fname = PX_strdup(doc, columns[i].name.toLatin1().constData());
        fields[i].px_ftype = static_cast<char>(columns[i].type);
        fields[i].px_flen = columns[i].length;
        fields[i].px_fdc = 0;
        recordSize += columns[i].length;
        hasMemo = hasMemo || columns[i].type == paradox::ParadoxType::Memo;
    }
    if (PX_create_file(doc, fields, static_cast<int>(columns.size()), QFile::encodeName(file).constData(),
                       pxfFileTypNonIndexDB) < 0)
        throw std::runtime_error("table not created");
    doc->px_head->px_doscodepage = 1250;
    if (hasMemo) {
        const QFileInfo info(file);
        const QString memoFile = info.dir().filePath(info.completeBaseName() + QStringLiteral(".MB"));
        if (PX_create_blob_file(PX_new_blob(doc), QFile::encodeName(memoFile).constData()) < 0)
            throw std::runtime_error("memo file not created");
    }
    QByteArray record(recordSize, '\0');
    for (const QVariantList& row : rows) {
        record.fill('\0');
        char* at = record.data();
        for (int i = 0; i < columns.size(); ++i) {
            putValue(doc, at, columns[i], row.value(i));
            at += columns[i].length;
        }
        if (PX_put_record(doc, record.data()) < 0)
            throw std::runtime_error("record not written");
    }
    PX_close(doc);
    PX_delete(doc);
}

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
            columns.append({field.name, ParadoxType::Memo, field.size + 10});
            break;
        }
    }
    return columns;
}

void writeParadoxTable(const QString& file, const db::TableLayout& layout,
                       const QList<QVariantMap>& records) {
    QList<QVariantList> rows;
    for (const QVariantMap& record : records) {
        QVariantList row;
        for (const db::FieldDef& field : layout.fields)
            row.append(record.value(field.name));
        rows.append(row);
    }
    writeParadoxTable(file, paradoxColumns(layout), rows);
}

} // namespace kilostan::test

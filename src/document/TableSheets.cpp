/*
 * Turns the records of a table view into export sheets of trips and costs. A column pairs its
 * title and kind with a function that takes one record, and recordSheet runs these functions over
 * the records to fill the rows. Stored fields go through fieldColumn, which converts them to the
 * column's kind, while the net value, VAT amount, end reading and remark of a cost are worked out
 * by helpers in the anonymous namespace. Nothing is kept between calls.
 */
#include "document/TableSheets.h"

#include "data/Fields.h"
#include "platform/db/Table.h"

#include <optional>

namespace field = kilostan::data::field;

namespace kilostan::doc {
namespace {

using namespace exporting;
using text::NumberKind;

// A stored value as the column's kind wants it; empty stays empty.
QVariant cellValue(const QVariant& stored, ColumnKind kind) {
    // Checked before the conversions, since Qt turns a null into 0 for a number and the sheet
    // would show a zero where nothing was stored.
    if (stored.isNull())
        return {};
    switch (kind) {
    case ColumnKind::Integer:
        return stored.toLongLong();
    case ColumnKind::Decimal:
        return stored.toDouble();
    case ColumnKind::Date:
        return stored.toDate();
    case ColumnKind::Text:
        break;
    }
    return stored.toString();
}

// The net value of a cost: the booked value less the VAT counted into it.
QVariant netValue(const SheetRecord& cost) {
    const QVariant booked = cost[field::Wartosc];
    if (booked.isNull())
        return {};
    // A null Pom2 counts as 0, so the net value then equals the booked value. Booked 1115 with 115
    // of VAT counted in gives 1000.
    return booked.toDouble() - cost[field::Pom2].toDouble();
}

// The VAT of a cost as the gross value less the net, so that the columns add up to the grosz.
QVariant vatAmount(const SheetRecord& cost) {
    const QVariant gross = cost[field::WartBrutto];
    const QVariant net = netValue(cost);
    // The rate in Pom3 takes no part in the subtraction, but without it the VAT stays empty. Gross
    // 1230 and net 1000 give 230.
    if (gross.isNull() || net.isNull() || cost[field::Pom3].isNull())
        return {};
    return gross.toDouble() - net.toDouble();
}

// Uwagi of a fuel cost holds the odometer reading as typed, which has a column of its own; any
// other text there is a remark.
std::optional<double> typedReading(const SheetRecord& cost) {
    bool isNumber = false;
    const double reading = text::textToFloat(cost[field::Uwagi].toString(), &isNumber);
    return isNumber ? std::optional(reading) : std::nullopt;
}

QVariant remark(const SheetRecord& cost) {
    return typedReading(cost) ? QVariant() : cost[field::Uwagi];
}

// The end reading as stored, or as typed into Uwagi by a cost saved before it was stored.
QVariant endReading(const SheetRecord& cost) {
    const QVariant stored = cost[field::StanLicznikaPo];
    if (!stored.isNull())
        return stored.toLongLong();
    const std::optional<double> typed = typedReading(cost);
    // The cast drops any fraction, so a typed reading of 45210.7 becomes 45210, a whole number
    // like the stored one.
    return typed ? QVariant(qint64(*typed)) : QVariant();
}

} // namespace

QString sheetFileName(const QString& what, const QString& registration, int year, int month) {
    QString name = what;
    QString plate;
    // "WA 12-345" gives WA12345. A registration with no letter or digit leaves the plate empty,
    // and its underscore is then left out too.
    for (const QChar c : registration)
        if (c.isLetterOrNumber())
            plate += c;
    if (!plate.isEmpty())
        name += QLatin1Char('_') + plate;
    name += QLatin1Char('_') + QString::number(year);
    // The leading zero keeps the names of one year in month order when they are sorted as text. A
    // month outside 1 to 12 leaves just the year.
    if (month >= 1 && month <= 12)
        name += QStringLiteral("_%1").arg(month, 2, 10, QLatin1Char('0'));
    return name;
}

QVariant SheetRecord::operator[](const QString& field) const {
    const int index = m_view.fieldIndex(field);
    return index < 0 ? QVariant() : m_view.rowValue(m_row, index);
}

RecordColumn fieldColumn(const Column& column, const QString& field) {
    // The field name and the kind are captured by value, because the function runs after
    // fieldColumn has returned and its parameters may be gone by then.
    return {column, [field, kind = column.kind](const SheetRecord& record) {
                return cellValue(record[field], kind);
            }};
}

exporting::Sheet recordSheet(const db::Table& view, const QString& fileName, const QString& title,
                             const QList<RecordColumn>& columns) {
    exporting::Sheet sheet{fileName, title, {}, {}};
    for (const RecordColumn& column : columns)
        sheet.columns << column.column;
    for (int row = 0; row < view.recordCount(); ++row) {
        const SheetRecord record(view, row);
        // A value is added for each column even when it is empty, so that a position in the row
        // keeps matching the same position in sheet.columns.
        QVariantList values;
        for (const RecordColumn& column : columns)
            values << column.value(record);
        sheet.rows << values;
    }
    return sheet;
}

exporting::Sheet tripSheet(const db::Table& trips, const QString& fileName) {
    return recordSheet(
        trips, fileName, QStringLiteral("Przejazdy"),
        {fieldColumn(dateColumn(title::kDate), field::Data),
         fieldColumn(textColumn(title::kRoute), field::Trasa),
         fieldColumn(textColumn(title::kPurpose), field::Cel_Wyj),
         fieldColumn(textColumn(title::kFirstName), field::Imie),
         fieldColumn(textColumn(title::kSurname), field::Nazwisko),
         fieldColumn(numberColumn(title::kStartReading, NumberKind::Kilometres), field::StanLicznikaPrzed),
         fieldColumn(numberColumn(title::kEndReading, NumberKind::Kilometres), field::StanLicznikaPo),
         fieldColumn(numberColumn(title::kKilometres, NumberKind::Kilometres), field::Kilometry),
         fieldColumn(numberColumn(title::kRate, NumberKind::Rate), field::Stawka),
         fieldColumn(moneyColumn(title::kTripValue), field::Wartosc),
         fieldColumn(textColumn(title::kRemarks), field::Uwagi)});
}

QList<RecordColumn> costColumns() {
    // The amounts tie up across a row: net plus VAT makes the gross value, and net plus the
    // counted VAT makes the booked value, as in 1000 + 230 = 1230 and 1000 + 115 = 1115.
    return {fieldColumn(dateColumn(title::kDate), field::Data),
            fieldColumn(textColumn(title::kDocumentNumber), field::Nr_Rachunku),
            fieldColumn(textColumn(kCostKindTitle), field::Rodzaj_Wyd),
            {moneyColumn(title::kNet), netValue},
            fieldColumn(integerColumn(title::kVatRate), field::Pom3),
            {moneyColumn(title::kVatAmount), vatAmount},
            fieldColumn(moneyColumn(title::kCountedVat), field::Pom2),
            fieldColumn(moneyColumn(title::kGross), field::WartBrutto),
            fieldColumn(moneyColumn(kBookedValueTitle), field::Wartosc),
            fieldColumn(numberColumn(title::kLitres, NumberKind::Litres), field::IloscPaliwa),
            fieldColumn(numberColumn(title::kStartReading, NumberKind::Kilometres), field::StanLicznikaPrzed),
            {numberColumn(title::kEndReading, NumberKind::Kilometres), endReading},
            fieldColumn(numberColumn(title::kKilometresSinceRefuelling, NumberKind::Kilometres),
                        field::IloscPrzejKilometrow),
            {textColumn(title::kRemarks), remark}};
}

exporting::Sheet costSheet(const db::Table& costs, const QString& fileName) {
    return recordSheet(costs, fileName, QStringLiteral("Koszty"), costColumns());
}

} // namespace kilostan::doc

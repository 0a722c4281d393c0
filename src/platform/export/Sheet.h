#pragma once

#include "platform/text/NumberText.h"

#include <QList>
#include <QString>
#include <QVariant>

// Tables handed to the bookkeeper's spreadsheet: columns that say what their values are, so that
// numbers arrive as numbers and dates as dates.
namespace kilostan::exporting {

enum class ColumnKind {
    Text,
    Integer,
    Decimal, // a fixed number of decimals: money with 2, per-km rates with 4
    Date,
};

struct Column {
    QString title;
    ColumnKind kind = ColumnKind::Text;
    int decimals = 0; // Decimal only
};

inline Column textColumn(const QString& title) {
    return {title, ColumnKind::Text};
}
inline Column integerColumn(const QString& title) {
    return {title, ColumnKind::Integer};
}
// A column of one kind of number, with the decimals the program shows that kind with.
inline Column numberColumn(const QString& title, text::NumberKind kind) {
    const int decimals = text::decimalsOf(kind);
    return {title, decimals == 0 ? ColumnKind::Integer : ColumnKind::Decimal, decimals};
}
inline Column moneyColumn(const QString& title) {
    return numberColumn(title, text::NumberKind::Money);
}
inline Column dateColumn(const QString& title) {
    return {title, ColumnKind::Date};
}

// One sheet: the name its file is proposed under (without the suffix), the title of its tab,
// the columns and the rows. A row holds one value a column: a QString, a whole number, a double
// or a QDate as the column's kind says; a null value leaves the cell empty.
struct Sheet {
    QString fileName;
    QString title;
    QList<Column> columns;
    QList<QVariantList> rows;
};

// A value as the sheet shows it in text: whole numbers plain, decimals with the column's places and a
// decimal comma, dates as dd.MM.yyyy; nothing for a null value.
QString cellText(const Column& column, const QVariant& value);

// A decimal as the sheet shows it: rounded to the column's decimals, half away from zero.
double shownDecimal(double value, int decimals);

enum class FileFormat { Csv, Xlsx };

// ".csv", ".xlsx".
QString fileSuffix(FileFormat format);

} // namespace kilostan::exporting

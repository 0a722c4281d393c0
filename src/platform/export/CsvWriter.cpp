#include "platform/export/CsvWriter.h"

#include "platform/export/Sheet.h"

#include <QDate>
#include <QStringList>

namespace kilostan::exporting {
namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QByteArray kLineEnd("\r\n");

QString quoted(const QString& field) {
    if (!field.contains(QLatin1Char(';')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString doubled = field;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// A spreadsheet runs a cell that begins like a formula ("=HYPERLINK(…)", "@SUMA(…)", "-2+3+cmd|…");
// a leading apostrophe makes it show the text as typed.
QString inertText(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && formulaStarts.contains(text.front()) ? QLatin1Char('\'') + text : text;
}

QByteArray line(const QStringList& fields) {
    QStringList quotedFields;
    for (const QString& field : fields)
        quotedFields << quoted(field);
    return quotedFields.join(QLatin1Char(';')).toUtf8() + kLineEnd;
}

} // namespace

QByteArray csvBytes(const Sheet& sheet) {
    QByteArray bytes = kByteOrderMark;
    QStringList titles;
    for (const Column& column : sheet.columns)
        titles << column.title;
    bytes += line(titles);
    for (const QVariantList& row : sheet.rows) {
        QStringList fields;
        for (int i = 0; i < sheet.columns.size(); ++i) {
            const Column& column = sheet.columns[i];
            const QString text = cellText(column, row.value(i));
            // Numbers and dates are ours, a negative amount included; only typed texts can be formulas.
            fields << (column.kind == ColumnKind::Text ? inertText(text) : text);
        }
        bytes += line(fields);
    }
    return bytes;
}

} // namespace kilostan::exporting

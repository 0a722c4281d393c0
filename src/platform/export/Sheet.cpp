#include "platform/export/Sheet.h"

#include "platform/text/NumberText.h"

#include <QDate>

namespace kilostan::exporting {

QString cellText(const Column& column, const QVariant& value) {
    if (value.isNull())
        return {};
    switch (column.kind) {
    case ColumnKind::Integer:
        return QString::number(value.toLongLong());
    case ColumnKind::Decimal:
        return text::decimalsText(value.toDouble(), column.decimals);
    case ColumnKind::Date:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case ColumnKind::Text:
        break;
    }
    return value.toString();
}

double shownDecimal(double value, int decimals) {
    // Rounded through its decimal digits, as the CSV text shows it: 1.005 is 1,01, not the 1,00
    // that scaling its binary value would give.
    bool ok = false;
    const double shown = text::textToFloat(text::decimalsText(value, decimals), &ok);
    return ok ? shown : value;
}

QString fileSuffix(FileFormat format) {
    return format == FileFormat::Csv ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
}

} // namespace kilostan::exporting

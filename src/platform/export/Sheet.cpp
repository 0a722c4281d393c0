#include "platform/export/Sheet.h"

#include "platform/text/NumberText.h"

namespace kilostan::exporting {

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

/*
 * Turns the yearly summary into a sheet of twelve month rows. The numbers come from
 * summaryFigures, the same source that summaryBody formats as texts for the grid. The column list
 * supplies the headings and, through each column's kind, decides whether a figure goes out as a
 * whole number or a decimal.
 */
#include "register/core/RegisterSheets.h"

#include "common/core/Routines.h"

namespace kilostan::reg {
namespace {

using namespace exporting;

// The summary's columns as the grid heads them, the three heading lines joined.
QList<Column> summaryColumns() {
    // The order has to follow SummaryColumn: the month name takes index 0, so a figure's column
    // number is also its index here, as with KilometresMonth, 7.
    return {textColumn(QStringLiteral("Miesiąc")),
            moneyColumn(QStringLiteral("Wartość przejazdów miesięcznie")),
            moneyColumn(QStringLiteral("Wartość przejazdów narastająco")),
            moneyColumn(QStringLiteral("Koszty miesięczne")),
            moneyColumn(QStringLiteral("Koszty narastająco")),
            moneyColumn(QStringLiteral("Koszty zaliczone miesięcznie")),
            moneyColumn(QStringLiteral("Koszty zaliczone narastająco")),
            integerColumn(QStringLiteral("Kilometry miesięcznie")),
            integerColumn(QStringLiteral("Kilometry narastająco")),
            moneyColumn(QStringLiteral("Wydatki na paliwo miesięcznie")),
            moneyColumn(QStringLiteral("Wydatki na paliwo narastająco")),
            moneyColumn(QStringLiteral("Zużyte paliwo [dm3] miesięcznie")),
            moneyColumn(QStringLiteral("Zużyte paliwo [dm3] narastająco")),
            moneyColumn(QStringLiteral("VAT [zł] miesięcznie")),
            moneyColumn(QStringLiteral("Zużycie paliwa na 100 km"))};
}

} // namespace

exporting::Sheet summarySheet(const SummaryInput& input, const QString& fileName) {
    exporting::Sheet sheet{fileName, QStringLiteral("Zestawienie"), summaryColumns(), {}};
    const SummaryFigures figures = summaryFigures(input);
    for (int month = 1; month <= 12; ++month) {
        QVariantList row{common::NazwaMiesiaca(month).value()};
        for (int column = 1; column <= kSummaryColumns; ++column) {
            // The figures have no month name column, hence the shift by one: column 7 is read from
            // index 6 but takes its kind from sheet.columns[7].
            const double value = figures[month - 1][column - 1];
            if (sheet.columns[column].kind == ColumnKind::Integer)
                row << qint64(value);
            else
                row << value;
        }
        sheet.rows << row;
    }
    return sheet;
}

} // namespace kilostan::reg

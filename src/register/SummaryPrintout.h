#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kilostan::print {
class Canvas;
struct LineState;
} // namespace kilostan::print

namespace kilostan::report {
struct Pages;
}

namespace kilostan::reg {

// What "Drukuj zestawienie" prints: the summary grid's twelve month rows of fourteen texts as
// the grid shows them (January first; a missing cell prints "0,00", or "0" in the two kilometre
// columns), the vehicle's owner and its description; below the months, the line with the year's
// costs under the law in force where the page shows one.
struct SummaryPrintoutInput {
    QList<QStringList> months;
    QString owner;
    QString vehicle;
    QString costsUnderLaw;
};

// Draws the yearly summary as one landscape page: title, subtitle, three heading rows and the
// twelve months. False when the print job cannot start.
bool DrukujZestawienie(print::Canvas& canvas, print::LineState& state, const SummaryPrintoutInput& input);

// The same page laid out for the preview, the printer and PDF ("<name>.pdf" proposed).
report::Pages summaryPages(const QString& name, const SummaryPrintoutInput& input);

} // namespace kilostan::reg

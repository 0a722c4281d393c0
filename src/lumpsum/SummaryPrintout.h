#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace kilostan::print {
class Canvas;
struct LineState;
} // namespace kilostan::print
namespace kilostan::report {
class ReportOutput;
struct Pages;
} // namespace kilostan::report

namespace kilostan::lumpsum {

class TRyczaltEwidencja;

// What the summary printout draws: the heading data and twelve month rows of eleven texts.
struct ZestawienieDoDruku {
    QString rok;
    QString rejestracja; // names the PDF file with the year
    QString wlasciciel;
    QString danePojazdu;
    std::array<QStringList, 12> wiersze;
};

// The yearly lump-sum summary on one landscape page: title, subtitle, two heading rows, the
// twelve months and the lines to sign for the employee and the employer. False when the print
// job cannot start.
bool DrukujZestawienieRyczaltu(print::Canvas& canvas, print::LineState& state,
                               const ZestawienieDoDruku& input);

// The same page laid out for the preview, the printer and PDF.
report::Pages summaryPages(const ZestawienieDoDruku& input);

// "&Drukuj" of the summary page shows the page in the preview, from which it is printed or saved
// as PDF.
void connectSummaryPrintout(TRyczaltEwidencja& window, report::ReportOutput& output);

} // namespace kilostan::lumpsum

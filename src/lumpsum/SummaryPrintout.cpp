/*
 * Draws a year's lump-sum summary as a table on a canvas and ties that drawing to the window's
 * print callback. The window hands over a filled ZestawienieDoDruku; summaryPages runs the drawing
 * on a page canvas and the pages it collects go to the preview. One LineState passes through the
 * drawing steps from start to signature lines, so they must run in the order of the page.
 */
#include "lumpsum/SummaryPrintout.h"

#include "document/TableSheets.h"

#include "lumpsum/TRyczaltEwidencja.h"
#include "platform/print/Canvas.h"
#include "platform/print/CanvasLines.h"
#include "platform/report/PageCanvas.h"
#include "platform/report/ReportOutput.h"

namespace kilostan::lumpsum {
namespace {

constexpr int kLumpSumColumns = 11;
// The month column and the ten others take 14 + 10 × 8 = 94 tenths, so the table is 9.4 inches
// wide.
constexpr double kMonthWidth = 14; // tenths of an inch
constexpr double kColumnWidth = 8;

// The same index in both heading arrays is one column, read downwards: "Ryczałt" over "w km". The
// month rows must bring their texts in this order.
const std::array<const char*, kLumpSumColumns> kHeadingRow1{"MIESIĄC", "Data",      "Ryczałt",  "Stawka",
                                                            "Ryczałt", "Dni",       "Dni bez",  "Inne",
                                                            "Suma",    "Należność", "Należność"};
const std::array<const char*, kLumpSumColumns> kHeadingRow2{
    "      ",    "oświadcz.", "w km",       "za 1 km",    "pieniężny",  "urlopu",
    "samochodu", "nieobecn.", "potrącenia", "miesięczna", "narastająco"};

QFont rowFont(bool heading) {
    QFont font(print::printoutFontFamily());
    font.setPointSize(9);
    font.setBold(heading);
    font.setUnderline(heading);
    return font;
}

QList<print::RowCell> row(const QStringList& texts) {
    QList<print::RowCell> cells;
    // A list shorter than eleven texts is filled up with empty cells and texts beyond the eleventh
    // are dropped, so the columns keep their places even for an empty month.
    for (int column = 0; column < kLumpSumColumns; ++column)
        cells.append(
            {column < texts.size() ? texts[column] : QString(), column == 0 ? kMonthWidth : kColumnWidth});
    return cells;
}

void headingRow(print::Canvas& canvas, print::LineState& state,
                const std::array<const char*, kLumpSumColumns>& texts) {
    QStringList headings;
    for (const char* text : texts)
        headings << QString::fromUtf8(text);
    canvas.setFont(rowFont(true));
    print::tableRow(canvas, state, row(headings));
    // Back to the plain font, or the month rows after the headings would be bold and underlined
    // too.
    canvas.setFont(rowFont(false));
}

void signatureLines(print::Canvas& canvas, print::LineState& state) {
    // Five sixths down the page whatever the table's length: a height of 600 gives 600 - 100 =
    // 500.
    const int foot = canvas.pageSize().height() - canvas.pageSize().height() / 6;
    print::centredLine(canvas, state,
                       QStringLiteral("----------------") + QString(89, QLatin1Char(' ')) +
                           QStringLiteral("-----------------"),
                       foot);
    state.measureLine(canvas);
    print::centredLine(canvas, state,
                       QStringLiteral("Pracownik") + QString(91, QLatin1Char(' ')) +
                           QStringLiteral("Pracodawca"),
                       foot + state.lineHeight);
}

} // namespace

bool DrukujZestawienieRyczaltu(print::Canvas& canvas, print::LineState& state,
                               const ZestawienieDoDruku& input) {
    state.start(canvas);
    // The orientation is set before begin(), so that it holds for the page being opened.
    canvas.setLandscape(true);
    if (!canvas.begin())
        return false;
    state.measureLine(canvas);
    print::titleLine(canvas, state, QStringLiteral("ZESTAWIENIE DANYCH DLA RYCZAŁTU - PRZEJAZDY LOKALNE"));
    state.measureLine(canvas);
    print::subtitleLine(canvas, state,
                        QStringLiteral("Właściciel: ") + input.wlasciciel +
                            QStringLiteral("     Dane pojazdu:") + input.danePojazdu +
                            QStringLiteral("   Rok księgowania: ") + input.rok);
    headingRow(canvas, state, kHeadingRow1);
    headingRow(canvas, state, kHeadingRow2);
    for (const QStringList& month : input.wiersze)
        print::tableRow(canvas, state, row(month));
    signatureLines(canvas, state);
    canvas.end();
    return true;
}

report::Pages summaryPages(const ZestawienieDoDruku& input) {
    // A year text that is not a number becomes 0 in the file name.
    report::PageCanvas canvas(doc::sheetFileName(QStringLiteral("Ryczalt_Zestawienie"), input.rejestracja,
                                                 input.rok.trimmed().toInt(), 0));
    print::LineState state;
    DrukujZestawienieRyczaltu(canvas, state, input);
    return canvas.pages();
}

void connectSummaryPrintout(TRyczaltEwidencja& window, report::ReportOutput& output) {
    // The callback keeps a reference to the output, which must therefore live as long as the
    // window can print.
    window.drukuj = [&output](const ZestawienieDoDruku& input) { output.preview(summaryPages(input)); };
}

} // namespace kilostan::lumpsum

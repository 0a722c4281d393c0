/*
 * Draws the year's summary as one table on a landscape page. The column table kHeadings supplies
 * both the heading texts and the widths, so heading rows, month rows and the closing line stay
 * aligned. DrukujZestawienie draws on the canvas it is given, passing one LineState from step to
 * step in the order the parts stand on the page. summaryPages runs the same drawing on a page
 * canvas and returns the pages it collected.
 */
#include "register/SummaryPrintout.h"

#include "common/core/Routines.h"
#include "platform/print/Canvas.h"
#include "platform/print/CanvasLines.h"
#include "platform/report/PageCanvas.h"

#include <array>

namespace kilostan::reg {
namespace {

constexpr int kColumns = 14;

// An empty text keeps its cell in the heading row, so columns with one or two words still line up
// with those that have three.
struct HeadingColumn {
    double width;
    std::array<const char*, 3> rows;
};

// Column 0 is the month; widths in tenths of an inch.
const std::array<HeadingColumn, kColumns + 1> kHeadings{{
    {8, {"MIESIĄC", "", ""}},
    {8, {"Wartość", "przejazdów", "miesięcznie"}},
    {8, {"Wartość", "przejazdów", "narastająco"}},
    {8, {"Koszty", "miesięczne", ""}},
    {8, {"Koszty", "narastająco", ""}},
    {8, {"Koszty", "zaliczone", "miesięcznie"}},
    {8, {"Koszty", "zaliczone", "narastająco"}},
    {5, {"Km", "m-c", ""}},
    {5, {"Km", "narast.", ""}},
    {8, {"Wydatki na", "paliwo", "miesięcznie"}},
    {8, {"Wydatki na", "paliwo", "narastająco"}},
    {8, {"Zużyte", "paliwo[dm3]", "miesięcznie"}},
    {8, {"Zużyte", "paliwo[dm3]", "narastająco"}},
    {5, {"VAT", "[zł]", "m-c"}},
    {6, {"Zużycie", "paliwa", "100 km"}},
}};

bool isKilometreColumn(int column) {
    return column == 7 || column == 8;
}

// Month counts from 0 and column from 1, because column 0 is the month's name: column 7 of January
// is months[0][6]. A short or missing row falls back to a zero text, so the table keeps its twelve
// full rows.
QString cellText(const SummaryPrintoutInput& input, int month, int column) {
    if (month < input.months.size() && column - 1 < input.months[month].size())
        return input.months[month][column - 1];
    return isKilometreColumn(column) ? QStringLiteral("0") : QStringLiteral("0,00");
}

QFont rowFont(bool heading) {
    QFont font(print::printoutFontFamily());
    font.setPointSize(9);
    font.setBold(heading);
    font.setUnderline(heading);
    return font;
}

// Row n takes the n-th text of each column. The plain font is put back after each row, so what is
// drawn next is not bold and underlined.
void headingRows(print::Canvas& canvas, print::LineState& state) {
    for (int row = 0; row < 3; ++row) {
        QList<print::RowCell> cells;
        for (const HeadingColumn& column : kHeadings)
            cells.append({QString::fromUtf8(column.rows[row]), column.width});
        canvas.setFont(rowFont(true));
        print::tableRow(canvas, state, cells);
        canvas.setFont(rowFont(false));
    }
}

void monthRows(print::Canvas& canvas, print::LineState& state, const SummaryPrintoutInput& input) {
    canvas.setFont(rowFont(false));
    for (int month = 0; month < 12; ++month) {
        QList<print::RowCell> cells{
            {common::NazwaMiesiaca(month + 1).value_or(QString()), kHeadings[0].width}};
        for (int column = 1; column <= kColumns; ++column)
            cells.append({cellText(input, month, column), kHeadings[column].width});
        print::tableRow(canvas, state, cells);
    }
}

// One row as wide as the table.
void lineUnderTable(print::Canvas& canvas, print::LineState& state, const QString& text) {
    // The widths add up to 109 tenths of an inch, 10.9 inches; a changed column width carries over
    // to this line by itself.
    double width = 0;
    for (const HeadingColumn& column : kHeadings)
        width += column.width;
    print::tableRow(canvas, state, {{text, width}});
}

} // namespace

bool DrukujZestawienie(print::Canvas& canvas, print::LineState& state, const SummaryPrintoutInput& input) {
    state.start(canvas);
    canvas.setLandscape(true);
    if (!canvas.begin())
        return false;
    state.measureLine(canvas);
    print::titleLine(canvas, state, QStringLiteral("ZESTAWIENIE DANYCH DLA EWIDENCJI PRZEJAZDÓW"));
    state.measureLine(canvas);
    print::subtitleLine(canvas, state,
                        QStringLiteral("Właściciel: ") + input.owner + QStringLiteral("     Dane pojazdu:") +
                            input.vehicle);
    headingRows(canvas, state);
    monthRows(canvas, state, input);
    if (!input.costsUnderLaw.isEmpty())
        lineUnderTable(canvas, state, input.costsUnderLaw);
    canvas.end();
    return true;
}

report::Pages summaryPages(const QString& name, const SummaryPrintoutInput& input) {
    report::PageCanvas canvas(name);
    print::LineState state;
    DrukujZestawienie(canvas, state, input);
    return canvas.pages();
}

} // namespace kilostan::reg

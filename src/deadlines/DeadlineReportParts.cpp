/*
 * Draws the pieces that the two deadline lists have in common: headings, record rows, cost totals
 * and frames. One column table and one list of edges drive them all, so headings, values and
 * totals line up as long as the bands use the same cell arithmetic. KeepPlace is separate from the
 * drawing and guards the position of a table while a printout walks through it.
 */
#include "deadlines/DeadlineReportParts.h"

#include "data/Fields.h"
#include "platform/db/Table.h"

#include <array>

namespace field = kilostan::data::field;

namespace kilostan::deadlines {

using report::Align;

namespace {

constexpr double kWidth = 718;
// Column 0 is the year, 1 to 7 are the dates and 8 to 13 the costs. isCost and the totals row rest
// on this order, so a date column added to the table needs this number raised.
constexpr int kDateColumns = 7;

struct Column {
    QString field;
    const char* heading1;
    const char* heading2;
};

// The year, then the deadlines, then the costs.
const std::array<Column, 14> kDeadlineColumns{{
    {field::Rok, "ROK", ""},
    {field::TerminOC, "TERM", "OC"},
    {field::TerminAC, "TERM. ", "AC"},
    {field::TerminPrzegTechnicznego, "PRZEG", "TECH"},
    {field::TerminPrzegGwarancyjnego, "PRZEG", "GWAR"},
    {field::TerminNaprawy, "TERM.", "NAPR"},
    {field::TerminWymianyWyposazenia, "TERM.", "WYM."},
    {field::TerminWaznosciDokumentu, "TERM", "DOK."},
    {field::KosztOC, "KOSZT", "OC"},
    {field::KosztAC, "KOSZT", "AC"},
    {field::KosztPrzegTech, "KOSZT", "TECH"},
    {field::KosztPrzegGwar, "KOSZT", "GWAR"},
    {field::KosztNapraw, "KOSZT", "NAPR"},
    {field::KosztyCalkowite, "KOSZT", "CAL"},
}};

// The left edges of the columns and the right edge of the last: a date, "KOSZT" in the heading and
// a total of six digits and grosze fit their cells.
const std::array<double, 15> kEdges{0, 35, 86, 137, 188, 239, 290, 341, 392, 446, 500, 554, 609, 664, kWidth};

constexpr double kHeadingHeight = 36;
// Fits a text cell 12 high placed 2 from the top, leaving 2 below it.
constexpr double kRowHeight = 16;
constexpr double kTotalsHeight = 18;

bool isCost(int column) {
    return column > kDateColumns;
}

// Draws a line at the right edge of each column from fromColumn on. The last column is left out
// because the band's frame already draws its right side.
void ruleColumns(report::Band& band, double height, int fromColumn) {
    for (int column = fromColumn; column < int(kDeadlineColumns.size()) - 1; ++column)
        band.verticalLine(kEdges[column + 1], 0, height);
}

// Leaves one pixel free on both sides so the text does not touch the rules. Column 1 runs from 35
// to 86, so its cell starts at 36 and is 49 wide.
report::Place cell(int column, double y, double height) {
    return {kEdges[column] + 1, y, kEdges[column + 1] - kEdges[column] - 2, height};
}

} // namespace

void frameBand(report::Band& band, double height) {
    band.frame({0, 0, kWidth, height});
}

void columnHeadings(report::Band& band) {
    frameBand(band, kHeadingHeight);
    ruleColumns(band, kHeadingHeight, 0);
    for (int column = 0; column < int(kDeadlineColumns.size()); ++column) {
        band.label(cell(column, 2, 15), QString::fromUtf8(kDeadlineColumns[column].heading1), serif(10, true),
                   Align::Center);
        band.label(cell(column, 18, 15), QString::fromUtf8(kDeadlineColumns[column].heading2),
                   serif(10, true), Align::Center);
    }
}

void deadlineRow(report::Band& band) {
    frameBand(band, kRowHeight);
    ruleColumns(band, kRowHeight, 0);
    for (int column = 0; column < int(kDeadlineColumns.size()); ++column) {
        const QString& field = kDeadlineColumns[column].field;
        if (isCost(column))
            band.data(cell(column, 2, 12), field, serif(8), Align::Right, QStringLiteral("0.00"));
        else
            band.data(cell(column, 2, 12), field, serif(8), Align::Center);
    }
}

// The label takes the room of the year and the dates, from 0 to 392, so ruling starts at column 7,
// whose right edge is the first line needed. The sums then stand under their own cost columns.
void costTotals(report::Band& band, db::Table* source) {
    frameBand(band, kTotalsHeight);
    ruleColumns(band, kTotalsHeight, kDateColumns);
    band.label({2, 2, kEdges[kDateColumns + 1] - 4, 14}, QStringLiteral("KOSZTY RAZEM"), serif(9, true),
               Align::Center);
    for (int column = kDateColumns + 1; column < int(kDeadlineColumns.size()); ++column)
        band.sum(cell(column, 2, 14), kDeadlineColumns[column].field, serif(9, true), Align::Right,
                 QStringLiteral("0.00"), source);
}

KeepPlace::KeepPlace(db::Table& table) : m_table(table), m_row(table.currentRow()) {
    m_table.disableControls();
}

// Moves back before the controls are enabled, so the windows do not show the rows passed on the
// way. Nothing is moved when the table was closed meanwhile or had no current row, but the
// controls are enabled in either case to match the constructor.
KeepPlace::~KeepPlace() {
    if (m_table.isOpen() && m_row >= 0)
        m_table.moveTo(m_row);
    m_table.enableControls();
}

} // namespace kilostan::deadlines

#pragma once

#include <QList>
#include <QString>

namespace kilostan::print {

class Canvas;

// Where a direct printout stands on its page, in printer pixels: the unit (the printer's vertical
// pixels per inch), the gap between lines (a tenth of the unit), the line height (the height of
// "X" in the current font plus the gap) and the current vertical position. One state serves
// every direct printout of the program.
struct LineState {
    int unit = 0;
    int gap = 0;
    int lineHeight = 0;
    int y = 0;

    // A new page: the unit from the canvas, the position at the top.
    void start(const Canvas& canvas);
    // The line height in the canvas's current font.
    void measureLine(const Canvas& canvas);
};

// A cell of a table row: its text and its width in tenths of an inch.
struct RowCell {
    QString text;
    double width = 0;
};

// The family the direct printouts print in (standing in for Times New Roman CE).
QString printoutFontFamily();

// Nothing is drawn once the job was aborted.

// The title: 10 pt bold underlined, centred at the top of the page; the font goes back to
// 10 pt regular afterwards.
void titleLine(Canvas& canvas, LineState& state, const QString& text);
// The subtitle: 10 pt regular, below the title, cut with "…" where the page ends.
void subtitleLine(Canvas& canvas, LineState& state, const QString& text);
// The cells left to right at the current position, each on one line within its width: a longer
// text is cut where the width ends, with "…". Nothing once the job was aborted.
void tableRow(Canvas& canvas, LineState& state, const QList<RowCell>& cells);
// A line centred on the page at the given height in the current font, such as the dashes and the
// names under the signatures; the position moves one line on, also once the job was aborted.
void centredLine(Canvas& canvas, LineState& state, const QString& text, int y);

} // namespace kilostan::print

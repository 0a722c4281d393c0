/*
 * Prints a page line by line, with LineState carrying the vertical position and the measures from
 * one call to the next. start comes first, since measureLine adds the gap it sets, and measureLine
 * uses whatever font the canvas has at that moment. Table rows draw at state.y; title, subtitle
 * and centred lines draw at positions of their own and only push state.y down.
 */
#include "platform/print/CanvasLines.h"

#include "platform/print/Canvas.h"

#include <cmath>

namespace kilostan::print {
namespace {

QFont regular10() {
    QFont font(printoutFontFamily());
    font.setPointSize(10);
    return font;
}

// Tenths of an inch in printer pixels, halves rounded to even.
int cellWidth(const LineState& state, double tenths) {
    return int(std::nearbyint(state.unit * tenths * 0.1));
}

// The text as it fits the width on one line: whole, or cut where the width ends with "…", so that a
// reader sees it goes on.
QString fittedText(const Canvas& canvas, const QString& text, int width) {
    if (canvas.textWidth(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("…");
    qsizetype length = text.size();
    // Drops one character at a time; at zero the ellipsis stands alone, even if it is wider than
    // the cell.
    while (length > 0 && canvas.textWidth(text.left(length) + ellipsis) > width)
        --length;
    return text.left(length).trimmed() + ellipsis;
}

} // namespace

void LineState::start(const Canvas& canvas) {
    unit = canvas.resolution();
    gap = unit / 10;
    y = 0;
}

void LineState::measureLine(const Canvas& canvas) {
    lineHeight = canvas.textHeight(QStringLiteral("X")) + gap;
}

QString printoutFontFamily() {
    return QStringLiteral("Liberation Serif");
}

void titleLine(Canvas& canvas, LineState& state, const QString& text) {
    const QFont remembered = regular10();
    QFont heading = remembered;
    heading.setBold(true);
    heading.setUnderline(true);
    canvas.setFont(heading);
    if (!canvas.aborted())
        canvas.drawText(canvas.pageSize().width() / 2 - canvas.textWidth(text) / 2, 0, text);
    // Moves on even when the job is aborted, unlike tableRow. With lineHeight 70 and gap 30, the
    // title takes y from 0 to 100 and a subtitle then takes it to 270.
    state.y += state.lineHeight + state.gap;
    canvas.setFont(remembered);
}

void subtitleLine(Canvas& canvas, LineState& state, const QString& text) {
    canvas.setFont(regular10());
    constexpr int x = 15;
    if (!canvas.aborted())
        canvas.drawText(x, state.lineHeight + 50, fittedText(canvas, text, canvas.pageSize().width() - x));
    state.y += 2 * state.lineHeight + state.gap;
}

void tableRow(Canvas& canvas, LineState& state, const QList<RowCell>& cells) {
    if (canvas.aborted())
        return;
    int x = 0;
    for (const RowCell& cell : cells) {
        const int width = cellWidth(state, cell.width);
        canvas.drawClippedText(QRect(x, state.y, width, state.lineHeight), x, state.y,
                               fittedText(canvas, cell.text, width));
        x += width;
    }
    // The row pitch follows the resolution, not the font: at 300 pixels per inch gap is 30, so
    // rows stand 60 pixels apart.
    state.y += 2 * state.gap;
}

void centredLine(Canvas& canvas, LineState& state, const QString& text, int y) {
    if (!canvas.aborted())
        canvas.drawText(canvas.pageSize().width() / 2 - canvas.textWidth(text) / 2, y, text);
    state.y += state.lineHeight + state.gap;
}

} // namespace kilostan::print

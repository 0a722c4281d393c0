/*
 * Draws a text from its baseline and paints an underline as a filled rectangle in the pen's
 * colour, leaving the painter's font as it found it.
 */
#include "platform/print/TextLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace kilostan::print {

void drawTextLine(QPainter& painter, const QPointF& baseline, const QString& text) {
    const QFont font = painter.font();
    if (!font.underline()) {
        painter.drawText(baseline, text);
        return;
    }
    QFont plain = font;
    plain.setUnderline(false);
    painter.setFont(plain);
    painter.drawText(baseline, text);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    // The underline's offset counts down from the baseline, and its thickness is at least 1 so
    // that it does not vanish.
    const QRectF line(baseline.x(), baseline.y() + metrics.underlinePos(), metrics.horizontalAdvance(text),
                      std::max(metrics.lineWidth(), 1.0));
    painter.fillRect(line, painter.pen().color());
}

} // namespace kilostan::print

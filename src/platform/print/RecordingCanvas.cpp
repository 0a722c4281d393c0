/*
 * Stands in for a printer by computing sizes from the resolution and the font's point size alone,
 * and by turning each drawing call into a line of text. No real font metrics are asked, so the
 * lines are the same on every machine.
 */
#include "platform/print/RecordingCanvas.h"

#include <cmath>

namespace kilostan::print {

QSize RecordingCanvas::pageSize() const {
    // A4 less the usual unprintable edge of about 4 mm.
    const QSize portrait(qRound(8.0 * m_resolution), qRound(11.4 * m_resolution));
    return m_landscape ? portrait.transposed() : portrait;
}

bool RecordingCanvas::begin() {
    if (m_refuseBegin)
        return false;
    ++m_jobsBegun;
    return true;
}

int RecordingCanvas::textHeight(const QString&) const {
    // Points are 1/72 inch: 10 pt at 600 dpi give 83.33, rounded to 83.
    return int(std::lround(m_font.pointSizeF() * m_resolution / 72.0));
}

int RecordingCanvas::textWidth(const QString& text) const {
    // Whole-number division drops the half: three characters of height 83 are 249 / 2 = 124 wide.
    return int(text.size()) * textHeight(text) / 2;
}

QString RecordingCanvas::fontText() const {
    QString text = QString::number(m_font.pointSizeF());
    if (m_font.bold())
        text += QLatin1Char('b');
    if (m_font.underline())
        text += QLatin1Char('u');
    return text;
}

void RecordingCanvas::drawClippedText(const QRect& clip, int x, int y, const QString& text) {
    // QRect's right and bottom are the last pixels inside, so 1 is added to write the edges just
    // past the clip.
    m_drawn << QStringLiteral("%1 %2 %3,%4,%5,%6 %7 | %8")
                   .arg(x)
                   .arg(y)
                   .arg(clip.left())
                   .arg(clip.top())
                   .arg(clip.right() + 1)
                   .arg(clip.bottom() + 1)
                   .arg(fontText(), text);
}

void RecordingCanvas::drawText(int x, int y, const QString& text) {
    m_drawn << QStringLiteral("%1 %2 - %3 | %4").arg(x).arg(y).arg(fontText(), text);
}

} // namespace kilostan::print

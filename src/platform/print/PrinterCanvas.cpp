/*
 * Draws a printout through a QPainter on a printer that the canvas borrows, and measures text with
 * that printer's metrics. The font is kept here as well as in the painter, so texts can be
 * measured before a job begins. Callers give a text's top-left corner, and drawText turns it into
 * the baseline the painter needs.
 */
#include "platform/print/PrinterCanvas.h"

#include "platform/print/TextLine.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>

namespace kilostan::print {

// A report leaves the shared printer measuring from the paper's corner; the canvas printouts
// draw from the corner of the printable area.
PrinterCanvas::PrinterCanvas(QPrinter& printer) : m_printer(printer) {
    m_printer.setFullPage(false);
}

PrinterCanvas::~PrinterCanvas() {
    if (m_painter.isActive())
        m_painter.end();
}

int PrinterCanvas::resolution() const {
    return m_printer.logicalDpiY();
}

QSize PrinterCanvas::pageSize() const {
    return m_printer.pageRect(QPrinter::DevicePixel).size().toSize();
}

void PrinterCanvas::setLandscape(bool landscape) {
    m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PrinterCanvas::begin() {
    if (!m_painter.begin(&m_printer))
        return false;
    // A font chosen before the job reaches the painter here, because setFont leaves an inactive
    // painter alone.
    m_painter.setFont(m_font);
    return true;
}

void PrinterCanvas::end() {
    if (m_painter.isActive())
        m_painter.end();
}

bool PrinterCanvas::aborted() const {
    return m_printer.printerState() == QPrinter::Aborted;
}

void PrinterCanvas::setFont(const QFont& font) {
    m_font = font;
    if (m_painter.isActive())
        m_painter.setFont(font);
}

int PrinterCanvas::textWidth(const QString& text) const {
    return QFontMetrics(m_font, &m_printer).horizontalAdvance(text);
}

int PrinterCanvas::textHeight(const QString& text) const {
    return QFontMetrics(m_font, &m_printer).boundingRect(text).height();
}

void PrinterCanvas::drawClippedText(const QRect& clip, int x, int y, const QString& text) {
    // The clip belongs to this one text: without save and restore, later texts would be cut to it
    // too.
    m_painter.save();
    m_painter.setClipRect(clip);
    drawText(x, y, text);
    m_painter.restore();
}

void PrinterCanvas::drawText(int x, int y, const QString& text) {
    const QFontMetrics metrics(m_font, &m_printer);
    // With an ascent of 40, a text asked for at y 100 has its baseline at 140.
    drawTextLine(m_painter, QPointF(x, y + metrics.ascent()), text);
}

} // namespace kilostan::print

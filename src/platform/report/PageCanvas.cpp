/*
 * Collects a direct printout as page items in millimetres while its caller works in printer
 * pixels. Each begin opens a page, and the texts drawn afterwards go to the last page opened.
 * Measuring and drawing use the same font description, which setFont derives from the QFont, so
 * both must follow the same setFont call.
 */
#include "platform/report/PageCanvas.h"

#include "platform/report/ReportUnits.h"
#include "platform/report/TextMeasure.h"

#include <cmath>

namespace kilostan::report {
namespace {

// What a printer usually cannot reach at the sheet's edges.
constexpr double kUnprintableEdge = 5.0;

} // namespace

PageCanvas::PageCanvas(const QString& name) {
    m_pages.name = name;
    m_pages.paperSize = kA4Portrait;
    setFont(QFont(TextFont::serif()));
}

int PageCanvas::resolution() const {
    return kDotsPerInch;
}

QSize PageCanvas::pageSize() const {
    // The paper size stays portrait in the pages; the landscape flag alone turns the sheet.
    const QSizeF sheet = m_pages.landscape ? kA4Portrait.transposed() : kA4Portrait;
    return {pixels(sheet.width() - 2 * kUnprintableEdge), pixels(sheet.height() - 2 * kUnprintableEdge)};
}

bool PageCanvas::begin() {
    m_pages.pages.append(Page{});
    return true;
}

void PageCanvas::setFont(const QFont& font) {
    m_font = font;
    // The QFont is what callers read back, this copy is what measures and is stored in items; both
    // have to change together.
    m_textFont.family = font.family();
    m_textFont.pointSize = font.pointSizeF();
    m_textFont.bold = font.bold();
    m_textFont.italic = font.italic();
    m_textFont.underline = font.underline();
}

int PageCanvas::textWidth(const QString& text) const {
    return pixels(TextMeasure::width(text, m_textFont));
}

int PageCanvas::textHeight(const QString& text) const {
    return pixels(TextMeasure::height(text, m_textFont));
}

void PageCanvas::drawClippedText(const QRect& clip, int x, int y, const QString& text) {
    // The box starts at the text's own position, not at the clip's corner, and ends at the clip's
    // right and bottom edges.
    const QRectF box(millimetres(x), millimetres(y), millimetres(clip.right() + 1 - x),
                     millimetres(clip.bottom() + 1 - y));
    addText(box, text, true);
}

void PageCanvas::drawText(int x, int y, const QString& text) {
    const QRectF box(millimetres(x), millimetres(y), TextMeasure::width(text, m_textFont),
                     TextMeasure::lineSpacing(m_textFont));
    addText(box, text, false);
}

void PageCanvas::addText(const QRectF& box, const QString& text, bool clipped) {
    // A text drawn before the first begin has no page to go to and is dropped.
    if (m_pages.pages.isEmpty() || text.isEmpty())
        return;
    PageItem item;
    // Callers count from the printable area's corner, items from the paper's: x 0 becomes 5 mm.
    item.rect = box.translated(kUnprintableEdge, kUnprintableEdge);
    item.text = text;
    item.font = m_textFont;
    item.clipped = clipped;
    m_pages.pages.last().items.append(item);
}

double PageCanvas::millimetres(int pixels) const {
    return pixels * 25.4 / kDotsPerInch;
}

int PageCanvas::pixels(double millimetres) const {
    return int(std::lround(millimetres * kDotsPerInch / 25.4));
}

} // namespace kilostan::report

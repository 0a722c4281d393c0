/*
 * Paints laid-out pages on a paged device, scaling millimetres to its pixels. One ItemPainter
 * serves the whole run, so the font in use carries over from item to item and page to page.
 * Painting does not set the paper itself: preparePaper has to run first, before a painter is
 * active on the device. Progress is reported after each page, and that is where a cancellation
 * takes effect.
 */
#include "platform/report/Renderer.h"

#include "platform/print/TextLine.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <optional>

namespace kilostan::report {
namespace {

Qt::Alignment alignment(Align align) {
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Millimetres to the device's pixels.
class DeviceScale {
public:
    explicit DeviceScale(const QPaintDevice& device)
        : m_x(device.logicalDpiX() / 25.4), m_y(device.logicalDpiY() / 25.4) {}
    QRectF rect(const QRectF& mm) const {
        return {mm.x() * m_x, mm.y() * m_y, mm.width() * m_x, mm.height() * m_y};
    }

private:
    double m_x, m_y;
};

// Paints items one after another, changing the font only when an item asks for another one: most
// items of a register share a few fonts.
class ItemPainter {
public:
    ItemPainter(QPainter& painter, const QPaintDevice& device) : m_painter(painter), m_scale(device) {}

    void paint(const PageItem& item) {
        const QRectF box = m_scale.rect(item.rect);
        switch (item.kind) {
        case PageItem::Kind::Line:
            m_painter.drawLine(box.topLeft(), box.bottomRight());
            return;
        case PageItem::Kind::Frame:
            m_painter.drawRect(box);
            return;
        case PageItem::Kind::Image:
            m_painter.drawImage(box, item.image);
            return;
        case PageItem::Kind::Text:
            break;
        }
        useFont(item.font);
        if (item.clipped) {
            // Drawing into a box cuts the text at the box's edges, which the baseline drawing
            // below does not do.
            m_painter.drawText(box, int(alignment(item.align)) | Qt::AlignTop, item.text);
            return;
        }
        // One line from the top of its box, as wide as it is: no layout of a box is needed.
        double x = box.left();
        if (item.align != Align::Left) {
            // In a box 100 wide a text of 60 leaves 40: right-aligned it starts 40 in, centred 20.
            // A text wider than the box gives a negative value and starts left of it.
            const double spare = box.width() - m_metrics->horizontalAdvance(item.text);
            x += item.align == Align::Right ? spare : spare / 2;
        }
        print::drawTextLine(m_painter, QPointF(x, box.top() + m_metrics->ascent()), item.text);
    }

private:
    void useFont(const TextFont& font) {
        // The test for metrics covers the first text: a font equal to the default m_font would
        // otherwise never be set on the painter.
        if (m_metrics && font == m_font)
            return;
        m_font = font;
        m_painter.setFont(font.toFont());
        m_metrics.emplace(m_painter.font(), m_painter.device());
    }

    QPainter& m_painter;
    DeviceScale m_scale;
    TextFont m_font;
    std::optional<QFontMetricsF> m_metrics;
};

} // namespace

void preparePaper(QPagedPaintDevice& device, const Pages& pages) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(true);
    device.setPageLayout(QPageLayout(QPageSize(pages.paperSize, QPageSize::Millimeter),
                                     pages.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF()));
}

bool render(const Pages& pages, QPagedPaintDevice& device, Progress& progress, const QString& stage) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QPen pen = painter.pen();
    // The pen is set once, for the lines and frames of all pages.
    pen.setWidthF(device.logicalDpiX() / 254.0); // a tenth of a millimetre
    painter.setPen(pen);
    ItemPainter items(painter, device);
    progress.stage(stage, int(pages.pages.size()));
    for (int page = 0; page < pages.pages.size(); ++page) {
        // Beginning to paint has already opened the first sheet.
        if (page > 0)
            device.newPage();
        for (const PageItem& item : pages.pages[page].items)
            items.paint(item);
        if (!progress.advance(page + 1)) {
            // The job is aborted before the painter ends, because ending it normally would hand
            // the pages painted so far to the printer.
            if (auto* printer = dynamic_cast<QPrinter*>(&device))
                printer->abort();
            painter.end();
            return false;
        }
    }
    return painter.end();
}

} // namespace kilostan::report

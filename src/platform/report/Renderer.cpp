#include "platform/report/Renderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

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

void paintItem(QPainter& painter, const DeviceScale& scale, const PageItem& item) {
    const QRectF box = scale.rect(item.rect);
    switch (item.kind) {
    case PageItem::Kind::Line:
        painter.drawLine(box.topLeft(), box.bottomRight());
        return;
    case PageItem::Kind::Frame:
        painter.drawRect(box);
        return;
    case PageItem::Kind::Text:
        break;
    }
    painter.setFont(item.font.toFont());
    int flags = int(alignment(item.align)) | Qt::AlignTop;
    if (item.wordWrap)
        flags |= Qt::TextWordWrap;
    else if (!item.clipped)
        flags |= Qt::TextDontClip;
    painter.drawText(box, flags, item.text);
}

} // namespace

void preparePaper(QPagedPaintDevice& device, const Pages& pages) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(true);
    device.setPageLayout(QPageLayout(QPageSize(pages.paperSize, QPageSize::Millimeter),
                                     pages.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF()));
}

bool render(const Pages& pages, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QPen pen = painter.pen();
    pen.setWidthF(device.logicalDpiX() / 254.0); // a tenth of a millimetre
    painter.setPen(pen);
    const DeviceScale scale(device);
    for (int page = 0; page < pages.pages.size(); ++page) {
        if (page > 0)
            device.newPage();
        for (const PageItem& item : pages.pages[page].items)
            paintItem(painter, scale, item);
    }
    return painter.end();
}

} // namespace kilostan::report

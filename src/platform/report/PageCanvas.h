#pragma once

#include "platform/print/Canvas.h"
#include "platform/report/Pages.h"

namespace kilostan::report {

// A printer canvas that lays a direct printout out as pages instead of printing it, so that the
// printout goes to the preview, the printer and PDF like every banded report. It measures like a
// 1200 dpi printer whose printable area leaves a margin on every side of an A4 sheet.
class PageCanvas : public print::Canvas {
public:
    explicit PageCanvas(const QString& name);

    int resolution() const override;
    QSize pageSize() const override;
    void setLandscape(bool landscape) override { m_pages.landscape = landscape; }
    // Every job started is a new page.
    bool begin() override;
    void end() override {}
    bool aborted() const override { return false; }
    void setFont(const QFont& font) override;
    QFont font() const override { return m_font; }
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;
    void drawClippedText(const QRect& clip, int x, int y, const QString& text) override;
    void drawText(int x, int y, const QString& text) override;

    const Pages& pages() const { return m_pages; }

private:
    void addText(const QRectF& box, const QString& text, bool clipped);
    double millimetres(int pixels) const;
    int pixels(double millimetres) const;

    Pages m_pages;
    QFont m_font;
    TextFont m_textFont;
};

} // namespace kilostan::report

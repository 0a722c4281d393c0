/*
 * Declares a canvas that borrows its printer and owns the painter drawing on it. The printer must
 * outlive the canvas, because the destructor ends a job still running there. Texts are drawn
 * between begin and end, in the font set last.
 */
#pragma once

#include "platform/print/Canvas.h"

#include <QPainter>

class QPrinter;

namespace kilostan::print {

// The canvas of a printer (or of a printer writing a PDF), drawn with QPainter.
class PrinterCanvas : public Canvas {
public:
    explicit PrinterCanvas(QPrinter& printer);
    ~PrinterCanvas() override;

    int resolution() const override;
    QSize pageSize() const override;
    void setLandscape(bool landscape) override;
    bool begin() override;
    void end() override;
    bool aborted() const override;
    void setFont(const QFont& font) override;
    QFont font() const override { return m_font; }
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;
    void drawClippedText(const QRect& clip, int x, int y, const QString& text) override;
    void drawText(int x, int y, const QString& text) override;

private:
    QPrinter& m_printer;
    QPainter m_painter;
    // Kept even while no job runs, for measuring.
    QFont m_font;
};

} // namespace kilostan::print

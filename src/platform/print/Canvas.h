#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

namespace kilostan::print {

// The printer's page as the direct printouts draw on it, in the printer's pixels.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int resolution() const = 0; // vertical pixels per inch
    virtual QSize pageSize() const = 0; // the printable page
    virtual void setLandscape(bool landscape) = 0;
    // Starts the print job; false when it cannot start.
    virtual bool begin() = 0;
    virtual void end() = 0;
    // The user stopped the job: nothing more is drawn.
    virtual bool aborted() const = 0;

    virtual void setFont(const QFont& font) = 0;
    virtual QFont font() const = 0;
    virtual int textWidth(const QString& text) const = 0;
    virtual int textHeight(const QString& text) const = 0;
    // Draws the text with its top-left corner at (x, y), cut off at the clip rectangle.
    virtual void drawClippedText(const QRect& clip, int x, int y, const QString& text) = 0;
    virtual void drawText(int x, int y, const QString& text) = 0;
};

} // namespace kilostan::print

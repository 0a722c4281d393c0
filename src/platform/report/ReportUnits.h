#pragma once

#include <QRectF>
#include <QSizeF>

// Report layouts are drawn in the pixels of a 96 dpi screen (a band 718 pixels wide fills the
// 190 mm between the margins of an A4 page); pages are laid out in millimetres. This is the one
// place where the two meet.
namespace kilostan::report {

inline constexpr double kMillimetresPerReportPixel = 25.4 / 96.0;

inline constexpr double fromReportPixels(double pixels) {
    return pixels * kMillimetresPerReportPixel;
}

inline QRectF reportRect(double x, double y, double width, double height) {
    return {fromReportPixels(x), fromReportPixels(y), fromReportPixels(width), fromReportPixels(height)};
}

// A4 portrait with 10 mm margins on every side.
inline const QSizeF kA4Portrait{210.0, 297.0};
inline constexpr double kPageMargin = 10.0;

// Pages are drawn, and their texts measured, at a printer's resolution, so that a text measured to
// fit its box fits it on paper too.
inline constexpr int kDotsPerInch = 1200;

} // namespace kilostan::report

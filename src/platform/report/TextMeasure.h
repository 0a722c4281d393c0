#pragma once

#include "platform/report/Pages.h"

#include <QString>

namespace kilostan::report {

// Measures printer text in millimetres, the same on every machine that has the fonts: the
// measuring device is a fixed 1200 dpi page, not the screen.
class TextMeasure {
public:
    // The height of the text broken into lines at word boundaries to fit the width.
    static double wrappedHeight(const QString& text, const TextFont& font, double width);
    static double width(const QString& text, const TextFont& font);
};

} // namespace kilostan::report

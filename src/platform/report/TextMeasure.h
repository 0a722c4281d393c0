#pragma once

#include "platform/report/Pages.h"

#include <QString>
#include <QStringList>

namespace kilostan::report {

// Measures printer text in millimetres, the same on every machine that has the fonts: the
// measuring device is a fixed 1200 dpi page, not the screen.
class TextMeasure {
public:
    // The height of the text broken into lines at word boundaries to fit the width.
    static double wrappedHeight(const QString& text, const TextFont& font, double width);
    static double width(const QString& text, const TextFont& font);
    // The height of the text's ink on one line, as a printer canvas measures it.
    static double height(const QString& text, const TextFont& font);
    // The distance from one line's top to the next one's.
    static double lineSpacing(const TextFont& font);
    // The text broken into lines at word boundaries to fit the width, its own line breaks kept;
    // a word wider than the width stands on a line of its own.
    static QStringList wrappedLines(const QString& text, const TextFont& font, double width);
};

} // namespace kilostan::report

#pragma once

#include "platform/report/Pages.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace kilostan::report {

// Measures printer text in millimetres, the same on every machine that has the fonts: the
// measuring device is a fixed 1200 dpi page, not the screen.
class TextMeasure {
public:
    static double width(const QString& text, const TextFont& font);
    // The height of the text's ink on one line, as a printer canvas measures it.
    static double height(const QString& text, const TextFont& font);
    // The distance from one line's top to the next one's.
    static double lineSpacing(const TextFont& font);
    // From a line's top to its baseline.
    static double ascent(const TextFont& font);
    // Where the text's glyphs fall on one line, from the start of its baseline.
    static QRectF ink(const QString& text, const TextFont& font);
    // The text broken into lines at word boundaries to fit the width, its own line breaks kept;
    // a word wider than the width is broken after its last slash or hyphen that fits, or else
    // where the width ends.
    static QStringList wrappedLines(const QString& text, const TextFont& font, double width);
};

// Measures the many texts of a printout in one font: a text met again (a date, a route from the
// dictionary) is measured only once.
class FontMeasure {
public:
    explicit FontMeasure(const TextFont& font);

    const TextFont& font() const { return m_font; }
    double width(const QString& text);
    // Whether the text fits the width on one line.
    bool fits(const QString& text, double width);
    double lineSpacing() const;
    // The text as it fits the width on one line: whole, or cut where the width ends with "…".
    QString fitted(const QString& text, double width);
    // The text broken into lines that fit the width (see TextMeasure::wrappedLines).
    QStringList wrappedLines(const QString& text, double width);

private:
    QStringList brokenLines(const QString& text, double width) const;
    // How many characters of the text's start fit the width.
    qsizetype fittingStart(const QString& text, double width) const;
    // The longest start of the word that fits the width, ending after a slash or hyphen where it
    // has one; at least one character.
    qsizetype fittingLength(const QString& word, double width) const;

    using TextInWidth = std::pair<QString, double>;

    TextFont m_font;
    QFontMetricsF m_metrics;
    QHash<QString, double> m_widths; // in dots of the measuring page
    // The advances of the characters of Latin scripts with Polish letters, in dots; -1 until
    // measured.
    static constexpr char16_t kCommonCharacters = 0x180;
    std::array<double, kCommonCharacters> m_advances;
    // What does not fit, as it was cut or broken: a long route or purpose comes back often.
    QHash<TextInWidth, QString> m_fitted;
    QHash<TextInWidth, QStringList> m_wrapped;
};

} // namespace kilostan::report

/*
 * Measures and fits printer texts with Qt font metrics taken on a 1200 dpi page, turning dots into
 * millimetres. The static TextMeasure functions take fresh metrics on each call, while a
 * FontMeasure keeps one set and remembers widths, cuts and line breaks. Both cutting and wrapping
 * first ask whether the text fits whole, and only then search for the longest start that does. The
 * static wrappedLines works through a temporary FontMeasure, so what that one remembers is lost
 * when the call ends.
 */
#include "platform/report/TextMeasure.h"

#include "platform/report/ReportUnits.h"

#include <QImage>

namespace kilostan::report {
namespace {

constexpr double kMillimetresPerDot = 25.4 / kDotsPerInch;
const QString kEllipsis = QStringLiteral("…");

const QImage& measuringPage() {
    static const QImage page = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(kDotsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return page;
}

QFontMetricsF metricsOf(const TextFont& font) {
    return QFontMetricsF(font.toFont(), &measuringPage());
}

} // namespace

double TextMeasure::width(const QString& text, const TextFont& font) {
    return metricsOf(font).horizontalAdvance(text) * kMillimetresPerDot;
}

double TextMeasure::height(const QString& text, const TextFont& font) {
    return metricsOf(font).boundingRect(text).height() * kMillimetresPerDot;
}

double TextMeasure::lineSpacing(const TextFont& font) {
    return metricsOf(font).lineSpacing() * kMillimetresPerDot;
}

double TextMeasure::ascent(const TextFont& font) {
    return metricsOf(font).ascent() * kMillimetresPerDot;
}

// The origin is on the baseline, so ink above it has a negative y.
QRectF TextMeasure::ink(const QString& text, const TextFont& font) {
    const QRectF dots = metricsOf(font).tightBoundingRect(text);
    return {dots.x() * kMillimetresPerDot, dots.y() * kMillimetresPerDot, dots.width() * kMillimetresPerDot,
            dots.height() * kMillimetresPerDot};
}

QStringList TextMeasure::wrappedLines(const QString& text, const TextFont& font, double width) {
    return FontMeasure(font).wrappedLines(text, width);
}

FontMeasure::FontMeasure(const TextFont& font) : m_font(font), m_metrics(metricsOf(font)) {
    // Zero would be a valid advance, so a negative value marks a character not measured yet;
    // fits() relies on it.
    m_advances.fill(-1.0);
}

double FontMeasure::width(const QString& text) {
    auto known = m_widths.constFind(text);
    if (known == m_widths.constEnd())
        known = m_widths.insert(text, m_metrics.horizontalAdvance(text));
    return *known * kMillimetresPerDot;
}

double FontMeasure::lineSpacing() const {
    return m_metrics.lineSpacing() * kMillimetresPerDot;
}

bool FontMeasure::fits(const QString& text, double width) {
    // The sum of the characters' advances: kerning only brings letters closer, so a text whose
    // characters fit side by side fits. Only a text near its box's width is measured whole.
    double sum = 0;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        // The table has no slot for this character; the negative sum sends the text to the full
        // measurement below.
        if (code >= kCommonCharacters) {
            sum = -1;
            break;
        }
        if (m_advances[code] < 0)
            m_advances[code] = m_metrics.horizontalAdvance(character);
        sum += m_advances[code];
    }
    if (sum >= 0 && sum * kMillimetresPerDot <= width)
        return true;
    return this->width(text) <= width;
}

QString FontMeasure::fitted(const QString& text, double width) {
    if (fits(text, width))
        return text;
    // Reached only by texts that do not fit, so texts returned whole take no room here. The width
    // is part of the key because another column cuts the same text elsewhere.
    const auto known = m_fitted.constFind({text, width});
    if (known != m_fitted.constEnd())
        return *known;
    // In a width narrower than the ellipsis the room is negative, no character is kept and the
    // result is the ellipsis alone. The trimming below keeps a cut after a word from leaving a
    // blank before it.
    const double room = width - m_metrics.horizontalAdvance(kEllipsis) * kMillimetresPerDot;
    const QString cut = text.left(fittingStart(text, room)).trimmed() + kEllipsis;
    m_fitted.insert({text, width}, cut);
    return cut;
}

// Halves the range between the two bounds, relying on a longer start being wider. With 10
// characters of which 6 fit, it tries 5, 7 and 6 and returns 6. The whole text is taken not to
// fit, so its full length is not a possible answer for a non-empty text.
qsizetype FontMeasure::fittingStart(const QString& text, double width) const {
    qsizetype fits = 0; // the longest start known to fit, and the shortest known not to
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (m_metrics.horizontalAdvance(text.left(middle)) * kMillimetresPerDot <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return fits;
}

qsizetype FontMeasure::fittingLength(const QString& word, double width) const {
    // At least one character is taken so that the loop in brokenLines shortens the line on each
    // pass, even in a column narrower than a letter.
    const qsizetype length = std::max<qsizetype>(fittingStart(word, width), 1);
    // After a slash or a hyphen, where a document number or a double name breaks best.
    const qsizetype joint = std::max(word.lastIndexOf(QLatin1Char('/'), length - 1),
                                     word.lastIndexOf(QLatin1Char('-'), length - 1));
    // The slash or hyphen stays at the end of the upper line: if 9 characters of "FV/123/2024"
    // fit, the last slash is at 6 and 7 characters are taken. A joint at 0 does not count, as it
    // would leave a lone sign on the line.
    return joint > 0 ? joint + 1 : length;
}

QStringList FontMeasure::wrappedLines(const QString& text, double width) {
    // A text with its own line breaks goes to brokenLines however short it is, because fits()
    // measures it as one line.
    if (!text.contains(QLatin1Char('\n')) && fits(text, width))
        return {text};
    auto known = m_wrapped.constFind({text, width});
    if (known == m_wrapped.constEnd())
        known = m_wrapped.insert({text, width}, brokenLines(text, width));
    return *known;
}

QStringList FontMeasure::brokenLines(const QString& text, double width) const {
    QStringList lines;
    for (const QString& paragraph :
         QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n')) {
        QString line;
        for (QString word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // An empty line takes the word whatever its width; the loop below then breaks it up.
            // An empty paragraph also passes here and stays as a blank line.
            if (line.isEmpty() || m_metrics.horizontalAdvance(longer) * kMillimetresPerDot <= width) {
                line = longer;
            } else {
                lines << line;
                line = word;
            }
            // A word wider than the column (a document number, a long name) goes on over lines
            // of its own rather than across the next column.
            while (m_metrics.horizontalAdvance(line) * kMillimetresPerDot > width) {
                const qsizetype fits = fittingLength(line, width);
                lines << line.left(fits);
                // The rest stays the current line, so the next word may still join it.
                line = line.mid(fits);
            }
        }
        lines << line;
    }
    return lines;
}

} // namespace kilostan::report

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

QRectF TextMeasure::ink(const QString& text, const TextFont& font) {
    const QRectF dots = metricsOf(font).tightBoundingRect(text);
    return {dots.x() * kMillimetresPerDot, dots.y() * kMillimetresPerDot, dots.width() * kMillimetresPerDot,
            dots.height() * kMillimetresPerDot};
}

QStringList TextMeasure::wrappedLines(const QString& text, const TextFont& font, double width) {
    return FontMeasure(font).wrappedLines(text, width);
}

FontMeasure::FontMeasure(const TextFont& font) : m_font(font), m_metrics(metricsOf(font)) {}

double FontMeasure::width(const QString& text) {
    auto known = m_widths.constFind(text);
    if (known == m_widths.constEnd())
        known = m_widths.insert(text, m_metrics.horizontalAdvance(text));
    return *known * kMillimetresPerDot;
}

double FontMeasure::lineSpacing() const {
    return m_metrics.lineSpacing() * kMillimetresPerDot;
}

QString FontMeasure::fitted(const QString& text, double width) {
    if (this->width(text) <= width)
        return text;
    const double room = width - m_metrics.horizontalAdvance(kEllipsis) * kMillimetresPerDot;
    qsizetype length = text.size();
    while (length > 0 && m_metrics.horizontalAdvance(text.left(length)) * kMillimetresPerDot > room)
        --length;
    return text.left(length).trimmed() + kEllipsis;
}

qsizetype FontMeasure::fittingLength(const QString& word, double width) {
    qsizetype length = word.size();
    while (length > 1 && m_metrics.horizontalAdvance(word.left(length)) * kMillimetresPerDot > width)
        --length;
    // After a slash or a hyphen, where a document number or a double name breaks best.
    const qsizetype joint = std::max(word.lastIndexOf(QLatin1Char('/'), length - 1),
                                     word.lastIndexOf(QLatin1Char('-'), length - 1));
    return joint > 0 ? joint + 1 : length;
}

QStringList FontMeasure::wrappedLines(const QString& text, double width) {
    if (!text.contains(QLatin1Char('\n')) && this->width(text) <= width)
        return {text};
    QStringList lines;
    for (const QString& paragraph :
         QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n')) {
        QString line;
        for (QString word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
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
                line = line.mid(fits);
            }
        }
        lines << line;
    }
    return lines;
}

} // namespace kilostan::report

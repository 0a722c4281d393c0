#include "platform/report/TextMeasure.h"

#include "platform/report/ReportUnits.h"

#include <QFontMetricsF>
#include <QImage>

namespace kilostan::report {
namespace {

constexpr double kMillimetresPerDot = 25.4 / kDotsPerInch;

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

} // namespace

double TextMeasure::wrappedHeight(const QString& text, const TextFont& font, double width) {
    const QFontMetricsF metrics(font.toFont(), &measuringPage());
    const QRectF box(0, 0, width / kMillimetresPerDot, 1e7);
    return metrics.boundingRect(box, Qt::TextWordWrap, text).height() * kMillimetresPerDot;
}

double TextMeasure::width(const QString& text, const TextFont& font) {
    const QFontMetricsF metrics(font.toFont(), &measuringPage());
    return metrics.horizontalAdvance(text) * kMillimetresPerDot;
}

double TextMeasure::height(const QString& text, const TextFont& font) {
    const QFontMetricsF metrics(font.toFont(), &measuringPage());
    return metrics.boundingRect(text).height() * kMillimetresPerDot;
}

double TextMeasure::lineSpacing(const TextFont& font) {
    const QFontMetricsF metrics(font.toFont(), &measuringPage());
    return metrics.lineSpacing() * kMillimetresPerDot;
}

QStringList TextMeasure::wrappedLines(const QString& text, const TextFont& font, double width) {
    const QFontMetricsF metrics(font.toFont(), &measuringPage());
    const double limit = width / kMillimetresPerDot;
    QStringList lines;
    for (const QString& paragraph :
         QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > limit) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

} // namespace kilostan::report

/*
 * Builds the fonts of laid-out pages and writes pages out as comparable text. The description goes
 * through the pages and their items in stored order, so a change in the order of painting shows up
 * as well as a change of place.
 */
#include "platform/report/Pages.h"

namespace kilostan::report {

TextFont serif(double size, bool bold) {
    TextFont font;
    font.family = TextFont::serif();
    font.pointSize = size;
    font.bold = bold;
    return font;
}

TextFont sans(double size, bool bold) {
    // Takes over size and weight from the serif font and replaces the family.
    TextFont font = serif(size, bold);
    font.family = TextFont::sans();
    return font;
}

QFont TextFont::toFont() const {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

namespace {

QString kindName(PageItem::Kind kind) {
    switch (kind) {
    case PageItem::Kind::Text:
        return QStringLiteral("text");
    case PageItem::Kind::Line:
        return QStringLiteral("line");
    case PageItem::Kind::Frame:
        return QStringLiteral("frame");
    case PageItem::Kind::Image:
        return QStringLiteral("image");
    }
    return {};
}

QString fontName(const PageItem& item) {
    if (item.kind != PageItem::Kind::Text)
        return QStringLiteral("-");
    // A family other than the sans one is written as serif, so the description does not tell
    // further families apart.
    QString name = item.font.family == TextFont::sans() ? QStringLiteral("sans") : QStringLiteral("serif");
    name += QString::number(item.font.pointSize);
    if (item.font.bold)
        name += QLatin1Char('b');
    if (item.font.italic)
        name += QLatin1Char('i');
    if (item.font.underline)
        name += QLatin1Char('u');
    // Left alignment adds nothing: a bold, right-aligned, clipped 8 pt serif text reads
    // "serif8b/r/k".
    if (item.align == Align::Center)
        name += QStringLiteral("/c");
    else if (item.align == Align::Right)
        name += QStringLiteral("/r");
    if (item.clipped)
        name += QStringLiteral("/k");
    return name;
}

QString pixelSize(const QImage& image) {
    return QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
}

QString millimetres(double value) {
    // One decimal keeps tiny rounding differences out of comparisons: 12.34 becomes "12.3".
    return QString::number(value, 'f', 1);
}

} // namespace

// A label could read "1 text 10.0 20.5 50.0 4.0 serif8b | Razem". The item's text is filled in by
// the last arg call, in one pass with the other values, so a "%3" inside it stays as it is.
QStringList describe(const Pages& pages) {
    QStringList lines;
    for (int page = 0; page < pages.pages.size(); ++page)
        for (const PageItem& item : pages.pages[page].items)
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 | %8")
                         .arg(page + 1)
                         .arg(kindName(item.kind), millimetres(item.rect.x()), millimetres(item.rect.y()),
                              millimetres(item.rect.width()), millimetres(item.rect.height()), fontName(item),
                              item.kind == PageItem::Kind::Image ? pixelSize(item.image) : item.text);
    return lines;
}

} // namespace kilostan::report

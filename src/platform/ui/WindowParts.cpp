/*
 * Supplies small shared pieces for windows: bold fonts, named labels, grid columns with bold
 * coloured headings, and text colours that stay legible on dark palettes. A wanted colour is
 * weighed against its background by contrast ratio, and the palette's own text colour steps in
 * where it would be too faint.
 */
#include "platform/ui/WindowParts.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace kilostan::ui {

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

namespace {

// The relative luminance and contrast ratio of the accessibility guidelines for web content.
double luminance(const QColor& color) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// Order does not matter, as the lighter colour always goes on top; the ratio runs from 1 for equal
// colours to 21 for black and white.
double contrast(const QColor& one, const QColor& other) {
    const double first = luminance(one), second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// What bold text needs to stand out from its background.
constexpr double kReadableContrast = 3.0;

QPalette::ColorRole textRoleOn(QPalette::ColorRole background) {
    switch (background) {
    case QPalette::Button:
        return QPalette::ButtonText;
    case QPalette::Base:
        return QPalette::Text;
    default:
        return QPalette::WindowText;
    }
}

} // namespace

// A light palette keeps the wanted colour unchecked. On a dark one with a black background, pure
// red reaches (0.2126 + 0.05) / 0.05, about 5.3, and stays, while pure blue reaches about 2.4 and
// gives way to the palette's text colour.
QColor readableColor(const QColor& wanted, const QPalette& palette, QPalette::ColorRole background) {
    const bool lightPalette =
        luminance(palette.color(QPalette::Window)) > luminance(palette.color(QPalette::WindowText));
    if (lightPalette || contrast(wanted, palette.color(background)) >= kReadableContrast)
        return wanted;
    return palette.color(textRoleOn(background));
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    // The check reads the widget's unchanged palette, not the copy: the first round already
    // replaces WindowText there, which would upset the light-or-dark test in the next rounds.
    for (const QPalette::ColorRole background : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(textRoleOn(background), readableColor(color, widget->palette(), background));
    widget->setPalette(palette);
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

bind::GridColumn titledColumn(const QString& field, const QString& title, int width) {
    bind::GridColumn column(field, title, width);
    column.titleBold = true;
    column.titleColor = kHeadingRed;
    return column;
}

} // namespace kilostan::ui

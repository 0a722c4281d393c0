#pragma once

#include <QIcon>
#include <QStyle>
#include <functional>

namespace kilostan::ui {

// An icon whose pictures are read only when something first draws or measures it. Reading a
// picture wakes Qt's image readers, every one of them, so icons of windows and buttons made at
// start would otherwise hold up the first window for pictures nobody has seen yet. The icon
// counts as not null without reading: make must give one with pictures.
QIcon lazyIcon(std::function<QIcon()> make);

// The style's picture, read when first drawn in the style the widget has then: for the pictures
// every style has, which the program's buttons show.
QIcon lazyStandardIcon(QStyle::StandardPixmap picture, const QWidget* widget);

} // namespace kilostan::ui

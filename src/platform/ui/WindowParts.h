#pragma once

#include "platform/bind/GridColumn.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QLabel;
class QWidget;

namespace kilostan::ui {

// The dark red of the grids' column titles and of the captions the windows set apart.
inline const QColor kHeadingRed{128, 0, 0};

QFont bold(QFont font);

// The colour a text meant in the given colour is drawn in over the palette's background role: that
// colour on a light palette and wherever it stands out from the background, else (on a dark palette)
// the palette's own text colour for that background, so that no title or hint fades away.
QColor readableColor(const QColor& wanted, const QPalette& palette,
                     QPalette::ColorRole background = QPalette::Window);

// The widget's texts (on the window, on buttons, in edits) in the given colour, made readable on
// the widget's palette.
void setTextColor(QWidget* widget, const QColor& color);

// A label that tests and assistive technology find by its name.
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = {});

// A grid column under a bold dark red title, as the windows head their grids.
bind::GridColumn titledColumn(const QString& field, const QString& title, int width = 0);

} // namespace kilostan::ui

#pragma once

#include "platform/bind/GridColumn.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace kilostan::ui {

// The dark red of the grids' column titles and of the captions the windows set apart.
inline const QColor kHeadingRed{128, 0, 0};

QFont bold(QFont font);

// A label that tests and assistive technology find by its name.
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = {});

// A grid column under a bold dark red title, as the windows head their grids.
bind::GridColumn titledColumn(const QString& field, const QString& title, int width = 0);

} // namespace kilostan::ui

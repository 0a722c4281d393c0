#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace kilostan::ui {

// A push button that tests and assistive technology find by its name, with its caption and hint.
QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});

} // namespace kilostan::ui

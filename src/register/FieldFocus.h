#pragma once

#include <QString>

class QDateEdit;
class QWidget;

namespace kilostan::reg {

// Puts the focus where the named field of a page's record is typed: its bound edit, or the page's
// date picker for the date.
void focusField(QWidget* page, const QString& fieldName, QDateEdit* datePicker);

} // namespace kilostan::reg

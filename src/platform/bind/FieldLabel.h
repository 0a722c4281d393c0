#pragma once

#include <QString>

class QWidget;

namespace kilostan::db {
class Table;
}

namespace kilostan::bind {

// How a window names a field of a table to the user: by the label of the control bound to it
// (the label beside it, else its own caption or accessible name), else by the title of a grid
// column showing it, without access key and closing colon; by the field's name only where the
// window shows the field nowhere.
QString fieldLabel(const QWidget& window, const db::Table& table, const QString& fieldName);

// Says in the window's status line that a text was cut to the size of its field, where the
// window shows that field.
void sayTextCut(QWidget& window, const db::Table& table, const QString& fieldName, int size);

} // namespace kilostan::bind

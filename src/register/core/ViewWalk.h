#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace kilostan::db {
class Table;
}

namespace kilostan::reg {

using FieldValues = QList<std::pair<QString, QVariant>>;

// A field of any row of the view, for walks over many rows.
const QVariant& valueAt(const db::Table& view, int row, const QString& field);

// Stores the values into a row of the view, which becomes the current one. A row that holds them
// already is left as it is and the view does not move, so a recomputation writes (and moves to)
// only the records whose figures changed.
void writeRow(db::Table& view, int row, const FieldValues& values);

// Stores the values into the view's current record, leaving out a field the table lacks (an added
// column of a table the table steps have not extended).
void writeExisting(db::Table& view, const FieldValues& values);

} // namespace kilostan::reg

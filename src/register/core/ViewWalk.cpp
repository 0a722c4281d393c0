#include "register/core/ViewWalk.h"

#include "platform/db/Table.h"

#include <algorithm>

namespace kilostan::reg {

void writeRow(db::Table& view, int row, const FieldValues& values) {
    // Compared where the row lies: a walk over a year passes hundreds of rows it leaves as they are,
    // and moving onto each would cost a notice to every listener of the view.
    const bool changed = std::any_of(values.begin(), values.end(), [&view, row](const auto& value) {
        const int field = view.fieldIndex(value.first);
        return field < 0 || view.rowValue(row, field) != value.second;
    });
    if (!changed)
        return;
    view.moveTo(row);
    view.edit();
    for (const auto& [field, value] : values)
        view.setValue(field, value);
    view.post();
}

void writeExisting(db::Table& view, const FieldValues& values) {
    for (const auto& [field, value] : values)
        if (view.fieldIndex(field) >= 0)
            view.setValue(field, value);
}

const QVariant& valueAt(const db::Table& view, int row, const QString& field) {
    return view.rowValue(row, view.fieldIndex(field));
}

} // namespace kilostan::reg

#include "register/core/ViewWalk.h"

#include "platform/db/Table.h"

#include <algorithm>

namespace kilostan::reg {

void writeRow(db::Table& view, int row, const FieldValues& values) {
    view.moveTo(row);
    const bool changed = std::any_of(values.begin(), values.end(), [&view](const auto& value) {
        return view.value(value.first) != value.second;
    });
    if (!changed)
        return;
    view.edit();
    for (const auto& [field, value] : values)
        view.setValue(field, value);
    view.post();
}

const QVariant& valueAt(const db::Table& view, int row, const QString& field) {
    return view.rowValue(row, view.fieldIndex(field));
}

void openFromJanuary(db::Table& view, const db::Table& page, const QStringList& fields,
                     const std::function<void(bool)>& widenToJanuary) {
    view.selectLike(page);
    view.limitFields(fields);
    widenToJanuary(true);
    try {
        view.open();
    } catch (...) {
        widenToJanuary(false);
        throw;
    }
    widenToJanuary(false);
}

} // namespace kilostan::reg

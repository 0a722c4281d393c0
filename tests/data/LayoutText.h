#pragma once

#include "platform/db/Schema.h"

#include <string>

namespace kilostan::test {

// A layout as readable text, one field or index a line, so that a failed comparison points
// at the column that differs.
inline std::string layoutText(const db::TableLayout& layout) {
    QString text;
    for (const db::FieldDef& field : layout.fields)
        text += QStringLiteral("field %1 type %2 size %3%4\n")
                    .arg(field.name)
                    .arg(static_cast<int>(field.type))
                    .arg(field.size)
                    .arg(field.required ? QStringLiteral(" required") : QString());
    for (const db::IndexDef& index : layout.indexes)
        text += QStringLiteral("index '%1' on %2%3%4%5\n")
                    .arg(index.name, index.fields.join(QLatin1Char(';')),
                         index.primary ? QStringLiteral(" primary") : QString(),
                         index.unique ? QStringLiteral(" unique") : QString(),
                         index.caseInsensitive ? QStringLiteral(" case-insensitive") : QString());
    return text.toStdString();
}

} // namespace kilostan::test

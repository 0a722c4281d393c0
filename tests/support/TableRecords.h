#pragma once

#include "platform/db/Table.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace kilostan::test {

// A record as fields and their values.
using Record = QList<std::pair<QString, QVariant>>;

// Appends the record to a table of the data folder and stores it.
inline void addRecord(db::Engine& engine, const QString& folder, const QString& table, const Record& record) {
    db::Table view(engine);
    view.setDatabaseName(folder);
    view.setTableName(table);
    view.open();
    view.append();
    for (const auto& [field, value] : record)
        view.setValue(field, value);
    view.post();
}

} // namespace kilostan::test

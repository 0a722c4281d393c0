#pragma once

#include "platform/db/Engine.h"
#include "platform/db/Table.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace kilostan::test {

// One record stored in a table of a database (an alias or a folder) through a view of its own; a
// record with a date gets the year and month of it, as the register files trips and costs.
inline void storeRecord(db::Engine& engine, const QString& database, const QString& table,
                        const QVariantMap& values) {
    db::Table view(engine);
    view.setDatabaseName(database);
    view.setTableName(table);
    view.open();
    view.append();
    for (auto it = values.begin(); it != values.end(); ++it)
        view.setValue(it.key(), it.value());
    if (const QDate date = values.value(QStringLiteral("Data")).toDate(); date.isValid()) {
        view.setValue(QStringLiteral("Rok"), date.year());
        view.setValue(QStringLiteral("Miesiac"), date.month());
    }
    view.post();
}

} // namespace kilostan::test

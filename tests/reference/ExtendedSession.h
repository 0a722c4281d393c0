#pragma once

#include "ReferenceFixture.h"

#include "data/TParametry1.h"
#include "shell/Startup.h"

namespace kilostan::test {

// The register and the table-creation window after the start-up table steps, as the vehicles,
// drivers and owner windows find them in a new installation: every table in its full layout,
// Kierowcy.DB, Wlasciciel.DB and Terminy.db created.
struct ExtendedSession : RegisterSession {
    data::TParametry1 parametry{app.context,
                                {data.TableParametry(), data.TableKierowcy(), data.TableWlasciciel()},
                                [this](const QString& fileName) {
                                    if (db::Table* view = data.coreTable(fileName))
                                        view->close();
                                }};

    ExtendedSession() {
        shell::runStartupTableSteps(parametry, app.context);
        data.openTables();
        app.prompter.clear();
    }

    // Records written straight into a table file of the data folder.
    void addTo(const QString& bareName, const QList<QList<std::pair<QString, QVariant>>>& records) {
        db::Table table(app.env.engine);
        table.setDatabaseName(app.env.folder);
        table.setTableName(bareName);
        table.open();
        add(table, records);
    }
};

} // namespace kilostan::test

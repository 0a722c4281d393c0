/*
 * Builds a complete deadlines window over a temporary set of tables, so that a test can drive it
 * by widget name. Vehicles go in through the table object the window itself uses, deadlines
 * through a table of their own. Results are read back from the widgets or from a newly opened view
 * of the stored data. Rows are added before the window is opened.
 */
#pragma once

#include "data/Catalogue.h"
#include "deadlines/TInformacjeNotatki.h"
#include "deadlines/TOpcjeDlaTerminow.h"
#include "platform/db/Table.h"
#include "reference/ReferenceFixture.h"
#include "support/AppFixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>

namespace kilostan::test {

using Record = QList<std::pair<QString, QVariant>>;

// A data folder whose vehicles and deadlines tables have their added columns, the register's
// vehicle view over it, and the deadlines window with its notes window tied to it.
struct DeadlinesSession {
    // Member order matters: the tables need the engine in app, the window refers to vehicles, and
    // the notes refer to both. Destruction runs the other way round, so nothing outlives what it
    // refers to.
    AppFixture app;
    db::Table vehicles{app.env.engine};
    std::unique_ptr<deadlines::TOpcjeDlaTerminow> window;
    std::unique_ptr<deadlines::TInformacjeNotatki> notes;
    QStringList notesShown;
    QList<std::pair<bool, bool>> printed;

    explicit DeadlinesSession(bool withTerminy = true) {
        // The expected colours and default dates in the tests are counted from this Sunday, 10
        // March 2024.
        app.today = QDate(2024, 3, 10);
        app.env.engine.executeSql(app.env.folder, data::tableInfo("Pojazdy").alterStatement);
        if (withTerminy) {
            const data::TableInfo& terminy = data::tableInfo("Terminy");
            app.env.engine.createTable(app.env.folder, terminy.fileName, terminy.baseLayout);
            app.env.engine.executeSql(app.env.folder, terminy.alterStatement);
        }
        vehicles.setDatabaseName(QStringLiteral("dane_kil"));
        vehicles.setTableName(QStringLiteral("Pojazdy.db"));
        vehicles.open();
        window = std::make_unique<deadlines::TOpcjeDlaTerminow>(app.context, vehicles, [] { return true; });
        notes =
            std::make_unique<deadlines::TInformacjeNotatki>(app.context, window->TableTerminy(), vehicles);
        // The callbacks capture this, so a session must stay where it was constructed.
        window->links.informacja = [this](const QString& rok) {
            notesShown << rok;
            notes->pokaz(rok);
        };
        window->links.drukuj = [this](bool allVehicles, bool allYears) {
            printed << std::pair{allVehicles, allYears};
        };
    }

    void addVehicle(int number, bool inUse, const Record& more = {}) {
        vehicles.append();
        vehicles.setValue("NrKol_Pojazdu", number);
        vehicles.setValue("Dane_Poj_Wszystko", QStringLiteral("Pojazd %1").arg(number));
        vehicles.setValue("Uzywany", inUse);
        // Applied after the three defaults, so an entry in more can replace one of them.
        for (const auto& [field, value] : more)
            vehicles.setValue(field, value);
        vehicles.post();
        // Leaves the first vehicle current, whichever was added last.
        vehicles.first();
    }

    void addDeadline(const Record& record) {
        db::Table terminy(app.env.engine);
        terminy.setDatabaseName(app.env.folder);
        terminy.setTableName(QStringLiteral("Terminy"));
        terminy.open();
        terminy.append();
        for (const auto& [field, value] : record)
            terminy.setValue(field, value);
        terminy.post();
    }

    // What another view of Terminy.db reads: only what was really stored.
    std::unique_ptr<db::Table> stored(const QString& bareName = QStringLiteral("Terminy")) {
        auto view = std::make_unique<db::Table>(app.env.engine);
        view->setDatabaseName(app.env.folder);
        view->setTableName(bareName);
        view->open();
        return view;
    }

    QString text(const char* name) { return child<QLineEdit>(*window, name).text(); }
    QColor background(const char* name) { return child(*window, name).palette().color(QPalette::Base); }
    // isHidden() reads the widget's own flag, so a widget inside a window not yet shown still
    // counts as shown.
    bool shown(const char* name) { return !child(*window, name).isHidden(); }
};

} // namespace kilostan::test

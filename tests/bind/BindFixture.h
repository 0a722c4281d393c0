/*
 * Sets up a fresh data folder with two tables for tests of controls bound to a table, and opens
 * the vehicles one behind a data source. A test fills vehicles through the fixture, binds controls
 * to the source, and sends key events to them with the free functions at the end. The result is
 * then read back through a second table object, so that unsaved edits in the first one are not
 * mistaken for stored data.
 */
#pragma once

#include "platform/bind/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/Prompter.h"
#include "support/TempEngine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace kilostan::test {

// Vehicles and their trips in a fresh data folder, a data source over the vehicles and a
// scripted prompter behind it.
class BindTest : public ::testing::Test {
protected:
    struct Vehicle {
        Vehicle(QString name, QVariant capacity = {}, QVariant used = {})
            : name(std::move(name)), capacity(std::move(capacity)), used(std::move(used)) {}
        QString name;
        QVariant capacity;
        QVariant used;
    };

    // Members are destroyed in reverse order, so the source goes first, then the table, then the
    // prompter it was given, and the engine that the tables were built on goes last.
    TempEngine env;
    ui::ScriptedPrompter prompter;
    // Held by pointer so that a test can destroy the table while the source still refers to it.
    std::unique_ptr<db::Table> vehicles;
    bind::DataSource source;

    void SetUp() override {
        using db::FieldType;
        env.engine.createTable(env.folder, "Pojazdy.db",
                               {{{"NrKol_Pojazdu", FieldType::AutoInc},
                                 {"Nazwa_Poj", FieldType::String, 20},
                                 {"Pojemnosc", FieldType::Float},
                                 {"Uzywany", FieldType::Boolean},
                                 {"DataOstSerwisu", FieldType::Date},
                                 {"Uwagi", FieldType::Memo, 1},
                                 {"Pom3", FieldType::String, 5}},
                                {{"", {"NrKol_Pojazdu"}, true, true, false}}});
        env.engine.createTable(
            env.folder, "Przejazdy.db",
            {{{"NrKol", FieldType::AutoInc},
              {"NrKol_Pojazdu", FieldType::Integer},
              {"Data", FieldType::Date},
              {"Trasa", FieldType::String, 20},
              {"Kilometry", FieldType::Integer}},
             {{"", {"NrKol"}, true, true, false}, {"NrKol_Pojazdu_DataInd", {"NrKol_Pojazdu", "Data"}}}});
        // The table can be opened only after its file has been created above.
        vehicles = open("Pojazdy");
        source.setPrompter(&prompter);
        source.setTable(vehicles.get());
    }

    std::unique_ptr<db::Table> open(const QString& name) {
        auto table = std::make_unique<db::Table>(env.engine);
        table->setDatabaseName(env.folder);
        table->setTableName(name);
        table->open();
        return table;
    }

    void addVehicles(const QList<Vehicle>& list) {
        for (const Vehicle& vehicle : list) {
            vehicles->append();
            vehicles->setValue("Nazwa_Poj", vehicle.name);
            vehicles->setValue("Pojemnosc", vehicle.capacity);
            vehicles->setValue("Uzywany", vehicle.used);
            vehicles->post();
        }
        // Appending leaves the table on a new record, so go back to the first one, which is what
        // tests expect the controls to show.
        vehicles->first();
    }

    // For the next case of a table of cases.
    void startOver() {
        // Removes the current record until none is left; the table itself stays open and the
        // source stays attached.
        while (!vehicles->isEmpty())
            vehicles->remove();
        prompter.clear();
    }

    // What another view of the file reads: only what was really stored.
    QVariant stored(const QString& field, int row = 0) {
        // A new table object has its own position and edit state, so the one under test is neither
        // moved nor posted by this check.
        auto fresh = open("Pojazdy");
        fresh->moveTo(row);
        return fresh->value(field);
    }
};

// Input as the user gives it: key events sent to the widget.
inline void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
    // sendEvent delivers at once and straight to the widget, so the widget needs neither focus nor
    // a visible window.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

inline void typeText(QWidget* widget, const QString& text) {
    // Qt key codes for Latin letters are those of the capitals, so "x" is sent as Key_X with the
    // text "x"; digits are unchanged by toUpper.
    for (const QChar c : text)
        pressKey(widget, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

} // namespace kilostan::test

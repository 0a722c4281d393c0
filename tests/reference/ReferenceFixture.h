#pragma once

#include "data/Catalogue.h"
#include "document/RegisterData.h"
#include "platform/bind/DBNavigator.h"
#include "platform/db/Table.h"
#include "register/CostsPage.h"
#include "register/SummaryPage.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TripsPage.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace kilostan::test {

// The register with its core tables open in a fresh data folder, as the dictionary windows
// find it; Koszty.db optionally with its added columns.
struct RegisterSession {
    AppFixture app;
    doc::RegisterData data{app.env.engine};
    std::unique_ptr<reg::TEwidencja_przejazdow> ewidencja;

    explicit RegisterSession(bool kosztyExtended = false) {
        if (kosztyExtended)
            app.env.engine.executeSql(app.env.folder, data::tableInfo("Koszty").alterStatement);
        ewidencja = std::make_unique<reg::TEwidencja_przejazdow>(app.context, data);
        data.openTables();
    }

    // What another view of the file reads: only what was really stored.
    std::unique_ptr<db::Table> stored(const QString& fileName) {
        auto view = std::make_unique<db::Table>(app.env.engine);
        view->setDatabaseName(QStringLiteral("dane_kil"));
        view->setTableName(fileName);
        view->open();
        return view;
    }

    // Entries typed straight into a table, each a list of field = value.
    void add(db::Table& table, const QList<QList<std::pair<QString, QVariant>>>& records) {
        for (const auto& record : records) {
            table.append();
            for (const auto& [field, value] : record)
                table.setValue(field, value);
            table.post();
        }
        table.first();
    }
};

template <typename T = QWidget> T& child(QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

// Shows the window as the user gets it: on screen and active, taking the mouse and the keys.
inline void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

inline void click(QObject& window, const char* name) {
    child<QAbstractButton>(window, name).click();
}

inline void navigate(QObject& window, bind::DBNavigator::Button which) {
    child<bind::DBNavigator>(window, "DBNavigator1").button(which)->click();
}

// A row of a grid clicked, or double clicked as the user does it: the first click of the two
// chooses the row.
inline QPoint cellCentre(QAbstractItemView& grid, int row) {
    return grid.visualRect(grid.model()->index(row, 0)).center();
}

inline void clickRow(QAbstractItemView& grid, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, row));
}

inline void doubleClickRow(QAbstractItemView& grid, int row) {
    clickRow(grid, row);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, row));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, row));
}

// The user types into a box and presses Return, which finishes the editing.
inline void enter(QObject& window, const char* name, const QString& text) {
    auto& box = child<QLineEdit>(window, name);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    // One key event carrying the whole text, as the Polish letters have no key codes of their own.
    if (!text.isEmpty())
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::keyClick(&box, Qt::Key_Return);
}

} // namespace kilostan::test

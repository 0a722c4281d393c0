/*
 * Checks that the navigator's buttons follow the state of the table behind the data source and act
 * on it when clicked. Buttons are found by object name, clicked as a user would, and the result is
 * read from the table, from a second table object opened on the same data, or from the scripted
 * prompter. The table-driven tests run several rounds in one fixture, so each round resets the
 * data before adding its own records. Deletion is also tried from a grid on the same source, which
 * must ask the same question.
 */
#include "BindFixture.h"

#include "platform/bind/DBGrid.h"
#include "platform/bind/DBNavigator.h"
#include "platform/db/DbError.h"

#include <QToolButton>
#include <functional>

using namespace kilostan;
using bind::DBNavigator;
using db::TableState;

namespace {

class DBNavigatorTest : public test::BindTest {
protected:
    DBNavigator navigator;

    void SetUp() override {
        BindTest::SetUp();
        navigator.setDataSource(&source);
    }

    // Returns null for a name no button has, so a misspelt name crashes the test instead of
    // failing an expectation.
    QToolButton* button(const char* name) { return navigator.findChild<QToolButton*>(name); }

    // Joins the names in the order of the navigator's children, so the expected strings must list
    // the buttons in that same order.
    QString enabledButtons() {
        QStringList names;
        for (auto* b : navigator.findChildren<QToolButton*>())
            if (b->isEnabled())
                names << b->objectName();
        return names.join(' ');
    }
};

TEST_F(DBNavigatorTest, ButtonsAreEnabledWhereTheirActionMakesSense) {
    struct Case {
        const char* state;
        QList<Vehicle> records;
        std::function<void(db::Table&)> bring;
        const char* enabled;
    };
    // With one record being edited and with a new record in an empty table the enabled set is the
    // same: Post and Cancel come on and the four moves are off.
    const Case cases[] = {
        {"closed", {}, [](db::Table& t) { t.close(); }, ""},
        {"empty", {}, [](db::Table&) {}, "Insert Refresh"},
        {"first of three",
         {{"A"}, {"B"}, {"C"}},
         [](db::Table& t) { t.first(); },
         "Next Last Insert Delete Edit Refresh"},
        {"middle",
         {{"A"}, {"B"}, {"C"}},
         [](db::Table& t) { t.moveTo(1); },
         "First Prior Next Last Insert Delete Edit Refresh"},
        {"last",
         {{"A"}, {"B"}, {"C"}},
         [](db::Table& t) { t.last(); },
         "First Prior Insert Delete Edit Refresh"},
        {"editing the only one",
         {{"A"}},
         [](db::Table& t) { t.edit(); },
         "Insert Delete Post Cancel Refresh"},
        {"inserting into an empty table",
         {},
         [](db::Table& t) { t.insert(); },
         "Insert Delete Post Cancel Refresh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The first case leaves the table closed, so it has to be opened again before the next
        // round can reset and fill it.
        vehicles->open();
        startOver();
        addVehicles(c.records);
        c.bring(*vehicles);
        EXPECT_EQ(enabledButtons(), c.enabled);
    }
}

TEST_F(DBNavigatorTest, ButtonsMoveAndChangeTheRecords) {
    addVehicles({{"A"}, {"B"}});
    EXPECT_EQ(button("Last")->toolTip(), "Ostatnia pozycja");
    button("Last")->click();
    EXPECT_EQ(vehicles->currentRow(), 1);
    button("First")->click();
    EXPECT_EQ(vehicles->currentRow(), 0);

    button("Insert")->click();
    EXPECT_EQ(vehicles->state(), TableState::Insert);
    vehicles->setValue("Nazwa_Poj", "C");
    button("Post")->click();
    // Counting in a separately opened table shows that Post stored the third record.
    EXPECT_EQ(open("Pojazdy")->recordCount(), 3);

    button("Edit")->click();
    vehicles->setValue("Nazwa_Poj", "D");
    button("Cancel")->click();
    EXPECT_EQ(vehicles->state(), TableState::Browse);
    // The record just posted stays current, so Edit works on C, and Cancel drops the pending D.
    EXPECT_EQ(vehicles->value("Nazwa_Poj"), "C");
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(DBNavigatorTest, DeletingAsksFirstAndNoKeepsTheRecord) {
    bind::DBGrid grid;
    grid.setDataSource(&source);
    grid.setColumns({{"Nazwa_Poj"}});
    struct Case {
        const char* way;
        std::function<void()> remove;
        bool yes;
        // Records left out of the two added in each round.
        int left;
    };
    const Case cases[] = {
        {"navigator, No", [this] { button("Delete")->click(); }, false, 2},
        {"navigator, Yes", [this] { button("Delete")->click(); }, true, 1},
        {"grid Ctrl+Delete, No", [&grid] { test::pressKey(&grid, Qt::Key_Delete, Qt::ControlModifier); },
         false, 2},
        {"grid Ctrl+Delete, Yes", [&grid] { test::pressKey(&grid, Qt::Key_Delete, Qt::ControlModifier); },
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        startOver();
        addVehicles({{"A"}, {"B"}});
        // The answer is queued before the deletion starts, because the prompt is answered while
        // the click or key is still being handled.
        prompter.answer(c.yes);
        c.remove();
        // Exactly one prompt per round: a confirmation asked twice fails here, as would one left
        // over from the round before.
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown()[0].text, "Usunąć zaznaczony rekord?");
        EXPECT_EQ(prompter.shown()[0].caption, "WYBIERZ");
        EXPECT_EQ(open("Pojazdy")->recordCount(), c.left);
        // A is current after adding, so after a Yes the next record, B, takes its place.
        EXPECT_EQ(vehicles->value("Nazwa_Poj"), c.yes ? "B" : "A");
    }
}

TEST_F(DBNavigatorTest, AnActionsErrorIsShownAndTheRecordStaysPending) {
    addVehicles({{"A"}});
    // The error is thrown inside the post that the button starts. It must end as a message, not
    // escape from the click, and leave the record in the Edit state so the user can correct it and
    // post again.
    vehicles->setBeforePost([](db::Table&) { throw db::DbError("Pozycja do zapisu jest pusta"); });
    button("Edit")->click();
    button("Post")->click();
    EXPECT_EQ(prompter.texts(), QStringList({"Pozycja do zapisu jest pusta"}));
    EXPECT_EQ(vehicles->state(), TableState::Edit);
    EXPECT_TRUE(button("Post")->isEnabled());
}

} // namespace

/*
 * Checks the window that keeps the list of routes and hands a chosen route over to a trip. Routes
 * are typed into boxes bound to the shared routes table, and "Zapisz" either posts the pending
 * record or drops it with an error. Deleting goes through a question whose answer the prompter
 * supplies. The hand-over writes into the pending trip but leaves posting to the register, so
 * those tests look at both the trip's edit state and the stored file.
 */
#include "ReferenceFixture.h"

#include "platform/ui/Hints.h"
#include "reference/TTrasy.h"

#include <QStatusBar>

using namespace kilostan;
using db::TableState;
using test::child;
using test::click;
using test::enter;

namespace {

struct TrasyTest : ::testing::Test {
    test::RegisterSession session;
    ref::TTrasy window{session.app.context, session.data};
    db::Table& trasy = session.data.TableTrasy();
    db::Table& przejazdy = session.data.TablePrzejazdy();
    ui::ScriptedPrompter& prompter = session.app.prompter;

    // The tests send real mouse and key events, so the window has to be on screen and active
    // before the first one.
    void SetUp() override { test::showActive(window); }
};

TEST_F(TrasyTest, ARouteNeedsANameAndADistance) {
    struct Case {
        const char* name;
        QString trasa;
        QString kilometry;
    };
    // An empty text makes enter clear the box and press Return without typing anything. A distance
    // of "0" must be refused with the same message as a missing one.
    const Case refused[] = {{"no name", "", "30"},
                            {"no distance", "Kraków - Tarnów", ""},
                            {"distance 0", "Kraków - Tarnów", "0"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        click(window, "Dodaj");
        enter(window, "DBTrasa", c.trasa);
        enter(window, "DBKilometry", c.kilometry);
        click(window, "Zapisz");
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown()[0].text, "Trasa musi posiadać swoją nazwę i odległość");
        EXPECT_EQ(prompter.shown()[0].caption, "Błąd");
        EXPECT_EQ(trasy.state(), TableState::Browse) << "the pending route is dropped";
        EXPECT_TRUE(trasy.isEmpty());
    }
    // The accepted route follows three refused ones in the same window, so the single stored
    // record also shows that none of those was left behind.
    prompter.clear();
    click(window, "Dodaj");
    enter(window, "DBTrasa", "Kraków - Tarnów");
    enter(window, "DBKilometry", "84");
    enter(window, "DBUwagi", "przez A4");
    click(window, "Zapisz");
    EXPECT_TRUE(prompter.shown().isEmpty());
    auto stored = session.stored("Trasy.db");
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->value("Trasa"), "Kraków - Tarnów");
    EXPECT_EQ(stored->value("Kilometry"), 84);
    EXPECT_EQ(stored->value("Uwagi"), "przez A4");
}

TEST_F(TrasyTest, CancelAndEscapeDropThePendingRouteAndKeepTheWindowOpen) {
    session.add(trasy, {{{"Trasa", "Kraków - Tarnów"}, {"Kilometry", 84}}});
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Anuluj");
        // Typing puts the record into Edit with 90 pending. The first pass must restore 84, or the
        // second would not start from the stored value.
        enter(window, "DBKilometry", "90");
        if (escape)
            QTest::keyClick(&child(window, "DBKilometry"), Qt::Key_Escape);
        else
            click(window, "Anuluj");
        EXPECT_EQ(trasy.state(), TableState::Browse);
        EXPECT_EQ(child<QLineEdit>(window, "DBKilometry").text(), "84");
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(TrasyTest, DeletingAsksFirstAndSaysWhenThereIsNothingToDelete) {
    click(window, "Usun");
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].text, "Brak Trasy do USUNIĘCIA");
    EXPECT_EQ(prompter.shown()[0].caption, "Informacja");

    session.add(trasy, {{{"Trasa", "Kraków - Tarnów"}, {"Kilometry", 84}},
                        {{"Trasa", "Kraków - Bochnia"}, {"Kilometry", 40}}});
    prompter.clear();
    // Leaves a change pending before deleting, so the answer No has to keep the record and also
    // drop the 90.
    enter(window, "DBKilometry", "90");
    // The answer must be set before the click, because the question is put and answered within it.
    prompter.answer(false);
    click(window, "Usun");
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].kind, ui::ScriptedPrompter::Kind::Question);
    EXPECT_EQ(prompter.shown()[0].text, "USUWAMY wybraną pozycję(TRASĘ)");
    EXPECT_EQ(prompter.shown()[0].caption, "WYBIERZ");
    EXPECT_EQ(trasy.state(), TableState::Browse) << "No drops the pending change";
    EXPECT_EQ(session.stored("Trasy.db")->recordCount(), 2);
    EXPECT_EQ(session.stored("Trasy.db")->value("Kilometry"), 84);

    prompter.answer(true);
    click(window, "Usun");
    auto stored = session.stored("Trasy.db");
    ASSERT_EQ(stored->recordCount(), 1);
    // After No the first route was still the current one, so Yes removes Tarnów and leaves
    // Bochnia.
    EXPECT_EQ(stored->value("Trasa"), "Kraków - Bochnia");
}

TEST_F(TrasyTest, TheKmBoxTakesDigitsOnly) {
    click(window, "Dodaj");
    // enter sends the text as one key event, so the box takes or refuses it whole: "4x2" leaves
    // nothing, not "42".
    for (const char* refused : {"4x2", "12 km", "-5", "3,5"}) {
        enter(window, "DBKilometry", refused);
        EXPECT_EQ(child<QLineEdit>(window, "DBKilometry").text(), "") << refused;
    }
    enter(window, "DBKilometry", "42");
    EXPECT_EQ(child<QLineEdit>(window, "DBKilometry").text(), "42");
}

// A route longer than the table keeps is cut to its size, and the window's own status line says so:
// the main window's lies behind it.
TEST_F(TrasyTest, ARouteCutToItsSizeIsSaidInTheWindowsStatusLine) {
    const auto& statusLine = *window.findChild<QStatusBar*>(ui::kOwnStatusLine);
    const QString route = QString("Kraków - Tarnów - Rzeszów - Przemyśl - Lwów - Tarnopol - Kijów");
    ASSERT_GT(route.size(), 50);
    click(window, "Dodaj");
    // Tries the limit first: exactly 50 characters pass without a message. The full route has 62
    // and is cut.
    enter(window, "DBTrasa", route.left(50));
    EXPECT_TRUE(statusLine.currentMessage().isEmpty()) << "a route that fits is not cut";
    enter(window, "DBTrasa", route);
    EXPECT_EQ(child<QLineEdit>(window, "DBTrasa").text().toStdString(), route.left(50).toStdString());
    EXPECT_EQ(statusLine.currentMessage(), "Tekst w polu „Trasa” skrócono do 50 znaków");
}

TEST_F(TrasyTest, HandOverWritesTheRouteIntoThePendingTripAndClosesTheWindow) {
    // 45 characters fit the routes table, which keeps 50, but not the trip, which keeps 40. The
    // trip therefore ends with "Przemyśl - L".
    const QString route45 = QString("Kraków - Tarnów - Rzeszów - Przemyśl - Lwów!!").left(45);
    ASSERT_EQ(route45.size(), 45);
    session.add(trasy, {{{"Trasa", "Kraków - Bochnia"}, {"Kilometry", 40}},
                        {{"Trasa", route45}, {"Kilometry", 312}}});
    session.add(przejazdy, {{{"Trasa", "Kraków - Wieliczka"}, {"Kilometry", 15}}});

    for (const bool byDoubleClick : {false, true}) {
        SCOPED_TRACE(byDoubleClick ? "double click" : "button");
        test::showActive(window);
        // Drops the trip left in Edit by the previous pass, so that the second hand-over has to
        // start the edit itself.
        przejazdy.cancel();
        // Starts away from the wanted route, so that the double click must select row 1 by itself;
        // the button case moves there with last().
        trasy.first();
        if (byDoubleClick) {
            test::doubleClickRow(child<QAbstractItemView>(window, "DBGrid1"), 1);
        } else {
            trasy.last();
            click(window, "Wprowadz");
        }
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(przejazdy.state(), TableState::Edit);
        EXPECT_EQ(przejazdy.value("Trasa"), route45.left(40));
        EXPECT_EQ(przejazdy.value("Kilometry"), 312);
        EXPECT_EQ(session.stored("Przejazdy.db")->value("Trasa"), "Kraków - Wieliczka")
            << "the register stores it";
    }

    // An existing trip goes into Edit, but one being entered must stay in Insert. If it did not,
    // the route would land in a stored trip instead of the new one.
    przejazdy.cancel();
    przejazdy.append();
    trasy.first();
    click(window, "Wprowadz");
    EXPECT_EQ(przejazdy.state(), TableState::Insert) << "a new trip stays new";
    EXPECT_EQ(przejazdy.value("Trasa"), "Kraków - Bochnia");
    EXPECT_EQ(session.stored("Przejazdy.db")->recordCount(), 1);
}

} // namespace

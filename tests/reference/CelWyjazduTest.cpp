/*
 * Drives the window of trip purposes as a user would, by its navigator, grid, buttons and check
 * box, and looks at what reaches the tables. The session supplies the tables and the scripted
 * prompter that records messages. Table objects show the state of an edit, while session.stored()
 * shows what has been saved, so the two may differ until a post.
 */
#include "ReferenceFixture.h"

#include "platform/bind/DBGrid.h"
#include "platform/bind/DBNavigator.h"
#include "reference/TCel_Wyjazdu.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>

using namespace kilostan;
using bind::DBNavigator;
using db::TableState;
using test::child;
using test::click;
using test::enter;

namespace {

struct CelWyjazduTest : ::testing::Test {
    test::RegisterSession session;
    // Declared after session, whose context and data it is built on, and so destroyed before it.
    ref::TCel_Wyjazdu window{session.app.context, session.data};
    db::Table& cele = session.data.TableCelWyjazdu();
    db::Table& przejazdy = session.data.TablePrzejazdy();
    ui::ScriptedPrompter& prompter = session.app.prompter;

    void SetUp() override { test::showActive(window); }

    bind::DBGrid& grid() { return child<bind::DBGrid>(window, "DBGrid1"); }
};

TEST_F(CelWyjazduTest, TheGridTakesTypingOnlyWhileDirectSavingIsTicked) {
    auto& direct = child<QCheckBox>(window, "CheckBoxZapisBezposrednioTabela");
    EXPECT_TRUE(grid().isReadOnly());
    direct.click();
    EXPECT_FALSE(grid().isReadOnly());
    direct.click();
    EXPECT_TRUE(grid().isReadOnly());

    direct.setChecked(true); // as the window finds it when it is opened again
    // setChecked() does not emit clicked(), so the grid is brought into line with the box by this
    // call.
    window.applyGridMode();
    EXPECT_FALSE(grid().isReadOnly());
}

TEST_F(CelWyjazduTest, APurposeWithoutItsNameIsRefusedAndDropped) {
    test::navigate(window, DBNavigator::Button::Insert);
    enter(window, "DBOpisCeluWyjazdu", "opis bez celu");
    test::navigate(window, DBNavigator::Button::Post);
    EXPECT_EQ(prompter.texts(), QStringList({"Pozycja do zapisu jest pusta"}));
    // The refused record is dropped, not left open for correction: the table is out of its insert
    // state, and the next Insert starts afresh.
    EXPECT_EQ(cele.state(), TableState::Browse);
    EXPECT_EQ(session.stored("Cel_Wyj.db")->recordCount(), 0);

    test::navigate(window, DBNavigator::Button::Insert);
    enter(window, "DBCelWyjazdu", "Spotkanie z klientem");
    test::navigate(window, DBNavigator::Button::Post);
    EXPECT_EQ(session.stored("Cel_Wyj.db")->value("Cel_Wyjazdu"), "Spotkanie z klientem");
}

TEST_F(CelWyjazduTest, ButtonHandsOverTheDescriptionTooDoubleClickOnlyThePurpose) {
    session.add(cele, {{{"Cel_Wyjazdu", "Zakup materiałów"}, {"Pom1", "hurtownia"}}});
    struct Case {
        const char* name;
        bool byDoubleClick;
        bool gridEditable;
        QVariant pom1;
    };
    // The last value is the description expected in the trip: the button overwrites it with
    // hurtownia, a double click leaves the earlier one.
    const Case cases[] = {{"button", false, false, "hurtownia"},
                          {"double click", true, false, "poprzedni opis"},
                          {"double click, grid editable", true, true, "poprzedni opis"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the trip in Edit; that is given up before the rows are removed.
        przejazdy.cancel();
        while (!przejazdy.isEmpty())
            przejazdy.remove();
        session.add(przejazdy, {{{"Cel_Wyj", "Serwis"}, {"Pom1", "poprzedni opis"}}});
        child<QCheckBox>(window, "CheckBoxZapisBezposrednioTabela").setChecked(c.gridEditable);
        window.applyGridMode();
        // Handing over hides the window, so each case has to show it again.
        test::showActive(window);
        if (c.byDoubleClick)
            test::doubleClickRow(grid(), 0);
        else
            click(window, "Wprowadz");
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(przejazdy.state(), TableState::Edit);
        EXPECT_EQ(przejazdy.value("Cel_Wyj"), "Zakup materiałów");
        EXPECT_EQ(przejazdy.value("Pom1"), c.pom1);
        // The purpose is only in the open edit; the saved trip keeps its old one until someone
        // posts.
        EXPECT_EQ(session.stored("Przejazdy.db")->value("Cel_Wyj"), "Serwis");
    }
}

TEST_F(CelWyjazduTest, ClosingShowsTheRegistersCostsPage) {
    session.ewidencja->PageControl1().setCurrentIndex(1);
    click(window, "Zamknij");
    EXPECT_EQ(session.ewidencja->PageControl1().currentWidget(), &session.ewidencja->costsPage());
    EXPECT_FALSE(window.isVisible());
}

} // namespace

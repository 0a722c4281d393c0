/*
 * Tests the window that edits the expense kinds in Wydatki.db and hands a chosen kind over to a
 * cost in Koszty.db. WydatkiSession opens that window on the register's own document, so both work
 * on the same tables. The tests act through navigator buttons, typed text, grid clicks and keys,
 * then read the result from the live tables or through stored(), which shows what was really
 * posted. The last test also checks the register's costs page, whose label and fields the handover
 * has to adjust.
 */
#include "ReferenceFixture.h"

#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DBNavigator.h"
#include "reference/TJaki_Wydatek.h"
#include "support/Named.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QToolButton>

using namespace kilostan;
using bind::DBNavigator;
using db::TableState;
using test::child;
using test::click;
using test::enter;

namespace {

struct WydatkiSession : test::RegisterSession {
    bool extended;
    // Declared after extended, because members are built in declaration order and the callback
    // given to the window reads that field. The callback captures this, so a session must stay
    // where it was constructed.
    ref::TJaki_Wydatek window;
    db::Table& wydatki = data.TableWydatki();
    db::Table& koszty = data.TableKoszty();

    explicit WydatkiSession(bool kosztyExtended = false)
        : test::RegisterSession(kosztyExtended), extended(kosztyExtended),
          window(app.context, data, [this] { return extended; }) {
        test::showActive(window);
    }

    bind::DBGrid& grid() { return child<bind::DBGrid>(window, "DBGrid1"); }
    QDateEdit& dataWyd() { return child<QDateEdit>(window, "DataWyd"); }
    // Kinds stored as another program would: the window stamps its picker's date on its own posts.
    void addKinds(const QList<QList<std::pair<QString, QVariant>>>& records) {
        add(*stored("Wydatki.db"), records);
        // The records went in through a separate view of the file, so the window's own table is
        // refreshed to see them; first() then gives each test the same starting row.
        wydatki.refresh();
        wydatki.first();
    }
};

TEST(WydatkiTest, AKindWithoutItsNameIsRefusedAndStaysPending) {
    WydatkiSession session;
    test::navigate(session.window, DBNavigator::Button::Insert);
    test::navigate(session.window, DBNavigator::Button::Post);
    EXPECT_EQ(session.app.prompter.texts(), QStringList({"Pozycja do zapisu jest pusta"}));
    // The refused post leaves the same record in Insert, so the name typed next completes it. The
    // count of 1 below shows that the first attempt stored nothing.
    EXPECT_EQ(session.wydatki.state(), TableState::Insert);

    enter(session.window, "DBWydatek", "Paliwo");
    test::navigate(session.window, DBNavigator::Button::Post);
    auto stored = session.stored("Wydatki.db");
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->value("Wydatek"), "Paliwo");
}

TEST(WydatkiTest, TheDatePickerFollowsTheChosenKindAndIsStoredWithIt) {
    WydatkiSession session;
    const QDate today = session.app.today;
    session.addKinds({{{"Wydatek", "Paliwo"}, {"Data", QDate(2005, 1, 10)}}, {{"Wydatek", "Myjnia"}}});

    test::clickRow(session.grid(), 0);
    EXPECT_EQ(session.dataWyd().date(), QDate(2005, 1, 10));
    test::clickRow(session.grid(), 1);
    EXPECT_EQ(session.dataWyd().date(), today) << "a kind without a date shows today";
    QTest::keyClick(&session.grid(), Qt::Key_Up);
    EXPECT_EQ(session.dataWyd().date(), QDate(2005, 1, 10));

    // The selected row is dated 10 January 2005 here, so finding today in the picker proves that
    // Insert resets it. The new date is therefore set after Insert, or it would be overwritten.
    test::navigate(session.window, DBNavigator::Button::Insert);
    EXPECT_EQ(session.dataWyd().date(), today);
    enter(session.window, "DBWydatek", "Opony");
    session.dataWyd().setDate(QDate(2006, 2, 1));
    test::navigate(session.window, DBNavigator::Button::Post);
    auto stored = session.stored("Wydatki.db");
    ASSERT_TRUE(stored->locate("Wydatek", {"Opony"}));
    EXPECT_EQ(stored->field("Data").asDate(), QDate(2006, 2, 1));
}

// The kind's date is shown as a day, as the picker shows it, though the table keeps a time.
TEST(WydatkiTest, TheGridShowsTheKindsDateWithoutTime) {
    WydatkiSession session;
    session.addKinds({{{"Wydatek", "Paliwo"}, {"Data", QDateTime(QDate(2026, 12, 15), QTime(0, 0))}},
                      {{"Wydatek", "Myjnia"}}});
    QAbstractItemModel& grid = *session.grid().model();
    EXPECT_EQ(grid.index(0, 0).data().toString(), "15.12.2026");
    EXPECT_EQ(grid.index(1, 0).data().toString(), "");
}

TEST(WydatkiTest, TheVatSelectorTakesARateOutsideItsList) {
    WydatkiSession session;
    session.window.showVatSelector();
    test::navigate(session.window, DBNavigator::Button::Insert);
    enter(session.window, "DBWydatek", "Naprawa");
    // lineEdit() returns null for a combo box that is not editable, so this dereference relies on
    // the selector accepting typed text.
    auto& vat = *child<QComboBox>(session.window, "DBComboBoxVat").lineEdit();
    QTest::keyClicks(&vat, "19");
    QTest::keyClick(&vat, Qt::Key_Return);
    test::navigate(session.window, DBNavigator::Button::Post);
    EXPECT_EQ(session.stored("Wydatki.db")->value("Pom3"), 19);
}

TEST(WydatkiTest, HandOverToThePendingCost) {
    struct Case {
        const char* name;
        bool kosztyExtended;
        bool byDoubleClick;
        QVariant czyPaliwo;
        QVariant pom3;
        bool fuelControlsShown;
    };
    const Case cases[] = {
        {"fuel, button, extended Koszty.db", true, false, true, 23, true},
        {"not fuel, no VAT, double click, extended Koszty.db", true, true, QVariant(), QVariant(), false},
        {"fuel, double click, base Koszty.db", false, true, true, 8, true},
        // The register's own moves set the fuel controls of a cost that is not fuel.
        {"not fuel, button, base Koszty.db", false, false, false, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WydatkiSession session(c.kosztyExtended);
        reg::CostsPage& page = session.ewidencja->costsPage();
        session.addKinds({{{"Wydatek", "Myjnia"}, {"CzyPaliwo", false}, {"Pom3", 0}},
                          {{"Wydatek", "Paliwo"}, {"CzyPaliwo", c.czyPaliwo}, {"Pom3", c.pom3}}});
        session.add(session.koszty, {{{"Rodzaj_Wyd", "Inne"}, {"CzyPaliwo", true}, {"Pom3", 22}}});
        // The page starts in the state opposite to the kind: fuel controls hidden for a fuel kind,
        // shown for another. With the net label and the hidden gross field below, this makes the
        // work of the handover visible.
        session.ewidencja->costsPage().UstawKontrolkiPaliwa(!c.czyPaliwo.toBool());
        test::named<QLabel>(page, "LabelWartoscKosztu")->setText("Wartość netto[zł]");
        test::named<bind::BoundLineEdit>(page, "DBEditWartoscBrutto")->hide();
        session.window.showHandOver(true);

        if (c.byDoubleClick) {
            test::doubleClickRow(session.grid(), 1);
        } else {
            session.wydatki.last();
            click(session.window, "Wprowadz");
        }
        EXPECT_FALSE(session.window.isVisible());
        EXPECT_EQ(session.koszty.state(), TableState::Edit);
        EXPECT_EQ(session.koszty.value("Rodzaj_Wyd"), "Paliwo");
        EXPECT_EQ(session.koszty.value("CzyPaliwo"), c.czyPaliwo.toBool()) << "never left empty";
        // The rate is passed on as it is, even when empty: the second case expects an empty Pom3,
        // while its empty CzyPaliwo becomes false.
        EXPECT_EQ(session.koszty.value("Pom3"), c.pom3);
        if (c.kosztyExtended) {
            EXPECT_EQ(session.koszty.value("VatProcent"), c.pom3);
        }
        EXPECT_EQ(session.stored("Koszty.db")->value("Rodzaj_Wyd"), "Inne") << "the register stores it";
        EXPECT_EQ(test::named<QLabel>(page, "LabelWartoscKosztu")->text(), "Wartość[zł]");
        EXPECT_FALSE(test::named<bind::BoundLineEdit>(page, "DBEditWartoscBrutto")->isHidden());
        // isHidden() reads the widget's own flag, whereas isVisible() would also depend on whether
        // the page and window around it are shown.
        EXPECT_EQ(test::named<bind::BoundLineEdit>(page, "DBIloscPaliwa")->isHidden(), !c.fuelControlsShown);
    }
}

} // namespace

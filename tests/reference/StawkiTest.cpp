#include "ReferenceFixture.h"

#include "reference/Stawki_pojazdow.h"

using namespace kilostan;
using test::child;
using test::click;
using test::enter;

namespace {

struct StawkiTest : ::testing::Test {
    test::RegisterSession session;
    ref::TStawki_poj window{session.app.context, session.data};
    db::Table& stawki = session.data.TableStawki();

    QString shown(const char* name) { return child<QLineEdit>(window, name).text(); }
};

TEST_F(StawkiTest, SavingOnAnEmptyTableCreatesTheOneRecordAndLaterSavesChangeIt) {
    window.show();
    enter(window, "DBStawka_do_900", "0,5214");
    enter(window, "DBStawka_po_900", "0.8358");
    enter(window, "DBEditLimitKm", "300");
    click(window, "Zapisz");

    auto stored = session.stored("Stawki.db");
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->value("Stawka_do_900"), 0.5214);
    EXPECT_EQ(stored->value("Stawka_po_900"), 0.8358);
    EXPECT_EQ(stored->value("Pom2"), 300.0);
    EXPECT_EQ(stored->field("Data").asDate(), session.app.today);
    EXPECT_EQ(shown("DBStawka_po_900"), "0,8358");
    EXPECT_EQ(shown("DBStawka_inna"), "") << "a rate never entered stays empty";

    session.app.today = session.app.today.addDays(40);
    enter(window, "DBStawka_po_900", "0,9");
    click(window, "Zapisz");
    stored = session.stored("Stawki.db");
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->value("Stawka_po_900"), 0.9);
    EXPECT_EQ(stored->value("Stawka_do_900"), 0.5214);
    EXPECT_EQ(stored->field("Data").asDate(), session.app.today);
    EXPECT_EQ(shown("DBStawka_po_900"), "0,9000") << "rates show four decimals";
    EXPECT_TRUE(window.isVisible()) << "saving leaves the window open";
}

TEST_F(StawkiTest, SavingWithNothingTypedStillStampsTheDate) {
    click(window, "Zapisz");
    auto stored = session.stored("Stawki.db");
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->field("Data").asDate(), session.app.today);
}

TEST_F(StawkiTest, CancelDropsTheTypedRatesAndClosesTheWindow) {
    session.add(stawki, {{{"Stawka_do_900", 0.5214}, {"Stawka_po_900", 0.8358}}});
    window.show();
    enter(window, "DBStawka_do_900", "1,5");
    click(window, "Anuluj");

    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(stawki.isEditing());
    EXPECT_EQ(shown("DBStawka_do_900"), "0,5214");
    EXPECT_EQ(session.stored("Stawki.db")->value("Stawka_do_900"), 0.5214);
}

} // namespace

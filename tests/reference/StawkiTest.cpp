/*
 * Checks the window that edits the mileage rates, which are kept in a single record. Typed or
 * proposed rates stay in the pending record until "Zapisz" posts them, so the tests compare the
 * text in the boxes with a second view of the stored file. The second fixture extends the first
 * with the statutory rates: a day is asked for in a window of its own, and the rates in force on
 * that day fill the boxes as a proposal. Saving stamps a date on the record, and the tests move
 * the session's "today" to see which date is used.
 */
#include "ReferenceFixture.h"

#include "platform/ui/DateQuestion.h"
#include "reference/TStawki_poj.h"

#include <QDateEdit>
#include <QLabel>

using namespace kilostan;
using test::child;
using test::click;
using test::enter;

namespace {

struct StawkiTest : ::testing::Test {
    test::RegisterSession session;
    ref::TStawki_poj window{session.app.context, session.data};
    db::Table& stawki = session.data.TableStawki();

    // Gives the text as displayed, with decimal comma and fixed decimals, which differs from the
    // stored number: 0.9 is shown as "0,9000".
    QString shown(const char* name) { return child<QLineEdit>(window, name).text(); }
};

TEST_F(StawkiTest, SavingOnAnEmptyTableCreatesTheOneRecordAndLaterSavesChangeIt) {
    window.show();
    // One rate is typed with a comma and the next with a point; both must be read as decimals, and
    // the display uses the comma.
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

    // Moving the day forward shows that the second save stamps the date anew and does not keep the
    // first one.
    session.app.today = session.app.today.addDays(40);
    enter(window, "DBStawka_po_900", "0,9");
    click(window, "Zapisz");
    stored = session.stored("Stawki.db");
    // Still one record: the second save edits the existing one instead of appending another.
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->value("Stawka_po_900"), 0.9);
    EXPECT_EQ(stored->value("Stawka_do_900"), 0.5214);
    EXPECT_EQ(stored->field("Data").asDate(), session.app.today);
    EXPECT_EQ(shown("DBStawka_po_900"), "0,9000") << "rates show four decimals";
    EXPECT_TRUE(window.isVisible()) << "saving leaves the window open";
}

// A rate that is no number is refused naming the box by its label.
TEST_F(StawkiTest, ARateThatIsNoNumberIsNamedByItsLabel) {
    window.show();
    enter(window, "DBStawka_do_900", "0,5x");
    EXPECT_EQ(
        session.app.prompter.texts(),
        QStringList{"Wartość '0,5x' nie jest poprawną liczbą (pole „Samochód o pojemności do 900 cm³”)"});
}

TEST_F(StawkiTest, SavingWithNothingTypedStillStampsTheDate) {
    // Nothing has put the table into editing here, so the save itself must start the record that
    // gets the date.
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
    // The box must return to the stored rate, not merely lose the typed "1,5".
    EXPECT_EQ(shown("DBStawka_do_900"), "0,5214");
    EXPECT_EQ(session.stored("Stawki.db")->value("Stawka_do_900"), 0.5214);
}

} // namespace

namespace {

// Inherits the session and window, and adds access to the window that asks for the day. That
// window has its own "OK" and "Anuluj", so clicks in it are made from statutoryRatesDay().
struct StatutoryRatesTest : StawkiTest {
    QDateEdit& dayPicker() { return window.statutoryRatesDay().picker(); }
    QString label() { return child<QLabel>(window, "LabelStawkiUstawowe").text(); }
    // "Stawki ustawowe", the day picked and "OK" in the window that asks for it.
    void propose(const QDate& day) {
        // This click has to return while the asking window is still open, because the day is set
        // and "OK" pressed by the statements that follow.
        click(window, "StawkiUstawowe");
        dayPicker().setDate(day);
        click(window.statutoryRatesDay(), "OK");
    }
};

TEST_F(StatutoryRatesTest, TheDayAskedForStartsAtTodayAndItsRatesAreProposedUntilSaved) {
    // Must be set before the button is clicked, since the picker starts at the session's day.
    session.app.today = QDate(2024, 5, 6);
    session.add(stawki, {{{"Stawka_do_900", 0.5214}, {"Stawka_po_900", 0.8358}, {"Pom2", 300.0}}});
    window.show();
    click(window, "StawkiUstawowe");
    ASSERT_TRUE(session.app.modalShown.contains(&window.statutoryRatesDay()));
    EXPECT_TRUE(window.statutoryRatesDay().isVisible());
    EXPECT_EQ(dayPicker().date(), QDate(2024, 5, 6));
    click(window.statutoryRatesDay(), "OK");

    EXPECT_FALSE(window.statutoryRatesDay().isVisible());
    EXPECT_EQ(shown("DBStawka_do_900"), "0,8900");
    EXPECT_EQ(shown("DBStawka_po_900"), "1,1500");
    EXPECT_EQ(shown("DBStawka_inna"), "0,6900");
    for (const char* part : {"06.05.2024", "17.01.2023", "Dz.U. 2023 poz. 5", "motorower 0,4200"})
        EXPECT_TRUE(label().contains(part)) << part;
    // The proposal lives only in the pending record, so the second view still reads the old rate
    // of 0.8358.
    EXPECT_EQ(session.stored("Stawki.db")->value("Stawka_po_900"), 0.8358) << "nothing stored before Zapisz";

    click(window, "Zapisz");
    auto stored = session.stored("Stawki.db");
    ASSERT_EQ(stored->recordCount(), 1) << "the register reads the one record";
    EXPECT_EQ(stored->value("Stawka_do_900"), 0.89);
    EXPECT_EQ(stored->value("Stawka_po_900"), 1.15);
    EXPECT_EQ(stored->value("Stawka_inna"), 0.69);
    EXPECT_EQ(stored->value("Pom2"), 300.0) << "the kilometre limit is no rate of the regulation";
    EXPECT_EQ(stored->field("Data").asDate(), QDate(2024, 5, 6));
    EXPECT_TRUE(session.app.prompter.shown().isEmpty());
    EXPECT_EQ(label(), "") << "the stored rates are no proposal any more";

    // A later save of typed rates stamps its own day again.
    session.app.today = QDate(2024, 6, 1);
    enter(window, "DBStawka_po_900", "1,1");
    click(window, "Zapisz");
    EXPECT_EQ(session.stored("Stawki.db")->field("Data").asDate(), QDate(2024, 6, 1));
}

TEST_F(StatutoryRatesTest, AnEarlierDayProposesTheRatesThenInForceOnAnEmptyTable) {
    window.show();
    // The day falls after 14.11.2007 and before the change to the rates proposed for 2024, so the
    // older pair, 0.5214 and 0.8358, is expected.
    propose(QDate(2016, 3, 1));
    EXPECT_EQ(shown("DBStawka_do_900"), "0,5214");
    EXPECT_EQ(shown("DBStawka_po_900"), "0,8358");
    EXPECT_TRUE(label().contains("14.11.2007"));
    EXPECT_TRUE(label().contains("Dz.U. 2007 nr 201 poz. 1462"));
    // On an empty table the proposal is a new record not yet posted, hence a count of 0 until
    // "Zapisz".
    EXPECT_EQ(session.stored("Stawki.db")->recordCount(), 0);
    click(window, "Zapisz");
    auto stored = session.stored("Stawki.db");
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->value("Stawka_inna"), 0.2302);
    // The stamp is the day the rates were proposed for, not the day of saving.
    EXPECT_EQ(stored->field("Data").asDate(), QDate(2016, 3, 1));
}

TEST_F(StatutoryRatesTest, CancelDropsTheProposalAndADayBeforeAnyRatesChangesNothing) {
    session.add(stawki, {{{"Stawka_do_900", 0.5}, {"Stawka_po_900", 0.7}}});
    window.show();
    propose(QDate(2024, 5, 6));
    click(window, "Anuluj");
    EXPECT_FALSE(stawki.isEditing());
    EXPECT_EQ(shown("DBStawka_po_900"), "0,7000");
    EXPECT_EQ(label(), "");
    EXPECT_EQ(session.stored("Stawki.db")->value("Stawka_po_900"), 0.7);

    // "Anuluj" closed the rates window, so it is shown again for the second half.
    window.show();
    click(window, "StawkiUstawowe");
    // Both windows have a button named "Anuluj"; searching from the day window presses its own.
    click(window.statutoryRatesDay(), "Anuluj");
    EXPECT_FALSE(window.statutoryRatesDay().isVisible());
    EXPECT_FALSE(stawki.isEditing()) << "cancelling the day proposes nothing";

    // One day before the first statutory rates: the user gets a message, and the record is neither
    // put into editing nor changed.
    propose(QDate(2007, 11, 13));
    EXPECT_EQ(session.app.prompter.texts(),
              QStringList{"Na dzień 13.11.2007 nie obowiązywały stawki ustawowe - pierwsze obowiązują od "
                          "14.11.2007"});
    EXPECT_FALSE(stawki.isEditing());
    EXPECT_EQ(shown("DBStawka_po_900"), "0,7000");
}

} // namespace

/*
 * Works the drivers window and the owner window through their named controls and checks what
 * reaches the tables. Each fixture builds a session with the tables prepared, then a window over
 * that session's data, so test and window share the same table objects. Results are read in three
 * places: the state of the shared table, the texts collected by the prompter, and a second view of
 * the stored file, which sees posted records only. The drivers tests also leave a trip pending,
 * because the hand-over writes into that record without posting it.
 */
#include "ExtendedSession.h"

#include "platform/bind/DBNavigator.h"
#include "reference/TKierowcy1.h"
#include "reference/TWlascicielPodatnik.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QToolButton>

using namespace kilostan;
using db::TableState;
using test::child;
using test::click;
using test::enter;
using Button = bind::DBNavigator::Button;

namespace {

// These windows name their navigators individually, so the shared navigate helper, which looks for
// "DBNavigator1", does not fit. A wrong name throws in child instead of passing unnoticed.
void press(QObject& window, const char* navigator, Button button) {
    child<bind::DBNavigator>(window, navigator).button(button)->click();
}

// Member order matters: the window and the table references are built from the session, so it must
// be declared first. The references are the same tables the window works on, so a change of state
// made by a button shows here at once.
struct DriversTest : ::testing::Test {
    test::ExtendedSession session;
    ref::TKierowcy1 window{session.app.context, session.data};
    db::Table& kierowcy = session.data.TableKierowcy();
    db::Table& przejazdy = session.data.TablePrzejazdy();
    ui::ScriptedPrompter& prompter = session.app.prompter;

    // As the register's driver-list button opens the window; the table-creation step left the
    // view open on the empty table.
    void SetUp() override {
        kierowcy.close();
        // The second driver has no Imie on purpose: the hand-over case for row 1 depends on it.
        // The records go in through a separate table object, and the view opened below then reads
        // them.
        session.addTo("Kierowcy", {{{"Imie", "Jan"}, {"Nazwisko", "Nowak"}}, {{"Nazwisko", "Kowalski"}}});
        session.add(session.data.TablePojazdy(), {{{"NrKol_Pojazdu", 1}, {"Nr_rej", "WA 1"}}});
        window.showHandOver(true);
        kierowcy.open();
        window.show();
    }

    // Leaves the trip in Insert, not posted. The prefilled names match neither driver, so a
    // replaced field and a kept one can be told apart.
    void startTrip() {
        przejazdy.append();
        przejazdy.setValue("Imie", "Piotr");
        przejazdy.setValue("Nazwisko", "Zieliński");
    }
};

TEST_F(DriversTest, TheChosenDriverGoesIntoTheTripBeingEntered) {
    const struct {
        const char* name;
        int row;
        bool byDoubleClick;
        const char* imie;
        const char* nazwisko;
    } cases[] = {
        {"double click", 0, true, "Jan", "Nowak"},
        {"button, no first name: the trip keeps its own", 1, false, "Piotr", "Kowalski"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startTrip();
        // The hand-over closes the drivers table and hides the window, so each pass has to open
        // both again.
        kierowcy.open();
        window.show();
        // For the button this is the only choice of a row; the double click also clicks the row
        // itself.
        kierowcy.moveTo(c.row);
        if (c.byDoubleClick)
            test::doubleClickRow(child<QAbstractItemView>(window, "DBGridKierowcy"), c.row);
        else
            click(window, "WprowadzImieNazwisko");
        EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join('|').toStdString();
        // Row 1 holds only a surname, so the trip ends as "Piotr Kowalski": Piotr from startTrip,
        // Kowalski from the driver.
        EXPECT_EQ(przejazdy.field("Imie").asString(), c.imie);
        EXPECT_EQ(przejazdy.field("Nazwisko").asString(), c.nazwisko);
        EXPECT_EQ(przejazdy.state(), TableState::Insert) << "the register stores the trip itself";
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(kierowcy.isOpen());
        // Drops the pending trip so that the next pass can append a new one with the prefilled
        // names.
        przejazdy.cancel();
    }
}

TEST_F(DriversTest, WithoutATripBeingEnteredTheEngineRefusesTheHandOver) {
    // Hiding the button does not cut off the grid: a double click still starts the hand-over. No
    // trip is in Insert or Edit here, so the write into it fails and is reported.
    window.showHandOver(false);
    EXPECT_TRUE(child<QWidget>(window, "WprowadzImieNazwisko").isHidden());
    test::doubleClickRow(child<QAbstractItemView>(window, "DBGridKierowcy"), 0);
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].kind, ui::ScriptedPrompter::Kind::StandardError);
    EXPECT_TRUE(przejazdy.isEmpty());
    EXPECT_TRUE(window.isVisible()) << "the handler ended before closing the window";
    EXPECT_TRUE(kierowcy.isOpen());
}

TEST_F(DriversTest, DriversEditedInTheGridAreStoredOrDropped) {
    auto& grid = child<QAbstractItemView>(window, "DBGridKierowcy");
    press(window, "DBNavigatorKierowcy", Button::Insert);
    // Column 2 is the surname, as the stored list below confirms. The row is taken from the table,
    // so the test does not assume where Insert places the new record.
    grid.model()->setData(grid.model()->index(kierowcy.currentRow(), 2), "Wiśniewska");
    press(window, "DBNavigatorKierowcy", Button::Post);

    // Brings the current record to row 0, the row edited next, after the insert had moved it.
    kierowcy.first();
    grid.model()->setData(grid.model()->index(0, 1), "Janusz");
    click(window, "Anuluj");
    EXPECT_EQ(kierowcy.state(), TableState::Browse);

    click(window, "Zamknij");
    EXPECT_FALSE(kierowcy.isOpen());
    EXPECT_FALSE(window.isVisible());
    QStringList surnames;
    auto stored = session.stored("Kierowcy.DB");
    for (stored->first(); !stored->atEnd(); stored->next())
        surnames << stored->field("Imie").asString() + " " + stored->field("Nazwisko").asString();
    // "Jan" instead of "Janusz" proves that Anuluj dropped the edit. The leading spaces come from
    // an empty Imie joined to the surname.
    EXPECT_EQ(surnames, QStringList({"Jan Nowak", " Kowalski", " Wiśniewska"}));
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join('|').toStdString();
}

// A value the field refuses is named by the grid's column title, not by the field's name.
TEST_F(DriversTest, AWrongDateInTheGridNamesItsColumn) {
    auto& grid = child<QAbstractItemView>(window, "DBGridKierowcy");
    kierowcy.first();
    // The text has the form of a date, but February has no 31st day.
    grid.model()->setData(grid.model()->index(0, 3), "31.02.2005");
    EXPECT_EQ(prompter.texts(),
              QStringList{"Wartość '31.02.2005' nie jest poprawną datą (pole „Data Przyjecia”)"});
}

struct OwnerTest : ::testing::Test {
    test::ExtendedSession session;
    ref::TWlascicielPodatnik window{session.app.context, session.data};
    db::Table& wlasciciel = session.data.TableWlasciciel();

    void SetUp() override {
        wlasciciel.open();
        window.show();
    }
};

TEST_F(OwnerTest, OwnerDataEnteredInTheEditBoxesIsStored) {
    press(window, "DBNavigatorWlasciciel", Button::Insert);
    // The date is typed day first: "01.02.1999" must come back as 1 February, so swapped day and
    // month would be noticed.
    const std::pair<const char*, const char*> typed[] = {{"DBEditNazwisko", "Kowalski"},
                                                         {"DBEditImie", "Jan"},
                                                         {"DBEditAdresFirmy", "Kraków, Długa 1"},
                                                         {"DBEditNip", "123-456-32-18"},
                                                         {"DBEditDataPowstania", "01.02.1999"}};
    for (const auto& [box, text] : typed)
        enter(window, box, QString::fromUtf8(text));
    auto& municipality = child<QComboBox>(window, "DBComboBoxKlasaGminy");
    municipality.setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    emit municipality.activated(1);
    press(window, "DBNavigatorWlasciciel", Button::Post);
    click(window, "Zamknij");

    EXPECT_FALSE(wlasciciel.isOpen());
    EXPECT_FALSE(window.isVisible());
    auto stored = session.stored("Wlasciciel.DB");
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->field("Nazwisko").asString(), "Kowalski");
    EXPECT_EQ(stored->field("Imie").asString(), "Jan");
    EXPECT_EQ(stored->field("AdresFirmy").asString(), "Kraków, Długa 1");
    EXPECT_EQ(stored->field("Nip").asString(), "123-456-32-18");
    EXPECT_EQ(stored->field("DataPowstania").asDate(), QDate(1999, 2, 1));
    EXPECT_EQ(stored->field("KlasaGminy").asString(), "gmina od 100 001 do 500 000 mieszkańców");
    EXPECT_TRUE(session.app.prompter.shown().isEmpty())
        << session.app.prompter.texts().join('|').toStdString();
}

// The check digit is the weighted sum of the first nine digits modulo 11, with weights 6, 5, 7, 2,
// 3, 4, 5, 6, 7. For 1234563218 the sum is 118, which leaves 8, the last digit. For 5250000000 it
// is 75, which leaves 9, not 0. For 1234567890 it is 230, which leaves 10, and no single digit can
// match that.
TEST_F(OwnerTest, ANipThatCannotBeRightIsStoredWithAWarning) {
    const struct {
        const char* nip;
        const char* warning; // none for a sound NIP
    } cases[] = {
        {"123-456-78-90", "NIP 123-456-78-90 ma błędną cyfrę kontrolną"},
        {"525 000 00 00", "NIP 525 000 00 00 ma błędną cyfrę kontrolną"},
        {"12345", "NIP 12345 nie składa się z 10 cyfr"},
        {"1234563218", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nip);
        session.app.prompter.clear();
        press(window, "DBNavigatorWlasciciel", Button::Insert);
        enter(window, "DBEditNazwisko", QStringLiteral("Kowalski"));
        enter(window, "DBEditNip", QString::fromUtf8(c.nip));
        press(window, "DBNavigatorWlasciciel", Button::Post);

        EXPECT_EQ(wlasciciel.state(), TableState::Browse) << "stored, not refused";
        // The number is kept as typed, with its dashes or spaces; only the check looks past them.
        EXPECT_EQ(wlasciciel.field("Nip").asString(), QString::fromUtf8(c.nip));
        const QStringList shown = session.app.prompter.texts();
        if (c.warning) {
            ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
            EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8(c.warning))) << shown[0].toStdString();
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
        }
    }
}

} // namespace

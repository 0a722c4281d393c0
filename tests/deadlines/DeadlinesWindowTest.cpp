/*
 * Drives the deadlines window as a user would, clicking buttons and filling boxes, then compares
 * messages, widget states and stored records. A test usually adds vehicles and deadlines to a
 * session, opens the window with OpcjeiTerminy1Click and edits between "Dodaj" or "Edytuj" and
 * "Zapisz" or "Anuluj". Messages collect in the session's prompter, so tests clear it before
 * counting later ones. Stored values are read through session.stored(), which tells a posted
 * record from one still pending in the window's table.
 */
#include "DeadlinesFixture.h"

#include "platform/bind/DBGrid.h"
#include "platform/ui/HelpViewer.h"
#include "support/NoBreakSpace.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTextBrowser>

using namespace kilostan;
using test::child;
using test::click;
using test::enter;
using test::kNoBreakSpace;

namespace {

const QColor kRed(255, 0, 0);
// The same shade as Qt::darkGray; Qt::gray is a lighter one and would not compare equal.
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

// A record of vehicle 1 for 2024 watching OC and the technical inspection.
test::Record watchedRecord(int year = 2024) {
    // Counted from 10 March 2024, OC is due in 5 days, its second instalment (Termin1) is 9 days
    // overdue and the inspection is 22 days ahead. InformujPrzed is the B of the colour rules,
    // InformujPo the A and KoniecInformacji the K. The year argument changes Rok alone; the dates
    // stay in 2024.
    return {{"NrKol_Pojazdu", 1},
            {"Rok", year},
            {"SprawdzOC", true},
            {"SprawdzPrzegTechniczny", true},
            {"TerminOC", QDate(2024, 3, 15)},
            {"Termin1", QDate(2024, 3, 1)},
            {"TerminPrzegTechnicznego", QDate(2024, 4, 1)},
            {"InformujPrzed", 14},
            {"InformujPo", 7},
            {"KoniecInformacji", 10},
            {"KosztOC", 1234.567},
            {"KosztNapraw", 200.0}};
}

QColor rowColour(bind::DBGrid& grid, int row) {
    // The row colour is the text colour of its first cell. A cell that gives no brush yields a
    // default QBrush, whose colour is black, so it matches none of the colours expected here.
    return grid.model()->index(row, 0).data(Qt::ForegroundRole).value<QBrush>().color();
}

TEST(DeadlinesWindow, WithoutItsTableOnlyTheCreationButtonShowsAndCreatesIt) {
    test::DeadlinesSession session(false);
    session.addVehicle(1, true);
    session.window->OpcjeiTerminy1Click();
    EXPECT_TRUE(session.window->isVisible());
    EXPECT_TRUE(session.shown("TworzTabTerminy"));
    for (const char* region : {"GroupBoxSprawdzanie", "GroupBoxDaty", "PanelDolny", "DBGridPojazdy"})
        EXPECT_FALSE(session.shown(region)) << region;

    // The button creates the table, opens it and swaps itself for the regions hidden until then,
    // all without reopening the window.
    click(*session.window, "TworzTabTerminy");
    EXPECT_EQ(session.app.prompter.texts(), QStringList{"Tablica \"Terminy\" została utworzona"});
    EXPECT_FALSE(session.shown("TworzTabTerminy"));
    for (const char* region : {"GroupBoxSprawdzanie", "GroupBoxDaty", "PanelDolny", "DBGridPojazdy"})
        EXPECT_TRUE(session.shown(region)) << region;
    EXPECT_TRUE(session.window->TableTerminy().isOpen());
}

TEST(DeadlinesWindow, ButtonsCarryTheirCaptionsAndHints) {
    test::DeadlinesSession session;
    // The texts are compared exactly: the ampersand that marks the shortcut letter and the
    // trailing spaces in some hints are part of what is expected.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } buttons[] = {
        {"Dodaj", "&Dodaj", "Dodanie nowego zapisu do terminów"},
        {"Edytuj", "&Edytuj",
         "Dla istniejącego rekordu, przed zmianą Daty dla Terminów i Ilości dni należy najpierw użyć tego "
         "przycisku "},
        {"Zapisz", "&Zapisz", "Zapisanie wprowadzonych zmian lub nowego zapisu "},
        {"Usun", "&Usuń", "Usunięcie zaznaczonego zapisu "},
        {"Anuluj", "&Anuluj", "Anulowanie wprowadzonych zmian (aktywne przed uzyciem przycisku \"Zapisz\")"},
        {"Informacja", "&Informacja", "Aktualne notatki i informacje dotyczące części, napraw i zakupów"},
        {"Pomoc", "&Pomoc",
         "Pomoc dla tego formularza - przeczytaj jak coś nie wiesz lub coś sie nie zapisało"},
        {"Zamknij", "&Wyjście", "Zamknięcie formatki TERMINY I KOSZTY POJAZDÓW"},
        {"Drukuj", "&Drukuj", "Drukowanie na ekranie(drukarce) dolnego zestawienia terminów i kosztów."},
        {"TworzTabTerminy", "Twórz tablicę Terminy", "Tworzenie tablicy dla Termniów"},
    };
    EXPECT_EQ(session.window->windowTitle(), "TERMINY I KOSZTY POJAZDÓW");
    for (const auto& each : buttons) {
        auto& button = child<QAbstractButton>(*session.window, each.name);
        EXPECT_EQ(button.text(), QString::fromUtf8(each.caption)) << each.name;
        EXPECT_EQ(button.toolTip(), QString::fromUtf8(each.hint)) << each.name;
    }
}

TEST(DeadlinesWindow, AddAndSaveStoresTheCurrentYearTheDatesAndZeroCosts) {
    test::DeadlinesSession session;
    session.addVehicle(1, true);
    session.window->OpcjeiTerminy1Click();
    auto& window = *session.window;

    click(window, "Zapisz"); // nothing started yet
    // Comparing the whole list also proves that a single message appeared.
    EXPECT_EQ(
        session.app.prompter.texts(),
        QStringList{"Jeżeli poprawiasz dane użyj najpierw przycisku \"Edytuj\", a jeżeli wprowadzasz nowy "
                    "zapis użyj przycisku \"Dodaj\" "});
    session.app.prompter.clear();

    // The year is never typed in this test: "Dodaj" supplies the current one, which is then stored
    // as 2024.
    click(window, "Dodaj");
    child<QDateEdit>(window, "DateTimePickerOC").setDate(QDate(2024, 5, 1));
    child<QSpinBox>(window, "SpinEditDniPrzedTerminem").setValue(14);
    enter(window, "DBEditKosztOC", "600");
    enter(window, "DBEditKosztOCRata2", "634,5");
    click(window, "Zapisz");
    EXPECT_TRUE(session.app.prompter.texts().isEmpty())
        << session.app.prompter.texts().join('|').toStdString();

    auto terminy = session.stored();
    ASSERT_EQ(terminy->recordCount(), 1);
    EXPECT_EQ(terminy->field("NrKol_Pojazdu").asInteger(), 1);
    EXPECT_EQ(terminy->field("Rok").asInteger(), 2024);
    EXPECT_EQ(terminy->field("TerminOC").asDate(), QDate(2024, 5, 1));
    EXPECT_EQ(terminy->field("TerminAC").asDate(), QDate(2024, 3, 10)) << "an unwatched kind keeps today";
    EXPECT_EQ(terminy->field("InformujPrzed").asInteger(), 14);
    // Costs nobody typed must be stored as values and not left null. The AC total below depends on
    // it.
    for (const char* cost : {"KosztAC", "Pom7", "Pom4", "KosztPrzegTech", "KosztPrzegGwar", "KosztNapraw"})
        EXPECT_FALSE(terminy->field(cost).isNull()) << cost;
    // 600 for the first OC instalment plus 634,5 for the second gives 1234,5; the untouched costs
    // add nothing.
    EXPECT_DOUBLE_EQ(terminy->field("KosztyCalkowite").asFloat(), 1234.5);
    EXPECT_EQ(session.text("EditKosztyCalkowiteOC"), "1" + kNoBreakSpace + "234,50");
    // The comma shows that the AC costs are stored zeros. When both are null the box reads "0.00"
    // with a point, as in the colour test further down.
    EXPECT_EQ(session.text("EditKosztyCalkowiteAC"), "0,00");
}

TEST(DeadlinesWindow, AnAdditionalCostIsAddedToTheRepairsOnce) {
    test::DeadlinesSession session;
    session.addVehicle(1, true);
    session.addDeadline(watchedRecord());
    session.window->OpcjeiTerminy1Click();
    auto& window = *session.window;
    auto& extra = child<QLineEdit>(window, "EditKosztDodatkowy");
    EXPECT_FALSE(extra.isEnabled());
    EXPECT_TRUE(extra.text().isEmpty());

    click(window, "Edytuj");
    EXPECT_TRUE(extra.isEnabled());
    EXPECT_FALSE(child<QLineEdit>(window, "EditRokPodatkowy").isReadOnly());
    // The text is reported as soon as it is entered, before any attempt to save. Clearing the
    // prompter afterwards lets the next check count the messages of "Zapisz" alone.
    enter(window, "EditKosztDodatkowy", "15x");
    EXPECT_TRUE(session.app.prompter.texts().contains("Wpisana wartość nie jest liczbą"));
    session.app.prompter.clear();
    click(window, "Zapisz"); // stopped by the conversion error, the record stays pending
    ASSERT_EQ(session.app.prompter.shown().size(), 1);
    EXPECT_EQ(session.app.prompter.shown().first().kind, ui::ScriptedPrompter::Kind::StandardError);
    // A failed save must leave the table in edit mode, so that the user can correct the box and
    // press "Zapisz" again without losing the other changes.
    EXPECT_TRUE(window.TableTerminy().isEditing());

    enter(window, "EditKosztDodatkowy", "150,5");
    click(window, "Zapisz");
    // The stored repairs become 200 + 150,5 = 350,5 and the box falls back to zero. Without that
    // reset the next save would add 150,5 again and store 501.
    EXPECT_EQ(extra.text(), "0");
    EXPECT_FALSE(extra.isEnabled());
    EXPECT_TRUE(child<QLineEdit>(window, "EditRokPodatkowy").isReadOnly());
    auto terminy = session.stored();
    EXPECT_DOUBLE_EQ(terminy->field("KosztNapraw").asFloat(), 350.5);

    click(window, "Edytuj");
    click(window, "Zapisz");
    EXPECT_DOUBLE_EQ(session.stored()->field("KosztNapraw").asFloat(), 350.5) << "saving again adds nothing";
}

// A cost that is no number is refused naming its box by the label beside it.
TEST(DeadlinesWindow, ACostThatIsNoNumberIsNamedByItsLabel) {
    test::DeadlinesSession session;
    session.addVehicle(1, true);
    session.window->OpcjeiTerminy1Click();
    auto& window = *session.window;
    click(window, "Dodaj");
    // No button is pressed after this: entering the text is enough to bring up the message, which
    // quotes both the text and the label.
    enter(window, "DBEditKosztNW", "12zł");
    EXPECT_EQ(session.app.prompter.texts(),
              QStringList{"Wartość '12zł' nie jest poprawną liczbą całkowitą (pole „Koszt NW”)"});
}

TEST(DeadlinesWindow, ARecordWithoutItsYearIsNeverStored) {
    test::DeadlinesSession session;
    session.addVehicle(1, true);
    session.window->OpcjeiTerminy1Click();
    auto& window = *session.window;
    click(window, "Dodaj");
    enter(window, "DBEditKosztOC", "100");
    auto& grid = child<bind::DBGrid>(window, "DBGridTerminy");
    // Row 0 is the record just begun with "Dodaj"; its text is transparent until the record is
    // stored.
    EXPECT_EQ(rowColour(grid, 0), QColor(Qt::transparent)) << "a record being entered shows no text";
    // Any move of the table first stores the pending record: refused without a year.
    click(window, "CheckBoxWszystkieLata");
    EXPECT_TRUE(session.app.prompter.texts().contains(
        "Brak danych do zapisu - Przed wprowadzeniem danych użyj przycisku \"Dodaj\""));
    // The refused record is dropped, not kept pending: the table leaves edit mode and nothing
    // reaches the file. This differs from a bad additional cost, which keeps the record open for
    // correction.
    EXPECT_FALSE(window.TableTerminy().isEditing());
    EXPECT_EQ(session.stored()->recordCount(), 0);
}

TEST(DeadlinesWindow, CancelDeleteAndTheYearFilter) {
    test::DeadlinesSession session;
    session.addVehicle(1, true);
    session.addDeadline(watchedRecord(2023));
    session.addDeadline(watchedRecord(2024));
    session.window->OpcjeiTerminy1Click();
    auto& window = *session.window;
    db::Table& terminy = window.TableTerminy();
    EXPECT_EQ(terminy.recordCount(), 1) << "only the current year";
    // The check box lifts the year filter, so the 2023 record appears beside the 2024 one; a
    // second click brings the filter back.
    click(window, "CheckBoxWszystkieLata");
    EXPECT_EQ(terminy.recordCount(), 2);
    click(window, "CheckBoxWszystkieLata");
    EXPECT_EQ(terminy.recordCount(), 1);

    click(window, "Edytuj");
    enter(window, "EditRokPodatkowy", "1999");
    click(window, "Anuluj");
    EXPECT_FALSE(terminy.isEditing());
    // The box must go back to the record's own year, since 1999 was typed but never saved.
    EXPECT_EQ(session.text("EditRokPodatkowy"), "2024");

    // The scripted refusal serves one question. The first "Usun" therefore keeps both records,
    // while the second is confirmed and deletes the 2024 record.
    session.app.prompter.answer(false);
    click(window, "Usun");
    EXPECT_EQ(session.stored()->recordCount(), 2);
    click(window, "Usun");
    EXPECT_EQ(session.stored()->recordCount(), 1);
    session.app.prompter.clear();
    // One record is still stored, but it belongs to 2023 and the year filter hides it. With no
    // record in view, "Usun" must report that there is nothing to delete.
    click(window, "Usun");
    ASSERT_EQ(session.app.prompter.shown().size(), 1);
    EXPECT_EQ(session.app.prompter.shown().first().text, "Brak Terminu do USUNIĘCIA");
    EXPECT_EQ(session.app.prompter.shown().first().caption, "Informacja");
}

// "Anuluj" after "Dodaj" shows the stored record again as it was: a second instalment due next
// year keeps its date, so saving the record afterwards stores what was stored.
TEST(DeadlinesWindow, CancellingANewRecordKeepsTheStoredDates) {
    test::DeadlinesSession session;
    session.addVehicle(1, true);
    test::Record record = watchedRecord();
    // TerminAC is the first AC instalment and Termin2 the second, the counterpart of Termin1 for
    // OC. Both second instalments are moved to 2025, a date that neither today nor the current
    // year could produce by chance.
    record.append({{"SprawdzAC", true}, {"TerminAC", QDate(2024, 6, 1)}, {"Termin2", QDate(2025, 2, 1)}});
    // Termin1 is now in the list twice. addDeadline sets the fields in list order, so this later
    // value replaces 1 March 2024.
    record.append({"Termin1", QDate(2025, 1, 15)});
    session.addDeadline(record);
    session.window->OpcjeiTerminy1Click();
    auto& window = *session.window;
    click(window, "Dodaj");
    click(window, "Anuluj");
    const struct {
        const char* picker;
        QDate stored;
    } dates[] = {{"DateTimePickerOC", QDate(2024, 3, 15)},
                 {"DateTimePickerOC2", QDate(2025, 1, 15)},
                 {"DateTimePickerAC", QDate(2024, 6, 1)},
                 {"DateTimePickerAC2", QDate(2025, 2, 1)},
                 {"DateTimePickerTech", QDate(2024, 4, 1)}};
    for (const auto& date : dates)
        EXPECT_EQ(child<QDateEdit>(window, date.picker).date(), date.stored) << date.picker;

    // Saving writes the dates shown in the pickers back to the record. A picker left on a default
    // by "Dodaj" would silently overwrite the stored date here, even though the user changed
    // nothing.
    click(window, "Edytuj");
    click(window, "Zapisz");
    auto terminy = session.stored();
    EXPECT_EQ(terminy->field("Termin1").asDate(), QDate(2025, 1, 15));
    EXPECT_EQ(terminy->field("Termin2").asDate(), QDate(2025, 2, 1));
}

TEST(DeadlinesWindow, PickersAndGridRowsShowTheReminderColours) {
    test::DeadlinesSession session;
    session.addVehicle(1, true);
    session.addDeadline(watchedRecord());
    session.window->OpcjeiTerminy1Click();
    auto& window = *session.window;

    EXPECT_EQ(session.background("DateTimePickerOC"), kRed) << "due in five days";
    EXPECT_EQ(session.background("DateTimePickerOC2"), kGrey) << "nine days overdue, A = 7";
    EXPECT_EQ(session.background("DateTimePickerTech"), kWhite) << "22 days ahead, B = 14";
    // watchedRecord does not set SprawdzAC, so the AC picker and its label stay hidden.
    EXPECT_FALSE(session.shown("DateTimePickerAC"));
    EXPECT_FALSE(session.shown("LabelUbezpieczenieAC"));
    // The stored 1234.567 is rounded to five significant digits, 1234.6, and then written with two
    // decimals.
    EXPECT_EQ(session.text("EditKosztyCalkowiteOC"), "1" + kNoBreakSpace + "234,60");
    EXPECT_EQ(session.text("EditKosztyCalkowiteAC"), "0.00");

    // The second OC instalment lies more than K = 10 days back only after K shrinks to 8.
    auto& grid = child<bind::DBGrid>(window, "DBGridTerminy");
    // Rows follow other limits than pickers. The first OC date, 5 days ahead, is within B − A = 7
    // days and turns the row red; the second, 9 days back, is still within K = 10.
    EXPECT_EQ(rowColour(grid, 0), kRed);
    // With K = 8 the second instalment is too old and the row turns grey. A later kind could turn
    // it red again, but the inspection is 22 days ahead, beyond the 7 days. The spin box takes
    // effect at once, without a save.
    child<QSpinBox>(window, "SpinEditKonczInformowanie").setValue(8);
    EXPECT_EQ(rowColour(grid, 0), kGrey);

    // A date changed by the user is coloured from the picker.
    child<QDateEdit>(window, "DateTimePickerTech").setDate(QDate(2024, 3, 20));
    // 20 March is 10 days ahead, within B = 14, so the picker is red although nothing has been
    // saved.
    EXPECT_EQ(session.background("DateTimePickerTech"), kRed);

    // Unticking a kind hides its pickers, labels and grid columns.
    auto& oc = child<QCheckBox>(window, "DBCheckBoxTerminOC");
    oc.click();
    EXPECT_FALSE(session.shown("DateTimePickerOC"));
    EXPECT_FALSE(session.shown("LabelTerminOC2"));
    // Columns 1 and 3 hold the two OC dates.
    EXPECT_TRUE(grid.isColumnHidden(1) && grid.isColumnHidden(3));
    oc.click();
    EXPECT_TRUE(session.shown("DateTimePickerOC2"));
    EXPECT_FALSE(grid.isColumnHidden(1));
    // A hidden column has width 0 in Qt, so this checks that column 3 returns with a readable
    // width and is not merely unhidden.
    EXPECT_GE(grid.columnWidth(3), 64);
    // Hiding the pickers must not lose the date: after the second click it is the stored one
    // again.
    EXPECT_EQ(child<QDateEdit>(window, "DateTimePickerOC").date(), QDate(2024, 3, 15));
}

TEST(DeadlinesWindow, AVehicleNotInUseHasItsPanelsDisabled) {
    test::DeadlinesSession session;
    session.addVehicle(1, true);
    session.addVehicle(2, false);
    session.window->OpcjeiTerminy1Click();
    auto& grid = child<bind::DBGrid>(*session.window, "DBGridPojazdy");
    test::showActive(*session.window);
    test::clickRow(grid, 1);
    // The grid and the session share one vehicles table, so the click moves the cursor the test
    // reads here.
    EXPECT_EQ(session.vehicles.field("NrKol_Pojazdu").asInteger(), 2);
    for (const char* region : {"GroupBoxSprawdzanie", "GroupBoxDaty", "PanelDolny"})
        EXPECT_FALSE(child(*session.window, region).isEnabled()) << region;
    // A vehicle not in use is also marked in the grid itself, by red text.
    EXPECT_EQ(grid.model()->index(1, 1).data(Qt::ForegroundRole).value<QBrush>().color(), kRed);
    test::clickRow(grid, 0);
    EXPECT_TRUE(child(*session.window, "GroupBoxDaty").isEnabled());
}

TEST(DeadlinesWindow, TheServiceAlarmAndTheHandOverToService) {
    test::DeadlinesSession session;
    session.addVehicle(1, true,
                       {{"StanLicznikaPo", 50000},
                        {"CoIleKmSerwis", 10000},
                        {"StanAktLicznika", 59700},
                        {"IloscKmDoInfPrzed", 500},
                        {"IloscKmDoInfPo", 300}});
    session.addDeadline(watchedRecord());
    session.window->OpcjeiTerminy1Click();
    auto& window = *session.window;
    test::showActive(window);
    // The km settings are taken from the vehicle when its row is clicked, not when the window
    // opens, so the alarm below needs this click.
    test::clickRow(child<bind::DBGrid>(window, "DBGridPojazdy"), 0);

    EXPECT_EQ(session.text("EditStanLicznikaPoSerwisie"), "50000");
    EXPECT_EQ(session.text("EditStanLicznikaDoSerwisu"), "60000");
    EXPECT_EQ(session.background("EditAlarmSerwis"), kYellow);
    // Service is due at 50000 + 10000 = 60000 km. At 59700 km there are 300 left, within the 500
    // km of warning, hence yellow.
    EXPECT_EQ(child<QLabel>(window, "LabelIleZostalo").text(), "300");
    EXPECT_TRUE(session.shown("PrzekazAutoSerwis"));
    // 300 km left is more than 200, so the alarm disappears; going back to 500 restores it for the
    // steps that follow.
    child<QSpinBox>(window, "SpinEditPrzedSerwisem").setValue(200);
    EXPECT_FALSE(session.shown("EditAlarmSerwis"));
    child<QSpinBox>(window, "SpinEditPrzedSerwisem").setValue(500);

    // Refuses the first question, which must leave the button and the vehicle's reading as they
    // were. The second click is confirmed.
    session.app.prompter.answer(false);
    click(window, "PrzekazAutoSerwis");
    EXPECT_TRUE(session.shown("PrzekazAutoSerwis"));
    EXPECT_EQ(session.vehicles.field("StanLicznikaPo").asInteger(), 50000);

    click(window, "PrzekazAutoSerwis");
    EXPECT_FALSE(session.shown("PrzekazAutoSerwis"));
    EXPECT_FALSE(session.shown("EditAlarmSerwis"));
    auto vehicle = session.stored("Pojazdy");
    // The current reading becomes the reading at the last service. The next one is due at 59700 +
    // 10000 = 69700 km, which the deadline record stores as StanLicznikaSerwis, and with 10000 km
    // left the alarm goes out.
    EXPECT_EQ(vehicle->field("StanLicznikaPo").asInteger(), 59700);
    EXPECT_EQ(vehicle->field("DataOstSerwisu").asDate(), QDate(2024, 3, 10));
    auto terminy = session.stored();
    EXPECT_EQ(terminy->field("StanLicznikaPo").asInteger(), 59700);
    EXPECT_EQ(terminy->field("StanLicznikaSerwis").asInteger(), 69700);

    // Closing stores the km settings into the records shown.
    child<QSpinBox>(window, "SpinEditPoSerwisie").setValue(250);
    // "Zapisz" is not pressed: closing the window alone must store the 250.
    click(window, "Zamknij");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(session.stored()->field("IloscKmDoInfPo").asInteger(), 250);
}

TEST(DeadlinesWindow, NotesHelpAndPrintGoWhereTheyBelong) {
    test::DeadlinesSession session;
    session.addVehicle(1, true);
    session.addDeadline(watchedRecord());
    session.window->OpcjeiTerminy1Click();
    auto& window = *session.window;

    click(window, "Informacja");
    EXPECT_EQ(session.notesShown, QStringList{"Rok podatkowy 2024"});
    auto& notes = *session.notes;
    EXPECT_TRUE(notes.isVisible());
    EXPECT_EQ(child<QLabel>(notes, "LabelRokPodatkowy").text(), "Rok podatkowy 2024");
    auto& memo = child<QPlainTextEdit>(notes, "DBMemo1");
    memo.setFocus();
    QTest::keyClicks(&memo, "Klocki");
    // The memo edits the main window's own Terminy table, so typing in the notes puts that table
    // into edit mode.
    EXPECT_TRUE(window.TableTerminy().isEditing());
    QString printedNotes;
    notes.drukuj = [&printedNotes](const QString& text) { printedNotes = text; };
    click(notes, "Drukuj");
    EXPECT_EQ(printedNotes, "Klocki");
    // Printing closes the notes window as well, which is why it is opened again before "Zamknij"
    // is tried.
    EXPECT_FALSE(notes.isVisible());
    session.notes->pokaz("Rok podatkowy 2024");
    click(notes, "Zamknij");
    EXPECT_FALSE(notes.isVisible());
    // Closing the notes stores nothing by itself; the text stays pending in the shared table until
    // the main window saves it.
    click(window, "Zapisz");
    EXPECT_EQ(session.stored()->field("Informacje").asString(), "Klocki");

    click(window, "Pomoc");
    ASSERT_NE(session.app.help.window(), nullptr);
    EXPECT_TRUE(session.app.help.window()->isVisible());

    click(window, "CheckBoxWszystkiePojazdy");
    click(window, "Drukuj");
    // The first flag stands for all vehicles and the second for all years. Only the vehicles box
    // was ticked.
    EXPECT_EQ(session.printed, (QList<std::pair<bool, bool>>{{true, false}}));
}

TEST(DeadlinesWindow, OnlyTheTerminyOpeningSwitchesTheYearFilterOn) {
    test::DeadlinesSession session;
    session.addVehicle(1, true);
    auto& window = *session.window;
    window.Opcje1Click();
    EXPECT_FALSE(window.TableTerminy().isFiltered()) << "off until the check box says";
    // There is no deadline record to show, so the picker stands on today.
    EXPECT_EQ(child<QDateEdit>(window, "DateTimePickerOC2").date(), QDate(2024, 3, 10));
    // The same window is opened a second time by the other entry, so the filter must be switched
    // on by the call itself and not by the window's construction.
    window.OpcjeiTerminy1Click();
    EXPECT_TRUE(window.TableTerminy().isFiltered());
}

TEST(DeadlinesWindow, TheKmSettingsComeFromTheVehicleOnlyWhenAVehicleIsChosen) {
    test::DeadlinesSession session;
    session.addVehicle(1, true, {{"IloscKmDoInfPrzed", 500}, {"IloscKmDoInfPo", 300}});
    auto& window = *session.window;
    window.OpcjeiTerminy1Click();
    auto& before = child<QSpinBox>(window, "SpinEditPrzedSerwisem");
    EXPECT_EQ(before.value(), 0) << "the opening reads the deadline record only";
    test::showActive(window);
    test::clickRow(child<bind::DBGrid>(window, "DBGridPojazdy"), 0);
    // The vehicle's 500 and 300 replace the zeros once its row is clicked.
    EXPECT_EQ(before.value(), 500);
    EXPECT_EQ(child<QSpinBox>(window, "SpinEditPoSerwisie").value(), 300);
}

} // namespace

/*
 * Checks the company vehicles window and the rule that gives each new vehicle its number. Numbers
 * link trips, costs and other records to a vehicle, so a number found anywhere on record must not
 * be given again, even when the vehicle is gone. Most tests share one window over a session with
 * extended tables, enter vehicles through the controls, and read the result from a second view of
 * the file. Records of other periods or tables are written past the window, directly into the
 * files, to see whether the window looks there and not only at the register's current view.
 * Questions are answered in advance through the prompter; an answer serves one question, and
 * without one the reply is Yes.
 */
#include "ExtendedSession.h"

#include "data/DataLocation.h"
#include "platform/ui/RadioGroup.h"
#include "reference/TPojazdy_firmy.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSpinBox>
#include <optional>

using namespace kilostan;
using db::TableState;
using test::child;
using test::click;
using test::enter;
using Record = QList<std::pair<QString, QVariant>>;
using Opened = ref::TPojazdy_firmy::EmptyList;

namespace {

const QString kRefused = QStringLiteral("Pojazd musi posiadać rejestrację i pojemność");
const QString kHasRecords =
    QStringLiteral("Nie można usunąć pojazdu - usuń najpierw wszystkie koszty i przejazdy pojazdu");

// A trip or cost of a vehicle in a month, with the reading after it.
Record inMonth(int vehicle, int year, int month, QVariant readingAfter = {}) {
    return {{"NrKol_Pojazdu", vehicle},
            {"Rok", year},
            {"Miesiac", month},
            {"Data", QDate(year, month, 10)},
            {"StanLicznikaPo", readingAfter}};
}

// The result is one more than the highest number found, counting the record numbers of the
// vehicles and the vehicle numbers held by the referring tables. With 2 vehicles and a trip of
// vehicle 12, the highest is 12 and the answer 13.
TEST(NextVehicleNumber, IsPastEveryVehicleNumberOnRecord) {
    struct Case {
        const char* name;
        int vehicleRecords; // each numbered 1, so only their record numbers count
        const char* referringTable;
        int referredNumber;
        int expected;
    };
    const Case cases[] = {
        {"an empty folder without the optional tables", 0, nullptr, 0, 1},
        {"the last record number of the vehicles", 7, nullptr, 0, 8},
        {"a trip", 2, "Przejazdy", 12, 13},
        {"a cost", 2, "Koszty", 9, 10},
        {"a deadline of a deleted vehicle", 2, "Terminy", 5, 6},
        {"a lump sum of a deleted vehicle", 2, "Ryczalt", 4, 5},
        {"a driver", 2, "Kierowcy", 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case; otherwise the higher number of an earlier case would
        // decide the later ones.
        test::AppFixture app;
        db::Engine& engine = app.env.engine;
        // Fills only the vehicle number. The table object ends with the call, so nothing written
        // here stays open while the number is computed.
        const auto write = [&](const QString& bareName, int count, int number) {
            db::Table table(engine);
            table.setDatabaseName(app.env.folder);
            table.setTableName(bareName);
            table.open();
            for (int i = 0; i < count; ++i) {
                table.append();
                table.setValue("NrKol_Pojazdu", number);
                table.post();
            }
        };
        write("Pojazdy", c.vehicleRecords, 1);
        if (c.referringTable) {
            const QString name = QString::fromLatin1(c.referringTable);
            // A new folder lacks some of the referring tables, and they are created only for the
            // case that needs them. In the first case they stay missing, so the number must be
            // found without them.
            if (!engine.tableExists(app.env.folder, name))
                engine.createTable(app.env.folder, name, data::fullLayout(data::tableInfo(name)));
            // A single record, so its own record number, 1, cannot be mistaken for the number it
            // refers to.
            write(name, 1, c.referredNumber);
        }
        EXPECT_EQ(ref::nextVehicleNumber(engine, app.env.folder), c.expected);
    }
}

// The session comes first because the window and the references are built from it. The window
// receives a function returning the parameters object, not the object itself, and that object
// belongs to the session.
struct VehiclesTest : ::testing::Test {
    test::ExtendedSession session;
    ref::TPojazdy_firmy window{session.app.context, session.data,
                               [this]() -> data::TParametry1& { return session.parametry; }};
    db::Table& pojazdy = session.data.TablePojazdy();
    ui::ScriptedPrompter& prompter = session.app.prompter;

    ui::RadioGroup& czyjPojazd() { return child<ui::RadioGroup>(window, "RadioGroupCzyjPojazd"); }

    // Picks an item of a drop-down as the user does.
    void choose(const char* name, const QString& item) {
        // setCurrentIndex alone does not emit activated, which Qt keeps for choices made by the
        // user, so the signal follows by hand. A missing item ends only this helper: an ASSERT
        // returns from the function it stands in, and the calling test goes on.
        auto& box = child<QComboBox>(window, name);
        const int index = box.findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box.setCurrentIndex(index);
        emit box.activated(index);
    }

    // "Dodaj" must come first, since saving without it is refused with a message. An empty status
    // leaves the drop-down untouched, which makes the save ask a question. For czyj, 0 is the
    // owner's car and 1 an employee's.
    void addVehicle(const QString& registration, const QString& capacity, int czyj = 0,
                    const QString& status = QStringLiteral("samochód firmowy, użytek mieszany")) {
        click(window, "Dodaj");
        enter(window, "DBRejestracja", registration);
        enter(window, "DBPojemnosc_pojazdu", capacity);
        if (!status.isEmpty())
            choose("DBComboBoxStatusPodatkowy", status);
        czyjPojazd().setItemIndex(czyj);
        click(window, "Zapisz");
    }

    // Reads the numbers in file order from a second view, so a vehicle still being entered is not
    // counted.
    QList<int> storedNumbers() {
        QList<int> numbers;
        auto stored = session.stored("Pojazdy.db");
        for (stored->first(); !stored->atEnd(); stored->next())
            numbers << stored->field("NrKol_Pojazdu").asInteger();
        return numbers;
    }
};

TEST_F(VehiclesTest, NoVehicleNumberIsGivenTwice) {
    window.prepareAndShow();
    addVehicle("WA 1", "1600");
    addVehicle("WA 2", "900");
    EXPECT_EQ(storedNumbers(), QList<int>({1, 2})) << "the first vehicle gets 1";

    // The vehicle just added is the current one, so number 2 is deleted. The next vehicle must get
    // 3, although the highest number left among the vehicles is 1.
    click(window, "Usun");
    addVehicle("WA 3", "1200");
    EXPECT_EQ(storedNumbers(), QList<int>({1, 3})) << "the deleted last vehicle's number is not given again";

    // The trip names vehicle 20, which was never in the list. The highest number on record is then
    // 20, not 3, so the next vehicle gets 21.
    session.addTo("Przejazdy", {inMonth(20, 2006, 3)});
    addVehicle("WA 4", "1200");
    EXPECT_EQ(storedNumbers(), QList<int>({1, 3, 21})) << "a trip's vehicle number is never given";
    EXPECT_EQ(prompter.texts(),
              QStringList({"Zamiast usuwać lepiej odznaczyć pozycje \"pojazd używany \" - USUWAMY"}));
}

TEST_F(VehiclesTest, ANewVehicleIsStoredWithWhatTheWindowDerives) {
    window.prepareAndShow();
    click(window, "Dodaj");
    // 16 characters in small letters: both the change to capitals and the cut to 15 can be seen in
    // the result.
    enter(window, "DBRejestracja", "kr 12345abcdefgh");
    // The make has 28 characters and the name below has 26; each is cut to 25, and the joined
    // description uses the cut texts.
    enter(window, "DBMarka_pojazdu", "Mercedes-Benz Sprinter Kombi");
    enter(window, "DBNazwa_pojazdu", "Samochód dostawczy firmowy");
    enter(window, "DBPojemnosc_pojazdu", "2148");
    enter(window, "DBEditPoczatkowyStanLicznika", "45000");
    child<QSpinBox>(window, "SpinEditPrzedSerwisem").setValue(500);
    child<QSpinBox>(window, "SpinEditPoSerwisie").setValue(200);
    choose("DBComboBoxStatusPodatkowy", "samochód firmowy, wyłącznie do działalności");
    choose("DBComboBoxVatOdliczenie", "100");
    enter(window, "DBEditDataVat26", "25.02.2006");
    czyjPojazd().setItemIndex(1);
    click(window, "Zapisz");

    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join('|').toStdString();
    auto stored = session.stored("Pojazdy.db");
    ASSERT_EQ(stored->recordCount(), 1);
    const QString registration = "KR 12345ABCDEFG"; // capitals, cut to the field's 15 characters
    EXPECT_EQ(stored->field("Nr_rej").asString(), registration);
    const QString make = QString("Mercedes-Benz Sprinter Kombi").left(25);
    const QString name = QString("Samochód dostawczy firmowy").left(25);
    // Joined, the parts have 15 + 1 + 25 + 1 + 25 + 10 = 77 characters. The cut to 70 therefore
    // leaves only " po" of the capacity at the end.
    EXPECT_EQ(stored->field("Dane_Poj_Wszystko").asString(),
              (registration + " " + make + " " + name + " poj. 2148").left(70));
    EXPECT_EQ(stored->field("Dane_Poj_Wszystko").asString().size(), 70);
    // No control in this test was given this date; the window fills it in when saving.
    EXPECT_EQ(stored->field("Data").asDate(), QDate(2006, 3, 17));
    // The choice is stored inverted: item 1, an employee's car, gives false, and item 0, the
    // owner's, gives true.
    EXPECT_FALSE(stored->field("Pojazd_Wlasc").asBoolean());
    EXPECT_EQ(stored->field("StanAktLicznika").asInteger(), 45000)
        << "a new vehicle starts at its initial reading";
    EXPECT_EQ(stored->field("IloscKmDoInfPrzed").asInteger(), 500);
    EXPECT_EQ(stored->field("IloscKmDoInfPo").asInteger(), 200);
    EXPECT_EQ(stored->field("StatusPodatkowy").asString(), "samochód firmowy, wyłącznie do działalności");
    EXPECT_EQ(stored->field("VatOdliczenie").asInteger(), 100);
    EXPECT_EQ(stored->field("DataVat26").asDate(), QDate(2006, 2, 25));
    EXPECT_EQ(czyjPojazd().itemIndex(), 1);
}

// The status decides which share of the costs and of the VAT the law lets the business deduct;
// a vehicle saved without one is stored only when the user says so, and nothing is lost on No.
TEST_F(VehiclesTest, SavingWithoutATaxStatusAsksFirst) {
    window.prepareAndShow();
    prompter.answer(false);
    addVehicle("WA 1", "1600", 0, QString());
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].caption, "Status podatkowy");
    EXPECT_TRUE(prompter.shown()[0].text.contains("Zapisać pojazd bez statusu?"));
    // Unlike a missing registration or capacity, which drops the record, the answer No keeps it in
    // Insert so that the user can add the status and save again.
    EXPECT_EQ(pojazdy.state(), TableState::Insert) << "what was typed waits for the status";
    EXPECT_TRUE(session.stored("Pojazdy.db")->isEmpty());

    choose("DBComboBoxStatusPodatkowy", "samochód prywatny poza środkami trwałymi");
    click(window, "Zapisz");
    // The prompter is not cleared in this test, so its counts add up: still 1 here, and 2 after
    // the next vehicle.
    EXPECT_EQ(prompter.shown().size(), 1) << "no question once the status is chosen";
    auto stored = session.stored("Pojazdy.db");
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->field("Nr_rej").asString(), "WA 1");
    EXPECT_EQ(stored->field("StatusPodatkowy").asString(), "samochód prywatny poza środkami trwałymi");

    prompter.answer(true);
    addVehicle("WA 2", "900", 0, QString());
    EXPECT_EQ(prompter.shown().size(), 2);
    stored = session.stored("Pojazdy.db");
    stored->last();
    EXPECT_EQ(stored->field("Nr_rej").asString(), "WA 2") << "stored on Yes, without a status";
    EXPECT_TRUE(stored->field("StatusPodatkowy").isNull());
}

TEST_F(VehiclesTest, AVehicleNeedsARegistrationAndACapacity) {
    window.prepareAndShow();
    // No vehicle is being entered yet, so the save only points to "Dodaj" and writes nothing.
    click(window, "Zapisz");
    EXPECT_EQ(prompter.texts(),
              QStringList({"Przed wprowadzeniem danych pojazdu używaj przycisku \"Dodaj\""}));

    // An empty capacity and a capacity of 0 are refused alike.
    const struct {
        const char* registration;
        const char* capacity;
    } refused[] = {{"", "1600"}, {"WA 1", "0"}, {"WA 1", ""}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.registration) + " / " + c.capacity);
        prompter.clear();
        addVehicle(c.registration, c.capacity);
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown()[0].text, kRefused);
        EXPECT_EQ(prompter.shown()[0].caption, "Błąd");
        // Being back in Browse is also what lets "Dodaj" start the next case afresh.
        EXPECT_EQ(pojazdy.state(), TableState::Browse) << "the half-entered vehicle is dropped";
        EXPECT_TRUE(pojazdy.isEmpty());
    }
    EXPECT_TRUE(session.stored("Pojazdy.db")->isEmpty());
}

TEST_F(VehiclesTest, CzyjPojazdFollowsTheStoredVehicle) {
    window.prepareAndShow();
    addVehicle("WA 1", "1600", 0);
    addVehicle("WA 2", "900", 1);
    // The choice is not simply a bound box: it has to be set again whenever another vehicle
    // becomes the current one.
    test::clickRow(child<QAbstractItemView>(window, "DBGrid1"), 0);
    EXPECT_EQ(czyjPojazd().itemIndex(), 0) << "the owner's car";
    test::clickRow(child<QAbstractItemView>(window, "DBGrid1"), 1);
    EXPECT_EQ(czyjPojazd().itemIndex(), 1) << "an employee's car";

    // The employee's car is still the current vehicle and no box was typed into, so the save must
    // notice the changed choice by itself.
    czyjPojazd().setItemIndex(0);
    click(window, "Zapisz");
    auto stored = session.stored("Pojazdy.db");
    stored->last();
    EXPECT_TRUE(stored->field("Pojazd_Wlasc").asBoolean()) << "changing only the choice is saved";

    // Writes through the table and not the window: the choice must follow a post that none of its
    // own controls caused.
    pojazdy.edit();
    pojazdy.setValue("Pojazd_Wlasc", false);
    pojazdy.post();
    EXPECT_EQ(czyjPojazd().itemIndex(), 1) << "a post of the vehicle from elsewhere";
}

TEST_F(VehiclesTest, AVehicleWithATripOrCostInAnyPeriodIsKept) {
    window.prepareAndShow();
    click(window, "Usun");
    EXPECT_EQ(prompter.shown().value(0).text, "Brak POJAZDU do USUNIĘCIA");
    EXPECT_EQ(prompter.shown().value(0).caption, "Informacja");

    for (const char* table : {"Przejazdy", "Koszty"}) {
        SCOPED_TRACE(table);
        addVehicle("WA 1", "1600");
        // The record is dated November 2005, outside the year the register shows. A check of the
        // register's view alone would find nothing and let the vehicle be deleted.
        session.addTo(table, {inMonth(pojazdy.field("NrKol_Pojazdu").asInteger(), 2005, 11)});
        // Rereads the view after the write made through another table object. Without this, its
        // being empty would not prove that the record lies outside the period.
        session.data.TablePrzejazdy().refresh();
        ASSERT_TRUE(session.data.TablePrzejazdy().isEmpty()) << "the register shows this year only";
        prompter.clear();
        click(window, "Usun");
        EXPECT_EQ(prompter.texts(), QStringList({kHasRecords}));
        EXPECT_EQ(session.stored("Pojazdy.db")->recordCount(), 1);

        // Removes the trip or cost through its own table object; it is the only record, so it is
        // the current one after opening.
        db::Table records(session.app.env.engine);
        records.setDatabaseName(session.app.env.folder);
        records.setTableName(table);
        records.open();
        records.remove();
        // This No serves only the first click. The second click has no answer set and gets Yes,
        // which empties the list for the next table's pass.
        prompter.answer(false);
        click(window, "Usun");
        EXPECT_EQ(session.stored("Pojazdy.db")->recordCount(), 1) << "kept on No";
        click(window, "Usun");
        EXPECT_TRUE(session.stored("Pojazdy.db")->isEmpty()) << "deleted on Yes";
    }
}

// Opening the window writes the owner and the odometer reading into the stored vehicle, without
// any save by the user. The reading comes from the trips in the register's view: with 1000 in
// January and 1250 in February it becomes 1250. If the owner's address is missing, the vehicle
// gets neither name nor address.
TEST(VehiclesPreparation, FillsTheOwnerAndTheCurrentReading) {
    struct Case {
        const char* name;
        QList<Record> trips;
        const char* ownerAddress;
        // No value means that the field must be null afterwards. The vehicle starts with 77, so an
        // old reading left standing would be noticed.
        std::optional<int> reading;
        QString owner, address;
    };
    const Case cases[] = {
        {"trips of this year",
         {inMonth(1, 2006, 1, 1000), inMonth(1, 2006, 2, 1250)},
         "Kraków, Długa 1",
         1250,
         "Kowalski Jan",
         "Kraków, Długa 1"},
        {"no trip in view",
         {inMonth(1, 2005, 12, 900)},
         "Kraków, Długa 1",
         std::nullopt,
         "Kowalski Jan",
         "Kraków, Długa 1"},
        {"the owner's address missing", {inMonth(1, 2006, 1, 1000)}, "", 1000, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ExtendedSession session;
        session.addTo("Wlasciciel",
                      {{{"Nazwisko", "Kowalski"}, {"Imie", "Jan"}, {"AdresFirmy", c.ownerAddress}}});
        session.addTo("Pojazdy", {{{"NrKol_Pojazdu", 1},
                                   {"Nr_rej", "WA 1"},
                                   {"Pojemnosc", 1600},
                                   {"StanAktLicznika", 77},
                                   {"IloscKmDoInfPrzed", 300}}});
        session.addTo("Przejazdy", c.trips);
        // The vehicles and trips were written through other table objects, so the session's own
        // views must reread them before the window uses them.
        session.data.TablePojazdy().refresh();
        session.data.TablePrzejazdy().refresh();
        ref::TPojazdy_firmy window(session.app.context, session.data,
                                   [&]() -> data::TParametry1& { return session.parametry; });

        window.prepareAndShow();
        auto stored = session.stored("Pojazdy.db");
        EXPECT_EQ(stored->field("Wlasciciel").asString(), c.owner);
        EXPECT_EQ(stored->field("Adr_Wlasciciela").asString(), c.address);
        const db::Field reading = stored->field("StanAktLicznika");
        // Null is compared as a missing value, so that it cannot pass for a reading of 0.
        EXPECT_EQ(reading.isNull() ? std::nullopt : std::optional(reading.asInteger()), c.reading);
        EXPECT_EQ(child<QSpinBox>(window, "SpinEditPrzedSerwisem").value(), 300);
        EXPECT_TRUE(child<QWidget>(window, "DBEditPoczatkowyStanLicznika").isVisible());
        EXPECT_TRUE(window.isVisible());
        // A vehicle is already on the list, and opening without an argument must not hold the user
        // in the window.
        EXPECT_TRUE(session.app.modalShown.isEmpty());
    }
}

TEST_F(VehiclesTest, TheRegisterKeepsTheUserInTheWindowUntilTheFirstVehicle) {
    const struct {
        Opened opened;
        bool modal;
    } cases[] = {{Opened::Modeless, false}, {Opened::Modal, true}};
    for (const auto& c : cases) {
        // The list of windows shown modally keeps growing during a session, so it is emptied
        // before each way of opening.
        session.app.modalShown.clear();
        window.prepareAndShow(c.opened);
        EXPECT_EQ(session.app.modalShown.contains(&window), c.modal);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(pojazdy.isEmpty()) << "nothing is written into an empty vehicle list";
        // The next pass must show the window itself, not find it still visible.
        window.hide();
    }
}

// Closing is refused while a vehicle is in Insert, and the message sends the user to "Anuluj";
// after that the same button closes the window.
TEST_F(VehiclesTest, TheWindowStaysOpenWhileANewVehicleIsEntered) {
    window.prepareAndShow();
    click(window, "Dodaj");
    click(window, "Zamknij");
    EXPECT_EQ(prompter.texts(),
              QStringList({"Tabela jest w trakcie wprowadzanie, najpierw wciśnij przycisk \"Anuluj\""}));
    EXPECT_TRUE(window.isVisible());
    click(window, "Anuluj");
    click(window, "Zamknij");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(VehiclesTest, RowsOfVehiclesNoLongerUsedAreRed) {
    session.addTo("Pojazdy", {{{"Uzywany", true}}, {{"Uzywany", false}}, {{"Uzywany", true}}});
    pojazdy.refresh();
    window.prepareAndShow();
    // Makes the third row the current one. Its text is expected in white, while the used vehicle
    // in row 0 stays black and the unused one in row 1 is red.
    pojazdy.last();
    auto& grid = child<QAbstractItemView>(window, "DBGrid1");
    const QColor expected[] = {Qt::black, QColor(255, 0, 0), Qt::white};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(grid.model()->index(row, 2).data(Qt::ForegroundRole).value<QBrush>().color(), expected[row])
            << row;
}

// Uses the plain register session, in which the start-up table steps have not been run, so the
// vehicles table lacks the added columns. The parameters object is built only because the window's
// constructor needs a function returning one.
TEST(VehiclesWithoutExtension, HideTheOdometerAndStillSave) {
    test::RegisterSession session;
    data::TParametry1 parametry(
        session.app.context,
        {session.data.TableParametry(), session.data.TableKierowcy(), session.data.TableWlasciciel()},
        [](const QString&) {});
    ref::TPojazdy_firmy window(session.app.context, session.data,
                               [&]() -> data::TParametry1& { return parametry; });
    window.prepareAndShow();
    for (const char* name :
         {"DBEditPoczatkowyStanLicznika", "DBTextAktualnyStanLicznika", "PanelStanLicznika"})
        EXPECT_FALSE(child<QWidget>(window, name).isVisible()) << name;
    click(window, "Dodaj");
    enter(window, "DBRejestracja", "WA 1");
    enter(window, "DBPojemnosc_pojazdu", "1600");
    click(window, "Zapisz");
    // No tax status was chosen, yet no question is expected: it belongs to the extended table
    // only.
    EXPECT_TRUE(session.app.prompter.shown().isEmpty())
        << session.app.prompter.texts().join('|').toStdString();
    EXPECT_EQ(session.stored("Pojazdy.db")->field("NrKol_Pojazdu").asInteger(), 1);
}

} // namespace

#include "register/TripsPage.h"
#include "data/TParametry1.h"
#include "document/RegisterData.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/db/Table.h"
#include "platform/ui/RadioGroup.h"
#include "register/CostsPage.h"
#include "register/SummaryPage.h"
#include "register/TEwidencja_przejazdow.h"
#include "shell/Startup.h"
#include "support/AppFixture.h"
#include "support/Named.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

const QString kBrowsing = "Jeżeli poprawiasz dane użyj najpierw przycisku \"Edytuj przejazd\", a jeżeli "
                          "wprowadzasz nowy zapis użyj przycisku \"Nowy przejazd\" ";
const QString kNotStarted = "Nie użyłeś przycisku \"Nowy przejazd\"";
const QString kIncomplete = "Przejazd musi posiadać datę, trasę, cel wyjazdu, stawkę za km i Stan licznika "
                            "pocz. i kon. - Użyj przycisku \"Nowy przejazd\"";
const QString kWrongMonth = "Miesiąc daty nie zgadza się z miesiącem okresu";
const QString kWrongYear = "Rok daty nie zgadza się z rokiem okresu";

// The register on the PRZEJAZDY page with March 2006 chosen, over a data folder whose tables the
// start-up steps have extended; one vehicle in use (rate 0,8358, first reading 10 000) and a second
// one whose records must stay out of the first one's figures.
struct TripsPageTest : ::testing::Test {
    test::AppFixture app;
    doc::RegisterData data{app.env.engine};
    reg::TEwidencja_przejazdow ewidencja{app.context, data};
    data::TParametry1 parametry{app.context,
                                {data.TableParametry(), data.TableKierowcy(), data.TableWlasciciel()},
                                [this](const QString& file) {
                                    if (db::Table* view = data.coreTable(file))
                                        view->close();
                                }};
    reg::TripsPage& page = ewidencja.tripsPage();
    db::Table& trips = data.TablePrzejazdy();

    TripsPageTest() {
        shell::runStartupTableSteps(parametry, app.context);
        data.openTables();
        db::Table& periods = data.TableOkresy();
        for (int month : {1, 2, 3}) {
            periods.append();
            periods.setValue("Rok", 2006);
            periods.setValue("Miesiac", month);
            periods.post();
        }
        db::Table& rates = data.TableStawki();
        rates.append();
        rates.setValue("Stawka_do_900", 0.5214);
        rates.setValue("Stawka_po_900", 0.8358);
        rates.post();
        db::Table& vehicles = data.TablePojazdy();
        for (int number : {1, 2}) {
            vehicles.append();
            vehicles.setValue("NrKol_Pojazdu", number);
            vehicles.setValue("Nazwa_Poj", QString("Auto %1").arg(number));
            vehicles.setValue("Pojemnosc", 1600);
            vehicles.setValue("Uzywany", true);
            vehicles.setValue("StanPoczLIcznika", 10000);
            vehicles.post();
        }
        vehicles.first();
        ewidencja.ComboBoxRok().setEditText("2006");
        ewidencja.ComboBoxMiesiac().addItems({"Styczeń", "Luty", "Marzec"});
        ewidencja.ComboBoxMiesiac().setCurrentText("Marzec");
        ewidencja.AktywujPojazd();
        app.prompter.clear();
    }

    // A record as an earlier save left it, written past the register's views.
    void stored(const char* file, int vehicle, const QDate& date, const QVariantMap& values) {
        db::Table table(app.env.engine);
        table.setDatabaseName("dane_kil");
        table.setTableName(file);
        table.open();
        table.append();
        table.setValue("NrKol_Pojazdu", vehicle);
        if (date.isValid()) {
            table.setValue("Data", date);
            table.setValue("Rok", date.year());
            table.setValue("Miesiac", date.month());
        }
        for (auto it = values.begin(); it != values.end(); ++it)
            table.setValue(it.key(), it.value());
        table.post();
        trips.refresh();
        data.TableKoszty().refresh();
    }
    int storedTrips() {
        db::Table table(app.env.engine);
        table.setDatabaseName("dane_kil");
        table.setTableName("Przejazdy.db");
        table.open();
        return table.recordCount();
    }

    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void chooseEntry(int item) {
        test::named<ui::RadioGroup>(page, "RadioGroup1CoPodajemy")
            ->findChildren<QRadioButton*>()
            .at(item)
            ->click();
    }
    // "Nowy przejazd" with a route and a purpose; the reading typed into the edit of the entry mode.
    void newTrip(const QString& reading) {
        test::named<QPushButton>(page, "DodajPrzejazd")->click();
        type(test::named<bind::BoundLineEdit>(page, "DBTrasa"), "Krakow - Tarnow");
        type(test::named<bind::BoundLineEdit>(page, "DBCelWyjazdu"), "Klient");
        type(test::named<ui::RadioGroup>(page, "RadioGroup1CoPodajemy")->itemIndex() == 0
                 ? test::named<bind::BoundLineEdit>(page, "DBEditStanLicznikaKoncowy")
                 : test::named<bind::BoundLineEdit>(page, "DBIloscKm"),
             reading);
    }
    QVariant tripValue(int row, const char* field) { return trips.rowValue(row, trips.fieldIndex(field)); }
    QStringList totalsColumn(int column) {
        QStringList texts;
        for (int row = 0; row < 3; ++row)
            texts << test::named<QTableWidget>(page, "StringGridPrzejazdy")->item(row, column)->text();
        return texts;
    }
};

// ---- Saving in either entry mode ----

struct EntryMode {
    const char* name;
    int item;
    const char* first; // the typed reading of each trip
    const char* second;
};

struct TripsSaveTest : TripsPageTest, ::testing::WithParamInterface<EntryMode> {};

TEST_P(TripsSaveTest, SavedTripsCarryValuesRunningSumsAndTotalsAndUpdateTheVehicleAndTheMonthsCosts) {
    stored("Przejazdy.db", 1, {2006, 1, 10},
           {{"Kilometry", 100},
            {"Wartosc", 50.0},
            {"KilometrySuma", 100},
            {"WartoscSuma", 50.0},
            {"StanLicznikaPo", 10000}});
    for (int day : {5, 25})
        stored("Koszty.db", 1, {2006, 3, day}, {{"WartoscSuma", 120.0}, {"Wartosc_Zaliczona", 7.0}});
    stored("Koszty.db", 1, {2006, 2, 5}, {{"Wartosc_Zaliczona", 7.0}});
    stored("Koszty.db", 1, {2005, 3, 5}, {{"Wartosc_Zaliczona", 7.0}});
    stored("Koszty.db", 2, {2006, 3, 5}, {{"Wartosc_Zaliczona", 7.0}});
    chooseEntry(GetParam().item);

    newTrip(GetParam().first);
    test::named<QPushButton>(page, "ZapiszPrzejazd")->click();
    newTrip(GetParam().second);
    test::named<QPushButton>(page, "ZapiszPrzejazd")->click();

    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('\n').toStdString();
    EXPECT_FALSE(ewidencja.tripsPage().newTripStarted());
    ASSERT_EQ(trips.recordCount(), 2);
    const struct {
        const char* field;
        QVariant first, second;
    } expected[] = {
        {"Data", QDate(2006, 3, 17), QDate(2006, 3, 17)},
        {"StanLicznikaPrzed", 10000, 10120},
        {"StanLicznikaPo", 10120, 10155},
        {"Kilometry", 120, 35},
        {"Kilometry_Narastajaca", 120, 155},
        {"KilometrySuma", 155, 155},
        {"Kilometry_NarastajacaRok", 220, 255},
        {"Wartosc", 100.30, 29.25},
        {"Wartosc_Narastajaco", 100.30, 129.55},
        {"WartoscSuma", 129.55, 129.55},
        {"Wartosc_NarastajacoRok", 150.30, 179.55},
        {"Stawka", 0.8358, 0.8358},
        {"Pojazd", "Auto 1", "Auto 1"},
    };
    for (const auto& e : expected)
        for (int row : {0, 1}) {
            const QVariant want = row == 0 ? e.first : e.second;
            if (want.typeId() == QMetaType::Double)
                EXPECT_NEAR(tripValue(row, e.field).toDouble(), want.toDouble(), 1e-9) << e.field << row;
            else
                EXPECT_EQ(tripValue(row, e.field), want) << e.field << " " << row;
        }
    EXPECT_EQ(tripValue(1, "IloscPrzejKilometrow"), 155) << "the month's km go into its last trip";
    EXPECT_EQ(data.TablePojazdy().value("StanAktLicznika"), 10155);

    db::Table& costs = data.TableKoszty();
    costs.refresh();
    QStringList deductible;
    for (int row = 0; row < costs.recordCount(); ++row)
        deductible << QString("%1-%2: %3")
                          .arg(costs.rowValue(row, costs.fieldIndex("Rok")).toInt())
                          .arg(costs.rowValue(row, costs.fieldIndex("Miesiac")).toInt())
                          .arg(costs.rowValue(row, costs.fieldIndex("Wartosc_Zaliczona")).toDouble());
    EXPECT_EQ(deductible, QStringList({"2005-3: 7", "2006-2: 7", "2006-3: 120", "2006-3: 120"}));

    EXPECT_EQ(totalsColumn(0), QStringList({"100", "155", "255"}));
    EXPECT_EQ(totalsColumn(1), QStringList({"50,00", "129,55", "179,55"}));
}

// "Suma za Kwiecień" never shows the trips of March.
TEST_F(TripsPageTest, ANewPeriodShowsItsTripTotalsUnderItsCaptions) {
    stored("Przejazdy.db", 1, {2006, 3, 10},
           {{"Kilometry", 35}, {"KilometrySuma", 35}, {"WartoscSuma", 29.25}});
    data.announceTripSaved();
    ewidencja.periodOpened(2006, 4, false);
    EXPECT_EQ(test::named<QLabel>(page, "LabelZaMiesiac")->text(), "Suma za Kwiecień");
    EXPECT_EQ(totalsColumn(0), QStringList({"35", "0", "35"}));
    EXPECT_EQ(totalsColumn(1), QStringList({"29,25", "0,00", "29,25"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, TripsSaveTest,
                         ::testing::Values(EntryMode{"Odometer", 0, "10120", "10155"},
                                           EntryMode{"Kilometres", 1, "120", "35"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A saved trip shows its rate with four decimals and its value with two, in the edits and the grid.
TEST_F(TripsPageTest, ThePageShowsTheTotalsOnceTheDocumentAnnouncesASavedTrip) {
    stored("Przejazdy.db", 1, {2006, 3, 10},
           {{"Kilometry", 35}, {"KilometrySuma", 35}, {"WartoscSuma", 29.25}});
    EXPECT_EQ(totalsColumn(0), QStringList({"0", "0", "0"})) << "not yet told";
    data.announceTripSaved();
    EXPECT_EQ(totalsColumn(0), QStringList({"0", "35", "35"}));
    EXPECT_EQ(totalsColumn(1), QStringList({"0,00", "29,25", "29,25"}));
}

TEST_F(TripsPageTest, RatesAndValuesShowTheirDecimalsInTheEditsAndTheGrid) {
    stored("Przejazdy.db", 1, {2006, 3, 2}, {{"Kilometry", 30}, {"Stawka", 1.15}, {"Wartosc", 34.5}});
    stored("Przejazdy.db", 1, {2006, 3, 3}, {{"Kilometry", 1000}, {"Stawka", 1.2345}, {"Wartosc", 1234.5}});
    data.TableStawki().edit();
    data.TableStawki().setValue("Stawka_po_900", 1.15);
    data.TableStawki().post();
    chooseEntry(1);
    newTrip("120");
    test::named<QPushButton>(page, "ZapiszPrzejazd")->click();
    ASSERT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('\n').toStdString();

    QAbstractItemModel& grid = *test::named<bind::DBGrid>(page, "DBGridPrzejazdy")->model();
    const auto column = [&grid](const QString& title) {
        int column = 0;
        while (grid.headerData(column, Qt::Horizontal).toString() != title)
            ++column;
        return column;
    };
    const int valueColumn = column("Wartość");
    const struct {
        int row;
        const char* rate;
        const char* value;
        const char* running;
    } cases[] = {{0, "1,1500", "34,50", "34,50"},
                 {1, "1,2345", "1\u00A0234,50", "1\u00A0269,00"},
                 {2, "1,1500", "138,00", "1\u00A0407,00"}};
    for (const auto& c : cases) {
        trips.moveTo(c.row);
        EXPECT_EQ(test::named<bind::BoundLineEdit>(page, "DBStawka_km")->text(), c.rate) << c.row;
        EXPECT_EQ(test::named<bind::BoundLineEdit>(page, "DBWartoscPrzejazdu")->text(), c.value) << c.row;
        for (const char* running : {"Wart. nar. mc", "Wart. nar. rok"})
            EXPECT_EQ(grid.index(c.row, column(running)).data().toString(), c.running) << c.row << running;
        EXPECT_EQ(grid.index(c.row, valueColumn).data().toString(), c.value) << c.row;
    }
}

// A trip saved above the statutory rate of its day is named for the status line; the save stands,
// and the next trip within the rate clears the warning.
TEST_F(TripsPageTest, ATripSavedAboveTheStatutoryRateIsNamedAndTheNextOneClearsIt) {
    data.TableOkresy().append();
    data.TableOkresy().setValue("Rok", 2016);
    data.TableOkresy().setValue("Miesiac", 3);
    data.TableOkresy().post();
    ewidencja.ComboBoxRok().setEditText("2016");
    ewidencja.ComboBoxMiesiac().setCurrentText("Marzec");
    ewidencja.AktywujPojazd();
    app.prompter.clear();
    QStringList notices;
    QObject::connect(&page, &reg::TripsPage::statusNotice, [&](const QString& text) { notices << text; });

    newTrip("10120");
    type(test::named<bind::BoundLineEdit>(page, "DBStawka_km"), "0,9");
    test::named<QPushButton>(page, "ZapiszPrzejazd")->click();
    newTrip("10155");
    test::named<QPushButton>(page, "ZapiszPrzejazd")->click();

    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('\n').toStdString();
    ASSERT_EQ(trips.recordCount(), 2) << "a rate above the statutory one does not stop the save";
    EXPECT_EQ(tripValue(0, "Data"), QDate(2016, 3, 17));
    EXPECT_EQ(tripValue(0, "Stawka"), 0.9);
    EXPECT_EQ(notices, QStringList({"Stawka 0,9000 zł/km jest wyższa od stawki ustawowej 0,8358 zł/km "
                                    "(Dz.U. 2007 nr 201 poz. 1462)",
                                    ""}));
}

// The deductible value finds the month's costs whichever page last showed another month.
TEST_F(TripsPageTest, ATripSavedAfterTheCostsPageShowedAnotherMonthWritesTheChosenMonthsCosts) {
    stored("Koszty.db", 1, {2006, 2, 5}, {{"Nr_Rachunku", "F/2"}, {"WartoscSuma", 50.0}});
    stored("Koszty.db", 1, {2006, 3, 5}, {{"Nr_Rachunku", "F/3"}, {"WartoscSuma", 120.0}});
    const auto choose = [this](const QString& month) {
        ewidencja.ComboBoxMiesiac().setCurrentText(month);
        ewidencja.ComboBoxMiesiacChange();
    };
    ewidencja.PageControl1().setCurrentWidget(&ewidencja.costsPage());
    choose("Luty");
    ewidencja.PageControl1().setCurrentWidget(&ewidencja.tripsPage());
    choose("Marzec");
    chooseEntry(1);
    newTrip("120");
    test::named<QPushButton>(page, "ZapiszPrzejazd")->click();

    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('\n').toStdString();
    db::Table costs(app.env.engine);
    costs.setDatabaseName("dane_kil");
    costs.setTableName("Koszty.db");
    costs.open();
    ASSERT_TRUE(costs.locate("Nr_Rachunku", {"F/3"}));
    EXPECT_NEAR(costs.field("Wartosc_Zaliczona").asFloat(), 100.30, 1e-9)
        << "the trips' value, below the costs";
    ASSERT_TRUE(costs.locate("Nr_Rachunku", {"F/2"}));
    EXPECT_TRUE(costs.field("Wartosc_Zaliczona").isNull()) << "February has no trips saved";
}

// A pending trip is never stored past the save's checks by leaving it.
TEST_F(TripsPageTest, LeavingAPendingTripAsksWhetherToSaveIt) {
    const QString question = "Przejazd nie został zapisany - czy zapisać go teraz?";
    const int before = storedTrips();
    QTabWidget& pages = ewidencja.PageControl1();

    newTrip("10100");
    app.prompter.clear();
    app.prompter.answer(false);
    pages.setCurrentWidget(&ewidencja.costsPage());
    EXPECT_EQ(app.prompter.texts(), QStringList({question}));
    EXPECT_EQ(pages.currentWidget(), &ewidencja.costsPage());
    EXPECT_EQ(trips.state(), db::TableState::Browse) << "No drops it";
    EXPECT_EQ(storedTrips(), before);

    pages.setCurrentWidget(&ewidencja.tripsPage());
    newTrip("10100");
    type(test::named<bind::BoundLineEdit>(page, "DBTrasa"), "");
    app.prompter.clear();
    app.prompter.answer(true);
    pages.setCurrentWidget(&ewidencja.costsPage());
    EXPECT_EQ(app.prompter.texts(), QStringList({question, kIncomplete}));
    EXPECT_EQ(pages.currentWidget(), &ewidencja.tripsPage()) << "a refused save keeps the user on the page";
    EXPECT_EQ(trips.state(), db::TableState::Insert) << "with the trip as typed";
    EXPECT_EQ(storedTrips(), before);
    test::named<QPushButton>(page, "AnulujPrzejazd")->click();

    newTrip("10100");
    app.prompter.clear();
    app.prompter.answer(true);
    ewidencja.ComboBoxMiesiac().setCurrentText("Luty");
    emit ewidencja.ComboBoxMiesiac().textActivated("Luty");
    EXPECT_EQ(app.prompter.texts(), QStringList({question}));
    EXPECT_EQ(storedTrips(), before + 1) << "Yes saves it with every check";
    EXPECT_EQ(ewidencja.ComboBoxMiesiac().currentText(), "Luty");
    db::Table stored(app.env.engine);
    stored.setDatabaseName("dane_kil");
    stored.setTableName("Przejazdy.db");
    stored.open();
    ASSERT_TRUE(stored.locate("StanLicznikaPo", {10100}));
    EXPECT_EQ(stored.field("Miesiac").asInteger(), 3) << "in the month it was typed in";
    EXPECT_EQ(stored.field("Trasa").asString(), "Krakow - Tarnow");
}

// ---- Refusals ----

// Focus and clicks need the window on screen and active.
struct TripsPageOnScreenTest : TripsPageTest {
    void SetUp() override {
        ewidencja.show();
        ewidencja.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ewidencja));
    }
};

// With the keyboard alone: Return in an edit saves the trip being typed (and opens no other window),
// Escape first drops a trip being typed and then leaves the register, and Tab leaves the grid.
TEST_F(TripsPageOnScreenTest, ReturnSavesTheTripEscapeDropsItThenClosesAndTabLeavesTheGrid) {
    int printWindowsAsked = 0;
    QObject::connect(&ewidencja, &reg::TEwidencja_przejazdow::printSelectionAsked,
                     [&printWindowsAsked] { ++printWindowsAsked; });
    chooseEntry(1);
    newTrip("120");
    auto* km = test::named<bind::BoundLineEdit>(page, "DBIloscKm");
    km->setFocus();
    QTest::keyClick(km, Qt::Key_Return);
    EXPECT_EQ(storedTrips(), 1);
    EXPECT_EQ(printWindowsAsked, 0);
    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('\n').toStdString();

    newTrip("80");
    QTest::keyClick(km, Qt::Key_Escape);
    EXPECT_FALSE(trips.isEditing());
    EXPECT_TRUE(ewidencja.isVisible());
    QTest::keyClick(km, Qt::Key_Escape);
    EXPECT_FALSE(ewidencja.isVisible());
    EXPECT_EQ(storedTrips(), 1);

    ewidencja.show();
    ewidencja.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ewidencja));
    auto* grid = test::named<bind::DBGrid>(page, "DBGridPrzejazdy");
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        grid->setFocus();
        QTest::keyClick(grid, modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        EXPECT_FALSE(grid->hasFocus());
    }
}

// A route longer than the trip keeps is cut to its 40 characters, and the register's own status
// line says so.
TEST_F(TripsPageOnScreenTest, ARouteCutToItsFortyCharactersIsSaidInTheStatusLine) {
    auto* statusLine = ewidencja.findChild<QStatusBar*>("StatusLine");
    ASSERT_NE(statusLine, nullptr);
    const QString route = QStringLiteral("Krakow - Tarnow - Rzeszow - Przemysl - Medyka");
    ASSERT_GT(route.size(), 40);
    test::named<QPushButton>(page, "DodajPrzejazd")->click();
    auto* edit = test::named<bind::BoundLineEdit>(page, "DBTrasa");
    type(edit, route);
    edit->commitTyping();
    EXPECT_EQ(edit->text(), route.left(40));
    EXPECT_EQ(statusLine->currentMessage(), "Tekst w polu „Trasa” skrócono do 40 znaków");
}

struct Refusal {
    const char* name;
    std::function<void(TripsPageTest&)> act;
    QString text;
    QString caption;
    // The control the focus goes to, the trip staying as typed for the correction; none when the
    // change is dropped.
    const char* correct;
};

struct TripsRefusalTest : TripsPageOnScreenTest, ::testing::WithParamInterface<Refusal> {};

TEST_P(TripsRefusalTest, ARefusedSaveStoresNothingAndKeepsWhatWasTypedForTheCorrection) {
    stored("Przejazdy.db", 1, {2006, 3, 2}, {{"Kilometry", 50}, {"Stawka", 0.8358}, {"Trasa", "Bochnia"}});
    const int before = storedTrips();

    GetParam().act(*this);
    const QString route = test::named<bind::BoundLineEdit>(page, "DBTrasa")->text();
    test::named<QPushButton>(page, "ZapiszPrzejazd")->click();

    ASSERT_EQ(app.prompter.shown().size(), 1) << app.prompter.texts().join('\n').toStdString();
    EXPECT_EQ(app.prompter.shown().first().text, GetParam().text);
    EXPECT_EQ(app.prompter.shown().first().caption, GetParam().caption);
    EXPECT_EQ(storedTrips(), before);
    if (GetParam().correct) {
        EXPECT_EQ(trips.state(), db::TableState::Insert) << "the trip waits for the correction";
        EXPECT_EQ(test::named<bind::BoundLineEdit>(page, "DBTrasa")->text(), route);
        EXPECT_TRUE(ewidencja.findChild<QWidget*>(GetParam().correct)->hasFocus()) << GetParam().correct;
        EXPECT_TRUE(page.newTripStarted());
        test::named<QPushButton>(page, "AnulujPrzejazd")->click();
    } else {
        EXPECT_EQ(trips.state(), db::TableState::Browse) << "the pending change is dropped";
    }
    trips.refresh();
    EXPECT_EQ(tripValue(0, "Trasa"), "Bochnia");
    EXPECT_DOUBLE_EQ(tripValue(0, "Stawka").toDouble(), 0.8358);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, TripsRefusalTest,
    ::testing::Values(Refusal{"WithoutNewOrEdit", [](TripsPageTest&) {}, kBrowsing, "KILOSTAN", nullptr},
                      Refusal{"RateClearedOnAnEditedTrip",
                              [](TripsPageTest& t) {
                                  test::named<QPushButton>(t.page, "EdytujPrzejazd")->click();
                                  t.type(test::named<bind::BoundLineEdit>(t.page, "DBTrasa"), "Tarnow");
                                  t.type(test::named<bind::BoundLineEdit>(t.page, "DBStawka_km"), "");
                              },
                              kNotStarted, "KILOSTAN", nullptr},
                      Refusal{"EndReadingZero", [](TripsPageTest& t) { t.newTrip("0"); }, kIncomplete, "Błąd",
                              "DBEditStanLicznikaKoncowy"},
                      // A route from the routes window brings its kilometres, while the entry mode
                      // still asks for the end reading.
                      Refusal{"RouteKilometresWhileTheEndReadingIsAsked",
                              [](TripsPageTest& t) {
                                  t.newTrip("");
                                  t.trips.setValue("Kilometry", 35);
                              },
                              kIncomplete, "Błąd", "DBEditStanLicznikaKoncowy"},
                      Refusal{"EndReadingBelowTheStart", [](TripsPageTest& t) { t.newTrip("9000"); },
                              "Stan licznika końcowy nie może być mniejszy od stanu licznika początkowego",
                              "Błąd", "DBEditStanLicznikaKoncowy"},
                      Refusal{"NoRoute",
                              [](TripsPageTest& t) {
                                  t.newTrip("10100");
                                  t.type(test::named<bind::BoundLineEdit>(t.page, "DBTrasa"), "");
                              },
                              kIncomplete, "Błąd", "DBTrasa"},
                      Refusal{"NoPurpose",
                              [](TripsPageTest& t) {
                                  t.newTrip("10100");
                                  t.type(test::named<bind::BoundLineEdit>(t.page, "DBCelWyjazdu"), "");
                              },
                              kIncomplete, "Błąd", "DBCelWyjazdu"},
                      Refusal{"DateInAnotherMonth",
                              [](TripsPageTest& t) {
                                  t.newTrip("10100");
                                  test::named<QDateEdit>(t.page, "DataPrzejazdu")->setDate({2006, 2, 17});
                              },
                              kWrongMonth, "KILOSTAN", "DataPrzejazdu"},
                      Refusal{"DateInAnotherYear",
                              [](TripsPageTest& t) {
                                  t.newTrip("10100");
                                  test::named<QDateEdit>(t.page, "DataPrzejazdu")->setDate({2005, 3, 17});
                              },
                              kWrongYear, "KILOSTAN", "DataPrzejazdu"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored trip opened again shows its own date, whatever the picker held before: saved unchanged,
// it keeps the date, the kilometres and the value it had.
TEST_F(TripsPageTest, AStoredTripEditedAndSavedUnchangedKeepsItsDateAndFigures) {
    test::named<QDateEdit>(page, "DataPrzejazdu")->setDate({2006, 3, 10});
    newTrip("10100");
    test::named<QDateEdit>(page, "DataPrzejazdu")->setDate({2006, 3, 10});
    test::named<QPushButton>(page, "ZapiszPrzejazd")->click();
    newTrip("10150");
    test::named<QDateEdit>(page, "DataPrzejazdu")->setDate({2006, 3, 5});
    test::named<QPushButton>(page, "ZapiszPrzejazd")->click();
    ASSERT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('\n').toStdString();
    // The save leaves the view on the month's last trip, the one of the 10th, while the picker
    // still shows the day typed for the trip saved.
    const QVariantList before = {trips.value("Data"), trips.value("Kilometry"), trips.value("Wartosc")};
    ASSERT_EQ(before.first(), QDate(2006, 3, 10));
    ASSERT_EQ(test::named<QDateEdit>(page, "DataPrzejazdu")->date(), QDate(2006, 3, 5));

    const std::pair<const char*, std::function<void()>> openings[] = {
        {"Edytuj przejazd", [this] { test::named<QPushButton>(page, "EdytujPrzejazd")->click(); }},
        {"typing a remark",
         [this] { type(test::named<bind::BoundLineEdit>(page, "DBUwagi_do_Przejazdu"), "bez zmian"); }},
    };
    for (const auto& [how, open] : openings) {
        SCOPED_TRACE(how);
        test::named<QDateEdit>(page, "DataPrzejazdu")->setDate({2006, 3, 5});
        trips.last();
        open();
        EXPECT_EQ(test::named<QDateEdit>(page, "DataPrzejazdu")->date(), QDate(2006, 3, 10));
        test::named<QPushButton>(page, "ZapiszPrzejazd")->click();
        EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('\n').toStdString();
        trips.last();
        EXPECT_EQ(QVariantList({trips.value("Data"), trips.value("Kilometry"), trips.value("Wartosc")}),
                  before);
    }
}

// ---- New trip, delete, damaged records ----

TEST_F(TripsPageTest, ANewTripProposesTodaysDayOrTheLastDayOfAShorterMonth) {
    const struct {
        QDate today;
        const char* month;
        QDate proposed;
    } cases[] = {
        {{2006, 3, 17}, "Luty", {2006, 2, 17}},
        {{2006, 3, 31}, "Luty", {2006, 2, 28}},
        {{2006, 3, 31}, "Styczeń", {2006, 1, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        app.today = c.today;
        ewidencja.ComboBoxMiesiac().setCurrentText(c.month);
        test::named<QPushButton>(page, "DodajPrzejazd")->click();
        EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('\n').toStdString();
        EXPECT_EQ(test::named<QDateEdit>(page, "DataPrzejazdu")->date(), c.proposed);
        EXPECT_EQ(trips.state(), db::TableState::Insert);
        EXPECT_EQ(tripValue(trips.currentRow(), "StanLicznikaPrzed"), 10000);
        test::named<QPushButton>(page, "AnulujPrzejazd")->click();
    }
}

// The first trip of a month starts where the vehicle's latest trip up to that month ended, in
// whatever month or year that was; the vehicle's first reading only when it has no trip.
TEST_F(TripsPageTest, ANewTripStartsFromTheVehiclesLatestReadingUpToTheChosenMonth) {
    const struct {
        const char* name;
        QList<std::tuple<int, QDate, QVariant>> trips; // vehicle, date, end reading
        int proposed;
    } cases[] = {
        {"no trip", {}, 10000},
        {"last month's trip", {{1, {2006, 2, 20}, 10207}}, 10207},
        {"last year's trip", {{1, {2005, 12, 30}, 10207}}, 10207},
        {"the month's own latest trip", {{1, {2006, 3, 2}, 10100}, {1, {2006, 3, 25}, 10250}}, 10250},
        {"a later month and another vehicle left out",
         {{1, {2006, 1, 5}, 10150}, {1, {2006, 4, 2}, 10900}, {2, {2006, 3, 1}, 55000}},
         10150},
        {"a trip without an end reading passed over",
         {{1, {2006, 1, 5}, 10150}, {1, {2006, 2, 5}, QVariant()}},
         10150},
        {"two years back", {{1, {2004, 6, 1}, 10050}}, 10050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db::Table all(app.env.engine);
        all.setDatabaseName("dane_kil");
        all.setTableName("Przejazdy.db");
        all.open();
        while (!all.isEmpty())
            all.remove();
        trips.refresh();
        for (const auto& [vehicle, date, end] : c.trips)
            stored("Przejazdy.db", vehicle, date, {{"StanLicznikaPo", end}});
        test::named<QPushButton>(page, "DodajPrzejazd")->click();
        EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('\n').toStdString();
        EXPECT_EQ(tripValue(trips.currentRow(), "StanLicznikaPrzed"), c.proposed);
        test::named<QPushButton>(page, "AnulujPrzejazd")->click();
    }
}

// The page follows a period chosen through the document alone, the window pushing nothing: the
// date lies in the chosen month, the captions, totals and entry buttons are the month's.
TEST_F(TripsPageTest, ThePageFollowsAPeriodChosenThroughTheDocument) {
    stored("Przejazdy.db", 1, {2006, 2, 10},
           {{"Kilometry", 35}, {"KilometrySuma", 35}, {"WartoscSuma", 29.25}, {"Trasa", "Bochnia"}});
    doc::RegisterPeriod period = data.period();
    ASSERT_EQ(period.view, doc::PeriodView::Trips);
    const auto shownDate = [this] { return test::named<QDateEdit>(page, "DataPrzejazdu")->date(); };

    period.month = 2;
    data.choosePeriod(period);
    EXPECT_EQ(test::named<QLabel>(page, "LabelZaMiesiac")->text(), "Suma za Luty");
    EXPECT_EQ(totalsColumn(0), QStringList({"0", "35", "35"}));
    EXPECT_EQ(shownDate(), QDate(2006, 2, 10)) << "the date of the month's trip in view";

    period.month = 1;
    data.choosePeriod(period);
    EXPECT_EQ(test::named<QLabel>(page, "LabelZaMiesiac")->text(), "Suma za Styczeń");
    EXPECT_EQ(shownDate(), QDate(2006, 1, 17)) << "no trip: today's day in the month";

    period.month = 0;
    data.choosePeriod(period);
    EXPECT_FALSE(test::named<QPushButton>(page, "DodajPrzejazd")->isEnabled());
    EXPECT_EQ(test::named<QLabel>(page, "LabelZaMiesiac")->text(), "Suma za Rok");
}

// A pending trip is never stored past the save's checks by a year typed digit by digit: the first
// digit asks about it; a refused save keeps the year it is typed in, No drops it and the year typed
// is taken.
TEST_F(TripsPageTest, AYearTypedWhileATripIsPendingAsksAboutTheTrip) {
    const QString question = "Przejazd nie został zapisany - czy zapisać go teraz?";
    const int before = storedTrips();
    QLineEdit* year = ewidencja.ComboBoxRok().lineEdit();
    newTrip("10100");
    type(test::named<bind::BoundLineEdit>(page, "DBTrasa"), "");
    app.prompter.clear();
    app.prompter.answer(true);
    year->selectAll();
    QTest::keyClick(year, Qt::Key_2);
    EXPECT_EQ(app.prompter.texts(), QStringList({question, kIncomplete}));
    EXPECT_EQ(ewidencja.ComboBoxRok().currentText(), "2006");
    EXPECT_EQ(data.period().year, 2006);
    EXPECT_EQ(trips.state(), db::TableState::Insert) << "the trip waits as typed";

    app.prompter.clear();
    app.prompter.answer(false);
    year->selectAll();
    QTest::keyClicks(year, "2005");
    EXPECT_EQ(app.prompter.texts(), QStringList({question}));
    EXPECT_EQ(data.period().year, 2005);
    EXPECT_EQ(storedTrips(), before) << "nothing stored unchecked";
}

TEST_F(TripsPageTest, DeletingAsksFirstAndRecomputesTheMonthOfTheTripsLeft) {
    chooseEntry(1);
    for (const char* km : {"120", "35"}) {
        newTrip(km);
        test::named<QPushButton>(page, "ZapiszPrzejazd")->click();
    }
    app.prompter.clear();
    trips.first();

    app.prompter.answer(false);
    test::named<QPushButton>(page, "UsunPrzejazd")->click();
    EXPECT_EQ(app.prompter.shown().last().text, "Czy usunąć wybraną pozycję");
    EXPECT_EQ(app.prompter.shown().last().caption, "WYBIERZ");
    EXPECT_EQ(storedTrips(), 2) << "No keeps the trip";

    app.prompter.answer(true);
    test::named<QPushButton>(page, "UsunPrzejazd")->click();
    ASSERT_EQ(trips.recordCount(), 1);
    EXPECT_EQ(tripValue(0, "Kilometry"), 35);
    EXPECT_EQ(tripValue(0, "Kilometry_Narastajaca"), 35);
    EXPECT_EQ(tripValue(0, "KilometrySuma"), 35);
    EXPECT_EQ(totalsColumn(0), QStringList({"0", "35", "35"}));

    app.prompter.answer(true);
    test::named<QPushButton>(page, "UsunPrzejazd")->click();
    app.prompter.clear();
    test::named<QPushButton>(page, "UsunPrzejazd")->click();
    ASSERT_EQ(app.prompter.shown().size(), 1);
    EXPECT_EQ(app.prompter.shown().first().text, "Brak Przejazdu do USUNIĘCIA");
    EXPECT_EQ(app.prompter.shown().first().caption, "Informacja");
}

TEST_F(TripsPageTest, RemovingDamagedRecordsCountsTheTripsOfEveryVehicleWithoutAPeriod) {
    stored("Przejazdy.db", 1, {2006, 3, 2}, {{"Trasa", "cały"}});
    stored("Przejazdy.db", 2, {}, {{"Trasa", "bez daty"}});
    stored("Przejazdy.db", 2, {2006, 3, 2}, {{"Trasa", "bez miesiąca"}, {"Miesiac", QVariant()}});
    const QString question = "Czy sprawdzamy i usuwamy niepoprawnie zapisane pozycje";

    for (bool yes : {false, true}) {
        app.prompter.clear();
        app.prompter.answer(yes);
        test::named<QPushButton>(page, "UsunNiepoprwaneRekordy")->click();
        ASSERT_EQ(app.prompter.texts(),
                  QStringList({question, QString("Liczba usunętych Zapisów %1").arg(yes ? 2 : 0)}));
        EXPECT_EQ(app.prompter.shown().first().caption, "WYBIERZ");
        EXPECT_EQ(storedTrips(), yes ? 1 : 3);
    }
    EXPECT_EQ(trips.recordCount(), 1) << "the view follows the vehicle and the month again";
}

TEST_F(TripsPageTest, TheTotalsCaptionsNameTheChosenMonth) {
    const struct {
        int month;
        bool before;
        const char* beforeText;
        const char* during;
    } cases[] = {
        {3, true, "Suma do Marca", "Suma za Marzec"},
        {1, false, "", "Suma za Styczeń"},
        {0, false, "", "Suma za Rok"},
    };
    ewidencja.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        ewidencja.tripsPage().OpisySumPrzejazdow(c.month);
        EXPECT_EQ(test::named<QLabel>(page, "LabelDoMiesiaca")->isVisible(), c.before);
        if (c.before) {
            EXPECT_EQ(test::named<QLabel>(page, "LabelDoMiesiaca")->text(), c.beforeText);
            EXPECT_EQ(test::named<QLabel>(page, "LabelRazem")->text(), "Razem");
        }
        EXPECT_EQ(test::named<QLabel>(page, "LabelZaMiesiac")->text(), c.during);
    }
}

TEST_F(TripsPageOnScreenTest, TheKilometresPreviewTheValueToTheGroszAndLeavingAddsThemToTheRunningFigure) {
    chooseEntry(1);
    newTrip("35");
    QTest::mouseClick(test::named<bind::BoundLineEdit>(page, "DBIloscKm"), Qt::LeftButton);
    EXPECT_EQ(test::named<bind::BoundLineEdit>(page, "DBWartoscPrzejazdu")->text(), "29,25");

    test::named<bind::BoundLineEdit>(page, "DBWartoscPrzejazdu")->clear();
    test::named<bind::BoundLineEdit>(page, "DBUwagi_do_Przejazdu")->setFocus();
    EXPECT_EQ(trips.value("Kilometry_Narastajaca"), 35);
    EXPECT_EQ(test::named<bind::BoundLineEdit>(page, "DBWartoscPrzejazdu")->text(), "29,25");
}

// A trip typed for one vehicle is never stored past the save's checks by choosing another.
TEST_F(TripsPageOnScreenTest, ChoosingAnotherVehicleWithAPendingTripAsksWhetherToSaveIt) {
    const QString question = "Przejazd nie został zapisany - czy zapisać go teraz?";
    const int before = storedTrips();
    auto* vehicles = ewidencja.findChild<bind::DBGrid*>("DBGridPojazdy");
    ASSERT_NE(vehicles, nullptr);
    const auto clickVehicle = [vehicles](int row) {
        const QRect cell = vehicles->visualRect(vehicles->model()->index(row, 0));
        QTest::mouseClick(vehicles->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
    };
    chooseEntry(1);

    newTrip("120");
    type(test::named<bind::BoundLineEdit>(page, "DBTrasa"), "");
    app.prompter.clear();
    app.prompter.answer(true);
    clickVehicle(1);
    EXPECT_EQ(app.prompter.texts(), QStringList({question, kIncomplete}));
    EXPECT_EQ(data.TablePojazdy().value("NrKol_Pojazdu"), 1) << "a refused save keeps the vehicle";
    EXPECT_EQ(data.period().vehicle, 1);
    EXPECT_EQ(vehicles->currentIndex().row(), 0);
    EXPECT_EQ(trips.state(), db::TableState::Insert) << "and the trip as typed";
    EXPECT_EQ(storedTrips(), before);
    test::named<QPushButton>(page, "AnulujPrzejazd")->click();

    newTrip("120");
    app.prompter.clear();
    app.prompter.answer(false);
    clickVehicle(1);
    EXPECT_EQ(app.prompter.texts(), QStringList({question}));
    EXPECT_EQ(data.period().vehicle, 2) << "No drops the trip and takes the vehicle";
    EXPECT_EQ(storedTrips(), before);
}

TEST_F(TripsPageOnScreenTest, TheGridSetsTheDateAndOnlyTheUsersOwnDateChangeOpensTheTrip) {
    for (int day : {2, 9})
        stored("Przejazdy.db", 1, {2006, 3, day}, {{"Trasa", "Bochnia"}});
    const QRect cell =
        test::named<bind::DBGrid>(page, "DBGridPrzejazdy")
            ->visualRect(test::named<bind::DBGrid>(page, "DBGridPrzejazdy")->model()->index(1, 1));
    QTest::mouseClick(test::named<bind::DBGrid>(page, "DBGridPrzejazdy")->viewport(), Qt::LeftButton, {},
                      cell.center());
    EXPECT_EQ(test::named<QDateEdit>(page, "DataPrzejazdu")->date(), QDate(2006, 3, 9));
    EXPECT_EQ(trips.state(), db::TableState::Browse) << "the program's own change leaves the trip alone";

    test::named<QDateEdit>(page, "DataPrzejazdu")->setFocus();
    QTest::keyClick(test::named<QDateEdit>(page, "DataPrzejazdu"), Qt::Key_Up);
    EXPECT_NE(test::named<QDateEdit>(page, "DataPrzejazdu")->date(), QDate(2006, 3, 9));
    EXPECT_EQ(trips.state(), db::TableState::Edit);
}

} // namespace

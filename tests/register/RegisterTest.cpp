/*
 * Drives the register window through its boxes, pages and tables and checks what they then show:
 * the proposed rate, the lock on vehicles not in use, and the trips left by the period filter. The
 * fixture opens the tables, stores three periods and one record of rates, and leaves the window on
 * February 2006. Tests add the vehicles and trips they need, change the vehicle, page, year or
 * month, and read widgets or table rows back. The window works on the same data object as the
 * tests, so a filter set by the window also decides which trips a test can read.
 */
#include "document/RegisterData.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/db/Table.h"
#include "register/CostsPage.h"
#include "register/SummaryPage.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TripsPage.h"
#include "support/AppFixture.h"
#include "support/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// Capacity and the in-use flag are variants so that a test can store an empty field. Empty is a
// case of its own: a false flag turns the grid text red, an empty one does not.
struct Vehicle {
    int number;
    QVariant capacity;
    QVariant used;
};

struct RegisterTest : ::testing::Test {
    // The order of these members matters: the data object is built on the engine held by app, and
    // the window on both. They are destroyed in reverse, so the window goes before the data it
    // refers to.
    test::AppFixture app;
    doc::RegisterData data{app.env.engine};
    reg::TEwidencja_przejazdow ewidencja{app.context, data};

    RegisterTest() {
        data.openTables();
        // The periods lie on both sides of a year's end, so a change to 2005 has a different month
        // list to show than 2006.
        for (auto [year, month] : {std::pair{2005, 12}, {2006, 1}, {2006, 2}})
            addPeriod(year, month);
        db::Table& rates = data.TableStawki();
        rates.append();
        // The two rates differ clearly, so the text of the rate edit tells which one was proposed.
        rates.setValue("Stawka_do_900", 0.5214);
        rates.setValue("Stawka_po_900", 0.8358);
        rates.post();
        ewidencja.ComboBoxRok().setEditText("2006");
        // The names are added before one is chosen. With the year set above, the chosen one makes
        // February 2006 the starting period that the trip tests rely on.
        ewidencja.ComboBoxMiesiac().addItems({"Styczeń", "Luty"});
        ewidencja.ComboBoxMiesiac().setCurrentText("Luty");
    }

    void addPeriod(int year, int month) {
        db::Table& periods = data.TableOkresy();
        periods.append();
        periods.setValue("Rok", year);
        periods.setValue("Miesiac", month);
        periods.setValue("Data", QDate(year, month, 15));
        periods.post();
    }
    void addVehicles(const QList<Vehicle>& vehicles) {
        db::Table& table = data.TablePojazdy();
        for (const Vehicle& v : vehicles) {
            table.append();
            table.setValue("NrKol_Pojazdu", v.number);
            table.setValue("Nazwa_Poj", QString("Auto %1").arg(v.number));
            table.setValue("Pojemnosc", v.capacity);
            table.setValue("Uzywany", v.used);
            table.post();
        }
    }
    // Year and month are stored beside the date and must agree with it, so all three come from the
    // same arguments. No vehicle number is set here; the tests that call this add a vehicle first.
    void addTrip(int year, int month, const QString& route) {
        db::Table& trips = data.TablePrzejazdy();
        trips.append();
        trips.setValue("Rok", year);
        trips.setValue("Miesiac", month);
        trips.setValue("Data", QDate(year, month, 10));
        trips.setValue("Trasa", route);
        trips.post();
    }
    // AktywujPojazd takes no row, so the vehicle table has to stand on the wanted record before
    // the call.
    void activate(int row) {
        data.TablePojazdy().moveTo(row);
        ewidencja.AktywujPojazd();
    }
    // The refresh comes first so that trips posted since the last read are judged by the filter
    // now in force. The routes are returned in the order of the view, which the expected lists
    // depend on.
    QStringList visibleTrips() {
        data.TablePrzejazdy().refresh();
        QStringList routes;
        for (int row = 0; row < data.TablePrzejazdy().recordCount(); ++row)
            routes
                << data.TablePrzejazdy().rowValue(row, data.TablePrzejazdy().fieldIndex("Trasa")).toString();
        return routes;
    }
};

// The proposed rate shows its four decimals, as the rate edit shows a stored trip's rate.
TEST_F(RegisterTest, RateFollowsTheEngineCapacity) {
    db::Table& rates = data.TableStawki();
    rates.edit();
    // A rate with two decimals shows that the edit pads to four: 1.15 must read 1,1500.
    rates.setValue("Stawka_po_900", 1.15);
    rates.post();
    // The limit belongs to the lower rate: 900 gives 0,5214 and 901 gives 1,1500. A capacity of 0
    // and an empty one also take the lower rate.
    addVehicles({{1, 900, true}, {2, 901, true}, {3, 0, true}, {4, QVariant(), true}, {5, 1600, true}});
    const QString expected[] = {"0,5214", "1,1500", "0,5214", "0,5214", "1,1500"};
    for (int row = 0; row < 5; ++row) {
        activate(row);
        EXPECT_EQ(test::named<bind::BoundLineEdit>(ewidencja.tripsPage(), "DBStawka_km")->text(),
                  expected[row])
            << "row " << row;
    }
}

TEST_F(RegisterTest, AVehicleNotInUseIsRedAndKeepsThePagesDisabledUntilUnlocked) {
    addVehicles({{1, 1600, true}, {2, 800, false}, {3, 800, QVariant()}});
    QAbstractItemModel* model = ewidencja.DBGridPojazdy().model();
    // A cell without a colour of its own gives an invalid QColor, which keeps it apart from a cell
    // explicitly painted black.
    const auto textColour = [model](int row) {
        const QVariant brush = model->data(model->index(row, 1), Qt::ForegroundRole);
        return brush.isNull() ? QColor() : brush.value<QBrush>().color();
    };
    EXPECT_EQ(textColour(0), QColor(Qt::black));
    EXPECT_EQ(textColour(1), QColor(255, 0, 0));
    EXPECT_FALSE(textColour(2).isValid()) << "an empty flag leaves the colour alone";

    activate(0);
    EXPECT_TRUE(ewidencja.PageControl1().isEnabled());
    activate(1);
    EXPECT_FALSE(ewidencja.PageControl1().isEnabled());
    // The box is clicked again below to take the unlocking back. Left ticked, it could hide
    // whether the vehicle with the empty flag locks the pages by itself.
    ewidencja.CheckBoxOdblokuj().click();
    EXPECT_TRUE(ewidencja.PageControl1().isEnabled());
    ewidencja.CheckBoxOdblokuj().click();
    activate(2);
    EXPECT_FALSE(ewidencja.PageControl1().isEnabled()) << "an empty flag counts as not in use";
}

TEST_F(RegisterTest, AYearWithALetterIsRefusedAndTheCurrentYearTakesItsPlace) {
    QLineEdit* year = ewidencja.ComboBoxRok().lineEdit();
    year->clear();
    // Real key presses take the box through "2" and "20" before the letter arrives, as a user's
    // typing would.
    QTest::keyClicks(year, "20a");
    // An assertion that ends the test is needed here, because first() must not be called on an
    // empty list.
    ASSERT_FALSE(app.prompter.shown().isEmpty());
    EXPECT_EQ(app.prompter.shown().first().text, "TO NIE JEST POPRAWNY ROK - POPRAW");
    EXPECT_EQ(app.prompter.shown().first().caption, "Błąd");
    EXPECT_EQ(ewidencja.ComboBoxRok().currentText(), "2006");
}

TEST_F(RegisterTest, AYearChangeKeepsAMonthThatSomePeriodHasAndListsOnlyThatYearsMonths) {
    // January is stored for 2006 but not for 2005. After the change the box still reads "Styczeń"
    // although its list offers just "Wszystko" and "Grudzień", and no message appears.
    ewidencja.ComboBoxMiesiac().setCurrentText("Styczeń");
    ewidencja.ComboBoxRok().setEditText("2005");
    ewidencja.ComboBoxRokChange();
    QStringList months;
    for (int i = 0; i < ewidencja.ComboBoxMiesiac().count(); ++i)
        months << ewidencja.ComboBoxMiesiac().itemText(i);
    EXPECT_EQ(months, QStringList({"Wszystko", "Grudzień"}));
    EXPECT_EQ(ewidencja.ComboBoxMiesiac().currentText(), "Styczeń");
    EXPECT_TRUE(app.prompter.texts().isEmpty());
}

// A month typed into the month box, which completes the name as it is typed, is taken when the
// user is done with it: the letters on the way leave the period, and the trips in view, as they are.
TEST_F(RegisterTest, AMonthTypedIsTakenOnceTheUserIsDoneWithIt) {
    addVehicles({{1, 1600, true}});
    activate(0);
    ewidencja.PageControl1().setCurrentWidget(&ewidencja.tripsPage());
    addTrip(2006, 1, "styczeń");
    addTrip(2006, 2, "luty");
    ewidencja.show();
    ewidencja.activateWindow();
    // Keyboard focus takes effect only in an active window, so the typing below has to wait for
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ewidencja));
    // Collects the month at every period change. The final list must be exactly {1}: one change
    // for the whole entry, none for the single letters.
    QList<int> periods;
    QObject::connect(&data, &doc::RegisterData::periodChanged,
                     [this, &periods] { periods << data.period().month; });
    QLineEdit* month = ewidencja.ComboBoxMiesiac().lineEdit();
    month->setFocus();
    // With the old name selected, the typed letters replace "Luty" instead of being added to it.
    month->selectAll();
    QTest::keyClicks(month, "Sty");
    EXPECT_EQ(data.period().month, 2);
    EXPECT_EQ(visibleTrips(), QStringList({"luty"}));
    QTest::keyClick(month, Qt::Key_Return);
    EXPECT_EQ(ewidencja.ComboBoxMiesiac().currentText(), "Styczeń");
    EXPECT_EQ(periods, QList<int>({1}));
    EXPECT_EQ(visibleTrips(), QStringList({"styczeń"}));
}

TEST_F(RegisterTest, PeriodFiltersFollowThePageAndTheChosenMonth) {
    addVehicles({{1, 1600, true}});
    ewidencja.PageControl1().setCurrentWidget(&ewidencja.tripsPage());
    addTrip(2005, 12, "grudzień");
    addTrip(2006, 1, "styczeń");
    addTrip(2006, 2, "luty");
    EXPECT_EQ(visibleTrips(), QStringList({"luty"}));

    ewidencja.ComboBoxMiesiac().setCurrentText("Wszystko");
    // "Wszystko" widens the view to all of 2006 but no further, so December 2005 stays out, and
    // the button for adding a trip is disabled meanwhile.
    ewidencja.ComboBoxMiesiacChange();
    EXPECT_EQ(visibleTrips(), QStringList({"styczeń", "luty"}));
    EXPECT_FALSE(test::named<QPushButton>(ewidencja.tripsPage(), "DodajPrzejazd")->isEnabled());

    ewidencja.ComboBoxMiesiac().setCurrentText("Luty");
    // The year is read through a second table on the same engine, so the page's own table keeps
    // its February filter, as the last check of this block confirms.
    db::Table year(data.TablePrzejazdy().engine());
    doc::openWithin(year, data.TablePrzejazdy(), doc::tripBounds(data.period(), true),
                    {"NrKol_Pojazdu", "Rok", "Miesiac", "Trasa"});
    QStringList yearRoutes;
    for (int row = 0; row < year.recordCount(); ++row)
        yearRoutes << year.rowValue(row, year.fieldIndex("Trasa")).toString();
    EXPECT_EQ(yearRoutes, QStringList({"styczeń", "luty"})) << "the year's sums run from January";
    EXPECT_EQ(visibleTrips(), QStringList({"luty"})) << "while the page keeps its month";

    ewidencja.PageControl1().setCurrentWidget(&ewidencja.summaryPage());
    EXPECT_EQ(visibleTrips(), QStringList({"styczeń", "luty"})) << "the summary takes the whole year";
    ewidencja.PageControl1().setCurrentWidget(&ewidencja.costsPage());
    EXPECT_EQ(visibleTrips(), QStringList({"grudzień", "styczeń", "luty"}))
        << "another page: no period filter";
}

} // namespace

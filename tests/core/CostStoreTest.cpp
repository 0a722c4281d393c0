/*
 * Saves and deletes costs through CostStore on real tables in a data folder of the test's own, and
 * checks both the open view and what reached the file. A test calls open() first, then typed(),
 * which leaves a pending record in the costs table and returns the matching CostEntry, and then
 * saves that entry. The store works on the same table objects as the fixture, so the view's state
 * after a save, a refusal or a failure can be examined directly. What was written is read back
 * through a second, unfiltered table.
 */
#include "register/core/CostStore.h"

#include "data/Catalogue.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "support/DataFolder.h"
#include "support/FailingColumn.h"

#include <gtest/gtest.h>

using namespace kilostan;
using reg::CostEntry;
using reg::FuelEntry;
using reg::VatMode;

namespace {

// The register's cost view without the window: the costs of one vehicle in the chosen month of
// 2006; the year's figures run from January to it.
struct CostStoreTest : ::testing::Test {
    // Declared before the tables, which are built on its engine and so have to be destroyed before
    // it.
    test::DataFolder app;
    db::Table vehicles{app.env.engine};
    db::Table costs{app.env.engine};
    // Shared by the filter, store() and typed(). Once the costs are open, change it through
    // chooseMonth(), or the view keeps the rows of the old month.
    int month = 3;
    // As the page makes it for each action, over the chosen month.
    reg::CostStore store() {
        return reg::CostStore(costs, vehicles, doc::PeriodBounds{false, 2006, 1, month});
    }

    // The added columns have to be in the file before the costs table is opened. The vehicle is
    // posted before that too, because the costs are linked to the current vehicle as their master.
    void open(bool extended) {
        if (extended)
            app.env.engine.executeSql(app.env.folder, data::tableInfo("Koszty").alterStatement);
        openFile(vehicles, "Pojazdy.db");
        vehicles.append();
        vehicles.setValue("NrKol_Pojazdu", 1);
        vehicles.setValue("Nazwa_Poj", "Auto 1");
        vehicles.post();
        costs.setMaster(&vehicles, "NrKol_Pojazdu", "NrKol_Pojazdu_DataInd");
        // Captures the fixture and reads the month on each call, so one filter serves whatever
        // month is chosen later.
        costs.setFilterFunction([this](db::Table& cost) {
            return cost.field("Rok").asInteger() == 2006 && cost.field("Miesiac").asInteger() == month;
        });
        costs.setFiltered(true);
        openFile(costs, "Koszty.db");
    }
    static void openFile(db::Table& table, const char* file) {
        table.setDatabaseName("dane_kil");
        table.setTableName(file);
        table.open();
    }
    void chooseMonth(int chosen) {
        month = chosen;
        costs.refresh();
    }
    // A new cost typed on the page of the chosen month, not yet saved.
    CostEntry typed(const QString& number, double net, const QVariant& rate, bool extended) {
        // The store saves this pending record, so typed() has to come right before the save, and a
        // cost that was not saved has to be cancelled before the next one.
        costs.append();
        costs.setValue("Pom3", rate); // handed over with the expense kind
        CostEntry entry;
        entry.started = true;
        // A day within the chosen month, so that the saved cost falls into the filtered view.
        entry.date = QDate(2006, month, 10);
        entry.documentNumber = number;
        entry.value = net;
        entry.expenseName = "Paliwo";
        entry.extended = extended;
        return entry;
    }
    // For tests that expect the save to succeed: a refusal becomes an exception carrying its text.
    // Tests of the refusal itself call store().save() directly.
    reg::CostSaved save(const CostEntry& entry) {
        const auto outcome = store().save(entry);
        if (const auto* refused = std::get_if<reg::CostRefused>(&outcome))
            throw std::runtime_error("refused: " + refused->text.toStdString());
        return std::get<reg::CostSaved>(outcome);
    }
    // Opens the file anew without master or filter, so it finds costs of any month and does not
    // see the record still pending in costs. It throws when the number is absent, which the tests
    // use as proof that nothing was stored; for that, each cost of a test needs its own number.
    std::unique_ptr<db::Table> stored(const QString& number) {
        auto view = std::make_unique<db::Table>(app.env.engine);
        openFile(*view, "Koszty.db");
        if (!view->locate("Nr_Rachunku", {number}))
            throw std::runtime_error("no stored cost " + number.toStdString());
        return view;
    }
};

// An unreadable end reading does not stop the save here: the cost is stored with 0 as its reading
// and the caller gets a notice. With the added columns the same text makes the save throw. The
// value is booked as 100 + 11.50, half of the 23.00 VAT being counted.
TEST_F(CostStoreTest, WithoutTheAddedColumnsTheSaveKeepsToTheTablesOwnFields) {
    open(false);
    CostEntry entry = typed("F/1", 100, 23, false);
    entry.endReadingText = "12a";
    const reg::CostSaved saved = save(entry);
    EXPECT_EQ(saved.notices, QStringList({reg::kEndReadingNotInteger}));
    const auto cost = stored("F/1");
    EXPECT_DOUBLE_EQ(cost->field("Wartosc").asFloat(), 111.50);
    EXPECT_DOUBLE_EQ(cost->field("Pom2").asFloat(), 11.50);
    EXPECT_EQ(cost->field("Uwagi").asString(), "0");
    EXPECT_DOUBLE_EQ(cost->field("WartoscSuma").asFloat(), 111.50);
}

TEST_F(CostStoreTest, ACostLackingWhatItNeedsIsRefusedAndWaitsForTheCorrection) {
    open(false);
    const struct {
        const char* what;
        std::function<void(CostEntry&)> change;
        const char* fieldToCorrect;
    } cases[] = {
        {"no date", [](CostEntry& e) { e.date = QDate(); }, "Data"},
        {"no document", [](CostEntry& e) { e.documentNumber.clear(); }, "Nr_Rachunku"},
        {"no expense", [](CostEntry& e) { e.expenseName.clear(); }, "Rodzaj_Wyd"},
        {"no value", [](CostEntry& e) { e.value = QVariant(); }, "Wartosc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CostEntry entry = typed("F/1", 100, 23, false);
        // A readable value to look for in the record after the refusal: it shows that the entry
        // was copied there before the missing field was reported.
        entry.endReadingText = "12500";
        c.change(entry);
        const auto outcome = store().save(entry);
        const auto* refused = std::get_if<reg::CostRefused>(&outcome);
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->fieldToCorrect, c.fieldToCorrect);
        EXPECT_EQ(costs.state(), db::TableState::Insert) << "the cost waits for the correction";
        EXPECT_EQ(costs.field("Uwagi").asString(), "12500") << "with the values as given";
        // Drops the pending record, so that the next case starts from a new one.
        costs.cancel();
    }
    EXPECT_THROW(stored("F/1"), std::runtime_error) << "nothing reached the file";
}

TEST_F(CostStoreTest, ANumberThatCannotBeReadLeavesThePendingCostAsTyped) {
    open(true);
    const struct {
        const char* name;
        std::function<void(CostEntry&)> type;
    } cases[] = {
        {"end reading", [](CostEntry& e) { e.endReadingText = "12a"; }},
        {"kilometres",
         [](CostEntry& e) {
             // The end reading is readable in this case, so only the kilometres can cause the
             // failure.
             e.fuelEntry = FuelEntry::Kilometres;
             e.endReadingText = "12600";
             e.kilometresText = "6x0";
         }},
        {"share typed by hand",
         [](CostEntry& e) {
             e.vatMode = VatMode::Manual;
             // Ends in the letter O, not in a zero.
             e.typedSharePercent = "3O";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CostEntry entry = typed("F/1", 100, 23, true);
        c.type(entry);
        EXPECT_THROW(store().save(entry), db::ConversionError);
        EXPECT_EQ(costs.state(), db::TableState::Insert);
        // typed() puts the 100 only into the entry, so the save has already copied it to the
        // record. It is still the net value, and the computed fields below are still empty: the
        // conversion fails before any of them is set.
        EXPECT_DOUBLE_EQ(costs.field("Wartosc").asFloat(), 100);
        EXPECT_TRUE(costs.field("WartBrutto").isNull());
        EXPECT_TRUE(costs.field("StanLicznikaPo").isNull());
        costs.cancel();
    }
    EXPECT_THROW(stored("F/1"), std::runtime_error) << "nothing reached the file";
}

TEST_F(CostStoreTest, YearSumsRunFromJanuaryAndTheViewReturnsToTheMonth) {
    open(false);
    const std::tuple<int, const char*, double> saves[] = {
        {1, "S/1", 100}, {2, "L/1", 50}, {3, "M/1", 30}, {3, "M/2", 20}};
    for (const auto& [chosen, number, net] : saves) {
        // Has to come before typed(), which takes the date from the chosen month.
        chooseMonth(chosen);
        save(typed(number, net, 0, false));
    }
    EXPECT_EQ(costs.recordCount(), 2) << "the view holds the chosen month again";
    EXPECT_EQ(costs.field("Nr_Rachunku").asString(), "M/2") << "the saved cost stays current";
    // Running sum in the month, month total, running sum in the year. M/1 must show the total 50
    // although it was 30 when M/1 was saved: saving M/2 rewrites the earlier cost of the month.
    // Its year sum is 100 + 50 + 30 = 180.
    const std::tuple<const char*, double, double, double> expected[] = {
        {"S/1", 100, 100, 100}, {"L/1", 50, 50, 150}, {"M/1", 30, 50, 180}, {"M/2", 50, 50, 200}};
    for (const auto& [number, running, total, year] : expected) {
        SCOPED_TRACE(number);
        const auto cost = stored(number);
        EXPECT_DOUBLE_EQ(cost->field("Wartosc_Narastajaca").asFloat(), running);
        EXPECT_DOUBLE_EQ(cost->field("WartoscSuma").asFloat(), total);
        EXPECT_DOUBLE_EQ(cost->field("Wartosc_NarastajacaRok").asFloat(), year);
    }
    // The months not listed are 0.
    const std::array<double, 12> totals = {100, 50, 50};
    EXPECT_EQ(store().monthTotals(2006), totals);
}

TEST_F(CostStoreTest, AFailureWhileRecomputingLeavesTheFileAsItWas) {
    open(false);
    chooseMonth(1);
    // Saved before the failure is set up, since this save writes the failing column as well.
    save(typed("S/1", 100, 0, false));
    chooseMonth(3);
    // The disk gives out when the year's recomputation writes its sums, after the cost itself and
    // its month have been written.
    test::failChangesOf(app.env.engine.tableFile(app.env.folder, "Koszty"), "Wartosc_NarastajacaRok");
    EXPECT_THROW(save(typed("M/1", 30, 0, false)), db::DbError);
    EXPECT_THROW(stored("M/1"), std::runtime_error) << "the cost is not stored";
    // March had no cost before the failed save, so the filtered view must be empty again, without
    // the pending record.
    EXPECT_EQ(costs.recordCount(), 0) << "the view holds the chosen month as stored";
    EXPECT_DOUBLE_EQ(stored("S/1")->field("Wartosc_NarastajacaRok").asFloat(), 100);
}

TEST_F(CostStoreTest, ADeleteRecomputesTheFiguresTheCostTookPartIn) {
    open(false);
    const std::tuple<const char*, double, double> refuellings[] = {{"P/1", 150, 30}, {"P/2", 90, 20}};
    for (const auto& [number, net, litres] : refuellings) {
        CostEntry entry = typed(number, net, 0, false);
        // Set on the pending record that typed() has just appended, so it has to come between
        // typed() and save().
        costs.setValue("CzyPaliwo", true);
        entry.litres = litres;
        save(entry);
    }
    // Removes the current cost, P/2, as it was saved last. The sums in P/1 must fall from 240 to
    // 150 and from 50 to 30 litres.
    store().remove();
    const auto left = stored("P/1");
    EXPECT_DOUBLE_EQ(left->field("WartoscSuma").asFloat(), 150);
    EXPECT_DOUBLE_EQ(left->field("Wartosc_NarastajacaRok").asFloat(), 150);
    EXPECT_DOUBLE_EQ(left->field("SumaWartPaliwo").asFloat(), 150);
    EXPECT_DOUBLE_EQ(left->field("SumaIloscPaliwo").asFloat(), 30);
}

} // namespace

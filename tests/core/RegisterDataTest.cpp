/*
 * Checks which records the register's views hold as the period, the page and the vehicle change.
 * The bounds are tested first as plain functions of a period; the other tests go through
 * RegisterData, whose fixture opens the tables, stores its records and activates the vehicle
 * before a period is chosen. Choosing a period then changes what the shared table objects show, so
 * a test reads the result from the same tables it filled.
 */
#include "document/RegisterData.h"

#include "platform/db/Table.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

using namespace kilostan;
using doc::PeriodBounds;
using doc::PeriodView;
using doc::RegisterPeriod;

namespace {

TEST(PeriodBoundsTest, TheViewThatShowsThePeriodDecidesWhatTripsAndCostsHold) {
    // Default bounds set no limit: the table of a page that is not showing keeps all its records.
    const doc::PeriodBounds all{};
    const struct {
        const char* name;
        doc::RegisterPeriod period;
        bool fromJanuary;
        // The last two numbers are the first and last month. March gives 3 to 3, month 0 gives 1
        // to 12, and May widened to January gives 1 to 5. The summary takes 1 to 12 whatever month
        // is chosen.
        doc::PeriodBounds trips, costs;
    } cases[] = {
        {"trips page, March", {1, 2006, 3, doc::PeriodView::Trips}, false, {false, 2006, 3, 3}, all},
        {"costs page, March", {1, 2006, 3, doc::PeriodView::Costs}, false, all, {false, 2006, 3, 3}},
        {"trips page, whole year", {1, 2006, 0, doc::PeriodView::Trips}, false, {false, 2006, 1, 12}, all},
        {"costs page widened to January",
         {1, 2006, 5, doc::PeriodView::Costs},
         true,
         all,
         {false, 2006, 1, 5}},
        {"summary: the whole year of both",
         {1, 2006, 5, doc::PeriodView::Summary},
         true,
         {false, 2006, 1, 12},
         {false, 2006, 1, 12}},
        {"nothing shows a period", {1, 2006, 5, doc::PeriodView::None}, false, all, all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(doc::tripBounds(c.period, c.fromJanuary), c.trips);
        EXPECT_EQ(doc::costBounds(c.period, c.fromJanuary), c.costs);
    }
}

// The register's data over a folder with one vehicle and costs in February and March 2006.
struct RegisterDataTest : ::testing::Test {
    test::DataFolder folder;
    doc::RegisterData data{folder.env.engine};

    RegisterDataTest() {
        data.openTables();
        db::Table& vehicles = data.TablePojazdy();
        vehicles.append();
        vehicles.setValue("NrKol_Pojazdu", 1);
        vehicles.post();
        for (int month : {2, 3}) {
            db::Table& costs = data.TableKoszty();
            costs.append();
            costs.setValue("Rok", 2006);
            costs.setValue("Miesiac", month);
            costs.setValue("Nr_Rachunku", QString("F/%1").arg(month));
            costs.post();
        }
        // The argument is not the vehicle's number: 0 activates the vehicle stored above, whose
        // NrKol_Pojazdu is 1.
        data.activateVehicle(0);
    }
    // Lists the document numbers the costs view holds now. The rows are read by index, without
    // stepping through the table, and the count follows the period chosen.
    QStringList costsInView() {
        db::Table& costs = data.TableKoszty();
        QStringList numbers;
        for (int row = 0; row < costs.recordCount(); ++row)
            numbers << costs.rowValue(row, costs.fieldIndex("Nr_Rachunku")).toString();
        return numbers;
    }
};

TEST_F(RegisterDataTest, ANewPeriodRereadsTheViewsButKeepsAPendingChange) {
    EXPECT_EQ(data.period().vehicle, 1);
    data.choosePeriod({1, 2006, 2, doc::PeriodView::Costs});
    EXPECT_EQ(costsInView(), QStringList({"F/2"}));
    data.choosePeriod({1, 2006, 3, doc::PeriodView::Trips});
    EXPECT_EQ(costsInView(), QStringList({"F/2", "F/3"})) << "the trips page leaves the costs unfiltered";

    data.choosePeriod({1, 2006, 3, doc::PeriodView::Costs});
    db::Table& costs = data.TableKoszty();
    costs.edit();
    costs.setValue("Nr_Rachunku", "pending");
    // The record being edited belongs to March, so choosing February would take it out of view.
    // The table must stay in Edit all the same, with the change neither posted nor dropped.
    data.choosePeriod({1, 2006, 2, doc::PeriodView::Costs});
    EXPECT_EQ(costs.state(), db::TableState::Edit) << "never stored unchecked by a new period";
    costs.cancel();
}

// The trip page's date after a period change lies in the chosen month: a page shown anew takes the
// month's period date, a new month the date of the trip in view or the month's date, a new year
// alone the month's first day; nothing for the whole year or while another page shows.
TEST_F(RegisterDataTest, ThePagesDateAfterAPeriodChangeLiesInTheChosenMonth) {
    // Only February and March 2006 get a period date, so the cases in January have to find their
    // date another way.
    db::Table& periods = data.TableOkresy();
    for (int month : {2, 3}) {
        periods.append();
        periods.setValue("Rok", 2006);
        periods.setValue("Miesiac", month);
        periods.setValue("Data", QDate(2006, month, 15));
        periods.post();
    }
    // The only trip is on 10 March while March's period date is the 15th, so the case "new month,
    // its trip" shows that the trip goes first.
    db::Table& trips = data.TablePrzejazdy();
    trips.append();
    trips.setValue("Rok", 2006);
    trips.setValue("Miesiac", 3);
    trips.setValue("Data", QDate(2006, 3, 10));
    trips.post();
    // The 17th differs from the trip's 10th, the periods' 15th and the first of a month, so each
    // expected day tells its source: 17 January can only be today's day put into the chosen month.
    const QDate today(2006, 3, 17);
    const struct {
        const char* name;
        RegisterPeriod before, now;
        std::optional<QDate> date;
    } cases[] = {
        {"page shown anew",
         {1, 2006, 3, PeriodView::Costs},
         {1, 2006, 2, PeriodView::Trips},
         QDate(2006, 2, 15)},
        {"new month, its trip",
         {1, 2006, 2, PeriodView::Trips},
         {1, 2006, 3, PeriodView::Trips},
         QDate(2006, 3, 10)},
        {"new month without trip or period",
         {1, 2006, 3, PeriodView::Trips},
         {1, 2006, 1, PeriodView::Trips},
         QDate(2006, 1, 17)},
        {"new year alone",
         {1, 2006, 1, PeriodView::Trips},
         {1, 2007, 1, PeriodView::Trips},
         QDate(2007, 1, 1)},
        {"whole year", {1, 2006, 3, PeriodView::Trips}, {1, 2006, 0, PeriodView::Trips}, std::nullopt},
        {"another page shows",
         {1, 2006, 3, PeriodView::Costs},
         {1, 2006, 2, PeriodView::Costs},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both periods are really chosen, one after the other, because the date depends on the
        // records in view after the change. RegisterData then knows the new period itself and is
        // given only the old one to compare with.
        data.choosePeriod(c.before);
        data.choosePeriod(c.now);
        EXPECT_EQ(data.dateAfterPeriodChange(PeriodView::Trips, c.before, today), c.date);
    }
}

TEST_F(RegisterDataTest, ClosingForABackupReopensExactlyTheOpenTables) {
    // One table is closed beforehand, so that reopening has to restore what was open at the time
    // of closeAllTables and not simply open everything.
    data.TableTrasy().close();
    data.closeAllTables();
    for (db::Table* view : {&data.TablePojazdy(), &data.TableKoszty(), &data.TableStawki()})
        EXPECT_FALSE(view->isOpen()) << view->tableName().toStdString();
    data.reopenAllTables();
    for (db::Table* view : {&data.TablePojazdy(), &data.TableKoszty(), &data.TableStawki()})
        EXPECT_TRUE(view->isOpen()) << view->tableName().toStdString();
    EXPECT_FALSE(data.TableTrasy().isOpen());
    // Nothing in this test closes TableWlasciciel: it was not open before the backup and must not
    // be opened by it.
    EXPECT_FALSE(data.TableWlasciciel().isOpen());
}

TEST_F(RegisterDataTest, TheLumpSumWindowSeesOnlyVehiclesThatAreNotTheOwnersOwn) {
    db::Table& vehicles = data.TablePojazdy();
    vehicles.append();
    vehicles.setValue("NrKol_Pojazdu", 2);
    vehicles.setValue("Pojazd_Wlasc", true);
    vehicles.post();
    EXPECT_EQ(vehicles.recordCount(), 2);
    // The test only switches the filter on; its condition comes with the table from RegisterData.
    // Vehicle 1 has no Pojazd_Wlasc set and stays, vehicle 2 has it true and is hidden. The filter
    // is off until then, so both were counted above.
    vehicles.setFiltered(true);
    ASSERT_EQ(vehicles.recordCount(), 1);
    EXPECT_EQ(vehicles.field("NrKol_Pojazdu").asInteger(), 1);
    vehicles.setFiltered(false);
    EXPECT_EQ(vehicles.recordCount(), 2);
}

} // namespace

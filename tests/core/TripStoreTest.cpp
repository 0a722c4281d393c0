/*
 * Runs the trip store against real table files in a temporary folder and checks what a save or a
 * deletion leaves in them. save() appends a record to the trips view and hands the typed values to
 * the store, which returns a TripSaved or a TripRefusal and throws a DbError when a file cannot be
 * written. The results are then read from the views or through column(), which opens a table of
 * its own and so also sees the other months and vehicles. Several tests make a write fail and
 * expect the files as they were before.
 */
#include "register/core/TripStore.h"
#include "data/Catalogue.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "support/FailingColumn.h"
#include "support/TempEngine.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kilostan;
using reg::TripEntry;

namespace {

// The register's three views without its window: trips and costs follow the vehicle, the trips
// filtered to the chosen month of 2006; the year's sums run from January to it.
struct TripStoreTest : ::testing::Test {
    // The order of the members matters: the tables are built on the engine and the store on the
    // tables, and they are destroyed in reverse.
    test::TempEngine env;
    db::Table vehicles{env.engine}, trips{env.engine}, costs{env.engine};
    reg::TripPeriod period{2006, 3};
    reg::TripStore store{trips, costs, vehicles, doc::PeriodBounds{false, 2006, 1, 3}};

    TripStoreTest() {
        for (const char* name : {"Pojazdy", "Przejazdy", "Koszty"}) {
            const data::TableInfo& info = data::tableInfo(name);
            env.engine.createTable(env.folder, info.bareName, data::fullLayout(info));
        }
        open(vehicles, "Pojazdy");
        for (int number : {1, 2}) {
            vehicles.append();
            vehicles.setValue("NrKol_Pojazdu", number);
            vehicles.setValue("Nazwa_Poj", QString("Auto %1").arg(number));
            vehicles.post();
        }
        // The details follow the record this view stands on, so the trips saved by the tests
        // belong to Auto 1.
        vehicles.first();
        for (db::Table* detail : {&trips, &costs})
            detail->setMaster(&vehicles, "NrKol_Pojazdu", "NrKol_Pojazdu_DataInd");
        // The filter reads period through the fixture at each call, so it uses the value held at
        // that moment, not a copy taken here.
        trips.setFilterFunction([this](db::Table& trip) {
            return trip.field("Rok").asInteger() == period.year &&
                   trip.field("Miesiac").asInteger() == period.month;
        });
        trips.setFiltered(true);
        open(trips, "Przejazdy");
        open(costs, "Koszty");
    }

    void open(db::Table& view, const char* name) {
        view.setDatabaseName(env.folder);
        view.setTableName(name);
        view.open();
    }

    // A record as an earlier save left it, written past the register's views.
    void stored(const char* table, int vehicle, const QDate& date, const QVariantMap& values) {
        db::Table file(env.engine);
        open(file, table);
        file.append();
        file.setValue("NrKol_Pojazdu", vehicle);
        file.setValue("Data", date);
        file.setValue("Rok", date.year());
        file.setValue("Miesiac", date.month());
        // Fields the map does not name stay empty, so a test can tell afterwards whether a save
        // has written them.
        for (auto it = values.begin(); it != values.end(); ++it)
            file.setValue(it.key(), it.value());
        file.post();
        // The views were opened before this record existed, so they have to read their files again
        // to take it in.
        trips.refresh();
        costs.refresh();
    }

    // A trip typed on the page: the values a new trip of the chosen month holds.
    static reg::TripValues typed(const QDate& date, TripEntry entry, int start, int reading,
                                 const QString& rate = "0,8358") {
        // The last number is the end reading in Odometer mode and the distance in Kilometres mode.
        // The other of the two is not set here, because the store derives it.
        reg::TripValues trip;
        trip.date = date;
        trip.route = "Kraków - Tarnów";
        trip.purpose = "Klient";
        trip.startReading = start;
        (entry == TripEntry::Odometer ? trip.endReading : trip.kilometres) = reading;
        // The rate is passed as text with a decimal comma; the store turns "0,8358" into the
        // number 0.8358.
        trip.rateText = rate;
        trip.entry = entry;
        trip.newTripStarted = true;
        // The period stays March 2006 whatever the date is, so a date in another month contradicts
        // it and is refused.
        trip.period = {2006, 3};
        trip.extended = true;
        return trip;
    }
    std::variant<reg::TripSaved, reg::TripRefusal> save(const reg::TripValues& trip) {
        // The store writes into the record the trips view is editing, so a new one must be started
        // first. After a refusal that record is still open.
        trips.append();
        return store.save(trip);
    }
    std::variant<reg::TripSaved, reg::TripRefusal> save(const QDate& date, TripEntry entry, int start,
                                                        int reading) {
        return save(typed(date, entry, start, reading));
    }
    // For tests that need the save to succeed. A refusal is reported with its text, and std::get
    // then throws, which ends the test instead of letting it go on without a result.
    reg::TripSaved saved(const QDate& date, TripEntry entry, int start, int reading) {
        auto outcome = save(date, entry, start, reading);
        if (const auto* refusal = std::get_if<reg::TripRefusal>(&outcome))
            ADD_FAILURE() << refusal->text.toStdString();
        return std::get<reg::TripSaved>(outcome);
    }

    // A field of every record of a table file, in the order the records were added.
    QVariantList column(const char* table, const char* field) {
        // No master, filter or index is set on this table, so the list covers every vehicle and
        // month. An empty field still adds an element, a null QVariant, so an empty list means
        // that the file has no records.
        db::Table file(env.engine);
        open(file, table);
        QVariantList values;
        for (file.first(); !file.atEnd(); file.next())
            values << file.value(field);
        return values;
    }
};

TEST_F(TripStoreTest, TheEntryModeDerivesTheOtherReadingAndTheValueIsRoundedToGrosze) {
    const struct {
        TripEntry entry;
        int start, typed;
        int km, end;
        double value;
    } cases[] = {
        {TripEntry::Odometer, 10000, 10120, 120, 10120, 100.30}, // 100.296
        {TripEntry::Kilometres, 5000, 35, 35, 5035, 29.25},      // 29.253
        {TripEntry::Odometer, 7000, 7000, 0, 7000, 0.0},         // an end reading that is not 0 is enough
    };
    // Each case is saved one day later than the one before, so trips.last() finds the trip just
    // saved.
    int day = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const reg::TripSaved result = saved(QDate(2006, 3, day++), c.entry, c.start, c.typed);
        trips.last();
        EXPECT_EQ(trips.value("Kilometry").toInt(), c.km);
        EXPECT_EQ(trips.value("StanLicznikaPo").toInt(), c.end);
        EXPECT_NEAR(trips.value("Wartosc").toDouble(), c.value, 1e-9);
        EXPECT_DOUBLE_EQ(trips.value("Stawka").toDouble(), 0.8358);
        EXPECT_EQ(trips.value("Pojazd").toString(), "Auto 1");
        EXPECT_EQ(result.odometer, c.end);
        // The odometer takes the end reading of the newest trip even when that is lower than
        // before: 10120, then 5035, then 7000.
        EXPECT_EQ(vehicles.value("StanAktLicznika").toInt(), c.end);
    }
}

TEST_F(TripStoreTest, ATripFromAHigherToALowerReadingIsRefusedAndNothingIsStored) {
    const auto outcome = save(QDate(2006, 3, 10), TripEntry::Odometer, 5000, 1000);
    const auto* refusal = std::get_if<reg::TripRefusal>(&outcome);
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->text.contains("mniejszy")) << refusal->text.toStdString();
    EXPECT_EQ(refusal->caption, "Błąd");
    EXPECT_EQ(refusal->fieldToCorrect, "StanLicznikaPo");
    EXPECT_TRUE(trips.isEditing()) << "the trip waits, as typed, for the correction";
    EXPECT_EQ(trips.value("StanLicznikaPo"), 1000);
    EXPECT_TRUE(column("Przejazdy", "Kilometry").isEmpty());
    // A null value shows that the odometer was never written; a stored 0 would be something else.
    EXPECT_EQ(vehicles.value("StanAktLicznika"), QVariant());
}

TEST_F(TripStoreTest, ValuesLackingWhatATripNeedsAreRefusedAndWaitForTheCorrection) {
    // Each case spoils one value of an otherwise complete trip, so the field named in the refusal
    // shows which check answered. An end reading of 0 counts as missing, whereas one equal to a
    // start other than 0 is accepted, as the 7000 to 7000 trip shows.
    const struct {
        const char* what;
        std::function<void(reg::TripValues&)> change;
        const char* fieldToCorrect;
    } cases[] = {
        {"no route", [](reg::TripValues& t) { t.route.clear(); }, "Trasa"},
        {"no purpose", [](reg::TripValues& t) { t.purpose.clear(); }, "Cel_Wyj"},
        {"no start reading", [](reg::TripValues& t) { t.startReading = QVariant(); }, "StanLicznikaPrzed"},
        {"no end reading", [](reg::TripValues& t) { t.endReading = 0; }, "StanLicznikaPo"},
        {"no rate", [](reg::TripValues& t) { t.rateText.clear(); }, "Stawka"},
        {"a date of April", [](reg::TripValues& t) { t.date = QDate(2006, 4, 2); }, "Data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reg::TripValues trip = typed(QDate(2006, 3, 10), TripEntry::Odometer, 10000, 10120);
        // The remark plays no part in the refusal; finding it in the record shows that the values
        // were written there although the trip was refused.
        trip.remarks = "Do poprawy";
        c.change(trip);
        const auto outcome = save(trip);
        const auto* refusal = std::get_if<reg::TripRefusal>(&outcome);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->fieldToCorrect, c.fieldToCorrect);
        EXPECT_EQ(trips.state(), db::TableState::Insert) << "the trip waits for the correction";
        EXPECT_EQ(trips.value("Uwagi"), "Do poprawy") << "with the values as given";
        // Drops the waiting record, so that the next case can append its own.
        trips.cancel();
    }
    EXPECT_TRUE(column("Przejazdy", "Kilometry").isEmpty());
}

TEST_F(TripStoreTest, TheSavedTripHoldsTheValuesGivenAndTheRecordsOwnAreReplaced) {
    reg::TripValues trip = typed(QDate(2006, 3, 10), TripEntry::Odometer, 10000, 10120);
    trip.firstName = "Jan";
    trip.surname = "Kowalski";
    trip.remarks = "Serwis";
    trips.append();
    // The record already holds another route when the save begins, and the one in the TripValues
    // has to replace it.
    trips.setValue("Trasa", "Trasa sprzed poprawy");
    ASSERT_TRUE(std::holds_alternative<reg::TripSaved>(store.save(trip)));
    EXPECT_EQ(column("Przejazdy", "Trasa"), QVariantList({"Kraków - Tarnów"}));
    EXPECT_EQ(column("Przejazdy", "Imie"), QVariantList({"Jan"}));
    EXPECT_EQ(column("Przejazdy", "Nazwisko"), QVariantList({"Kowalski"}));
    EXPECT_EQ(column("Przejazdy", "Uwagi"), QVariantList({"Serwis"}));
}

TEST_F(TripStoreTest, ASaveRecomputesItsMonthAndTheYearFromJanuaryUpToTheChosenMonthOnly) {
    stored("Przejazdy", 1, QDate(2006, 1, 10), {{"Kilometry", 100}, {"Wartosc", 50.0}});
    // The 999 is a marker no sum here can give. April lies after the chosen month, so the value
    // must still be there at the end.
    stored("Przejazdy", 1, QDate(2006, 4, 10), {{"Kilometry", 40}, {"Kilometry_NarastajacaRok", 999}});
    saved(QDate(2006, 3, 3), TripEntry::Kilometres, 0, 10);
    saved(QDate(2006, 3, 10), TripEntry::Kilometres, 10, 20);
    const reg::TripSaved last = saved(QDate(2006, 3, 20), TripEntry::Kilometres, 30, 30);

    ASSERT_EQ(trips.recordCount(), 3) << "the view holds the chosen month again";
    EXPECT_EQ(last.month.totals.km, 60);
    // Records in the order added: January, April, then the three March trips.
    EXPECT_EQ(column("Przejazdy", "Kilometry_Narastajaca"), QVariantList({{}, {}, 10, 30, 60}));
    EXPECT_EQ(column("Przejazdy", "KilometrySuma"), QVariantList({{}, {}, 60, 60, 60}));
    // January's 100 km are carried into March: 100 + 10 = 110, + 20 = 130, + 30 = 160. January's
    // own yearly sum is filled in too, though its monthly sums stay empty.
    EXPECT_EQ(column("Przejazdy", "Kilometry_NarastajacaRok"), QVariantList({100, 999, 110, 130, 160}));
    EXPECT_EQ(column("Przejazdy", "IloscPrzejKilometrow").last(), 60);
}

struct DeductibleCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    QVariant marchCostTotal; // none: the month has no costs
    double deductible;
};

struct DeductibleTest : TripStoreTest, ::testing::WithParamInterface<DeductibleCase> {};

TEST_P(DeductibleTest, TheDeductibleValueGoesIntoTheVehiclesCostsOfTheChosenMonthOnly) {
    const DeductibleCase& c = GetParam();
    // None of the cases gives 7.0 as a deductible, so a record that still holds it was not
    // written.
    const QVariantMap untouched{{"Wartosc_Zaliczona", 7.0}};
    // WartoscSuma is the total of the month, repeated in each of its cost records, and must not be
    // added up. With 80 in both records the deductible is 80; a sum of 160 would exceed the trips
    // and give 100.30.
    if (!c.marchCostTotal.isNull())
        for (int day : {5, 25})
            stored("Koszty", 1, QDate(2006, 3, day),
                   {{"WartoscSuma", c.marchCostTotal}, {"Wartosc_Zaliczona", 7.0}});
    // These three records each miss the chosen month and vehicle in a single respect: the month,
    // the year or the vehicle.
    stored("Koszty", 1, QDate(2006, 2, 5), untouched);
    stored("Koszty", 1, QDate(2005, 3, 5), untouched);
    stored("Koszty", 2, QDate(2006, 3, 5), untouched);

    const reg::TripSaved result = saved(QDate(2006, 3, 10), TripEntry::Odometer, 10000, 10120); // 100.30

    EXPECT_NEAR(result.month.deductible, c.deductible, 1e-9);
    QVariantList expected{7.0, 7.0, 7.0};
    // The two March records were added before the other three, and column() lists the records in
    // that order.
    if (!c.marchCostTotal.isNull())
        expected = QVariantList{c.deductible, c.deductible} + expected;
    const QVariantList written = column("Koszty", "Wartosc_Zaliczona");
    ASSERT_EQ(written.size(), expected.size());
    for (int i = 0; i < written.size(); ++i)
        EXPECT_NEAR(written[i].toDouble(), expected[i].toDouble(), 1e-9) << "cost " << i;
}

INSTANTIATE_TEST_SUITE_P(Costs, DeductibleTest,
                         ::testing::Values(DeductibleCase{"CostsBelowTheTrips", 80.0, 80.0},
                                           DeductibleCase{"TripsBelowTheCosts", 150.0, 100.30},
                                           DeductibleCase{"NoCostsInTheMonth", {}, 0.0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TripStoreTest, AFailureWhileRecomputingLeavesTheFilesAsTheyWere) {
    stored("Przejazdy", 1, QDate(2006, 1, 10), {{"Kilometry", 100}, {"Wartosc", 50.0}});
    stored("Koszty", 1, QDate(2006, 3, 5), {{"WartoscSuma", 80.0}, {"Wartosc_Zaliczona", 7.0}});
    // The disk gives out when the year's recomputation writes its sums, after the trip itself, its
    // month and the month's costs have been written.
    test::failChangesOf(env.engine.tableFile(env.folder, "Przejazdy"), "Kilometry_NarastajacaRok");

    EXPECT_THROW(save(QDate(2006, 3, 10), TripEntry::Kilometres, 10000, 120), db::DbError);

    EXPECT_EQ(column("Przejazdy", "Kilometry"), QVariantList({100})) << "the trip is not stored";
    EXPECT_EQ(column("Przejazdy", "Kilometry_NarastajacaRok"), QVariantList({QVariant()}));
    EXPECT_EQ(column("Koszty", "Wartosc_Zaliczona"), QVariantList({7.0}));
    // The January trip is still in the file but outside the view's filter, and the appended trip
    // is gone, so the view is empty.
    EXPECT_EQ(trips.recordCount(), 0) << "the view holds the chosen month as stored";
    EXPECT_EQ(vehicles.value("StanAktLicznika"), QVariant());
}

// Another program (a second reader, a backup tool) reads one table file while a trip is saved: the
// file cannot be written, so nothing of the save may be stored in the other two either, and the
// message names the held file.
struct HeldFileTest : TripStoreTest, ::testing::WithParamInterface<const char*> {};

TEST_P(HeldFileTest, ASaveThatCannotWriteOneFileStoresNothingAndNamesThatFile) {
    stored("Koszty", 1, QDate(2006, 3, 5), {{"WartoscSuma", 80.0}, {"Wartosc_Zaliczona", 7.0}});
    const QString held = env.engine.tableFile(env.folder, GetParam());
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(held.toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // In SQLite, BEGIN alone takes no lock. The SELECT that follows takes a shared lock, which the
    // open transaction keeps until COMMIT, and with a rollback journal another connection cannot
    // commit changes to the file meanwhile.
    sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(reader, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);

    QString message;
    try {
        save(QDate(2006, 3, 10), TripEntry::Odometer, 10000, 10120);
        ADD_FAILURE() << "the save reported success";
    } catch (const db::DbError& error) {
        message = error.message();
    }
    // Reached both when the save threw a DbError and when it went through, so the reader releases
    // the file before the checks below read the tables.
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);

    // The message must give the file's name without its folder, followed by the Polish for "is
    // locked".
    EXPECT_TRUE(message.contains(QFileInfo(held).fileName() + " jest zablokowana")) << message.toStdString();
    EXPECT_TRUE(column("Przejazdy", "Kilometry").isEmpty()) << "the trip is not stored";
    EXPECT_EQ(column("Koszty", "Wartosc_Zaliczona"), QVariantList({7.0}));
    // Two vehicles are stored, so two empty readings are expected: neither odometer was written.
    EXPECT_EQ(column("Pojazdy", "StanAktLicznika"), QVariantList({QVariant(), QVariant()}));
}

TEST_F(TripStoreTest, ADeletionThatCannotWriteTheTripsLeavesTheCostsAsTheyWere) {
    stored("Koszty", 1, QDate(2006, 3, 5), {{"WartoscSuma", 80.0}, {"Wartosc_Zaliczona", 7.0}});
    // This save succeeds and replaces the 7.0 in the costs with 80.0, the smaller of 80 and
    // 100.30. That is the state the failed deletion has to leave behind.
    saved(QDate(2006, 3, 10), TripEntry::Odometer, 10000, 10120);
    const QString held = env.engine.tableFile(env.folder, "Przejazdy");
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(held.toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(reader, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);

    // The deletion applies to the trip the view stands on, here the only one of the month.
    trips.first();
    EXPECT_THROW(store.removeCurrent(period, true), db::DbError);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);

    EXPECT_EQ(column("Przejazdy", "Kilometry"), QVariantList({120})) << "the trip is not deleted";
    // With its only trip gone, the month would have nothing to deduct, so 80.0 shows that no
    // recomputed value stayed in the costs.
    EXPECT_EQ(column("Koszty", "Wartosc_Zaliczona"), QVariantList({80.0}));
    EXPECT_EQ(trips.recordCount(), 1);
}

// Each file is held in turn, so whatever order a save writes them in, the cases include a failure
// at the first, the second and the third.
INSTANTIATE_TEST_SUITE_P(Files, HeldFileTest, ::testing::Values("Przejazdy", "Koszty", "Pojazdy"));

} // namespace

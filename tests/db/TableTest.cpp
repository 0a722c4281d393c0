/*
 * Exercises the record views of Table over SQLite files, from moving and editing to filters,
 * master links and batches. The fixture creates a trips table and a vehicles table for each test,
 * and every call of open() returns a separate view, so one view can check what another has
 * written. Where a test must know what is really committed, it goes past the engine and opens the
 * file with its own SQLite connection. A view needs its folder and table name before open(), and a
 * record needs append(), insert() or edit() before setValue() and post() after it.
 */
#include "platform/db/Table.h"
#include "platform/db/AliasConfig.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "support/TempEngine.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kilostan;
using db::FieldType;
using db::Table;
using db::TableState;

namespace {

// Several tests lean on details of this layout: Trasa holds 10 characters, which the cutting tests
// count on, and the second index sorts by vehicle and then date, which the master link uses. The
// primary index has an empty name.
db::TableLayout tripLayout() {
    return {{{"NrKol", FieldType::AutoInc},
             {"NrKol_Pojazdu", FieldType::Integer},
             {"Rok", FieldType::Integer},
             {"Miesiac", FieldType::Integer},
             {"Data", FieldType::Date},
             {"Trasa", FieldType::String, 10},
             {"Kilometry", FieldType::Integer},
             {"Wartosc", FieldType::Float},
             {"Wyjazd", FieldType::DateTime},
             {"Zaliczony", FieldType::Boolean},
             {"Uwagi", FieldType::Memo, 1}},
            {{"", {"NrKol"}, true, true, false}, {"NrKol_Pojazdu_DataInd", {"NrKol_Pojazdu", "Data"}}}};
}

db::TableLayout vehicleLayout() {
    return {{{"NrKol", FieldType::AutoInc},
             {"NrKol_Pojazdu", FieldType::Integer},
             {"Nazwa_Poj", FieldType::String, 25}},
            {{"", {"NrKol"}, true, true, false}}};
}

class TableTest : public ::testing::Test {
protected:
    test::TempEngine env;

    void SetUp() override {
        env.engine.createTable(env.folder, "Przejazdy.db", tripLayout());
        env.engine.createTable(env.folder, "Pojazdy.db", vehicleLayout());
    }

    // Each call gives a view with its own current record and its own set of records; opening a
    // table again is how the tests read back what was posted.
    std::unique_ptr<Table> open(const QString& name) {
        auto table = std::make_unique<Table>(env.engine);
        table->setDatabaseName(env.folder);
        table->setTableName(name);
        table->open();
        return table;
    }

    struct Trip {
        int vehicle, year, month;
        QDate date;
        QString route;
    };

    // Fields not named here, such as Kilometry, stay null, and a trip given {} as its date is
    // stored undated. Each post is committed by itself unless a batch is open on the table.
    void addTrips(Table& t, const QList<Trip>& trips) {
        for (const Trip& trip : trips) {
            t.append();
            t.setValue("NrKol_Pojazdu", trip.vehicle);
            t.setValue("Rok", trip.year);
            t.setValue("Miesiac", trip.month);
            t.setValue("Data", trip.date);
            t.setValue("Trasa", trip.route);
            t.post();
        }
    }

    // Walks the view from start to end and so moves its current record; afterwards the last record
    // is current. Callers that need a position must set it again.
    static QStringList routes(Table& t) {
        QStringList result;
        for (t.first(); !t.atEnd(); t.next())
            result << t.field("Trasa").asString();
        return result;
    }
};

TEST_F(TableTest, AliasWithFileNameAndFolderWithBareNameReachOneFile) {
    db::AliasConfig aliases(env.aliasFile);
    aliases.load();
    aliases.add("dane_kil", "PARADOX", QStringLiteral("PATH:\"%1\"").arg(env.folder));
    // The engine is not given this object, so the alias has to be in the file before the table is
    // opened.
    aliases.save();
    env.engine.createTable(env.folder, "Kierowcy.DB", vehicleLayout());

    Table byAlias(env.engine);
    byAlias.setDatabaseName("dane_kil");
    byAlias.setTableName("Kierowcy.DB");
    byAlias.open();
    byAlias.append();
    byAlias.setValue("Nazwa_Poj", "Jan");
    byAlias.post();

    auto byPath = open("Kierowcy");
    EXPECT_EQ(byPath->recordCount(), 1);
    EXPECT_EQ(byPath->field("Nazwa_Poj").asString(), "Jan");
    // Name filters of QDir ignore letter case by default, so a second file spelled kierowcy.db
    // would be counted too.
    EXPECT_EQ(QDir(env.folder).entryList({"kierowcy*"}, QDir::Files).size(), 1);
}

TEST_F(TableTest, MissingAliasIsAnEngineErrorNamingIt) {
    Table t(env.engine);
    t.setDatabaseName("dane_kil");
    t.setTableName("Pojazdy.db");
    try {
        t.open();
        FAIL() << "opened without an alias";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("dane_kil")) << e.message().toStdString();
    }
}

TEST_F(TableTest, NavigationFlags) {
    auto t = open("Przejazdy");
    EXPECT_TRUE(t->isEmpty());
    // An empty table is at its start and its end at once, and a further move leaves it so.
    EXPECT_TRUE(t->atStart() && t->atEnd());
    t->next();
    EXPECT_TRUE(t->atStart() && t->atEnd());

    addTrips(
        *t,
        {{1, 2005, 1, {2005, 1, 3}, "A"}, {1, 2005, 1, {2005, 1, 4}, "B"}, {1, 2005, 1, {2005, 1, 5}, "C"}});
    struct Step {
        void (Table::*move)();
        QString route;
        bool atStart, atEnd;
    };
    // Arriving at the last record by next() does not set atEnd; only trying to go beyond it does,
    // and C stays current meanwhile. That is why prior() then yields B. last() sets the flag at
    // once, as first() sets atStart. A loop that runs until atEnd() therefore still visits the
    // last record.
    const Step steps[] = {{&Table::first, "A", true, false},  {&Table::next, "B", false, false},
                          {&Table::next, "C", false, false},  {&Table::next, "C", false, true},
                          {&Table::prior, "B", false, false}, {&Table::last, "C", false, true},
                          {&Table::first, "A", true, false},  {&Table::prior, "A", true, false}};
    for (const Step& step : steps) {
        (t.get()->*step.move)();
        EXPECT_EQ(t->field("Trasa").asString(), step.route);
        EXPECT_EQ(t->atStart(), step.atStart) << step.route.toStdString();
        EXPECT_EQ(t->atEnd(), step.atEnd) << step.route.toStdString();
    }
}

TEST_F(TableTest, EditOnEmptyTableInsertsAndAutoincNumbersAreNeverReused) {
    auto t = open("Przejazdy");
    // With no record to edit, edit() starts a new one instead of failing.
    t->edit();
    EXPECT_EQ(t->state(), TableState::Insert);
    t->setValue("Trasa", "A");
    t->post();
    addTrips(*t, {{1, 2005, 1, {}, "B"}, {1, 2005, 1, {}, "C"}});
    t->last();
    // Removes C, which had number 3. D must get 4, so numbers are not simply the highest present
    // plus one.
    t->remove();
    addTrips(*t, {{1, 2005, 1, {}, "D"}});
    QList<int> numbers;
    for (t->first(); !t->atEnd(); t->next())
        numbers << t->field("NrKol").asInteger();
    EXPECT_EQ(numbers, QList<int>({1, 2, 4}));
}

TEST_F(TableTest, EngineErrors) {
    auto t = open("Przejazdy");
    EXPECT_THROW(t->remove(), db::DbError);
    EXPECT_THROW(t->field("Brak"), db::DbError);
    EXPECT_THROW(t->locate("Brak", {1}), db::DbError);
    EXPECT_THROW(t->setValue("Trasa", "x"), db::DbError) << "writing outside edit state";
    // Opens a record for writing, so that the next two refusals come from the values and not from
    // the state of the view. 31 February is refused rather than carried over into March.
    t->append();
    EXPECT_THROW(t->setValue("Kilometry", "12a"), db::ConversionError);
    EXPECT_THROW(t->setValue("Data", "31.02.2005"), db::ConversionError);

    Table missing(env.engine);
    missing.setDatabaseName(env.folder);
    missing.setTableName("Brak.db");
    EXPECT_THROW(missing.open(), db::DbError);
}

// Every failure of SQLite reaches the user in Polish, never in SQLite's own English.
TEST(EngineMessagesTest, SqliteFailuresAreToldInPolish) {
    const struct {
        int code;
        const char* polish;
    } cases[] = {{SQLITE_BUSY, "zablokowany"},
                 {SQLITE_LOCKED, "zablokowany"},
                 {SQLITE_FULL, "brak miejsca"},
                 {SQLITE_READONLY, "tylko do odczytu"},
                 {SQLITE_NOTADB, "nie jest tablicą"},
                 {SQLITE_CORRUPT, "uszkodzony"},
                 {SQLITE_CANTOPEN, "nie można otworzyć"},
                 {SQLITE_IOERR_WRITE, "zapisu dysku"},
                 {SQLITE_IOERR_FSYNC, "zapisu dysku"},
                 {SQLITE_PERM, "uprawnień"},
                 {SQLITE_NOMEM, "pamięci"},
                 {SQLITE_CONSTRAINT_UNIQUE, "ograniczenie"}};
    for (const auto& c : cases) {
        // No connection is passed, so the Polish text has to come from the code alone. The list
        // includes extended codes such as SQLITE_IOERR_WRITE, which must be told as well as the
        // basic ones.
        const QString reason = db::failureReason(nullptr, c.code);
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.polish))) << c.code << ": " << reason.toStdString();
        EXPECT_FALSE(reason.contains(QString::fromUtf8(sqlite3_errstr(c.code)), Qt::CaseInsensitive))
            << c.code;
    }
}

TEST_F(TableTest, AFileThatIsNoTableAndALockedFileAreReportedInPolish) {
    const QString file = env.engine.tableFile(env.folder, "Pojazdy");
    // Opened before the lock below is taken, so that the failure tested there is the post and not
    // the opening.
    auto trips = open("Przejazdy");
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes lack the header every SQLite database starts with, so SQLite rejects the file
        // as no database. The block closes the file, and so flushes it, before it is opened as a
        // table.
        damaged.write(QByteArray(4096, 'x'));
    }
    try {
        open("Pojazdy");
        ADD_FAILURE() << "a file that is no table opened";
    } catch (const db::DbError& error) {
        EXPECT_TRUE(error.message().contains("nie jest tablicą")) << error.message().toStdString();
        EXPECT_FALSE(error.message().contains("file is not a database")) << error.message().toStdString();
    }

    sqlite3* other = nullptr;
    sqlite3_open_v2(env.engine.tableFile(env.folder, "Przejazdy").toUtf8().constData(), &other,
                    SQLITE_OPEN_READWRITE, nullptr);
    // An exclusive transaction on a second connection keeps every other connection from writing
    // until it is rolled back.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        addTrips(*trips, {{1, 2005, 1, {}, "A"}});
        ADD_FAILURE() << "a post into a locked file succeeded";
    } catch (const db::DbError& error) {
        EXPECT_TRUE(error.message().contains("zablokowany")) << error.message().toStdString();
        EXPECT_FALSE(error.message().contains("database is locked")) << error.message().toStdString();
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(TableTest, WritesConvertToTheFieldType) {
    auto t = open("Przejazdy");
    t->append();
    t->setValue("Trasa", "Warszawa-Kraków");
    // A date field keeps the day and drops the time: 23:59 must not round up to 2 March.
    t->setValue("Data", QDateTime(QDate(2005, 3, 1), QTime(23, 59)));
    t->setValue("Wyjazd", QDateTime(QDate(2005, 3, 1), QTime(7, 30)));
    t->setValue("Zaliczony", 1);
    // The decimal comma is accepted in text. The memo below is text as well, so its leading zeros
    // must stay.
    t->setValue("Wartosc", "100,30");
    t->setValue("Uwagi", "0012");
    t->post();

    auto again = open("Przejazdy");
    EXPECT_EQ(again->field("Trasa").asString(), "Warszawa-K") << "cut to its 10 characters";
    EXPECT_EQ(again->field("Data").asDate(), QDate(2005, 3, 1));
    EXPECT_EQ(again->field("Wyjazd").asDateTime(), QDateTime(QDate(2005, 3, 1), QTime(7, 30)));
    EXPECT_TRUE(again->field("Zaliczony").asBoolean());
    EXPECT_DOUBLE_EQ(again->field("Wartosc").asFloat(), 100.30);
    EXPECT_EQ(again->field("Uwagi").asString(), "0012");
    // A field that was not written is null, yet reads as 0 when asked for a number; code that must
    // tell the two apart has to ask isNull().
    EXPECT_TRUE(again->field("Kilometry").isNull());
    EXPECT_EQ(again->field("Kilometry").asInteger(), 0);

    const struct {
        double written;
        int stored;
    } roundings[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {120.6, 121}, {7.0, 7}};
    for (const auto& r : roundings) {
        again->edit();
        again->setValue("Kilometry", r.written);
        again->post();
        EXPECT_EQ(open("Przejazdy")->field("Kilometry").asInteger(), r.stored) << r.written;
    }
}

// A text longer than its field is cut between whole characters as the user sees them, and a date
// the file cannot hold as a date is refused: neither is changed into something else unnoticed.
TEST_F(TableTest, NoValueIsChangedWithoutNotice) {
    auto t = open("Przejazdy");
    // The field has room for 10 UTF-16 units. After the 9 of "Warszawa-" the car needs units 10
    // and 11, so it goes entirely. In the second text the accent is unit 11 and belongs to the e
    // before it; keeping a bare e would change the letter, so both go and 9 units remain.
    const struct {
        QString written, stored;
    } texts[] = {
        {QString("Warszawa-") + QString::fromUtf8("\xF0\x9F\x9A\x97"), "Warszawa-"}, // a surrogate pair at 10
        {QString("Kraków-Nie") + QChar(0x0301), "Kraków-Ni"},                        // a combining accent
        {"Zażółć gęślą", "Zażółć gęś"},
    };
    for (const auto& c : texts) {
        t->append();
        t->setValue("Trasa", c.written);
        t->post();
        EXPECT_EQ(t->field("Trasa").asString(), c.stored);
    }
    EXPECT_EQ(routes(*open("Przejazdy")), QStringList({texts[0].stored, texts[1].stored, texts[2].stored}));

    // One record stays open through all the refusals: a rejected value leaves it pending, and the
    // values at the limits can still be written into it.
    t->append();
    for (const QVariant& date : {QVariant(QDate(10000, 1, 1)), QVariant(QDate(-1, 12, 31)),
                                 QVariant(3000000.0), QVariant(QDateTime(QDate(12000, 5, 1), QTime(8, 0)))}) {
        EXPECT_THROW(t->setValue("Data", date), db::ConversionError) << date.toString().toStdString();
        EXPECT_THROW(t->setValue("Wyjazd", date), db::ConversionError) << date.toString().toStdString();
    }
    // The last day of year 9999 and the first of year 1 are still accepted, so the refusals above
    // do not begin too early.
    t->setValue("Data", QDate(9999, 12, 31));
    t->setValue("Wyjazd", QDateTime(QDate(1, 1, 1), QTime(0, 0)));
    t->post();
    auto again = open("Przejazdy");
    again->last();
    EXPECT_EQ(again->field("Data").asDate(), QDate(9999, 12, 31));
    EXPECT_EQ(again->field("Wyjazd").asDateTime(), QDateTime(QDate(1, 1, 1), QTime(0, 0)));
}

TEST_F(TableTest, LocateOnEachKeyList) {
    auto t = open("Przejazdy");
    addTrips(*t,
             {{7, 2005, 11, {}, "A"}, {7, 2005, 12, {}, "B"}, {8, 2006, 12, {}, "C"}, {9, 2006, 1, {}, "D"}});
    const struct {
        QString keys;
        QVariantList values;
        QString found; // empty: no match, the current record stays
    } cases[] = {
        {"Rok", {2006}, "C"},
        {"Miesiac", {12}, "B"},
        {"NrKol_Pojazdu", {9}, "D"},
        {"Rok;Miesiac", {2006, 1}, "D"},
        {"Rok;Miesiac;NrKol_Pojazdu", {2005, 12, 7}, "B"},
        {"Rok;Miesiac;NrKol_Pojazdu", {"2006", "12", "8"}, "C"},
        {"Rok", {2004}, ""},
        {"Rok;Miesiac", {2005, 1}, ""},
        {"Rok;Miesiac;NrKol_Pojazdu", {2006, 12, 7}, ""},
    };
    for (const auto& c : cases) {
        // D is last, so a search that fails must leave D current. A search that succeeds has to
        // begin at the first record: for month 12 it returns B, which lies before D and ahead of
        // C.
        t->last();
        // With several keys, all values must match in one record: year 2005 and month 1 both
        // occur, but not together, so nothing is found. Values given as text are converted to the
        // field's type.
        EXPECT_EQ(t->locate(c.keys, c.values), !c.found.isEmpty()) << c.keys.toStdString();
        EXPECT_EQ(t->field("Trasa").asString(), c.found.isEmpty() ? "D" : c.found) << c.keys.toStdString();
    }
}

TEST_F(TableTest, DetailShowsTheMastersRecordsInIndexOrderAndFollowsIt) {
    auto vehicles = open("Pojazdy");
    for (int number : {1, 2}) {
        vehicles->append();
        vehicles->setValue("NrKol_Pojazdu", number);
        vehicles->post();
    }
    auto trips = open("Przejazdy");
    addTrips(*trips, {{1, 2005, 1, {2005, 1, 20}, "late"},
                      {2, 2005, 1, {2005, 1, 1}, "other"},
                      {1, 2005, 1, {2005, 1, 2}, "early"},
                      {1, 2005, 1, {}, "undated"}});

    // Links the trips to the current vehicle through the shared field and sorts them by the named
    // index. An undated trip comes first because null sorts before any date.
    trips->setMaster(vehicles.get(), "NrKol_Pojazdu", "NrKol_Pojazdu_DataInd");
    vehicles->first();
    EXPECT_EQ(routes(*trips), QStringList({"undated", "early", "late"}));
    // Only the master moves; the detail view follows without a refresh of its own.
    vehicles->next();
    EXPECT_EQ(routes(*trips), QStringList({"other"}));

    // The second vehicle is current, so the link fills NrKol_Pojazdu with 2. The test leaves that
    // field unset on purpose.
    trips->append(); // a new detail record belongs to the master's vehicle
    trips->setValue("Data", QDate(2004, 12, 31));
    trips->setValue("Trasa", "new");
    trips->post();
    EXPECT_EQ(trips->field("NrKol_Pojazdu").asInteger(), 2);
    EXPECT_EQ(routes(*trips), QStringList({"new", "other"}));

    trips->clearMaster();
    // An empty name chooses the primary order. The records then come by number, which is the order
    // in which they were entered.
    trips->setIndexName("");
    EXPECT_EQ(routes(*trips), QStringList({"late", "other", "early", "undated", "new"}));
}

TEST_F(TableTest, RefreshReappliesFilterAndLinkAndShowsOtherViewsPosts) {
    auto vehicles = open("Pojazdy");
    vehicles->append();
    vehicles->setValue("NrKol_Pojazdu", 1);
    vehicles->post();
    auto trips = open("Przejazdy");
    addTrips(*trips, {{1, 2005, 1, {2005, 1, 5}, "jan"}, {1, 2005, 2, {2005, 2, 5}, "feb"}});
    trips->setMaster(vehicles.get(), "NrKol_Pojazdu", "NrKol_Pojazdu_DataInd");

    int month = 1;
    // The filter reads month by reference, but changing the variable does not select the records
    // again; the view keeps its old selection until refresh().
    trips->setFilterFunction([&month](Table& t) { return t.field("Miesiac").asInteger() == month; });
    trips->setFiltered(true);
    EXPECT_EQ(routes(*trips), QStringList({"jan"}));
    month = 2;
    EXPECT_EQ(routes(*trips), QStringList({"jan"})) << "the filter is applied on refresh";
    trips->refresh();
    EXPECT_EQ(routes(*trips), QStringList({"feb"}));

    auto other = open("Przejazdy");
    addTrips(*other, {{1, 2005, 2, {2005, 2, 1}, "feb2"}, {2, 2005, 2, {2005, 2, 1}, "vehicle2"}});
    EXPECT_EQ(routes(*trips), QStringList({"feb"}));
    trips->refresh();
    // The refresh brings in the other view's posts and applies link, filter and order to them:
    // feb2 of 1 February comes before feb of the 5th, and the trip of vehicle 2 is left out.
    EXPECT_EQ(routes(*trips), QStringList({"feb2", "feb"}));
    // Switching the filter off takes effect without a refresh, while the link to vehicle 1 stays
    // in force.
    trips->setFiltered(false);
    EXPECT_EQ(routes(*trips), QStringList({"jan", "feb2", "feb"}));
}

TEST_F(TableTest, AFiltersRangesNarrowWhatIsReadButTheFilterStillDecides) {
    auto trips = open("Przejazdy");
    addTrips(*trips,
             {{1, 2005, 1, {}, "a"}, {1, 2005, 2, {}, "b"}, {1, 2005, 3, {}, "c"}, {1, 2006, 2, {}, "d"}});
    trips->setFilterFunction([](Table& t) { return t.field("Trasa").asString() != "c"; });
    // The ranges admit b and c: a falls outside the months and d outside the year. The filter then
    // still rejects c, so only b is left. A range may narrow what is read but does not replace the
    // filter.
    trips->setRangeFunction([] { return QList<Table::KeyRange>{{"Rok", 2005, 2005}, {"Miesiac", 2, 3}}; });
    trips->setFiltered(true);
    EXPECT_EQ(routes(*trips), QStringList({"b"}));
    trips->setFiltered(false);
    EXPECT_EQ(routes(*trips), QStringList({"a", "b", "c", "d"})) << "ranges belong to the filter";
}

TEST_F(TableTest, APeriodReadThroughANarrowerIndexKeepsTheViewsOrder) {
    db::TableLayout layout = tripLayout();
    // This index suits a search by vehicle, year and month but says nothing about the day.
    // Whichever index the records are read through, they must appear in the date order chosen with
    // setMaster.
    layout.indexes.append({"NrKol_Pojazdu_OkresInd", {"NrKol_Pojazdu", "Rok", "Miesiac"}});
    env.engine.createTable(env.folder, "Okresowe.db", layout);
    auto vehicles = open("Pojazdy");
    vehicles->append();
    vehicles->setValue("NrKol_Pojazdu", 1);
    vehicles->post();
    auto trips = open("Okresowe");
    // Entered on purpose with 20 February ahead of 2 February, so that plain entry order would
    // show up as a wrong result.
    addTrips(*trips, {{1, 2005, 2, {2005, 2, 20}, "late"},
                      {1, 2005, 3, {2005, 3, 1}, "march"},
                      {2, 2005, 2, {2005, 2, 1}, "other"},
                      {1, 2005, 2, {2005, 2, 2}, "early"},
                      {1, 2006, 2, {2006, 2, 1}, "next"}});
    trips->setMaster(vehicles.get(), "NrKol_Pojazdu", "NrKol_Pojazdu_DataInd");
    QPair<int, int> months{2, 2};
    // Accepts everything, which leaves the choice of records to the link and the ranges.
    trips->setFilterFunction([](Table&) { return true; });
    trips->setRangeFunction([&months] {
        return QList<Table::KeyRange>{{"Rok", 2005, 2005}, {"Miesiac", months.first, months.second}};
    });
    trips->setFiltered(true);
    EXPECT_EQ(routes(*trips), QStringList({"early", "late"}));
    // The range function looks at the variable again on refresh, so a new period needs no new
    // function.
    months = {1, 3};
    trips->refresh();
    EXPECT_EQ(routes(*trips), QStringList({"early", "late", "march"}));
}

TEST_F(TableTest, AViewSelectedLikeAnotherHoldsItsRecordsWithTheChosenFieldsOnly) {
    auto vehicles = open("Pojazdy");
    vehicles->append();
    vehicles->setValue("NrKol_Pojazdu", 1);
    vehicles->post();
    auto trips = open("Przejazdy");
    addTrips(
        *trips,
        {{1, 2005, 1, {2005, 1, 9}, "b"}, {1, 2005, 2, {2005, 2, 1}, "c"}, {1, 2005, 1, {2005, 1, 2}, "a"}});
    trips->setMaster(vehicles.get(), "NrKol_Pojazdu", "NrKol_Pojazdu_DataInd");
    trips->setFilterFunction([](Table& t) { return t.field("Miesiac").asInteger() == 1; });
    trips->setFiltered(true);

    Table lean(env.engine);
    lean.selectLike(*trips);
    // Fields are limited before opening. Miesiac has to be among them because the filter taken
    // over from the other view reads it, and asking for a field left out throws.
    lean.limitFields({"NrKol_Pojazdu", "Data", "Miesiac", "Kilometry"});
    lean.open();
    ASSERT_EQ(lean.recordCount(), 2);
    EXPECT_EQ(lean.field("Data").asDate(), QDate(2005, 1, 2)) << "the other view's order and filter";
    EXPECT_EQ(lean.fieldIndex("Trasa"), -1);
    EXPECT_THROW(lean.field("Trasa"), db::DbError);
    // The view writes back a record it holds only in part; the check on Trasa below shows that the
    // other columns are not cleared by that.
    lean.edit();
    lean.setValue("Kilometry", 40);
    lean.post();

    trips->refresh();
    trips->first();
    EXPECT_EQ(trips->field("Kilometry").asInteger(), 40);
    EXPECT_EQ(trips->field("Trasa").asString(), "a") << "the fields it does not hold stay as they were";

    Table unknown(env.engine);
    unknown.selectLike(*trips);
    // A wrong field name is not refused here but when the view is opened.
    unknown.limitFields({"NrKol_Pojazdu", "Data", "Brak"});
    EXPECT_THROW(unknown.open(), db::DbError);
}

TEST_F(TableTest, CalculatedFieldsFollowTheRecord) {
    Table t(env.engine);
    t.setDatabaseName(env.folder);
    t.setTableName("Przejazdy");
    t.addCalculatedField({"Opis", FieldType::String, 40});
    // Runs for the current record and again as its values change, so Opis is right even before the
    // post. Outside this hook a calculated field cannot be written. A null Kilometry adds empty
    // text, which leaves "B " with its space.
    t.setCalcFieldsHook([](Table& table) {
        table.setValue("Opis", table.field("Trasa").asString() + " " + table.field("Kilometry").asString());
    });
    t.open();
    t.append();
    t.setValue("Trasa", "A");
    t.setValue("Kilometry", 12);
    EXPECT_EQ(t.field("Opis").asString(), "A 12");
    t.post();
    EXPECT_THROW(t.setValue("Opis", "x"), db::DbError);
    addTrips(t, {{1, 2005, 1, {}, "B"}});
    t.first();
    EXPECT_EQ(t.field("Opis").asString(), "A 12");
    t.next();
    EXPECT_EQ(t.field("Opis").asString(), "B ");
    // Opening again must recompute Opis for the first record, since the field has no column in the
    // file.
    t.close();
    t.open();
    EXPECT_EQ(t.field("Opis").asString(), "A 12");
}

TEST_F(TableTest, EventHooksAndARefusingBeforePost) {
    auto t = open("Przejazdy");
    QStringList events;
    bool refuse = true;
    t->setBeforeInsert([&](Table&) { events << "beforeInsert"; });
    // The place for default values: the new record already accepts setValue here, and the 5 is
    // visible as soon as append() returns.
    t->setAfterInsert([&](Table& table) {
        events << "afterInsert";
        table.setValue("Kilometry", 5);
    });
    t->setBeforePost([&](Table&) {
        events << "beforePost";
        // AbortOperation stops the post before anything is written. The record stays in insert
        // state, so the same post can be tried again; that is why beforePost is listed twice and
        // afterPost once.
        if (refuse)
            throw db::AbortOperation();
    });
    t->setAfterPost([&](Table&) { events << "afterPost"; });
    t->setAfterDelete([&](Table&) { events << "afterDelete"; });

    t->append();
    EXPECT_EQ(t->field("Kilometry").asInteger(), 5);
    EXPECT_THROW(t->post(), db::AbortOperation);
    EXPECT_EQ(t->state(), TableState::Insert) << "a refused record stays pending";
    EXPECT_TRUE(open("Przejazdy")->isEmpty());
    refuse = false;
    t->post();
    t->remove();
    EXPECT_EQ(events, QStringList({"beforeInsert", "afterInsert", "beforePost", "beforePost", "afterPost",
                                   "afterDelete"}));
    EXPECT_TRUE(open("Przejazdy")->isEmpty());
}

TEST_F(TableTest, CancelRestoresAndMovingPostsPendingChanges) {
    auto t = open("Przejazdy");
    addTrips(*t, {{1, 2005, 1, {}, "A"}, {1, 2005, 1, {}, "B"}});
    t->first();
    t->edit();
    t->setValue("Trasa", "changed");
    t->cancel();
    EXPECT_EQ(t->field("Trasa").asString(), "A");
    // Cancelling an insert drops the new record and returns to an existing one, which the edit
    // below relies on.
    t->insert();
    t->cancel();
    EXPECT_EQ(t->recordCount(), 2);
    t->edit();
    t->setValue("Trasa", "moved");
    // Leaving a record posts its pending changes, with no call of post(). To discard them,
    // cancel() has to come before any move.
    t->next();
    EXPECT_EQ(open("Przejazdy")->field("Trasa").asString(), "moved");
}

TEST_F(TableTest, CreateTableReplacesAnExistingOne) {
    // This view is a temporary and closes at the end of the statement, before its table is
    // replaced.
    addTrips(*open("Przejazdy"), {{1, 2005, 1, {}, "A"}});
    // Another letter case and no extension still mean the same table, so the old file is replaced
    // and the folder keeps two files.
    env.engine.createTable(env.folder, "przejazdy", vehicleLayout());
    auto t = open("Przejazdy.DB");
    EXPECT_TRUE(t->isEmpty());
    EXPECT_EQ(env.engine.readLayout(env.folder, "Przejazdy"), vehicleLayout());
    EXPECT_EQ(QDir(env.folder).entryList(QDir::Files).size(), 2);
}

TEST_F(TableTest, LayoutReadsBackAsCreated) {
    EXPECT_EQ(env.engine.readLayout(env.folder, "Przejazdy.db"), tripLayout());
    db::TableLayout indexed = vehicleLayout();
    // Sets the last flag too, which neither fixture layout does, so that it is checked on the way
    // back as well.
    indexed.indexes.append({"NazwaInd", {"Nazwa_Poj"}, false, true, true});
    env.engine.createTable(env.folder, "Inne", indexed);
    EXPECT_EQ(env.engine.readLayout(env.folder, "Inne"), indexed);
}

TEST_F(TableTest, AlterTableAddsAllColumnsOrNone) {
    // Letter case, spacing and a space inside the brackets vary on purpose, because the statement
    // parser has to accept them all. Numeric reads back as Float, and the new columns follow the
    // old ones in the order given.
    env.engine.executeSql(env.folder,
                          "alter table Pojazdy add Imie CHAR ( 20 ),ADD Wiek integer, Add Kwota Numeric,"
                          "  Add Aktywny Boolean, Add Od Date");
    db::TableLayout expected = vehicleLayout();
    expected.fields += QList<db::FieldDef>{{"Imie", FieldType::String, 20},
                                           {"Wiek", FieldType::Integer},
                                           {"Kwota", FieldType::Float},
                                           {"Aktywny", FieldType::Boolean},
                                           {"Od", FieldType::Date}};
    EXPECT_EQ(env.engine.readLayout(env.folder, "Pojazdy"), expected);

    // One existing column spoils the whole statement.
    EXPECT_THROW(env.engine.executeSql(env.folder, "Alter Table Pojazdy Add Nowe Integer, Add wiek Integer"),
                 db::DbError);
    // Nowe was valid and stood first, yet it must not remain. The clash is wiek with Wiek, so
    // column names are compared without regard to letter case.
    EXPECT_EQ(env.engine.readLayout(env.folder, "Pojazdy"), expected);

    // Each statement breaks one rule: another action than Add, a type that is not known, a second
    // statement, no column, a trailing comma, a table that does not exist. The layout check
    // afterwards shows that none of them left a trace.
    for (const char* bad : {"Alter Table Pojazdy Drop Imie", "Alter Table Pojazdy Add X Text",
                            "Alter Table Pojazdy Add X Integer; DROP TABLE Pojazdy", "Alter Table Pojazdy",
                            "Alter Table Pojazdy Add X Integer,", "Alter Table Brak Add X Integer"})
        EXPECT_THROW(env.engine.executeSql(env.folder, bad), db::DbError) << bad;
    EXPECT_EQ(env.engine.readLayout(env.folder, "Pojazdy"), expected);
}

// Counts through a read-only connection of its own, which sees committed records only. It returns
// -1 when the query yields no row, so a failed read cannot pass for an empty table. The statement
// is finalized before the close, which SQLite refuses otherwise.
int countRows(const QString& file, const QString& table = "Przejazdy") {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).toUtf8().constData(), -1, &stmt, nullptr);
    const int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

TEST_F(TableTest, PostsReachTheFileAtOnceAndBatchesCommitTogether) {
    auto t = open("Przejazdy");
    const QString file = env.engine.tableFile(env.folder, "Przejazdy");
    addTrips(*t, {{1, 2005, 1, {}, "A"}});
    t->flush();
    EXPECT_EQ(countRows(file), 1) << "another connection sees the post";

    {
        // While the batch lives, posts on this table are held back from other connections;
        // commit() releases them together.
        Table::Batch batch(*t);
        addTrips(*t, {{1, 2005, 1, {}, "B"}, {1, 2005, 1, {}, "C"}});
        EXPECT_EQ(countRows(file), 1) << "nothing of a batch is visible before its commit";
        batch.commit();
    }
    EXPECT_EQ(countRows(file), 3);

    {
        // Leaving the block without commit() undoes both the added trip and the removal, and the
        // view drops what it showed in between.
        Table::Batch batch(*t);
        addTrips(*t, {{1, 2005, 1, {}, "D"}});
        t->first();
        t->remove();
    } // not committed: rolled back, and the view shows the file again
    EXPECT_EQ(countRows(file), 3);
    EXPECT_EQ(routes(*t), QStringList({"A", "B", "C"}));
}

TEST_F(TableTest, ABatchOfSeveralFilesCommitsThemAllOrNone) {
    auto trips = open("Przejazdy");
    auto vehicles = open("Pojazdy");
    const QString tripFile = env.engine.tableFile(env.folder, "Przejazdy");
    const QString vehicleFile = env.engine.tableFile(env.folder, "Pojazdy");
    {
        // Both tables are named at the start, so one commit covers the two files.
        Table::Batch batch({trips.get(), vehicles.get()});
        addTrips(*trips, {{1, 2005, 1, {}, "A"}, {1, 2005, 1, {}, "B"}});
        vehicles->append();
        vehicles->setValue("NrKol_Pojazdu", 1);
        vehicles->post();
        EXPECT_EQ(countRows(tripFile), 0);
        EXPECT_EQ(countRows(vehicleFile, "Pojazdy"), 0);
        // A view opened now reads through the engine and sees the pending vehicle, while countRows
        // still finds none.
        auto another = open("Pojazdy");
        EXPECT_EQ(another->recordCount(), 1) << "a view opened within the batch sees its posts";
        batch.commit();
    }
    EXPECT_EQ(countRows(tripFile), 2);
    EXPECT_EQ(countRows(vehicleFile, "Pojazdy"), 1);

    {
        Table::Batch batch({trips.get(), vehicles.get()});
        addTrips(*trips, {{1, 2005, 1, {}, "C"}});
        {
            // Ends without commit(), which marks the outer batch as failed. The outer commit()
            // then throws, and the trip posted before the inner batch is lost along with the
            // vehicle.
            Table::Batch failed(*vehicles);
            vehicles->append();
            vehicles->post();
        } // an inner batch that failed spoils the whole outer one, in every file
        EXPECT_THROW(batch.commit(), db::DbError);
    }
    EXPECT_EQ(countRows(tripFile), 2);
    EXPECT_EQ(countRows(vehicleFile, "Pojazdy"), 1);
    EXPECT_EQ(vehicles->recordCount(), 1) << "the views show their files as they are";
    EXPECT_EQ(routes(*trips), QStringList({"A", "B"}));

    // After the batch each file commits its posts on its own again.
    addTrips(*trips, {{1, 2005, 1, {}, "D"}});
    // The earlier failure must not linger: these posts go to the file without any batch.
    vehicles->append();
    vehicles->post();
    EXPECT_EQ(countRows(tripFile), 3);
    EXPECT_EQ(countRows(vehicleFile, "Pojazdy"), 2);
    EXPECT_FALSE(QDir(env.folder).entryList(QDir::Files).join(' ').contains("journal"))
        << "no journal stays beside the tables";
}

// Whether another program could write the file right now.
bool writableByAnother(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // BEGIN IMMEDIATE asks for the write lock without changing anything, so it fails exactly when
    // someone else holds the file for writing. The rollback gives the lock back; after a failed
    // BEGIN it has nothing to undo and its result is ignored.
    const bool writable = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return writable;
}

TEST_F(TableTest, FilesOfAnEarlierBatchAreNotLockedByBatchesThatLeaveThemOut) {
    auto trips = open("Przejazdy");
    auto vehicles = open("Pojazdy");
    const QString vehicleFile = env.engine.tableFile(env.folder, "Pojazdy");
    for (const char* route : {"A", "B"}) {
        // The same pair is committed twice, so the second round starts from whatever the first
        // left behind between the two files.
        Table::Batch batch({trips.get(), vehicles.get()});
        addTrips(*trips, {{1, 2005, 1, {}, route}});
        vehicles->append();
        vehicles->post();
        batch.commit();
    }
    {
        Table::Batch tripsAlone(*trips);
        addTrips(*trips, {{1, 2005, 1, {}, "C"}});
        // Trips and vehicles shared the batches above, but this batch names only the trips, so the
        // vehicles file must be free for others even while a trip is pending.
        EXPECT_TRUE(writableByAnother(vehicleFile));
        tripsAlone.commit();
    }
    {
        // The same files the other way round: the trips file joins the vehicles' connection.
        Table::Batch batch({vehicles.get(), trips.get()});
        addTrips(*trips, {{1, 2005, 1, {}, "D"}});
        vehicles->append();
        vehicles->post();
        batch.commit();
    }
    EXPECT_EQ(countRows(env.engine.tableFile(env.folder, "Przejazdy")), 4);
    // Two rounds of the loop and the reversed batch make three vehicles; the batch of trips alone
    // adds a fourth trip but no vehicle.
    EXPECT_EQ(countRows(vehicleFile, "Pojazdy"), 3);
    EXPECT_EQ(routes(*trips), QStringList({"A", "B", "C", "D"}));
}

} // namespace

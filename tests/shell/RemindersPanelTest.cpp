/*
 * Runs the start-up list of vehicle deadlines against real tables in a data folder, from the
 * stored record to the line shown and the window a click opens. Records go in first, then start()
 * rebuilds the register data and the windows over the same folder and reads the reminders, so a
 * record added after start() needs another start() to appear. The application fixture and the
 * folder lock live through these restarts, which lets a test tell what is kept between runs.
 * Dialogs and messages are checked through what the fixture recorded.
 */
#include "data/Catalogue.h"
#include "deadlines/TOpcjeDlaTerminow.h"
#include "document/RegisterData.h"
#include "platform/db/Table.h"
#include "platform/files/FolderLock.h"
#include "platform/report/ReportOutput.h"
#include "shell/TMeniProgramu.h"
#include "shell/Windows.h"
#include "support/AppFixture.h"
#include "support/Records.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace kilostan;

namespace {

using test::Record;

// A data folder with two vehicles in use, a period, and the program's windows over it, built
// anew as at each start of the program.
struct RemindersPanelTest : ::testing::Test {
    // The order of the members matters: the lock needs the folder of app, and the windows are
    // given app.context, the data, the lock and the print dialogs. Being last, the windows are
    // destroyed first, while the things they refer to still exist.
    test::AppFixture app;
    report::ScriptedPrintDialogs printDialogs;
    files::FolderLock lock{app.env.folder};
    std::unique_ptr<doc::RegisterData> data;
    std::unique_ptr<shell::Windows> windows;

    RemindersPanelTest() {
        app.env.engine.executeSql(app.env.folder, data::tableInfo("Pojazdy").alterStatement);
        for (int vehicle : {1, 2})
            add("Pojazdy", {{"NrKol_Pojazdu", vehicle},
                            {"Nr_rej", QString("WE %1").arg(vehicle)},
                            {"Dane_Poj_Wszystko", QString("Auto %1").arg(vehicle)},
                            {"Uzywany", true}});
        add("Okresy", {{"Rok", 2006}, {"Miesiac", 3}});
        start();
    }
    // The table is created in its base layout and then altered, in that order because the alter
    // statement needs an existing table. The constructor doesn't call this, so a test that wants
    // deadlines has to.
    void createTerminy() {
        const data::TableInfo& terminy = data::tableInfo("Terminy");
        app.env.engine.createTable(app.env.folder, terminy.fileName, terminy.baseLayout);
        app.env.engine.executeSql(app.env.folder, terminy.alterStatement);
    }
    // Vehicle 2's OC instalment due in three days (today is 17 March 2006).
    void addDueOc() {
        // The due date is 3 days ahead, within the 14 of InformujPrzed, so the record counts as
        // due. It creates the table as well, so call it once in a test, and start() afterwards.
        createTerminy();
        add("Terminy", {{"NrKol_Pojazdu", 2},
                        {"Rok", 2006},
                        {"SprawdzOC", true},
                        {"TerminOC", QDate(2006, 3, 20)},
                        {"InformujPrzed", 14},
                        {"InformujPo", 7}});
    }
    void add(const QString& table, const Record& record) {
        test::addRecord(app.env.engine, app.env.folder, table, record);
    }
    // The main window as it comes up: shown, then its reminders read.
    void start() {
        // The old windows must go before the data is replaced, because they were built on a
        // reference to it.
        windows.reset();
        data = std::make_unique<doc::RegisterData>(app.env.engine);
        windows = std::make_unique<shell::Windows>(app.context, *data, lock, &printDialogs);
        windows->meniProgramu->show();
        // The reminders are read within this call, so a test may look at the list as soon as
        // start() returns.
        windows->meniProgramu->showReminders();
    }
    // Looked up by object name on each call, since start() replaces the windows and a kept pointer
    // would dangle. The result is dereferenced unchecked, so the list has to exist even when it is
    // hidden.
    QListWidget& panel() { return *windows->meniProgramu->findChild<QListWidget*>("PrzypomnieniaPanel"); }
    QStringList lines() {
        QStringList texts;
        for (int i = 0; i < panel().count(); ++i)
            texts << panel().item(i)->text();
        return texts;
    }
    QAction& switchOnOff() { return *windows->meniProgramu->findChild<QAction*>("PrzypomnieniaPrzyStarcie"); }
    // The click goes to the viewport, as visualItemRect gives its rectangle in viewport
    // coordinates.
    void clickLine(int row) {
        QTest::mouseClick(panel().viewport(), Qt::LeftButton, {},
                          panel().visualItemRect(panel().item(row)).center());
    }
};

TEST_F(RemindersPanelTest, ShowsTheDueDeadlineAndOpensTheDeadlinesOnItsVehicle) {
    addDueOc();
    start();
    ASSERT_FALSE(panel().isHidden());
    EXPECT_EQ(lines(), QStringList{"Nr 2, WE 2: ubezpieczenie OC, rata I 20.03.2006 (za 3 dni)"});
    EXPECT_TRUE(switchOnOff().isChecked());
    EXPECT_TRUE(app.modalShown.isEmpty());

    // The click returns with the deadlines window still open, so the test can go on working in it.
    clickLine(0);
    deadlines::TOpcjeDlaTerminow& terminy = *windows->opcjeDlaTerminow;
    EXPECT_EQ(app.modalShown, QList<QDialog*>{&terminy});
    EXPECT_TRUE(terminy.isVisible());
    // Both tables must stand on vehicle 2. Vehicle 1 was stored first, so a window that merely
    // opened on its first record would show 1 here.
    EXPECT_EQ(terminy.TablePojazdy().field("NrKol_Pojazdu").asInteger(), 2);
    EXPECT_EQ(terminy.TableTerminy().field("NrKol_Pojazdu").asInteger(), 2);
    EXPECT_TRUE(app.prompter.texts().isEmpty());

    // Settled meanwhile: the list follows when the deadlines window closes.
    terminy.TableTerminy().edit();
    // The change needs edit() before it and post() after it. With SprawdzOC off the only deadline
    // is gone, so closing the window must hide the list without a restart.
    terminy.TableTerminy().setValue("SprawdzOC", false);
    terminy.TableTerminy().post();
    terminy.findChild<QAbstractButton*>("Zamknij")->click();
    EXPECT_FALSE(terminy.isVisible());
    EXPECT_TRUE(panel().isHidden());
}

// The program's own start reads the reminders on another thread: the list fills in once read, and
// a window closed while they are read waits for the reading, not the other way round.
TEST_F(RemindersPanelTest, AtTheStartTheListFillsInOnceRead) {
    addDueOc();
    // Differs from start() in keeping the same data and in asking for the reminders before the
    // window is shown.
    const auto startReading = [this] {
        windows.reset();
        windows = std::make_unique<shell::Windows>(app.context, *data, lock, &printDialogs);
        windows->meniProgramu->showRemindersWhenRead();
        windows->meniProgramu->show();
    };
    startReading();
    // The wait runs the event loop, so the finished reading can reach the window, and gives up
    // after 10 seconds. The lookup allows for a list that does not exist yet, which panel() would
    // not.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const auto* read = windows->meniProgramu->findChild<QListWidget*>("PrzypomnieniaPanel");
            return read && !read->isHidden();
        },
        10000));
    EXPECT_EQ(lines(), QStringList{"Nr 2, WE 2: ubezpieczenie OC, rata I 20.03.2006 (za 3 dni)"});

    // Here the windows are destroyed straight after the reading was asked for. Processing events
    // afterwards delivers whatever is still queued, which must neither reach the destroyed window
    // nor raise a message.
    startReading();
    windows.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.prompter.texts().isEmpty());
}

// The constructor stores a single period, and open() leaves the table on it, so one remove()
// empties the table. The reminder is still listed, but its click gives a message in place of the
// deadlines window.
TEST_F(RemindersPanelTest, BeforeTheFirstPeriodTheClickSaysWhyNot) {
    addDueOc();
    db::Table okresy(app.env.engine);
    okresy.setDatabaseName(app.env.folder);
    okresy.setTableName("Okresy");
    okresy.open();
    okresy.remove();
    start();
    clickLine(0);
    EXPECT_EQ(app.prompter.texts(),
              QStringList{"Otwórz najpierw okres w formatce \"EWIDENCJA PRZEBIEGU POJAZDU\""});
    EXPECT_TRUE(app.modalShown.isEmpty());
}

// Each start() builds new windows over the same fixture, so the state of the switch must come from
// what was stored and not from the old action. Both directions are tried: off stays off, and on
// brings the single line back.
TEST_F(RemindersPanelTest, SwitchedOffStaysOffAfterARestart) {
    addDueOc();
    start();
    switchOnOff().trigger();
    EXPECT_TRUE(panel().isHidden());

    start();
    EXPECT_FALSE(switchOnOff().isChecked());
    EXPECT_TRUE(panel().isHidden());

    switchOnOff().trigger();
    EXPECT_FALSE(panel().isHidden());
    start();
    EXPECT_EQ(lines().size(), 1);
}

// Two cases: first no deadlines table has been created, then a file of that name holds text that
// is no table. In both the list stays hidden, and the start raises no message.
TEST_F(RemindersPanelTest, WithoutAReadableDeadlinesTableTheWindowStartsWithoutThePanel) {
    EXPECT_TRUE(panel().isHidden());
    QFile unreadable(app.env.folder + "/Terminy.db");
    ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly));
    unreadable.write("not a table");
    unreadable.close();
    start();
    EXPECT_TRUE(panel().isHidden());
    EXPECT_TRUE(app.prompter.texts().isEmpty());
}

} // namespace

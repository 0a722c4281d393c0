#include "shell/Startup.h"
#include "data/Catalogue.h"
#include "data/ParametryUnit.h"
#include "platform/db/Table.h"
#include "register/core/RegisterData.h"
#include "support/AppFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

const QStringList kStepButtons = {
    "UtworzTabliceParametry", "RozszerzTablicePrzejazdy", "RozszerzTabliceKoszty", "RozszerzTablicePojazdy",
    "UtworzTabliceKierowcy",  "UtworzTabliceWlasciciel",  "RozszerzTabliceTerminy"};

struct StartupTest : ::testing::Test {
    test::AppFixture app;
    std::unique_ptr<reg::RegisterData> tables;
    std::unique_ptr<data::TParametry1> parametry;
    QStringList closed;

    void start() {
        app.prompter.clear();
        parametry.reset();
        tables = std::make_unique<reg::RegisterData>(app.env.engine);
        parametry = std::make_unique<data::TParametry1>(app.context,
                                                        data::ParametryTables{tables->TableParametry(),
                                                                              tables->TableKierowcy(),
                                                                              tables->TableWlasciciel()},
                                                        [this](const QString& file) { closed << file; });
        shell::runStartupTableSteps(*parametry, app.context);
    }

    QStringList visibleStepButtons() const {
        QStringList visible;
        for (const QString& name : kStepButtons)
            if (!parametry->findChild<QPushButton*>(name)->isHidden())
                visible << name;
        return visible;
    }

    std::map<QString, bool> parametryFlags() {
        db::Table table(app.env.engine);
        table.setDatabaseName(app.env.folder);
        table.setTableName("Parametry");
        table.open();
        std::map<QString, bool> flags;
        for (const char* name :
             {"JestTabParametry", "RozszerzonoTabPrzejazdy", "RozszerzonoTabKoszty", "RozszerzonoTabPojazdy",
              "UtworzonoTabKierowcy", "JestTabKierowcy", "UtworzonoTabWlasciciel", "JestTabWlasciciel",
              "RozszerzonoTabTerminy", "JestTabTerminy"})
            flags[name] = table.field(name).asBoolean();
        return flags;
    }

    void extendCoreTablesByHand() {
        for (const char* name : {"Przejazdy", "Koszty", "Pojazdy"})
            app.env.engine.executeSql(app.env.folder, data::tableInfo(name).alterStatement);
    }
};

TEST_F(StartupTest, FirstStartBringsANewFolderToTheFullLayoutWithOneMessagePerStep) {
    start();
    EXPECT_EQ(
        app.prompter.texts(),
        QStringList(
            {"Tablica \"Parametry\" została utworzona", "TABLICA Przejazdów ZOSTAŁA ROZSZERZONA POPRAWNIE",
             "TABLICA Kosztów ZOSTAŁA ROZSZERZONA POPRAWNIE",
             "TABLICA Pojazdów ZOSTAŁA ROZSZERZONA POPRAWNIE", "Tablica \"Kierowcy\" została utworzona",
             "Tablica \"Wlasciciel\" została utworzona", "Tablica \"Terminy\" została utworzona",
             "TABLICA Terminow ZOSTAŁA ROZSZERZONA POPRAWNIE"}));
    for (const data::TableInfo& table : data::catalogue()) {
        if (table.bareName == "Ryczalt")
            continue; // created by the lump-sum window when first needed
        EXPECT_EQ(app.env.engine.readLayout(app.env.folder, table.fileName), data::fullLayout(table))
            << table.fileName.toStdString();
    }
    auto flags = parametryFlags();
    EXPECT_FALSE(flags["JestTabTerminy"]) << "set by the next check only";
    flags.erase("JestTabTerminy");
    for (const auto& [name, value] : flags)
        EXPECT_TRUE(value) << name.toStdString();
    EXPECT_EQ(closed, QStringList({"Przejazdy.db", "Koszty.db", "Pojazdy.db", "Terminy.db"}));

    start(); // the second start only checks
    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('|').toStdString();
    EXPECT_TRUE(visibleStepButtons().isEmpty()) << visibleStepButtons().join(',').toStdString();
    EXPECT_TRUE(parametryFlags()["JestTabTerminy"]);
    EXPECT_TRUE(parametry->flags().deadlinesExtended && parametry->flags().vehiclesExtended);
}

TEST_F(StartupTest, AnOldFolderAlreadyExtendedButWithoutFlagsTableKeepsThoseFlagsFalse) {
    extendCoreTablesByHand();
    start();
    EXPECT_EQ(
        app.prompter.texts(),
        QStringList({"Tablica \"Parametry\" została utworzona", "Błąd tworzenia pól", "Błąd tworzenia pól",
                     "Błąd tworzenia pól", "Tablica \"Kierowcy\" została utworzona",
                     "Tablica \"Wlasciciel\" została utworzona", "Tablica \"Terminy\" została utworzona",
                     "TABLICA Terminow ZOSTAŁA ROZSZERZONA POPRAWNIE"}));
    auto flags = parametryFlags();
    for (const char* name : {"RozszerzonoTabPrzejazdy", "RozszerzonoTabKoszty", "RozszerzonoTabPojazdy"})
        EXPECT_FALSE(flags[name]) << name;
    EXPECT_EQ(visibleStepButtons(),
              QStringList({"RozszerzTablicePrzejazdy", "RozszerzTabliceKoszty", "RozszerzTablicePojazdy"}));
}

TEST_F(StartupTest, WithEveryFlagSetOnlyTheCheckRunsEvenWhenTerminyWasDeleted) {
    start();
    start();
    ASSERT_TRUE(parametryFlags()["RozszerzonoTabTerminy"]);
    ASSERT_TRUE(QFile::remove(app.env.engine.tableFile(app.env.folder, "Terminy.db")));
    start();
    EXPECT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('|').toStdString();
    EXPECT_FALSE(app.env.engine.tableExists(app.env.folder, "Terminy.db"));
    EXPECT_FALSE(parametry->flags().terminyExists);
}

TEST_F(StartupTest, DriversTableLeftFromAnEarlierInstallationKeepsItsRecords) {
    const data::TableInfo& kierowcy = data::tableInfo("Kierowcy");
    app.env.engine.createTable(app.env.folder, kierowcy.fileName, kierowcy.baseLayout);
    {
        db::Table drivers(app.env.engine);
        drivers.setDatabaseName(app.env.folder);
        drivers.setTableName("Kierowcy");
        drivers.open();
        drivers.append();
        drivers.setValue("Nazwisko", "Kowalski");
        drivers.post();
    }
    start();
    EXPECT_FALSE(app.prompter.texts().contains("Tablica \"Kierowcy\" została utworzona"));
    EXPECT_EQ(parametry->TableKierowcy().recordCount(), 1);
    EXPECT_EQ(parametry->TableKierowcy().field("Nazwisko").asString(), "Kowalski");
    EXPECT_TRUE(parametryFlags()["JestTabKierowcy"]);
}

TEST_F(StartupTest, StepsRunByHandShowTheirButtonsAndBoxesAsTheFlagsSay) {
    extendCoreTablesByHand();
    start();
    parametry->SprawdzTablice();
    auto* trips = parametry->findChild<QCheckBox*>("DBCheckRozTabPrzejazdy");
    auto* owner = parametry->findChild<QCheckBox*>("DBCheckBoxUtwTabWlasciciel");
    EXPECT_EQ(trips->checkState(), Qt::Unchecked) << "an unbound box shows unticked";
    EXPECT_EQ(owner->checkState(), Qt::Checked);

    app.prompter.clear();
    parametry->RozszerzTabliceTerminyClick(); // already extended: the statement fails
    EXPECT_EQ(app.prompter.texts(), QStringList({"Błąd tworzenia pól"}));
    QFile::remove(app.env.engine.tableFile(app.env.folder, "Terminy.db"));
    app.prompter.clear();
    parametry->RozszerzTabliceTerminyClick();
    EXPECT_EQ(app.prompter.texts(),
              QStringList({"Utwórz najpierw tablice TERMINY w Formatce TERMINY I KOSZTY POJAZDÓW"}));
}

} // namespace

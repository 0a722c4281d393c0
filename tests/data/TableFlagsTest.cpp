/*
 * Checks that readTableFlags draws on two sources: the files present in a data folder and the
 * flags stored in the Parametry record. Each test gets its own temporary folder and creates only
 * the tables it needs.
 */
#include "data/Catalogue.h"
#include "data/ParametryFlags.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "support/TempEngine.h"

#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// A data folder's flags as every window that depends on a table's added columns reads them.
struct TableFlagsTest : ::testing::Test {
    test::TempEngine env;

    void create(const char* name) {
        // The full layout holds the base columns and those the catalogue's later statements add,
        // so a table starts out as already extended.
        const data::TableInfo& info = data::tableInfo(name);
        env.engine.createTable(env.folder, info.bareName, data::fullLayout(info));
    }
};

TEST_F(TableFlagsTest, AFolderWithoutParametryHasNoTableExtended) {
    // Without Parametry there is no record to read; the flags come back false instead of an error.
    const data::TableFlags flags = data::readTableFlags(env.engine, env.folder);
    EXPECT_FALSE(flags.parametryExists);
    EXPECT_FALSE(flags.terminyExists);
    EXPECT_FALSE(flags.tripsExtended);
    EXPECT_FALSE(flags.costsExtended);
}

TEST_F(TableFlagsTest, TheFlagsAreThoseParametryRecordsAndTerminyIsFoundByItsFile) {
    create("Parametry");
    create("Terminy");
    db::Table parametry(env.engine);
    parametry.setDatabaseName(env.folder);
    parametry.setTableName("Parametry");
    parametry.open();
    parametry.append();
    // Only two flags are written. Those left unset must read as false, and Terminy counts as
    // present although nothing in this record mentions it.
    parametry.setValue("RozszerzonoTabKoszty", true);
    parametry.setValue("JestTabKierowcy", true);
    parametry.post();

    const data::TableFlags flags = data::readTableFlags(env.engine, env.folder);
    EXPECT_TRUE(flags.parametryExists);
    EXPECT_TRUE(flags.terminyExists);
    EXPECT_TRUE(flags.costsExtended);
    EXPECT_TRUE(flags.driversTableExists);
    EXPECT_FALSE(flags.tripsExtended);
    EXPECT_FALSE(flags.vehiclesExtended);
    EXPECT_FALSE(flags.ownerTableExists);
    EXPECT_FALSE(flags.deadlinesExtended);
}

} // namespace

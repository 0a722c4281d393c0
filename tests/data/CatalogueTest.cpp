#include "data/Catalogue.h"
#include "LayoutText.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "support/TempEngine.h"

#include <gtest/gtest.h>
#include <ostream>

namespace kilostan::data {

// Names the table of a failed case instead of dumping its bytes.
static void PrintTo(const TableInfo& table, std::ostream* os) {
    *os << table.fileName.toStdString();
}

namespace {

using test::layoutText;

TEST(TableInfoLookup, FindsATableByEitherNameInAnyLetterCase) {
    const struct {
        const char* name;
        const char* fileName;
    } cases[] = {
        {"Kierowcy.DB", "Kierowcy.DB"}, {"Kierowcy.db", "Kierowcy.DB"}, {"kierowcy", "Kierowcy.DB"},
        {"Pojazdy.DB", "Pojazdy.db"},   {"PARAMETRY", "Parametry.db"},  {"Cel_Wyj", "Cel_Wyj.db"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableInfo(QString::fromUtf8(c.name)).fileName, QString::fromUtf8(c.fileName)) << c.name;
}

TEST(TableInfoLookup, RejectsNamesOfNoTable) {
    for (const char* name : {"", "Pojazd", "Pojazdy.dbx"})
        EXPECT_THROW(tableInfo(QString::fromUtf8(name)), db::DbError) << name;
}

// Every layout goes through the engine and back: a type, size or index the engine cannot keep,
// or an "Alter Table" statement that disagrees with the columns listed beside it, shows here.
class StoredLayout : public ::testing::TestWithParam<TableInfo> {};

} // namespace

namespace kilostan::data {
// Names the table in test listings instead of dumping its bytes.
void PrintTo(const TableInfo& table, std::ostream* out) {
    *out << table.fileName.toStdString();
}
} // namespace kilostan::data

namespace {

TEST_P(StoredLayout, ReadsBackAsCreatedAndAsExtended) {
    const TableInfo& table = GetParam();
    test::TempEngine temp;
    db::Engine& engine = temp.engine;

    engine.createTable(temp.folder, table.fileName, table.baseLayout);
    EXPECT_EQ(layoutText(engine.readLayout(temp.folder, table.fileName)), layoutText(table.baseLayout));

    for (const QString& statement : {table.alterStatement, table.lawStatement})
        if (!statement.isEmpty())
            engine.executeSql(temp.folder, statement);
    EXPECT_EQ(layoutText(engine.readLayout(temp.folder, table.fileName)), layoutText(fullLayout(table)));
}

INSTANTIATE_TEST_SUITE_P(EveryTable, StoredLayout, ::testing::ValuesIn(catalogue()),
                         [](const ::testing::TestParamInfo<TableInfo>& info) {
                             return info.param.bareName.toStdString();
                         });

} // namespace
} // namespace kilostan::data

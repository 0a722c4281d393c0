/*
 * Runs the functions that create the Ryczalt and Terminy tables on demand, once in a usable folder
 * and once in one that does not exist. A scripted prompter records the messages, so each run is
 * checked for its return value, the single text shown to the user and what is left on disk.
 */
#include "LayoutText.h"
#include "data/Catalogue.h"
#include "deadlines/TerminyTable.h"
#include "lumpsum/RyczaltTable.h"
#include "platform/db/Engine.h"
#include "platform/ui/Prompter.h"
#include "support/TempEngine.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace kilostan::data {
namespace {

using Creation = std::function<bool(db::Engine&, const QString&, ui::Prompter&)>;

// The tables that windows create when the user first asks for them.
const struct {
    const char* table;
    Creation create;
    // Counts written out by hand: the layout comparison only shows that table and catalogue agree,
    // while these also notice a change made to the catalogue itself.
    int fields, indexes;
    const char* created;
    const char* failed;
} kOnDemand[] = {
    {"Ryczalt", lumpsum::TworzTabRyczalt, 36, 4, "Tablica \"Ryczałt\" została utworzona",
     "Błąd tworzenia tablicy dla Ryczałtu"},
    {"Terminy", deadlines::TworzTabTerminy, 50, 4, "Tablica \"Terminy\" została utworzona",
     "Błąd tworzenia tablicy Terminy"},
};

TEST(TableOnDemand, CreatesTheCatalogueLayoutAndSaysSo) {
    for (const auto& c : kOnDemand) {
        // A new folder and prompter for each table, so that the list of texts holds this
        // creation's message alone.
        test::TempEngine temp;
        ui::ScriptedPrompter prompter;
        EXPECT_TRUE(c.create(temp.engine, temp.folder, prompter)) << c.table;
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.created)});
        const TableInfo& info = tableInfo(QString::fromLatin1(c.table));
        const db::TableLayout stored = temp.engine.readLayout(temp.folder, info.fileName);
        EXPECT_EQ(test::layoutText(stored), test::layoutText(info.baseLayout)) << c.table;
        EXPECT_EQ(stored.fields.size(), c.fields) << c.table;
        EXPECT_EQ(stored.indexes.size(), c.indexes) << c.table;
    }
}

TEST(TableOnDemand, AFailureSaysSoAndLeavesNoFile) {
    for (const auto& c : kOnDemand) {
        test::TempEngine temp;
        ui::ScriptedPrompter prompter;
        // The parent folder exists but this subfolder is not created, which makes the creation
        // fail.
        const QString missing = temp.folder + QStringLiteral("/brak");
        EXPECT_FALSE(c.create(temp.engine, missing, prompter)) << c.table;
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.failed)});
        // A false result is not enough: a half-made file would later be taken for an existing
        // table.
        EXPECT_FALSE(temp.engine.tableExists(missing, tableInfo(QString::fromLatin1(c.table)).fileName));
    }
}

} // namespace
} // namespace kilostan::data

/*
 * Compares two ways of finding the data folder: the one worked out from the prefix and the one the
 * dane_kil alias leads to. A fresh temporary engine is made per test, the alias file is written
 * first or left out, and then the check runs. Agreement gives no message, a difference gives a
 * text with both paths, and an absent alias raises an engine error.
 */
#include "shell/DataFolderCheck.h"
#include "data/DataLocation.h"
#include "platform/db/AliasConfig.h"
#include "platform/db/DbError.h"
#include "support/TempEngine.h"

#include <gtest/gtest.h>

using namespace kilostan;

namespace {

void registerAlias(const test::TempEngine& env, const QString& folder) {
    db::AliasConfig aliases(env.aliasFile);
    aliases.load();
    aliases.add("dane_kil", "PARADOX", QStringLiteral("PATH:\"%1\"").arg(folder));
    aliases.save();
}

TEST(DataFolderCheck, TheDefaultAliasReachesTheDrivesDataFolder) {
    test::TempEngine env;
    registerAlias(env, "\\kilostan\\dane_kilostan");
    EXPECT_EQ(data::dataFolder(env.prefix), env.folder);
    EXPECT_FALSE(shell::dataFolderMismatch(env.engine, data::dataFolder(env.prefix)));
}

TEST(DataFolderCheck, AnAliasElsewhereIsReportedNamingBothFolders) {
    test::TempEngine env;
    const QString elsewhere = env.root.path() + "/inne_dane";
    registerAlias(env, elsewhere);
    const auto message = shell::dataFolderMismatch(env.engine, env.folder);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->contains(elsewhere)) << message->toStdString();
    EXPECT_TRUE(message->contains(env.folder)) << message->toStdString();
}

TEST(DataFolderCheck, AMissingAliasIsAnEngineErrorNamingIt) {
    test::TempEngine env;
    try {
        shell::dataFolderMismatch(env.engine, env.folder);
        // Reached only if the call returned normally; without it a missing exception would let the
        // test pass.
        FAIL() << "no error without the alias";
    } catch (const db::DbError& error) {
        EXPECT_TRUE(error.message().contains("dane_kil"));
    }
}

} // namespace

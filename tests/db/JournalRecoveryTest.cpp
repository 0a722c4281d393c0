#include "platform/db/JournalRecovery.h"
#include "platform/db/Table.h"
#include "platform/db/TableFileCheck.h"
#include "support/KilledSave.h"
#include "support/TempEngine.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

void writeSuperJournal(const QString& file, const QStringList& journals) {
    QFile superJournal(file);
    ASSERT_TRUE(superJournal.open(QIODevice::WriteOnly));
    for (const QString& journal : journals)
        superJournal.write(QFile::encodeName(journal) + '\0');
}

// A save killed in its commit leaves hot journals: the recovery plays them back, so that every
// table is sound and holds every trip acknowledged as saved. A super-journal that no journal
// names any longer (left by saves cut short earlier) goes; one that a journal still needs stays.
TEST(JournalRecoveryTest, HotJournalsArePlayedBackAndOrphanedSuperJournalsRemoved) {
    test::TempEngine env;
    test::writeTripTables(env.engine, env.folder);
    int acknowledged = 0;
    test::killASaveMidCommit(env.folder, acknowledged);
    const QDir folder(env.folder);
    writeSuperJournal(folder.filePath("Przejazdy.db-mj0A1B2C93D"),
                      {folder.filePath("Przejazdy.db-journal"), folder.filePath("Pojazdy.db-journal")});
    writeSuperJournal(folder.filePath("Koszty.db-mj11223394F"), {folder.filePath("Inna.db-journal")});
    writeSuperJournal(folder.filePath("Inna.db-journal"), {"hot, its table elsewhere"});

    db::recoverJournals(env.folder);

    EXPECT_EQ(test::journalsIn(env.folder).join(' '), "Inna.db-journal Koszty.db-mj11223394F");
    for (const char* table : {"Pojazdy", "Przejazdy", "Koszty"})
        EXPECT_TRUE(db::isSoundTableFile(folder.filePath(QString::fromLatin1(table) + ".db"), table))
            << table;
    db::Table trips(env.engine);
    trips.setDatabaseName(env.folder);
    trips.setTableName("Przejazdy");
    trips.open();
    EXPECT_GE(trips.recordCount(), acknowledged);
}

TEST(JournalRecoveryTest, TellsTheEnginesJournalsFromData) {
    const std::pair<const char*, bool> cases[] = {
        {"Przejazdy.db-journal", true}, {"Kierowcy.DB-journal", true}, {"Przejazdy.db-mj0A1B2C93D", true},
        {"Przejazdy.db", false},        {"kilostan.lck", false},       {"Notatki-mj.txt", false},
    };
    for (const auto& [name, journal] : cases)
        EXPECT_EQ(db::isJournalFile(name), journal) << name;
}

} // namespace

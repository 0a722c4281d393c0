#include "BackupFixture.h"
#include "TableFiles.h"
#include "backup/core/FolderBackup.h"
#include "platform/db/TableFileCheck.h"
#include "support/KilledSave.h"
#include "support/TempEngine.h"

#include <sys/stat.h>

namespace kilostan::test {
namespace {

// A backup copies the regular files of the data folder only: a named pipe does not hang it, a
// dangling link does not fail it, a link to a file outside is not read; each is named. Neither
// the lock file nor a subfolder goes along.
TEST(DataFilesTest, ABackupCopiesRegularFilesOnlyAndNamesTheRest) {
    TempEngine env;
    writeGenerationFolder(env.engine, env.folder, 1, 5);
    const QDir data(env.folder);
    writeFile(data.filePath("Notatki.txt"), "notatki");
    writeFile(data.filePath("kilostan.lck"), "123\nkilostan\n");
    writeFile(data.filePath("skany faktur/faktura.pdf"), "faktura");
    writeFile(env.root.filePath("poza/haslo.txt"), "tajne");
    ASSERT_EQ(::mkfifo(QFile::encodeName(data.filePath("potok")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/nie/ma/takiego/pliku", data.filePath("martwy.db")));
    ASSERT_TRUE(QFile::link(env.root.filePath("poza/haslo.txt"), data.filePath("haslo.txt")));
    const QString destination = env.prefix + "kilostan/Archiwum.Kil/17_03_2006";
    QuietListener listener;

    const backup::CopyOutcome outcome = backup::backupToFolder(env.folder, destination, listener);

    EXPECT_TRUE(outcome.complete());
    EXPECT_EQ(outcome.skipped, (QStringList{"haslo.txt", "martwy.db", "potok"}));
    EXPECT_EQ(
        QDir(destination).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
        (QStringList{"Koszty.db", "Notatki.txt", "Pojazdy.db", "Przejazdy.db"}));
}

// A backup right after a save killed mid-commit holds the tables in their last committed state
// and no journal, which would be played back onto them wherever they were restored.
TEST(DataFilesTest, ABackupAfterAKilledSaveHoldsSoundTablesAndNoJournal) {
    TempEngine env;
    writeTripTables(env.engine, env.folder);
    int acknowledged = 0;
    killASaveMidCommit(env.folder, acknowledged);
    const QString destination = env.prefix + "kilostan/Archiwum.Kil/17_03_2006";
    QuietListener listener;

    EXPECT_TRUE(backup::backupToFolder(env.folder, destination, listener).complete());

    EXPECT_EQ(QDir(destination).entryList(QDir::Files),
              (QStringList{"Koszty.db", "Pojazdy.db", "Przejazdy.db"}));
    EXPECT_EQ(journalsIn(env.folder), QStringList());
    for (const char* table : {"Pojazdy", "Przejazdy", "Koszty"})
        EXPECT_TRUE(
            db::isSoundTableFile(QDir(destination).filePath(QString::fromLatin1(table) + ".db"), table))
            << table;
}

} // namespace
} // namespace kilostan::test

/*
 * Checks that a folder of old Paradox tables turns into the program's own tables with every record
 * kept, and that a refused, declined or killed conversion leaves the original usable. The fixture
 * writes a fresh old folder for each test and keeps the same records in memory as the expected
 * result. Tests then check or convert that folder, directly, through the startup question or by
 * running the command line tools, and compare tables field by field. Folder digests, taken before
 * and after a step, show whether any file changed; they must be taken after a test's own damage
 * and before the step under test.
 */
#include "OldFolder.h"
#include "data/TParametry1.h"
#include "data/paradox/ParadoxImport.h"
#include "document/RegisterData.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "platform/files/FolderLock.h"
#include "platform/text/NumberText.h"
#include "register/core/TripRules.h"
#include "shell/ParadoxOffer.h"
#include "shell/Startup.h"
#include "support/AppFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// The members depend on their order: folder and archive are computed from app, so app has to be
// declared before them. The archive path carries the fixture's fixed date, not the system's.
struct ConversionTest : ::testing::Test {
    test::AppFixture app{false};
    test::OldFolder old;
    QString folder = app.env.folder;
    QString archive = data::paradoxArchiveFolder(data::paradoxArchiveRoot(app.env.prefix), app.today);

    // Replaces the data folder the app fixture provides with one holding the old tables. Tests
    // that change old.records afterwards have to write the folder again.
    void SetUp() override {
        QDir(folder).removeRecursively();
        old.write(folder);
    }

    // Shortens the file from its end, leaving the header with its record and block counts as it
    // was. That contradiction is what the check has to notice.
    void cutFile(const QString& name, int bytes) {
        QFile file(QDir(folder).filePath(name));
        file.resize(file.size() - bytes);
    }

    // Opens a table through the program's engine, so it serves for converted tables, not for
    // Paradox ones. The name is the catalogue's file name with its extension; the engine gets the
    // bare name. The caller owns the table, and it closes when the pointer goes.
    std::unique_ptr<db::Table> openTable(const QString& name) {
        auto table = std::make_unique<db::Table>(app.env.engine);
        table->setDatabaseName(folder);
        table->setTableName(data::tableInfo(name).bareName);
        table->open();
        return table;
    }

    // The converted table holds the old records in their order, field by field.
    void expectSameRecords(const QString& name) {
        SCOPED_TRACE(name.toStdString());
        const auto table = openTable(name);
        const QList<QVariantMap>& expected = old.records[name];
        // A failed ASSERT leaves just this helper, so a test that calls it for several tables
        // still compares the rest.
        ASSERT_EQ(table->recordCount(), expected.size());
        table->first();
        for (const QVariantMap& record : expected) {
            // The loop runs over the converted table's fields. A field the old record lacks gives
            // an invalid QVariant, which counts as null, so the converted field must be null too.
            for (const db::FieldDef& field : table->fieldDefs()) {
                const QVariant want = record.value(field.name);
                const QVariant got = table->value(field.name);
                ASSERT_EQ(got.isNull(), want.isNull()) << field.name.toStdString();
                if (want.typeId() == QMetaType::Double) {
                    EXPECT_DOUBLE_EQ(got.toDouble(), want.toDouble()) << field.name.toStdString();
                } else if (!want.isNull()) {
                    EXPECT_EQ(got, want) << field.name.toStdString() << ": " << got.toString().toStdString();
                }
            }
            table->next();
        }
    }

    // The exit code means something only when finished is true; a tool that crashed counts as not
    // finished, just like one killed after the timeout.
    struct ToolRun {
        bool finished;
        int code;
        QString out, err;
    };
    // Runs one of the program's tools with the test's own home folder; a tool still running after
    // the timeout is killed and reported as not finished.
    ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs = 60000) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The import tool derives its archive folder from the home folder, so this keeps the
        // archive inside the test's temporary root.
        environment.insert("HOME", app.env.root.path());
        tool.setProcessEnvironment(environment);
        tool.start(program, arguments);
        const bool finished = tool.waitForFinished(timeoutMs);
        if (!finished) {
            tool.kill();
            // Waits for the killed process to end, so that its exit status and the rest of its
            // output can be read below.
            tool.waitForFinished();
        }
        return {finished && tool.exitStatus() == QProcess::NormalExit, tool.exitCode(),
                QString::fromUtf8(tool.readAllStandardOutput()),
                QString::fromUtf8(tool.readAllStandardError())};
    }

    // Builds the register's rows for one vehicle from the converted trips, as old.tripRows does
    // from the old records, so that the same month sums can be run on both. The table holds trips
    // in stored order, hence the sort by date.
    std::vector<reg::TripRow> convertedTripRows(int vehicle) {
        const auto trips = openTable("Przejazdy.db");
        std::vector<reg::TripRow> rows;
        for (trips->first(); !trips->atEnd(); trips->next())
            if (trips->field("NrKol_Pojazdu").asInteger() == vehicle)
                rows.push_back({trips->field("Data").asDate(), trips->field("Kilometry").asInteger(),
                                trips->field("Wartosc").asFloat()});
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
        return rows;
    }
};

// The whole path on an undamaged folder: check, convert, then compare tables, archive, layouts,
// numbering and the register's sums. The steps that only read come before the one that appends
// records.
TEST_F(ConversionTest, EveryTableKeepsItsRecordsNumbersAndMemoAndTheOriginalGoesToTheArchive) {
    const auto original = test::folderDigest(folder);
    ASSERT_TRUE(data::holdsParadoxTables(folder));
    const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
    ASSERT_TRUE(check.convertible()) << check.describe().join("\n").toStdString();
    ASSERT_EQ(check.tables.size(), old.records.size());
    // The description holds one line for each table, and contains() looks for a whole line, so the
    // count and its Polish plural form have to match exactly.
    EXPECT_TRUE(check.describe().contains("Przejazdy.db: 5 rekordów"))
        << check.describe().join("\n").toStdString();
    EXPECT_EQ(test::folderDigest(folder), original) << "the check wrote something";

    data::convertParadoxFolder(folder, archive);

    EXPECT_FALSE(data::holdsParadoxTables(folder));
    EXPECT_TRUE(archive.endsWith("kilostan/Archiwum.Kil/Paradox_17_03_2006")) << archive.toStdString();
    EXPECT_EQ(test::folderDigest(archive), original);
    // The new tables are built in a folder beside the data folder, named with this suffix; after a
    // finished conversion it must be gone.
    EXPECT_FALSE(QFileInfo::exists(folder + ".konwersja"));
    // Hidden files are counted too, so a leftover such as the hidden ready mark would make the
    // number differ from the number of tables.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), old.records.size());
    for (const QString& name : old.records.keys())
        expectSameRecords(name);
    EXPECT_EQ(openTable("Parametry.db")->value("Informacje").toString(), test::OldFolder::memoText());

    // The deadlines table had not been extended; the others have the catalogue's full layout.
    EXPECT_EQ(app.env.engine.readLayout(folder, "Terminy").fields,
              data::tableInfo("Terminy").baseLayout.fields);
    EXPECT_EQ(app.env.engine.readLayout(folder, "Przejazdy").fields,
              data::fullLayout(data::tableInfo("Przejazdy")).fields);

    // Numbering goes on after the highest record number.
    for (const auto& [name, next] : {std::pair{"Pojazdy.db", 8}, {"Przejazdy.db", 10}, {"Kierowcy.DB", 5}}) {
        // Posting an empty record makes the table assign NrKol: the highest old trip number is 9,
        // so the new one gets 10. This has to follow the comparisons above, because it changes the
        // record counts.
        const auto table = openTable(name);
        table->append();
        table->post();
        EXPECT_EQ(table->field("NrKol").asInteger(), next) << name;
    }

    // The register's month sums come out the same from the converted trips.
    for (int vehicle : {1, 2}) {
        const auto before = reg::tripMonthSums(old.tripRows(vehicle));
        const auto after = reg::tripMonthSums(convertedTripRows(vehicle));
        ASSERT_EQ(after.size(), before.size());
        // back() below needs at least one month.
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.back().month.km, before.back().month.km);
        EXPECT_DOUBLE_EQ(after.back().month.value, before.back().month.value);
    }
    // Both sides above pass through the same summing function, so a fixed figure guards against an
    // error they would share.
    EXPECT_EQ(reg::tripMonthSums(convertedTripRows(1)).back().month.km, 410);
}

// The smallest block size from `wanted` on that holds a record of the layout; 0 stays the library's choice.
int fittingBlock(int wanted, const db::TableLayout& layout) {
    int size = wanted;
    // Each block gives up 6 bytes to its own header. For a record of 1500 bytes and a wanted size
    // of 1, 1024 - 6 = 1018 is too small and 2048 - 6 = 2042 fits, so 2 is returned. The test for
    // size > 0 also keeps a wanted 0 from doubling forever.
    while (size > 0 && size * 1024 - 6 < test::paradoxRecordSize(layout))
        size *= 2;
    return size;
}

// Every table of the catalogue with over a thousand records, so of many blocks, in blocks of the
// library's own choice (2, 3 or 16 KB by the record's size) and of fixed sizes.
TEST_F(ConversionTest, EveryTableOfManyBlocksKeepsEveryRecordWhateverTheBlockSize) {
    for (const int blockKilobytes : {0, 1, 4, 32}) {
        SCOPED_TRACE("blocks of " + std::to_string(blockKilobytes) + " KB");
        // The rounds share one data folder and one archive path, so the previous round's converted
        // tables and archived originals are cleared first.
        QDir(folder).removeRecursively();
        QDir(data::paradoxArchiveRoot(app.env.prefix)).removeRecursively();
        QDir().mkpath(folder);
        old.records.clear();
        // The count differs by round: 1003, 1010, 1031 and 1227 records. Tables left over from an
        // earlier round could therefore not pass the count check.
        const int count = 1003 + blockKilobytes * 7;
        for (const data::TableInfo& info : data::catalogue()) {
            const db::TableLayout layout = data::fullLayout(info);
            QList<QVariantMap>& records = old.records[info.fileName];
            for (int i = 0; i < count; ++i)
                records.append(test::sampleRecord(layout, i));
            test::writeParadoxTable(QDir(folder).filePath(info.fileName), layout, records,
                                    fittingBlock(blockKilobytes, layout));
        }
        const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
        ASSERT_TRUE(check.convertible()) << check.describe().join("\n").toStdString();
        EXPECT_TRUE(check.describe().contains("Przejazdy.db: " + text::countText(count, text::kRecords)))
            << check.describe().join("\n").toStdString();
        data::convertParadoxFolder(folder, archive);
        for (const data::TableInfo& info : data::catalogue())
            expectSameRecords(info.fileName);
    }
}

// One to four changed bytes of a table's header or of its first data block: on some of them the
// library alone spins for minutes or reads outside the file. The conversion and the check run as
// child processes, so that a hang fails the test instead of blocking it.
TEST_F(ConversionTest, ADamagedHeaderIsRefusedAtOnceNamingTheFileAndTheFolderStaysAsItWas) {
    for (int i = 0; i < 60; ++i) { // trips over several blocks
        QVariantMap trip = old.records["Przejazdy.db"].first();
        // Record numbers from 100 on stay clear of those the old folder already uses.
        trip["NrKol"] = 100 + i;
        old.records["Przejazdy.db"].append(trip);
    }
    old.write(folder);
    const QString table = folder + "/Przejazdy.db";
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pristine = file.readAll();
    file.close();
    // The first data block follows the header, whose size the header holds.
    const int firstBlock =
        (static_cast<unsigned char>(pristine[3]) << 8) | static_cast<unsigned char>(pristine[2]);
    // The header's size is stored low byte first at offset 2, and byte 5 gives the block size in
    // KB. With a header of 2048 bytes and blocks of 2 KB the file would have to exceed 2048 + 4096
    // = 6144 bytes, so that a third block exists and the block chain is worth damaging.
    ASSERT_GT(pristine.size(), firstBlock + 2 * 1024 * pristine[5])
        << "the trips fill less than three blocks";
    // Each entry overwrites a few bytes of the undamaged file and names a part of the message
    // expected for it. Numbers are written low byte first: \xff\x7f is 0x7FFF = 32767.
    const struct {
        const char* what;
        // Counted from the start of the file. Some offsets hit one byte of a longer field: 0x28 is
        // the last of the four that begin at 0x25, and 0x03 is the high byte of the header size,
        // so \xf8 there claims at least 0xF800 = 63488 bytes.
        int offset;
        // Built with an explicit length, because a plain string literal would end at its first
        // zero byte.
        QByteArray bytes;
        const char* reason;
    } mutations[] = {
        {"first encryption field", 0x25, QByteArray("\x01\0\0\0", 4), "zaszyfrowana"},
        {"a byte of the first encryption field", 0x28, QByteArray("\xfe", 1), "zaszyfrowana"},
        {"data header's encryption field", 0x5C, QByteArray("\x01\0\0\0", 4), "zaszyfrowana"},
        {"top byte of the data header's encryption field", 0x5F, QByteArray("\x80", 1), "zaszyfrowana"},
        {"record size beyond a block", 0x00, QByteArray("\xff\xff", 2), "nie mieści się"},
        {"record size one byte short", 0x00, QByteArray(1, static_cast<char>(pristine[0] - 1)), ""},
        {"header size zero", 0x02, QByteArray("\0\0", 2), "nie jest tablicą Paradox"},
        {"header size beyond the file", 0x03, QByteArray("\xf8", 1), "obcięty"},
        {"block size zero", 0x05, QByteArray("\0", 1), "nie jest tablicą Paradox"},
        {"block size larger", 0x05, QByteArray("\x20", 1), "obcięty"},
        {"record count huge", 0x06, QByteArray("\xff\xff\xff\x7f", 4), "nagłówek zapowiada"},
        {"record count one more", 0x06, QByteArray(1, static_cast<char>(pristine[6] + 1)),
         "nagłówek zapowiada"},
        {"file blocks beyond the file", 0x0C, QByteArray("\xff\xff", 2), "obcięty"},
        {"first block beyond the file", 0x0E, QByteArray("\xff\xff", 2), "łańcuch bloków danych"},
        {"field count huge", 0x21, QByteArray("\xff\xff", 2), "pól"},
        {"field count one", 0x21, QByteArray("\x01\0", 2), "pola zajmują"},
        {"version unknown", 0x39, QByteArray("\x02", 1), "nie jest tablicą Paradox"},
        {"first block pointing to itself", firstBlock, QByteArray("\x01\0", 2), "łańcuch bloków danych"},
        {"first block holding more than fits", firstBlock + 4, QByteArray("\xff\x7f", 2), "blok danych 1"},
    };
    for (const auto& mutation : mutations) {
        SCOPED_TRACE(mutation.what);
        // Starts from the undamaged bytes every time, so damages do not add up. The replacement is
        // as long as what it replaces, which keeps the file's size.
        QByteArray damaged = pristine;
        damaged.replace(mutation.offset, mutation.bytes.size(), mutation.bytes);
        // Guards against a mutation that writes the bytes already there and so would test nothing.
        ASSERT_NE(damaged, pristine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        // Taken after the damage is written, since it is the damaged folder that both tools have
        // to leave alone.
        const auto before = test::folderDigest(folder);
        // The converter runs first and the check second on the same folder, so the check also sees
        // whatever a refused conversion left.
        for (const auto& [program, arguments] :
             {std::pair{QStringLiteral(KILOSTAN_PARADOX_CONVERTER_EXE), QStringList{folder, archive}},
              std::pair{QStringLiteral(KILOSTAN_IMPORT_EXE), QStringList{"--check", folder}}}) {
            const ToolRun run = runTool(program, arguments, 30000);
            ASSERT_TRUE(run.finished) << QFileInfo(program).fileName().toStdString() << " did not finish";
            EXPECT_EQ(run.code, 1);
            // The two streams are joined because the test asks only that the file and the reason
            // are named, not on which stream.
            const QString said = run.out + run.err;
            EXPECT_TRUE(said.contains("Przejazdy.db") && said.contains(QString::fromUtf8(mutation.reason)))
                << said.toStdString();
        }
        EXPECT_EQ(test::folderDigest(folder), before);
        EXPECT_FALSE(QFileInfo::exists(folder + ".konwersja"));
        EXPECT_FALSE(QFileInfo::exists(archive));
    }
}

// kilostan_setup creates the core tables a folder lacks before the program starts: such a table
// of the program's own among the Paradox ones does not stop the conversion.
TEST_F(ConversionTest, ATableOfTheProgramsOwnAmongTheOldOnesIsCarriedOverAsItIs) {
    // The old table goes first, so that the one created below under the same name is in the
    // program's format.
    QFile::remove(folder + "/Cel_Wyj.db");
    {
        app.env.engine.createTable(folder, "Cel_Wyj.db", data::tableInfo("Cel_Wyj").baseLayout);
        // The table lives only to the end of this block, so it is closed before the check and the
        // conversion read the folder.
        const auto purposes = openTable("Cel_Wyj.db");
        purposes->append();
        purposes->setValue("Cel_Wyjazdu", "Szkolenie");
        purposes->post();
    }
    ASSERT_TRUE(data::holdsParadoxTables(folder));
    const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
    ASSERT_TRUE(check.convertible()) << check.describe().join("\n").toStdString();
    // The check lists such a table with its count and marks it as needing no change, instead of
    // reporting it as a problem.
    EXPECT_TRUE(check.describe().contains("Cel_Wyj.db: 1 rekord (już w formacie programu, bez zmian)"))
        << check.describe().join("\n").toStdString();
    data::convertParadoxFolder(folder, archive);
    EXPECT_EQ(openTable("Cel_Wyj.db")->value("Cel_Wyjazdu").toString(), "Szkolenie");
    expectSameRecords("Przejazdy.db");
}

// The program converts the folder it has locked: the switch keeps it locked, and the archive of
// the originals is left without the lock file.
TEST_F(ConversionTest, TheDataFolderStaysLockedThroughTheSwitch) {
    files::FolderLock lock(folder);
    ASSERT_EQ(lock.take(), files::FolderLock::Outcome::Taken);
    data::convertParadoxFolder(folder, archive);
    // The lock file must not travel to the archive with the originals, although the folder they
    // lay in was locked.
    EXPECT_FALSE(QFileInfo::exists(QDir(archive).filePath(files::FolderLock::fileName())));
    files::FolderLock second(folder);
    // A second lock on the same path is refused, so the lock holds for the folder now standing
    // there, while the first holder can take it again.
    EXPECT_EQ(second.take(), files::FolderLock::Outcome::HeldByAnother);
    EXPECT_EQ(lock.take(), files::FolderLock::Outcome::Taken);
}

// The damage is found both by the check, which collects problems, and by the conversion, which
// throws. Only one file is cut, so exactly one problem is expected.
TEST_F(ConversionTest, ADamagedFileStopsTheConversionNamingItAndLeavesTheFolderExactlyAsItWas) {
    cutFile("Koszty.db", 700);
    const auto original = test::folderDigest(folder);
    const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
    EXPECT_FALSE(check.convertible());
    ASSERT_EQ(check.problems.size(), 1);
    EXPECT_TRUE(check.problems.first().contains("Koszty.db")) << check.problems.first().toStdString();
    // Caught by hand instead of with EXPECT_THROW, because the message has to name the file and
    // the reason.
    try {
        data::convertParadoxFolder(folder, archive);
        FAIL() << "a damaged folder was converted";
    } catch (const db::DbError& error) {
        EXPECT_TRUE(error.message().contains("Koszty.db")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("obcięty")) << error.message().toStdString();
    }
    EXPECT_EQ(test::folderDigest(folder), original);
    EXPECT_FALSE(QFileInfo::exists(folder + ".konwersja"));
    EXPECT_FALSE(QFileInfo::exists(archive));
}

// The old table stores Pom3 as a number with decimals, the program as an integer. 2.5 cannot be
// kept there, so the conversion has to refuse rather than round it.
TEST_F(ConversionTest, AValueThatWouldChangeStopsTheConversionWithTheRecordAndField) {
    QVariantMap trip = old.records["Przejazdy.db"].first();
    // The record number differs from the record's place in the table, so the message expected
    // below, rekord 1, is shown to count places and not NrKol.
    trip["NrKol"] = 11;
    trip["Pom3"] = 2.5; // an integer field of the program, a number in the old table
    db::TableLayout layout = data::fullLayout(data::tableInfo("Przejazdy"));
    for (db::FieldDef& field : layout.fields)
        if (field.name == u"Pom3")
            field.type = db::FieldType::Float;
    // Overwrites the table with this one record. Its file says Float while the catalogue still
    // says integer.
    test::writeParadoxTable(folder + "/Przejazdy.db", layout, {trip});
    const auto original = test::folderDigest(folder);
    // Converting comes before checking here; the digest at the end covers both.
    EXPECT_THROW(data::convertParadoxFolder(folder, archive), db::DbError);
    const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
    ASSERT_EQ(check.problems.size(), 1);
    EXPECT_TRUE(check.problems.first().contains("rekord 1, pole Pom3"))
        << check.problems.first().toStdString();
    EXPECT_EQ(test::folderDigest(folder), original);
}

TEST_F(ConversionTest, AtStartTheUserIsAskedAndTheStartupCheckThenAddsTheMissingColumns) {
    app.prompter.answer(true);
    ASSERT_TRUE(shell::offerParadoxConversion(app.context));
    // Two messages: the question with the tables and the archive's path, then the notice that the
    // tables were moved.
    ASSERT_EQ(app.prompter.shown().size(), 2) << app.prompter.texts().join("\n").toStdString();
    const auto& offer = app.prompter.shown().at(0);
    EXPECT_EQ(offer.caption, "WYBIERZ");
    EXPECT_TRUE(offer.text.contains("Paradox") && offer.text.contains("Przejazdy.db: 5 rekordów") &&
                offer.text.contains(QDir::toNativeSeparators(archive)))
        << offer.text.toStdString();
    EXPECT_TRUE(app.prompter.shown().at(1).text.contains("przeniesione"));
    EXPECT_FALSE(data::holdsParadoxTables(folder));

    app.prompter.clear();
    doc::RegisterData tables(app.env.engine);
    data::TParametry1 parametry(app.context,
                                {tables.TableParametry(), tables.TableKierowcy(), tables.TableWlasciciel()},
                                [](const QString&) {});
    // The startup steps work on the program's own tables, so they can run only once the conversion
    // is done.
    shell::runStartupTableSteps(parametry, app.context);
    // Terminy alone was converted with its base layout; the other tables already have all their
    // columns, so exactly one message appears.
    EXPECT_EQ(app.prompter.texts(), QStringList{"TABLICA Terminow ZOSTAŁA ROZSZERZONA POPRAWNIE"});
    EXPECT_EQ(app.env.engine.readLayout(folder, "Terminy").fields,
              data::fullLayout(data::tableInfo("Terminy")).fields);
    expectSameRecords("Pojazdy.db");

    // Started again, the converted folder is simply used.
    app.prompter.clear();
    // True means the program may go on: with no Paradox tables left there is nothing to ask.
    EXPECT_TRUE(shell::offerParadoxConversion(app.context));
    EXPECT_TRUE(app.prompter.shown().isEmpty());
}

// False tells the caller to stop, whether the user declined or the folder cannot be converted. In
// the second case no question is put at all, just one error naming the file.
TEST_F(ConversionTest, DeclinedOrImpossibleTheFolderStaysAndTheProgramDoesNotGoOn) {
    const auto original = test::folderDigest(folder);
    app.prompter.answer(false);
    EXPECT_FALSE(shell::offerParadoxConversion(app.context));
    EXPECT_EQ(app.prompter.shown().size(), 2);
    EXPECT_EQ(test::folderDigest(folder), original);
    // Even the archive's root folder must not be created before the user agrees.
    EXPECT_FALSE(QFileInfo::exists(data::paradoxArchiveRoot(app.env.prefix)));

    cutFile("Kierowcy.DB", 300);
    // A new digest is needed, because the cut has changed the folder since the first one.
    const auto damaged = test::folderDigest(folder);
    app.prompter.clear();
    EXPECT_FALSE(shell::offerParadoxConversion(app.context));
    ASSERT_EQ(app.prompter.shown().size(), 1);
    EXPECT_EQ(app.prompter.shown().at(0).caption, "Błąd");
    EXPECT_TRUE(app.prompter.shown().at(0).text.contains("Kierowcy.DB"))
        << app.prompter.texts().join("").toStdString();
    EXPECT_EQ(test::folderDigest(folder), damaged);
}

// A conversion killed at any moment leaves, once the folder is looked at again, either the
// original folder untouched or the whole conversion with the original in the archive.
TEST_F(ConversionTest, AKilledConversionLeavesTheOriginalFolderUsable) {
    // Enough trips that the conversion takes a while to be killed in.
    for (int i = 0; i < 2000; ++i) {
        QVariantMap trip = old.records["Przejazdy.db"].first();
        trip["NrKol"] = 100 + i;
        old.records["Przejazdy.db"].append(trip);
    }
    // A master copy kept outside the data folder; each round starts from it, since a finished
    // round has moved its originals away.
    const QString pristine = app.env.root.path() + "/pristine";
    old.write(pristine);
    const auto original = test::folderDigest(pristine);
    // The fixed seed repeats the same delays in every run, though where a kill lands still depends
    // on the machine's speed.
    QRandomGenerator random(20261215);
    int converted = 0, untouched = 0;
    for (int round = 0; round < 10; ++round) {
        QDir(folder).removeRecursively();
        QDir(data::paradoxArchiveRoot(app.env.prefix)).removeRecursively();
        QDir().mkpath(folder);
        for (const QString& file : QDir(pristine).entryList(QDir::Files))
            QFile::copy(pristine + "/" + file, folder + "/" + file);
        QProcess converter;
        converter.start(QStringLiteral(KILOSTAN_PARADOX_CONVERTER_EXE), {folder, archive});
        ASSERT_TRUE(converter.waitForStarted());
        // Waits for the converter's first output, so that the delay counts from a conversion under
        // way and not from the start of the process.
        ASSERT_TRUE(converter.waitForReadyRead(20000)) << "round " << round;
        // From 0 to 299 ms, the upper bound being excluded.
        QThread::msleep(random.bounded(0, 300));
        converter.kill();
        converter.waitForFinished();

        // Clears up what the killed process left; the folder is judged only afterwards, because
        // between the two renames it may not exist at all.
        data::finishInterruptedConversion(folder);
        EXPECT_FALSE(QFileInfo::exists(folder + ".konwersja")) << "round " << round;
        // Paradox tables in the folder mean the original stands there, so no archive may exist.
        // Otherwise the archive must hold the original and the folder the full converted table.
        if (data::holdsParadoxTables(folder)) {
            ++untouched;
            EXPECT_EQ(test::folderDigest(folder), original) << "round " << round;
            EXPECT_FALSE(QFileInfo::exists(archive)) << "round " << round;
        } else {
            ++converted;
            EXPECT_EQ(test::folderDigest(archive), original) << "round " << round;
            EXPECT_EQ(openTable("Przejazdy.db")->recordCount(), old.records["Przejazdy.db"].size());
        }
    }
    // At least one kill has to come before the switch, or the rounds would have shown nothing
    // about interruption. No number of converted rounds is required, because a slow machine may
    // reach none.
    EXPECT_GT(untouched, 0);
}

// The switch itself is two renames; a process killed between them, or before the ready mark was
// removed, leaves these states behind.
TEST_F(ConversionTest, AnInterruptedSwitchIsUndoneOrFinishedWhereverItStopped) {
    // Both digests are needed: the first state below must end as the converted folder, the second
    // as the original one.
    const auto original = test::folderDigest(folder);
    data::convertParadoxFolder(folder, archive);
    const auto converted = test::folderDigest(folder);
    const QString building = folder + ".konwersja";
    // Writes the hidden mark that says the new tables are complete. It holds the archive's path,
    // which tells the recovery where the original was moved.
    const auto writeMark = [&](const QString& where) {
        QFile mark(where + "/.konwersja_gotowa");
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        mark.write(archive.toUtf8());
    };

    // Killed after both renames: only the mark is left to remove.
    writeMark(folder);
    data::finishInterruptedConversion(folder);
    EXPECT_EQ(test::folderDigest(folder), converted);

    // Killed between the renames: the data folder is missing, the original goes back.
    ASSERT_TRUE(QDir().rename(folder, building));
    writeMark(building);
    data::finishInterruptedConversion(folder);
    EXPECT_EQ(test::folderDigest(folder), original);
    EXPECT_FALSE(QFileInfo::exists(building));
    EXPECT_FALSE(QFileInfo::exists(archive));
    EXPECT_TRUE(data::holdsParadoxTables(folder));
}

// Follows the import tool's exit codes on one folder: 0 for success, 1 for a folder it refuses, 2
// when called without arguments. The refused runs have to leave the folder alone, because the
// successful conversion at the end uses it again.
TEST_F(ConversionTest, TheCommandLineChecksWithoutWritingAndConvertsIntoTheHomeArchive) {
    const auto original = test::folderDigest(folder);
    const auto run = [&](const QStringList& arguments) {
        const ToolRun done = runTool(QStringLiteral(KILOSTAN_IMPORT_EXE), arguments);
        return std::tuple{done.code, done.out, done.err};
    };
    auto [code, out, err] = run({"--check", folder});
    EXPECT_EQ(code, 0) << err.toStdString();
    EXPECT_TRUE(out.contains("Przejazdy.db: 5 rekordów")) << out.toStdString();
    EXPECT_EQ(test::folderDigest(folder), original);

    std::tie(code, out, err) = run({});
    EXPECT_EQ(code, 2);

    // Keeps a whole copy aside, so that the undamaged folder can be restored after the refusals.
    QFile::copy(folder + "/Okresy.db", folder + "/Okresy.bak");
    cutFile("Okresy.db", 500);
    std::tie(code, out, err) = run({"--check", folder});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(out.contains("Okresy.db")) << out.toStdString();
    std::tie(code, out, err) = run({folder});
    EXPECT_EQ(code, 1);
    // The cut file is removed first, because QFile::rename does not overwrite an existing one.
    // Once the copy has its old name back, the folder matches the first digest again.
    QFile::remove(folder + "/Okresy.db");
    QFile::rename(folder + "/Okresy.bak", folder + "/Okresy.db");

    std::tie(code, out, err) = run({folder});
    EXPECT_EQ(code, 0) << err.toStdString();
    EXPECT_FALSE(data::holdsParadoxTables(folder));
    // The tool runs as its own process and dates the archive by the system clock, so the fixture's
    // fixed date does not apply here.
    const QString todays =
        data::paradoxArchiveRoot(app.env.prefix) + "/Paradox_" + QDate::currentDate().toString("dd_MM_yyyy");
    EXPECT_EQ(test::folderDigest(todays), original);
    std::tie(code, out, err) = run({folder});
    EXPECT_EQ(code, 1) << "a converted folder is no Paradox folder";
}

} // namespace

#include "OldFolder.h"
#include "data/ParametryUnit.h"
#include "data/paradox/ParadoxImport.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "register/core/RegisterData.h"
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

struct ConversionTest : ::testing::Test {
    test::AppFixture app{false};
    test::OldFolder old;
    QString folder = app.env.folder;
    QString archive = data::paradoxArchiveFolder(data::paradoxArchiveRoot(app.env.prefix), app.today);

    void SetUp() override {
        QDir(folder).removeRecursively();
        old.write(folder);
    }

    void cutFile(const QString& name, int bytes) {
        QFile file(QDir(folder).filePath(name));
        file.resize(file.size() - bytes);
    }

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
        ASSERT_EQ(table->recordCount(), expected.size());
        table->first();
        for (const QVariantMap& record : expected) {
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

TEST_F(ConversionTest, EveryTableKeepsItsRecordsNumbersAndMemoAndTheOriginalGoesToTheArchive) {
    const auto original = test::folderDigest(folder);
    ASSERT_TRUE(data::holdsParadoxTables(folder));
    const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
    ASSERT_TRUE(check.convertible()) << check.describe().join("\n").toStdString();
    ASSERT_EQ(check.tables.size(), old.records.size());
    EXPECT_TRUE(check.describe().contains("Przejazdy.db: 5 rekordów"))
        << check.describe().join("\n").toStdString();
    EXPECT_EQ(test::folderDigest(folder), original) << "the check wrote something";

    data::convertParadoxFolder(folder, archive);

    EXPECT_FALSE(data::holdsParadoxTables(folder));
    EXPECT_TRUE(archive.endsWith("kilostan/Archiwum.Kil/Paradox_17_03_2006")) << archive.toStdString();
    EXPECT_EQ(test::folderDigest(archive), original);
    EXPECT_FALSE(QFileInfo::exists(folder + ".konwersja"));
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
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.back().month.km, before.back().month.km);
        EXPECT_DOUBLE_EQ(after.back().month.value, before.back().month.value);
    }
    EXPECT_EQ(reg::tripMonthSums(convertedTripRows(1)).back().month.km, 410);
}

// kilostan_setup creates the core tables a folder lacks before the program starts: such a table
// of the program's own among the Paradox ones does not stop the conversion.
TEST_F(ConversionTest, ATableOfTheProgramsOwnAmongTheOldOnesIsCarriedOverAsItIs) {
    QFile::remove(folder + "/Cel_Wyj.db");
    {
        app.env.engine.createTable(folder, "Cel_Wyj.db", data::tableInfo("Cel_Wyj").baseLayout);
        const auto purposes = openTable("Cel_Wyj.db");
        purposes->append();
        purposes->setValue("Cel_Wyjazdu", "Szkolenie");
        purposes->post();
    }
    ASSERT_TRUE(data::holdsParadoxTables(folder));
    const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
    ASSERT_TRUE(check.convertible()) << check.describe().join("\n").toStdString();
    EXPECT_TRUE(check.describe().contains("Cel_Wyj.db: 1 rekord (już w formacie programu, bez zmian)"))
        << check.describe().join("\n").toStdString();
    data::convertParadoxFolder(folder, archive);
    EXPECT_EQ(openTable("Cel_Wyj.db")->value("Cel_Wyjazdu").toString(), "Szkolenie");
    expectSameRecords("Przejazdy.db");
}

TEST_F(ConversionTest, ADamagedFileStopsTheConversionNamingItAndLeavesTheFolderExactlyAsItWas) {
    cutFile("Koszty.db", 700);
    const auto original = test::folderDigest(folder);
    const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
    EXPECT_FALSE(check.convertible());
    ASSERT_EQ(check.problems.size(), 1);
    EXPECT_TRUE(check.problems.first().contains("Koszty.db")) << check.problems.first().toStdString();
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

TEST_F(ConversionTest, AValueThatWouldChangeStopsTheConversionWithTheRecordAndField) {
    QVariantMap trip = old.records["Przejazdy.db"].first();
    trip["NrKol"] = 11;
    trip["Pom3"] = 2.5; // an integer field of the program, a number in the old table
    db::TableLayout layout = data::fullLayout(data::tableInfo("Przejazdy"));
    for (db::FieldDef& field : layout.fields)
        if (field.name == u"Pom3")
            field.type = db::FieldType::Float;
    test::writeParadoxTable(folder + "/Przejazdy.db", layout, {trip});
    const auto original = test::folderDigest(folder);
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
    ASSERT_EQ(app.prompter.shown().size(), 2) << app.prompter.texts().join("\n").toStdString();
    const auto& offer = app.prompter.shown().at(0);
    EXPECT_EQ(offer.caption, "WYBIERZ");
    EXPECT_TRUE(offer.text.contains("Paradox") && offer.text.contains("Przejazdy.db: 5 rekordów") &&
                offer.text.contains(QDir::toNativeSeparators(archive)))
        << offer.text.toStdString();
    EXPECT_TRUE(app.prompter.shown().at(1).text.contains("przeniesione"));
    EXPECT_FALSE(data::holdsParadoxTables(folder));

    app.prompter.clear();
    reg::RegisterData tables(app.env.engine);
    data::TParametry1 parametry(app.context,
                                {tables.TableParametry(), tables.TableKierowcy(), tables.TableWlasciciel()},
                                [](const QString&) {});
    shell::runStartupTableSteps(parametry, app.context);
    EXPECT_EQ(app.prompter.texts(), QStringList{"TABLICA Terminow ZOSTAŁA ROZSZERZONA POPRAWNIE"});
    EXPECT_EQ(app.env.engine.readLayout(folder, "Terminy").fields,
              data::fullLayout(data::tableInfo("Terminy")).fields);
    expectSameRecords("Pojazdy.db");

    // Started again, the converted folder is simply used.
    app.prompter.clear();
    EXPECT_TRUE(shell::offerParadoxConversion(app.context));
    EXPECT_TRUE(app.prompter.shown().isEmpty());
}

TEST_F(ConversionTest, DeclinedOrImpossibleTheFolderStaysAndTheProgramDoesNotGoOn) {
    const auto original = test::folderDigest(folder);
    app.prompter.answer(false);
    EXPECT_FALSE(shell::offerParadoxConversion(app.context));
    EXPECT_EQ(app.prompter.shown().size(), 2);
    EXPECT_EQ(test::folderDigest(folder), original);
    EXPECT_FALSE(QFileInfo::exists(data::paradoxArchiveRoot(app.env.prefix)));

    cutFile("Kierowcy.DB", 300);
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
    const QString pristine = app.env.root.path() + "/pristine";
    old.write(pristine);
    const auto original = test::folderDigest(pristine);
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
        ASSERT_TRUE(converter.waitForReadyRead(20000)) << "round " << round;
        QThread::msleep(random.bounded(0, 300));
        converter.kill();
        converter.waitForFinished();

        data::finishInterruptedConversion(folder);
        EXPECT_FALSE(QFileInfo::exists(folder + ".konwersja")) << "round " << round;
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
    EXPECT_GT(untouched, 0);
}

// The switch itself is two renames; a process killed between them, or before the ready mark was
// removed, leaves these states behind.
TEST_F(ConversionTest, AnInterruptedSwitchIsUndoneOrFinishedWhereverItStopped) {
    const auto original = test::folderDigest(folder);
    data::convertParadoxFolder(folder, archive);
    const auto converted = test::folderDigest(folder);
    const QString building = folder + ".konwersja";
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

TEST_F(ConversionTest, TheCommandLineChecksWithoutWritingAndConvertsIntoTheHomeArchive) {
    const auto original = test::folderDigest(folder);
    const auto run = [&](const QStringList& arguments) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", app.env.root.path());
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(KILOSTAN_IMPORT_EXE), arguments);
        tool.waitForFinished(60000);
        return std::tuple{tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
                          QString::fromUtf8(tool.readAllStandardError())};
    };
    auto [code, out, err] = run({"--check", folder});
    EXPECT_EQ(code, 0) << err.toStdString();
    EXPECT_TRUE(out.contains("Przejazdy.db: 5 rekordów")) << out.toStdString();
    EXPECT_EQ(test::folderDigest(folder), original);

    std::tie(code, out, err) = run({});
    EXPECT_EQ(code, 2);

    QFile::copy(folder + "/Okresy.db", folder + "/Okresy.bak");
    cutFile("Okresy.db", 500);
    std::tie(code, out, err) = run({"--check", folder});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(out.contains("Okresy.db")) << out.toStdString();
    std::tie(code, out, err) = run({folder});
    EXPECT_EQ(code, 1);
    QFile::remove(folder + "/Okresy.db");
    QFile::rename(folder + "/Okresy.bak", folder + "/Okresy.db");

    std::tie(code, out, err) = run({folder});
    EXPECT_EQ(code, 0) << err.toStdString();
    EXPECT_FALSE(data::holdsParadoxTables(folder));
    const QString todays =
        data::paradoxArchiveRoot(app.env.prefix) + "/Paradox_" + QDate::currentDate().toString("dd_MM_yyyy");
    EXPECT_EQ(test::folderDigest(todays), original);
    std::tie(code, out, err) = run({folder});
    EXPECT_EQ(code, 1) << "a converted folder is no Paradox folder";
}

} // namespace

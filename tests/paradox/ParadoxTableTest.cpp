/*
 * Checks the reader of Paradox tables against files that the test writer makes in a temporary
 * folder. The fixture holds one set of columns and rows; a test writes them to disk, reads them
 * back through ParadoxTable and compares, or first damages the files and expects a ParadoxError
 * naming the table and the reason. Each reader lives in a scope of its own where the file is
 * changed afterwards, so it is gone before the change.
 */
#include "platform/paradox/ParadoxTable.h"
#include "platform/db/Engine.h"
#include "support/ParadoxWriter.h"
#include "support/TempEngine.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace kilostan;
using paradox::ParadoxType;

namespace {

// 17 characters, which fit the 20 bytes of the Tekst column only at one byte each; in UTF-8 they
// would take 26.
const QString kPolish = QStringLiteral("Zażółć gęślą jaźń");

// Repeats a text of 16 characters until it is long enough, then cuts it to the exact length: for
// 100 it appends seven times, 112 characters, and keeps 100.
QString longMemo(int length) {
    QString text;
    while (text.size() < length)
        text += QStringLiteral("Łąka źrebięcia, ");
    return text.left(length);
}

struct ParadoxTableTest : ::testing::Test {
    test::TempEngine env;
    // Built from env.folder, so env must stay declared before it: members are initialised in the
    // order of declaration.
    QString file = env.folder + QStringLiteral("/Probny.db");
    // Each row below lists its values in this order, and the first test relies on positions 6
    // (Tekst) and 9 (Notatka).
    const QList<test::ParadoxColumn> columns = {
        {"Numer", ParadoxType::AutoInc, 4},    {"Krotka", ParadoxType::Short, 2},
        {"Dluga", ParadoxType::Long, 4},       {"Liczba", ParadoxType::Number, 8},
        {"Kwota", ParadoxType::Currency, 8},   {"Znacznik", ParadoxType::Logical, 1},
        {"Tekst", ParadoxType::Alpha, 20},     {"Dzien", ParadoxType::Date, 4},
        {"Chwila", ParadoxType::Timestamp, 8}, {"Notatka", ParadoxType::Memo, 15}};
    // In the record, in a shared memo block, in blocks of its own; then a record all empty.
    const QList<QVariantList> rows = {
        {1, -5, -123456, -12.75, 1234.56, false, kPolish, QDate(1999, 12, 31),
         QDateTime(QDate(2006, 3, 17), QTime(13, 45, 10)), QStringLiteral("Łódź")},
        {2, 0, 0, 0.0, 0.0, true, QStringLiteral("a"), QDate(2006, 3, 1),
         QDateTime(QDate(2006, 3, 1), QTime(0, 0)), longMemo(100)},
        {3, 32767, 2147483647, 1e-3, 0.01, true, QStringLiteral("Ż"), QDate(1, 1, 1),
         QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59)), longMemo(3000)},
        {4, {}, {}, {}, {}, {}, {}, {}, {}, {}}};
};

TEST_F(ParadoxTableTest, ReadsEveryFieldTypeWithPolishTextsAndKeepsEmptyValuesEmpty) {
    test::writeParadoxTable(file, columns, rows);
    ASSERT_TRUE(paradox::isParadoxTable(file));
    paradox::ParadoxTable table(file);
    ASSERT_EQ(table.fields().size(), columns.size());
    EXPECT_EQ(table.fields().at(6).name, "Tekst");
    EXPECT_EQ(table.fields().at(9).type, ParadoxType::Memo);
    ASSERT_EQ(table.recordCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const QList<QVariant> values = table.record(r);
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant& expected = rows[r][c];
            SCOPED_TRACE(QStringLiteral("record %1, %2").arg(r + 1).arg(columns[c].name).toStdString());
            // Tells a stored zero from an empty field: the second row's 0 must come back as a
            // value, the fourth row's fields as null.
            ASSERT_EQ(values[c].isNull(), expected.isNull());
            if (expected.isNull())
                continue;
            // Doubles are compared with a tolerance of a few units in the last place, the rest by
            // QVariant's own equality.
            if (expected.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(values[c].toDouble(), expected.toDouble());
            else
                EXPECT_EQ(values[c], expected) << values[c].toString().toStdString();
        }
    }
}

TEST_F(ParadoxTableTest, TellsAParadoxTableByItsHeaderNotItsName) {
    test::writeParadoxTable(file, columns, rows);
    EXPECT_TRUE(paradox::isParadoxTable(file));
    db::TableLayout ours{{{"Nazwa", db::FieldType::String, 20, false}}, {}};
    // The application's own engine makes a table with the same extension, which must not pass for
    // a Paradox one.
    env.engine.createTable(env.folder, "Pojazdy.db", ours);
    EXPECT_FALSE(paradox::isParadoxTable(env.folder + "/Pojazdy.db"));
    QFile text(env.folder + "/Tekst.db");
    text.open(QIODevice::WriteOnly);
    text.write(QByteArray(300, 'x'));
    // Closing flushes the text to disk before the check reads it.
    text.close();
    EXPECT_FALSE(paradox::isParadoxTable(text.fileName()));
    EXPECT_FALSE(paradox::isParadoxTable(env.folder + "/Brak.db"));
}

TEST_F(ParadoxTableTest, ADamagedTableOrAMissingMemoFileGivesTheFileAndTheReason) {
    test::writeParadoxTable(file, columns, rows);
    QFile::copy(env.folder + "/Probny.MB", env.folder + "/kopia.MB");
    // A copy under another name stays in the folder, yet the error must still ask for Probny.MB.
    QFile::remove(env.folder + "/Probny.MB");
    {
        // Opening succeeds without the memo file; the failure comes only with record 1, whose 100
        // characters are kept outside the record.
        paradox::ParadoxTable table(file);
        table.record(0); // its memo lies in the record
        try {
            table.record(1);
            FAIL() << "read a memo without its file";
        } catch (const paradox::ParadoxError& error) {
            EXPECT_TRUE(error.message().contains("Probny.db")) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains("brak pliku notatek Probny.MB"))
                << error.message().toStdString();
        }
    }
    QFile cut(file);
    cut.resize(cut.size() - 100);
    try {
        // The cut is found on opening, before a record is asked for.
        paradox::ParadoxTable table(file);
        FAIL() << "opened a cut table";
    } catch (const paradox::ParadoxError& error) {
        EXPECT_TRUE(error.message().contains("Probny.db")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("obcięty")) << error.message().toStdString();
    }
}

// Twenty records of fifty bytes fill a block of 1 KB; the count of blocks is read from the header,
// and the count of records it promises is checked against the room they have.
TEST_F(ParadoxTableTest, ATableOfSeveralBlocksIsReadWholeAndAHeaderPromisingMoreIsRefusedWithTheCount) {
    const QList<test::ParadoxColumn> narrow = {{"Numer", ParadoxType::Long, 4},
                                               {"Opis", ParadoxType::Alpha, 46}};
    const auto rows = [](int count) {
        QList<QVariantList> made;
        for (int i = 0; i < count; ++i)
            made.append({i + 1, QStringLiteral("Przejazd nr %1 – Łódź").arg(i + 1)});
        return made;
    };
    // 22 records take two blocks, 20 and 2, so record 21 is the second one in the second block.
    test::writeParadoxTable(file, narrow, rows(22), 1);
    {
        paradox::ParadoxTable table(file);
        ASSERT_EQ(table.recordCount(), 22);
        EXPECT_EQ(table.record(21).at(1).toString(), QStringLiteral("Przejazd nr 22 – Łódź"));
    }

    test::writeParadoxTable(file, narrow, rows(20), 1);
    QFile patched(file);
    // ReadWrite keeps the table's bytes; WriteOnly alone would empty the file.
    ASSERT_TRUE(patched.open(QIODevice::ReadWrite));
    patched.seek(0x06); // the count of records
    // 22 as four bytes, lowest first. The explicit length is needed because the text would
    // otherwise end at its first zero byte.
    patched.write(QByteArray("\x16\0\0\0", 4));
    patched.close();
    try {
        paradox::ParadoxTable table(file);
        FAIL() << "opened a table whose header promises more records than its blocks hold";
    } catch (const paradox::ParadoxError& error) {
        EXPECT_TRUE(error.message().contains("Probny.db")) << error.message().toStdString();
        EXPECT_TRUE(
            error.message().contains("nagłówek zapowiada 22 rekordy, a bloki danych mieszczą najwyżej 20"))
            << error.message().toStdString();
    }
}

} // namespace

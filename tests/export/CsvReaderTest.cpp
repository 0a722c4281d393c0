/*
 * Feeds CSV bytes to the reader and compares the headings, fields and line numbers it returns. The
 * cases vary the separator, quoting, line ends and text encoding, none of which the caller
 * announces. The last test sends a sheet through the program's own writer and back.
 */
#include "platform/export/CsvReader.h"
#include "platform/export/CsvWriter.h"
#include "platform/export/Sheet.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace kilostan;
using exporting::ColumnKind;

namespace {

// Puts the headings first and drops the line numbers, so a whole table can be compared in one
// step.
QList<QStringList> fieldsOf(const exporting::CsvTable& table) {
    QList<QStringList> fields{table.headings};
    for (const auto& line : table.lines)
        fields << line.fields;
    return fields;
}

TEST(CsvReaderTest, QuotesSeparatorsAndLineBreaksAreReadAsAFileOfAnySpreadsheetWritesThem) {
    // The separator is found from the text, and a separator or line break inside quotes stays in
    // its field. The Windows-1250 bytes are not valid UTF-8. In them d and c are written as \x64
    // and \x63, because a plain letter after a hex escape would be read as another of its digits.
    const struct {
        const char* name;
        QByteArray bytes;
        QList<QStringList> fields;
    } cases[] = {
        {"semicolons, CR LF", "Data;Km\r\n01.03.2026;12\r\n", {{"Data", "Km"}, {"01.03.2026", "12"}}},
        {"commas outnumber semicolons",
         "date,route,km\n2026-03-01,\"Kraków; Wawel\",12.5\n",
         {{"date", "route", "km"}, {"2026-03-01", "Kraków; Wawel", "12.5"}}},
        {"a decimal comma in quotes", "a,b\n\"12,5\",x\n", {{"a", "b"}, {"12,5", "x"}}},
        {"doubled quotes and a line break",
         "Trasa;Uwagi\n\"Pod \"\"Wawelem\"\"\";\"dwie\nlinie\"\n",
         {{"Trasa", "Uwagi"}, {"Pod \"Wawelem\"", "dwie\nlinie"}}},
        {"empty fields and no last line end", "a;b;c\n;;x", {{"a", "b", "c"}, {"", "", "x"}}},
        {"byte order mark", "\xEF\xBB\xBFNr;Łódź\n1;2\n", {{"Nr", "Łódź"}, {"1", "2"}}},
        {"Windows-1250",
         "Trasa;Kierowca\nKrak\xF3w - \xA3\xF3\x64\x9F;Jan \x8Cwi\xEA\x63ki\n",
         {{"Trasa", "Kierowca"}, {"Kraków - Łódź", "Jan Święcki"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldsOf(exporting::csvTable(c.bytes)), c.fields) << c.name;
}

TEST(CsvReaderTest, LinesKeepTheNumbersAnEditorShowsThemUnder) {
    const exporting::CsvTable table = exporting::csvTable("a;b\n1;2\n\n\"x\ny\";3\n4;5\n");
    QList<int> numbers;
    for (const auto& line : table.lines)
        numbers << line.number;
    EXPECT_EQ(numbers, (QList<int>{2, 4, 6}));
}

TEST(CsvReaderTest, ReadsBackWhatTheProgramsExportWrites) {
    const exporting::Sheet sheet{
        "Przejazdy",
        "Przejazdy",
        {{"Data", ColumnKind::Date}, {"Trasa", ColumnKind::Text}, {"Stawka [zł/km]", ColumnKind::Decimal, 4}},
        {{QDate(2006, 3, 1), "Kraków; \"Wawel\"\nbrama", 0.8358}, {QVariant(), "=SUMA(A1)", 1.15}}};
    const exporting::CsvTable table = exporting::csvTable(exporting::csvBytes(sheet));
    EXPECT_EQ(table.headings, (QStringList{"Data", "Trasa", "Stawka [zł/km]"}));
    ASSERT_EQ(table.lines.size(), 2);
    EXPECT_EQ(table.lines[0].fields, (QStringList{"01.03.2006", "Kraków; \"Wawel\"\nbrama", "0,8358"}));
    // The null date comes back as an empty field, and 1.15 is written with the column's four
    // decimals. The apostrophe put before a text starting with "=" keeps a spreadsheet from taking
    // it as a formula; the reader leaves it in place.
    EXPECT_EQ(table.lines[1].fields, (QStringList{"", "'=SUMA(A1)", "1,1500"}));
}

} // namespace

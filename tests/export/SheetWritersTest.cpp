#include "platform/export/CsvWriter.h"
#include "platform/export/SheetFile.h"
#include "platform/files/ReplaceFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kilostan;
using exporting::ColumnKind;

namespace {

// A month's trips as a register exports them: a date, texts with Polish letters and with the
// characters CSV must quote, whole numbers, a rate with four decimals and money with two.
exporting::Sheet tripsSheet() {
    return {"Przejazdy_WA12345_2006_03",
            "Przejazdy",
            {{"Data", ColumnKind::Date},
             {"Trasa", ColumnKind::Text},
             {"Km", ColumnKind::Integer},
             {"Stawka [zł/km]", ColumnKind::Decimal, 4},
             {"Wartość [zł]", ColumnKind::Decimal, 2}},
            {{QDate(2006, 3, 1), "Warszawa - Łódź", 138, 0.8358, 115.34},
             {QDate(2006, 3, 31), "Kraków; \"Wawel\"\nbrama", 1500, 1.15, 1725.0},
             {QVariant(), "", QVariant(), QVariant(), 1.005}}};
}

QByteArray fileBytes(const QString& file) {
    QFile input(file);
    return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

// A part of the XLSX package, read with unzip.
QString packagePart(const QString& file, const QString& part) {
    QProcess unzip;
    unzip.start("unzip", {"-p", file, part});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST(SheetWritersTest, CsvIsWhatAPolishSpreadsheetOpensAsItIs) {
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Data;Trasa;Km;Stawka [zł/km];Wartość [zł]\r\n"
                                "01.03.2006;Warszawa - Łódź;138;0,8358;115,34\r\n"
                                "31.03.2006;\"Kraków; \"\"Wawel\"\"\nbrama\";1500;1,1500;1725,00\r\n"
                                ";;;;1,01\r\n";
    EXPECT_EQ(exporting::csvBytes(tripsSheet()), expected);
}

TEST(SheetWritersTest, XlsxHoldsNumbersDatesAndPolishTexts) {
    if (QStandardPaths::findExecutable("unzip").isEmpty())
        GTEST_SKIP() << "unzip is not installed (scripts/setup-packages installs it)";
    QTemporaryDir dir;
    const QString file = dir.filePath("przejazdy.xlsx");
    ASSERT_TRUE(exporting::writeSheet(tripsSheet(), exporting::FileFormat::Xlsx, file));
    EXPECT_TRUE(fileBytes(file).startsWith("PK")); // a zip package

    const QString sheet = packagePart(file, "xl/worksheets/sheet1.xml");
    // Kilometres, rate and value are numbers; the rounded half grosz is stored as shown.
    for (const char* number : {"<v>138</v>", "<v>0.8358</v>", "<v>115.34</v>", "<v>1725</v>", "<v>1.01</v>"})
        EXPECT_TRUE(sheet.contains(number)) << number;
    // Dates are the spreadsheet's day numbers, counted from 30 December 1899.
    const qint64 firstOfMarch = QDate(1899, 12, 30).daysTo(QDate(2006, 3, 1));
    EXPECT_TRUE(sheet.contains(QString("<v>%1</v>").arg(firstOfMarch))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<pane ySplit=\"1\"")); // the heading row stays in view
    EXPECT_TRUE(sheet.contains("<cols>"));

    const QString strings = packagePart(file, "xl/sharedStrings.xml");
    for (const char* text : {"Warszawa - Łódź", "Wartość [zł]", "Kraków; \"Wawel\"\nbrama"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
    const QString styles = packagePart(file, "xl/styles.xml");
    for (const char* format : {"formatCode=\"dd.mm.yyyy\"", "formatCode=\"#,##0.0000\"",
                               "formatCode=\"#,##0.00\"", "formatCode=\"#,##0\""})
        EXPECT_TRUE(styles.contains(format)) << format;
    EXPECT_TRUE(styles.contains("<b/>")); // the bold heading row
    EXPECT_TRUE(packagePart(file, "xl/workbook.xml").contains("name=\"Przejazdy\""));
}

// A text typed into a route or purpose that a spreadsheet would run as a formula is exported so that
// the spreadsheet shows it as text; numbers, a negative amount among them, stay numbers.
exporting::Sheet typedTextsSheet(const QStringList& routes) {
    exporting::Sheet sheet{
        "Przejazdy", "Przejazdy", {{"Trasa", ColumnKind::Text}, {"Kwota", ColumnKind::Decimal, 2}}, {}};
    for (const QString& route : routes)
        sheet.rows.append({route, -2.5});
    return sheet;
}

TEST(SheetWritersTest, CsvShowsFormulaLikeTextsAsText) {
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"=HYPERLINK(\"http://x.pl\";\"Faktura\")", "\"'=HYPERLINK(\"\"http://x.pl\"\";\"\"Faktura\"\")\""},
        {"@SUMA(1+1)", "'@SUMA(1+1)"},
        {"-2+3+cmd|' /C calc'!A0", "'-2+3+cmd|' /C calc'!A0"},
        {"+48 600 100 200", "'+48 600 100 200"},
        {"\t=1+1", "'\t=1+1"},
        {"\r=1+1", "\"'\r=1+1\""},
        // What only holds such a character further on, or is empty, stays as typed.
        {"Warszawa - Łódź", "Warszawa - Łódź"},
        {"A=B", "A=B"},
        {"'cytat", "'cytat"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QByteArray expected = QByteArray("\xEF\xBB\xBFTrasa;Kwota\r\n") + c.written + ";-2,50\r\n";
        EXPECT_EQ(exporting::csvBytes(typedTextsSheet({QString::fromUtf8(c.typed)})), expected);
    }
}

// The workbook holds typed texts as strings, never as formulas, and amounts as numbers.
TEST(SheetWritersTest, XlsxKeepsFormulaLikeTextsAsStrings) {
    if (QStandardPaths::findExecutable("unzip").isEmpty())
        GTEST_SKIP() << "unzip is not installed (scripts/setup-packages installs it)";
    QTemporaryDir dir;
    const QString file = dir.filePath("formuly.xlsx");
    const QStringList typed{"=HYPERLINK(\"http://x.pl\")", "@SUMA(1+1)", "-2+3+cmd|' /C calc'!A0"};
    ASSERT_TRUE(exporting::writeSheet(typedTextsSheet(typed), exporting::FileFormat::Xlsx, file));
    const QString sheet = packagePart(file, "xl/worksheets/sheet1.xml");
    EXPECT_FALSE(sheet.contains("<f>")) << sheet.toStdString();
    EXPECT_EQ(sheet.count("t=\"s\""), 2 + typed.size()); // the two titles and every typed text
    EXPECT_EQ(sheet.count("<v>-2.5</v>"), typed.size());
    const QString strings =
        packagePart(file, "xl/sharedStrings.xml").replace("&quot;", "\"").replace("&amp;", "&");
    for (const QString& text : typed)
        EXPECT_TRUE(strings.contains(">" + text + "<")) << text.toStdString(); // as typed, no apostrophe
}

// No file is left half written: an existing file is replaced only by a complete one, and nothing
// but the target is left in its folder.
TEST(SheetWritersTest, FilesAreReplacedWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString target = dir.filePath("koszty.csv");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stare dane");
    old.close();

    const bool written = files::replaceFile(target, [](const QString& newFile) {
        QFile part(newFile);
        part.open(QIODevice::WriteOnly);
        part.write("połowa");
        return false; // the writer stops half way
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(fileBytes(target), "stare dane");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"koszty.csv"});

    ASSERT_TRUE(exporting::writeSheet(tripsSheet(), exporting::FileFormat::Csv, target));
    EXPECT_EQ(fileBytes(target), exporting::csvBytes(tripsSheet()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"koszty.csv"});

    EXPECT_FALSE(
        exporting::writeSheet(tripsSheet(), exporting::FileFormat::Xlsx, dir.filePath("brak/x.xlsx")));
    EXPECT_FALSE(exporting::writeSheet(tripsSheet(), exporting::FileFormat::Csv, dir.filePath("brak/x.csv")));
}

} // namespace

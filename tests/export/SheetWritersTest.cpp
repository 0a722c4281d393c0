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
    for (const char* format : {"formatCode=\"dd.mm.yyyy\"", "formatCode=\"0.0000\"", "formatCode=\"0.00\""})
        EXPECT_TRUE(styles.contains(format)) << format;
    EXPECT_TRUE(styles.contains("<b/>")); // the bold heading row
    EXPECT_TRUE(packagePart(file, "xl/workbook.xml").contains("name=\"Przejazdy\""));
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

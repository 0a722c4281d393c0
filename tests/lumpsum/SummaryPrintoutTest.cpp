/*
 * Checks the printed yearly lump-sum summary in two ways: by the texts it draws on a recording
 * canvas, and by the pages it describes for a PDF. The canvas tests share a fixture whose canvas
 * and line state are new for each test, run the print routine and compare what was recorded by
 * index, pixel position and font. The PDF test needs no canvas: it builds the pages, looks for
 * texts in them, then writes the file and reads it back with external tools where these are
 * installed.
 */
#include "lumpsum/SummaryPrintout.h"
#include "platform/print/CanvasLines.h"
#include "platform/print/RecordingCanvas.h"
#include "platform/report/ReportOutput.h"
#include "support/PrintoutChecks.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// January 216,55 due, February nothing, March 300,00: the summary grid's rows as shown.
lumpsum::ZestawienieDoDruku januaryAndMarchSummary() {
    lumpsum::ZestawienieDoDruku input;
    input.rok = "2024";
    input.wlasciciel = "Jan Nowak";
    input.danePojazdu = "Opel Astra WX 1234";
    const QStringList months{"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                             "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    // Each month first gets eleven cells: its name, a blank date and nine zeros. January and March
    // are replaced whole afterwards, so those assignments must follow the loop.
    for (int month = 0; month < 12; ++month)
        input.wiersze[month] = QStringList{months[month], ""} + QStringList(9, "0");
    // 300,00 × 0,8358 gives 250,74, and less 34,19 that leaves 216,55. The last cell is the
    // running total, here still equal to the month's own amount.
    input.wiersze[0] = {"Styczeń", "28.01.2024", "300,00", "0,8358", "250,74", "2",
                        "0",       "1",          "34,19",  "216,55", "216,55"};
    // Nothing is due for February, but its running total repeats January's 216,55; March's 300,00
    // then raises it to 516,55.
    input.wiersze[1][10] = "216,55";
    input.wiersze[2] = {"Marzec", "28.03.2024", "358,94", "0,8358", "300,00", "0",
                        "0",      "0",          "0,00",   "300,00", "516,55"};
    return input;
}

// At 600 dpi on the recording canvas, A4 landscape is 6840 × 4800 pixels; a 10 pt line is
// 83 + 60 high, "X" in 9 pt 75; a character is half the font's height wide.
struct LumpSumPrintoutTest : ::testing::Test {
    print::RecordingCanvas canvas{600};
    print::LineState state;

    // The positions expected in the tests are worked out from a 10 pt font, so it is set before
    // anything is printed.
    LumpSumPrintoutTest() {
        QFont printerFont(print::printoutFontFamily());
        printerFont.setPointSize(10);
        canvas.setFont(printerFont);
    }
};

TEST_F(LumpSumPrintoutTest, OneLandscapePageOfHeadingsMonthsAndSignatures) {
    ASSERT_TRUE(lumpsum::DrukujZestawienieRyczaltu(canvas, state, januaryAndMarchSummary()));
    EXPECT_TRUE(canvas.landscape());
    EXPECT_EQ(canvas.jobsBegun(), 1);
    EXPECT_EQ(canvas.jobsEnded(), 1);
    const QStringList& drawn = canvas.drawn();
    // Title, owner line, two heading rows, twelve month rows and two signature lines make 158
    // texts. A wrong count ends the test here, because the indexes below run up to 157.
    ASSERT_EQ(drawn.size(), 1 + 1 + 2 * 11 + 12 * 11 + 2);
    const auto line = [&drawn](int i) { return drawn[i].toStdString(); };

    // The title centred at the top: 51 characters of 83 / 2.
    EXPECT_EQ(line(0), "2362 0 - 10bu | ZESTAWIENIE DANYCH DLA RYCZAŁTU - PRZEJAZDY LOKALNE");
    EXPECT_EQ(line(1), "15 193 - 10 | Właściciel: Jan Nowak     Dane pojazdu:Opel Astra WX 1234"
                       "   Rok księgowania: 2024");
    // Headings from y = 143 + 60 + 2 × 143 + 60: the month 1.4 inches wide, the others 0.8.
    EXPECT_EQ(line(2), "0 549 0,549,840,692 9bu | MIESIĄC");
    // Column c, from 1 on, starts at 840 + 480 × (c - 1), which puts the last one, c = 10, at
    // 5160.
    EXPECT_EQ(line(3), "840 549 840,549,1320,692 9bu | Data");
    EXPECT_EQ(line(12), "5160 549 5160,549,5640,692 9bu | Należność");
    EXPECT_EQ(line(13), "0 669 0,669,840,812 9bu |       ");
    EXPECT_EQ(line(16), "1800 669 1800,669,2280,812 9bu | za 1 km");
    EXPECT_EQ(line(19), "3240 669 3240,669,3720,812 9bu | samochodu");
    EXPECT_EQ(line(23), "5160 669 5160,669,5640,812 9bu | narastająco");
    // The months two tenths of an inch apart, in 9 pt regular.
    EXPECT_EQ(line(24), "0 789 0,789,840,932 9 | Styczeń");
    // Month m and column c, both from 0, are text 24 + 11m + c at y = 789 + 120m; December's name
    // is thus text 145 at 2109.
    EXPECT_EQ(line(24 + 10), "5160 789 5160,789,5640,932 9 | 216,55");
    EXPECT_EQ(line(24 + 11 + 1), "840 909 840,909,1320,1052 9 | ");
    EXPECT_EQ(line(24 + 22 + 10), "5160 1029 5160,1029,5640,1172 9 | 516,55");
    EXPECT_EQ(line(24 + 121), "0 2109 0,2109,840,2252 9 | Grudzień");
    // The dashes at five sixths of the page, the names one 9 pt line lower.
    EXPECT_EQ(line(156),
              ("1133 4000 - 9 | ----------------" + QString(89, ' ') + "-----------------").toStdString());
    // Centred by its length: 110 characters of 37.5 pixels take 4125, and half of the remaining
    // 2715 is 1357.5, recorded as 1358.
    EXPECT_EQ(line(157), ("1358 4135 - 9 | Pracownik" + QString(91, ' ') + "Pracodawca").toStdString());
}

TEST_F(LumpSumPrintoutTest, AYearWithoutRecordsPrintsTwelveEmptyMonths) {
    lumpsum::ZestawienieDoDruku empty;
    empty.rok = "2023";
    for (int month = 0; month < 12; ++month)
        empty.wiersze[month] = QStringList{"Miesiąc", ""} + QStringList(9, "0");
    ASSERT_TRUE(lumpsum::DrukujZestawienieRyczaltu(canvas, state, empty));
    const QStringList rows = canvas.drawn().mid(24, 12 * 11);
    // The pattern takes in the font and the bar before the text, so it counts cells holding
    // exactly "0", nine in each month; the next one counts the blank dates.
    EXPECT_EQ(rows.filter(QRegularExpression(" 9 \\| 0$")).size(), 12 * 9);
    EXPECT_EQ(rows.filter(QRegularExpression(" 9 \\| $")).size(), 12);
}

TEST_F(LumpSumPrintoutTest, NoJobNoDrawingAndAnAbortedJobDrawsNothingMore) {
    canvas.refuseToBegin();
    EXPECT_FALSE(lumpsum::DrukujZestawienieRyczaltu(canvas, state, januaryAndMarchSummary()));
    EXPECT_TRUE(canvas.drawn().isEmpty());

    print::RecordingCanvas aborted{600};
    aborted.abort();
    // An aborted job still returns true and is ended once, unlike a refused one, which returns
    // false.
    ASSERT_TRUE(lumpsum::DrukujZestawienieRyczaltu(aborted, state, januaryAndMarchSummary()));
    EXPECT_TRUE(aborted.drawn().isEmpty());
    EXPECT_EQ(aborted.jobsEnded(), 1);
}

TEST(LumpSumPrintoutPages, ThePageGoesIntoAOneLandscapePagePdf) {
    lumpsum::ZestawienieDoDruku summary = januaryAndMarchSummary();
    // Differs from the registration inside danePojazdu, so the name checked below shows which
    // field it is built from, with the space dropped.
    summary.rejestracja = "WA 12345";
    const report::Pages pages = lumpsum::summaryPages(summary);
    // The PDF's name holds the vehicle, so another car's summary does not replace it.
    EXPECT_EQ(pages.name, "Ryczalt_Zestawienie_WA12345_2024");
    EXPECT_TRUE(pages.landscape);
    ASSERT_EQ(pages.pages.size(), 1);
    const QStringList texts = test::textsOf(pages);
    EXPECT_TRUE(texts.contains("516,55"));
    EXPECT_TRUE(texts.contains("Pracownik" + QString(91, ' ') + "Pracodawca"));

    // The checks above need no tools and have already run; skipping leaves out just the reading of
    // the written file.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed (scripts/setup-packages installs them)";
    QTemporaryDir out;
    const QString file = out.filePath("ryczalt.pdf");
    ASSERT_TRUE(report::writePdf(pages, file));
    QProcess info;
    info.start("pdfinfo", {file});
    info.waitForFinished(30000);
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(details.contains(QRegularExpression("Pages:\\s+1\\n"))) << details.toStdString();
    // A4 landscape is about 841.89 × 595.28 points; the pattern accepts a width printed as 841 or
    // 842, with or without decimals.
    EXPECT_TRUE(details.contains(QRegularExpression("Page size:\\s+84[12][.0-9]* x 595")))
        << details.toStdString();
    const QString text = test::pdfText(file);
    for (const char* expected :
         {"ZESTAWIENIE DANYCH DLA RYCZAŁTU - PRZEJAZDY LOKALNE", "Właściciel: Jan Nowak",
          "Rok księgowania: 2024", "MIESIĄC", "narastająco", "Styczeń", "28.01.2024", "0,8358", "34,19",
          "216,55", "516,55", "Grudzień", "Pracownik", "Pracodawca"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace

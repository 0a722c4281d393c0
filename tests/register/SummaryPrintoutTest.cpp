/*
 * Prints the yearly summary onto a recording canvas and checks what was drawn and in which order,
 * then prints a real PDF and reads it back with command line tools. The drawing order is fixed:
 * the title, the line with owner and vehicle, three heading rows of 15 cells, twelve month rows of
 * 15 cells and, if given, the line about the law. A cell of month m is therefore found at 2 + 45 +
 * (m - 1) * 15 + column, and any text drawn in between would shift all later positions.
 */
#include "register/SummaryPrintout.h"

#include "platform/print/CanvasLines.h"
#include "platform/print/PrinterCanvas.h"
#include "platform/print/RecordingCanvas.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// A recorded line holds the drawing details, a separator and the text. Taking everything from the
// first separator on keeps a text whole even if it contains the separator itself.
QString textOf(const QString& line) {
    return line.section(" | ", 1);
}

TEST(SummaryPrintoutTest, EmptySummaryPrintsHeadingsAndTwelveRowsOfZeros) {
    print::RecordingCanvas canvas;
    print::LineState state;
    // The four values are the month texts, the owner, the vehicle and the line about the law.
    // Empty month texts still print as rows of zeros, while an empty line is not drawn.
    ASSERT_TRUE(reg::DrukujZestawienie(canvas, state, {{}, "Jan Kowalski", "Skoda WA 12345", {}}));
    EXPECT_TRUE(canvas.landscape());
    EXPECT_EQ(canvas.jobsBegun(), 1);
    EXPECT_EQ(canvas.jobsEnded(), 1);
    const QStringList& drawn = canvas.drawn();
    // The count comes to 227. It is asserted because the fixed positions used below would
    // otherwise point at wrong or missing entries.
    ASSERT_EQ(drawn.size(), 2 + 3 * 15 + 12 * 15);
    EXPECT_EQ(textOf(drawn[0]), "ZESTAWIENIE DANYCH DLA EWIDENCJI PRZEJAZDÓW");
    EXPECT_TRUE(drawn[0].contains(" 10bu |"));
    EXPECT_EQ(textOf(drawn[1]), "Właściciel: Jan Kowalski     Dane pojazdu:Skoda WA 12345");
    EXPECT_TRUE(drawn[2].contains(" 9bu | MIESIĄC"));
    EXPECT_EQ(textOf(drawn[2 + 15 + 14]), "paliwa"); // second heading row, last column
    const QStringList january = drawn.mid(2 + 45, 15);
    QStringList texts;
    for (const QString& line : january)
        texts << textOf(line);
    // The two kilometre columns, 7 and 8, default to "0" without decimals, the other figures to
    // "0,00".
    EXPECT_EQ(texts, QStringList({"Styczeń", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0", "0", "0,00",
                                  "0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_TRUE(january[0].contains(" 9 |")); // regular 9 pt
    EXPECT_EQ(textOf(drawn.last()), "0,00");
    EXPECT_EQ(textOf(drawn[drawn.size() - 15]), "Grudzień");
    // The table is 10.9 inches wide: the last cell ends there.
    EXPECT_TRUE(drawn.last().contains(",6540,")) << drawn.last().toStdString();
}

TEST(SummaryPrintoutTest, MonthRowsShowTheGridsTexts) {
    print::RecordingCanvas canvas;
    print::LineState state;
    QStringList march;
    for (int column = 1; column <= 14; ++column)
        march << QStringLiteral("m%1").arg(column);
    // The two empty lists hold the places of January and February, so that the texts land in
    // March. The months after it are not given at all and need no filler.
    reg::DrukujZestawienie(canvas, state, {{{}, {}, march}, "", "", {}});
    const int marchRow = 2 + 45 + 2 * 15;
    EXPECT_EQ(textOf(canvas.drawn()[marchRow]), "Marzec");
    EXPECT_EQ(textOf(canvas.drawn()[marchRow + 14]), "m14");
    EXPECT_EQ(textOf(canvas.drawn()[marchRow - 15 + 7]), "0"); // February keeps its defaults
}

// From 2019 the page's line with the costs under the law in force prints below the months.
TEST(SummaryPrintoutTest, TheLineOfTheCostsUnderTheLawInForcePrintsBelowTheMonths) {
    print::RecordingCanvas canvas;
    print::LineState state;
    const QString line =
        "Koszty do odliczenia wg art. 23 ust. 1 pkt 46a ustawy o PIT (20 %) w roku 2026: 300,01 zł";
    reg::DrukujZestawienie(canvas, state, {{}, "", "", line});
    // Exactly one entry more than a printout without the line, and it comes last, after December.
    ASSERT_EQ(canvas.drawn().size(), 2 + 3 * 15 + 12 * 15 + 1);
    EXPECT_EQ(textOf(canvas.drawn().last()), line);
}

TEST(SummaryPrintoutTest, JobThatCannotStartDrawsNothing) {
    print::RecordingCanvas canvas;
    // The refusal has to be set before printing, since it is the start of the job that fails.
    canvas.refuseToBegin();
    print::LineState state;
    // The caller learns of the failure from the false result, and not even the title is drawn.
    EXPECT_FALSE(reg::DrukujZestawienie(canvas, state, {}));
    EXPECT_TRUE(canvas.drawn().isEmpty());
}

TEST(SummaryPrintoutTest, PrintsOneLandscapePage) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed (scripts/setup-packages installs them)";
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // The .pdf ending makes QPrinter write a PDF file instead of using a printer. The temporary
    // folder removes it at the end of the test.
    printer.setOutputFileName(dir.filePath("zestawienie.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    print::PrinterCanvas canvas(printer);
    print::LineState state;
    ASSERT_TRUE(reg::DrukujZestawienie(canvas, state, {{}, "Jan Kowalski", "Skoda WA 12345", {}}));
    QProcess info;
    info.start("pdfinfo", {printer.outputFileName()});
    info.waitForFinished(30000);
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(details.contains(QRegularExpression("Pages:\\s+1\\n")));
    // A4 is about 595 by 842 points. The page size was set without an orientation, so the larger
    // width proves that the printing itself turned the page. The pattern allows 841 or 842 with
    // decimals.
    EXPECT_TRUE(details.contains(QRegularExpression("Page size:\\s+84[12][.0-9]* x 595")))
        << details.toStdString();
    QProcess text;
    // The "-" sends the extracted text to standard output, where it is read below.
    text.start("pdftotext", {"-layout", printer.outputFileName(), "-"});
    text.waitForFinished(30000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"ZESTAWIENIE DANYCH DLA EWIDENCJI PRZEJAZDÓW", "Właściciel: Jan Kowalski",
                                 "MIESIĄC", "Styczeń", "Grudzień", "Zużycie"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace

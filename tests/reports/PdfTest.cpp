/*
 * Prints reports from a seeded database and checks what lands in the PDF, in the message box and
 * on disk. Each test gets its own data, printer, scripted dialogs and temporary folder, so file
 * names queued in the dialogs and messages recorded by the prompter do not leak between tests. A
 * scripted answer has to be queued before the call that asks for it. Printed text is read back
 * with pdftotext, and tests that cannot do without an outside tool skip when it is absent. The
 * write-failure tests compare raw bytes instead, so they can tell an untouched old file from a
 * rewritten one.
 */
#include "ReportData.h"

#include "platform/print/CanvasLines.h"
#include "platform/report/ReportOutput.h"
#include "register/SummaryPrintout.h"
#include "reports/TWydruk_Ewidencja.h"
#include "reports/TWydruk_EwidencjaPrzebieguDlaVat.h"
#include "reports/TWydruk_Koszty.h"
#include "reports/TWydruk_Rachunkow.h"
#include "reports/core/PrintRequest.h"
#include "shell/TUstawieniaDrukarki.h"
#include "support/TmpfsMount.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace kilostan;

namespace {

// Members are built in the order they are declared, and output is constructed from printer,
// dialogs and the prompter inside data, so it has to stay below all three.
struct PdfTest : ::testing::Test {
    test::ReportData data;
    QPrinter printer;
    report::ScriptedPrintDialogs dialogs;
    report::ReportOutput output{printer, dialogs, data.app.prompter};
    QTemporaryDir out;

    // March 2016 holds two trips of 500 km at 0.9 and one bill of 300 for this vehicle. Tests for
    // another period copy this request and change its year or month.
    static reports::PrintRequest march() {
        reports::PrintRequest request;
        request.vehicleNumber = test::ReportData::kVehicle;
        request.year = 2016;
        request.month = 3;
        return request;
    }
};

using test::pdfText;

TEST_F(PdfTest, SavedPdfHoldsHeadingsTripsAndSums) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup-packages installs it)";
    reports::TWydruk_Ewidencja report(data.app.env.engine);
    const QString file = out.filePath("marzec"); // ".pdf" is added
    // The file name and the save are both scripted before preview() runs; queued afterwards they
    // would come too late for this preview.
    dialogs.answerFileName(file);
    dialogs.saveFromNextPreview();
    output.preview(report.layOut(march()));
    ASSERT_EQ(dialogs.previews().size(), 1);
    // Thousands are grouped with a no-break space, so it is turned into a plain one to let the
    // expected "1 000" match.
    const QString text = pdfText(file + ".pdf").replace(QChar(0x00A0), ' ');
    // The figures follow from the seeded trips: 500 km × 0.9 = 450,00 for each, and 1 000 km and
    // 900,00 together.
    for (const char* expected : {"Ewidencja przebiegu pojazdu", "Za miesiąc Marzec 2016r.", "Jan Kowalski",
                                 "Numer rejestracyjny pojazdu:", "WA 12345", "Warszawa - Łódź",
                                 "Łódź - Warszawa", "Spotkanie z klientem", "01.03.2016", "15.03.2016",
                                 "0,9000", "450,00", "Razem", "1 000", "900,00", "Strona :1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(PdfTest, EachReportReadsRightToTheGrosz) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup-packages installs it)";
    // Has to come before the cases array, whose initialisers read the tables at once. It also
    // changes the vehicle's tax status, so the 2016 reports below are laid out for the changed
    // vehicle too.
    data.addPrivateCar2026();
    reports::PrintRequest march2026 = march();
    march2026.year = 2026;
    db::Engine& engine = data.app.env.engine;
    const QString owner = "KOWALSKI TRANS Kowalski Jan ul. Polna 5, Warszawa Nip:123-456-78-90";
    const struct {
        const char* name;
        report::Pages pages;
        // In "bills", 1 200,00 is 500 + 700 of the earlier months and 1 500,00 adds March's 300; 1
        // 000,00 is 600 + 400 and 1 900,00 adds March's 900. For 2026, 445,00 is 500 km × 0.89 and
        // 246,91 is 20 % of 1 234,56. Words of the long remark are looked for singly, because the
        // text may be broken over lines.
        QStringList expected;
    } cases[] = {
        {"costs",
         reports::TWydruk_Koszty(engine).layOut(march()),
         {"Zestawienie poniesionych wydatków", "Marka pojazdu:", "Skoda Octavia", "FV 31/2016", "Naprawa",
          "08.03.2016", "300,00", "RAZEM"}},
        {"bills",
         reports::TWydruk_Rachunkow(engine).layOut(march()),
         {"Zestawienie rachunków", "FV 31/2016", "Naprawa", "300,00", "1 200,00", "1 500,00", "1 900,00",
          "1 000,00", "500,00", "Wymiana", "klocków"}},
        {"bills of a private car in 2026",
         reports::TWydruk_Rachunkow(engine).layOut(march2026),
         {"FV 7/2026", "1 234,56", "445,00",
          "Koszty do odliczenia wg art. 23 ust. 1 pkt 46a ustawy o PIT (20 %)", "246,91"}},
        {"VAT",
         *reports::TWydruk_EwidencjaPrzebieguDlaVat(engine).layOut(march(), owner),
         {"EWIDENCJA PRZEBIEGU POJAZDU DLA CELÓW VAT", "Nip:123-456-78-90",
          "Nr rejestracyjny pojazdu:", "WA 12345", "Warszawa - Łódź", "Łódź - Warszawa", "Kowalski", "10 500",
          "11 000", "11 500", "1 000 km", "km na koniec miesiąca"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = out.filePath(QString::fromLatin1(c.name) + ".pdf");
        // Stops the test here on failure, since without a file each text check after it would only
        // repeat the same error.
        ASSERT_TRUE(report::writePdf(c.pages, file));
        const QString text = pdfText(file).replace(QChar(0x00A0), ' ');
        for (const QString& expected : c.expected)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

// savePdf() returns false in both cases, so the difference lies in the messages: a cancelled
// dialog is silent, while a path that cannot be written gives one error.
TEST_F(PdfTest, CancelledOrUnwritableFileSavesNothing) {
    reports::TWydruk_Ewidencja report(data.app.env.engine);
    const report::Pages pages = report.layOut(march());
    EXPECT_FALSE(output.savePdf(pages)); // the dialog was cancelled
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());
    // Neither "brak" nor "folderu" exists in the fresh temporary folder, so the file cannot be
    // created there.
    dialogs.answerFileName(out.filePath("brak/folderu/plik.pdf"));
    EXPECT_FALSE(output.savePdf(pages));
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_EQ(data.app.prompter.shown()[0].caption, "Błąd");
}

// A missing or unreadable file reads as empty, so comparing the result with non-empty bytes also
// proves that the file is there.
QByteArray fileBytes(const QString& file) {
    QFile input(file);
    return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

// QFile buffers what it is given, so write() can accept bytes the disk later refuses. The flush is
// part of the result for that reason.
bool writeBytes(const QString& file, const QByteArray& bytes) {
    QFile output(file);
    return output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() && output.flush();
}

// Every word of a long route, purpose and name reaches the PDF, on the lines of its column.
TEST_F(PdfTest, LongTextsReadWholeInTheirColumns) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup-packages installs it)";
    data.addLongTexts();
    reports::PrintRequest october = march();
    october.month = 10;
    const QString file = out.filePath("vat.pdf");
    ASSERT_TRUE(report::writePdf(
        *reports::TWydruk_EwidencjaPrzebieguDlaVat(data.app.env.engine).layOut(october, {}), file));
    const QString text = pdfText(file);
    // Each entry is a piece that must stand unbroken on one printed line. The double-barrelled
    // surname is expected to break after its hyphens, so its three parts are looked for
    // separately.
    for (const char* line : {"Radom - Warszawa ul.", "Marszałkowska 100 m", "Dostawa towaru do", "Warszawie",
                             "Kowalska-", "Wiśniewska-", "Grzegorzewska", "Maria", "Magdalena"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
}

// Cancelled while its pages are laid out or written, a printout prints and writes nothing: no
// PDF, no part of one beside it, and a PDF of the same name stays as it was.
TEST_F(PdfTest, CancelledPrintoutLeavesNothingBehind) {
    reports::TWydruk_Ewidencja report(data.app.env.engine);
    const report::Pages pages = report.layOut(march());
    const QString file = out.filePath("marzec.pdf");
    ASSERT_TRUE(writeBytes(file, "poprzedni"));

    report::ScriptedProgress writing;
    // The pages were laid out above without a cancel, so it is the writing stage alone that gets
    // stopped.
    writing.cancelAt(report::writingPdfStage(), 1);
    EXPECT_FALSE(report::writePdf(pages, file, writing));
    EXPECT_EQ(fileBytes(file), "poprzedni");
    // Hidden files are listed as well, so a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"marzec.pdf"});

    // Through the output: said nothing, as the user chose to stop.
    dialogs.progressScript().cancelAt(report::writingPdfStage(), 1);
    dialogs.answerFileName(file);
    EXPECT_FALSE(output.savePdf(pages));
    EXPECT_EQ(fileBytes(file), "poprzedni");
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());
    // With PDF output the printer writes to a file, so print() can be held to the same rule as
    // savePdf() without a real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // No new cancel is scripted here; the one set before savePdf() is relied on again.
    EXPECT_FALSE(output.print(pages));
    EXPECT_EQ(fileBytes(file), "poprzedni");
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"marzec.pdf"});
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());
}

// Fills the volume of the folder until not one more block fits.
void fillVolume(const QString& folder) {
    QFile filler(QDir(folder).filePath("wypelnienie"));
    // Unbuffered, so each block goes straight to the volume and the write that no longer fits
    // reports it itself.
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const QByteArray block(4096, 'x');
    // The loop ends only when a write falls short, so the folder must already be on a small
    // volume; otherwise it would fill the machine's own disk. The filler file stays until the
    // failure's end() removes it.
    while (filler.write(block) == block.size()) {
    }
}

// A way for a PDF's write to fail in a folder that already holds a good PDF; start() returns false
// where it cannot be made here (only root can mount a small disk; root writes in any folder).
struct WriteFailure {
    const char* name;
    // Has to put the good PDF in place before it makes writing fail, as that PDF could not be
    // written afterwards.
    std::function<bool(const QString& folder, const QByteArray& goodPdf)> start;
    // Called even when start() returned false, so it has to cope with a failure that was set up
    // partly or not at all.
    std::function<void(const QString& folder)> end;
};

// Shared by putGoodPdf() and the test's target path, so that the save really lands on the old
// file.
const QString kSaved = "marzec.pdf";

// Creates the folder when needed; on a mounted disk the folder already exists and mkpath() still
// succeeds.
bool putGoodPdf(const QString& folder, const QByteArray& goodPdf) {
    return QDir().mkpath(folder) && writeBytes(QDir(folder).filePath(kSaved), goodPdf);
}

// A PDF saved over a good one while the write fails leaves the good one whole and says so in
// Polish; once the write can succeed, the new PDF replaces the old one whole.
TEST_F(PdfTest, FailedPdfWriteKeepsTheOldFileAndSaysSo) {
    // Two different reports are used: the trips become the old file and the costs are saved over
    // it. With the same report twice, a replaced file could pass for a kept one.
    const report::Pages trips = reports::TWydruk_Ewidencja(data.app.env.engine).layOut(march());
    const report::Pages costs = reports::TWydruk_Koszty(data.app.env.engine).layOut(march());
    ASSERT_TRUE(report::writePdf(trips, out.filePath("dobry.pdf")));
    const QByteArray goodPdf = fileBytes(out.filePath("dobry.pdf"));
    // The file size limit used below is 4096 bytes, so a PDF of this size cannot be written under
    // it.
    ASSERT_GT(goodPdf.size(), 8192);

    // Lives outside the lambdas because the mount has to last from start() until the final checks
    // of its round.
    std::unique_ptr<test::TmpfsMount> disk;
#ifdef Q_OS_UNIX
    rlimit unlimited{};
    // Keeps the limits in force before the test, which end() puts back.
    getrlimit(RLIMIT_FSIZE, &unlimited);
#endif
    const WriteFailure failures[] = {
        {"a full disk",
         [&](const QString& folder, const QByteArray& good) {
             disk = std::make_unique<test::TmpfsMount>(folder, 1024);
             // The mount is checked first: without it, fillVolume() would run on the ordinary
             // disk.
             if (!disk->mounted() || !putGoodPdf(folder, good))
                 return false;
             // Filled only after the good PDF is in place, as no room is left for it later.
             fillVolume(folder);
             return true;
         },
         [&](const QString& folder) { QFile::remove(QDir(folder).filePath("wypelnienie")); }},
#ifdef Q_OS_UNIX
        {"a file size limit (a full disk for any user)",
         [&](const QString& folder, const QByteArray& good) {
             // The good PDF is larger than the limit, so it is written before the limit is set.
             if (!putGoodPdf(folder, good))
                 return false;
             std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the program
             rlimit limited = unlimited;
             // Only the soft limit is lowered. The hard one stays, so a process without special
             // rights can raise the soft limit again. It holds for the whole process, not just
             // this folder.
             limited.rlim_cur = 4096;
             return setrlimit(RLIMIT_FSIZE, &limited) == 0;
         },
         [&](const QString&) {
             // The limit goes back before the default signal handling does; the other way round, a
             // long write in between would end the program.
             setrlimit(RLIMIT_FSIZE, &unlimited);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
#endif
        {"a folder closed to writing",
         [](const QString& folder, const QByteArray& good) {
             if (!putGoodPdf(folder, good))
                 return false;
             // Without the write permission on the folder no file can be created, renamed or
             // removed in it, even though the old PDF's own permissions are unchanged.
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
             return !writeBytes(QDir(folder).filePath("proba"), "x"); // root writes anyway
         },
         [](const QString& folder) {
             // The permission is restored first, since removing the probe file needs a writable
             // folder. The probe exists only where the write got through.
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
             QFile::remove(QDir(folder).filePath("proba"));
         }},
    };
    int tried = 0;
    for (const WriteFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        // The number stays the same after a skipped failure, so the first six letters of the name
        // keep the folders apart: "1_a full" may be followed by "1_a file".
        const QString folder = out.filePath(QString::number(tried + 1) + "_" + QString(failure.name).left(6));
        const QString target = QDir(folder).filePath(kSaved);
        // Messages of the earlier round are dropped, so the count of one below belongs to this
        // failure.
        data.app.prompter.clear();
        const bool made = failure.start(folder, goodPdf);
        if (made) {
            ++tried;
            dialogs.answerFileName(target);
            EXPECT_FALSE(output.savePdf(costs));
        }
        // Runs before any ASSERT of the round, which could leave the test and let the size limit
        // or the closed folder outlast it.
        failure.end(folder);
        if (!made)
            continue;
        // Checked once the failure is lifted, with the first save already over.
        EXPECT_EQ(fileBytes(target), goodPdf);
        ASSERT_EQ(data.app.prompter.shown().size(), 1);
        EXPECT_EQ(data.app.prompter.shown()[0].caption, "Błąd");
        // The message must name the full path in the platform's own notation; what follows the
        // full stop is left open.
        EXPECT_TRUE(data.app.prompter.shown()[0].text.startsWith("Nie można zapisać pliku " +
                                                                 QDir::toNativeSeparators(target) + "."))
            << data.app.prompter.shown()[0].text.toStdString();
        EXPECT_EQ(QDir(folder).entryList({kSaved + "*", "." + kSaved + "*"}, QDir::Files | QDir::Hidden),
                  QStringList{kSaved}); // no half-written file beside it

        // The same save is repeated with the cause gone, which shows that the earlier failure does
        // not stand in the way of a later one.
        dialogs.answerFileName(target);
        EXPECT_TRUE(output.savePdf(costs));
        const QByteArray replaced = fileBytes(target);
        // A PDF opens with its header and closes with the end marker, so both together show that
        // the file was not cut short. Trimming drops the line end after the marker.
        EXPECT_TRUE(replaced.startsWith("%PDF") && replaced.trimmed().endsWith("%%EOF"));
        // Checked here and not at the top, so the rest of the test still runs where pdftotext is
        // not installed.
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            EXPECT_TRUE(pdfText(target).contains("Zestawienie poniesionych wydatków"));
        }
        // Unmounts the small disk after the last read from it; for the other failures the pointer
        // is already null and nothing happens.
        disk.reset();
    }
    // On a system where each failure had to be skipped, the loop would pass without having checked
    // anything.
    EXPECT_GT(tried, 0) << "no write could be made to fail here";
}

TEST_F(PdfTest, PreviewDialogPaintsThePagesAndOffersThePdf) {
    reports::TWydruk_Ewidencja report(data.app.env.engine);
    const report::Pages pages = report.layOut(march());
    int saves = 0;
    // The callback only counts, so the test shows that the button is connected without writing a
    // file or opening the window.
    auto dialog = report::makePreviewDialog(printer, pages, [&] { ++saves; });
    QAction* save = dialog->findChild<QAction*>("ZapiszJakoPdf");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->text(), "Zapisz jako PDF");
    save->trigger();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(dialog->windowTitle(), "EWIDENCJA PRZEBIEGU POJAZDU");
    // The fixture's printer is looked at here, not the dialog: its page layout has to be the
    // report's A4 portrait by now.
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

} // namespace

namespace {

TEST_F(PdfTest, SummaryWithoutPrinterGoesIntoAOneLandscapePagePdf) {
    // The question about a PDF comes up only where no printer is available, so the path cannot be
    // tested on a machine that has one.
    if (output.printerAvailable() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "a printer is installed here, or poppler-utils are not";
    const QString file = out.filePath("zestawienie.pdf");
    dialogs.answerFileName(file);
    print::LineState state;
    // With no answer scripted, the prompter's default accepts the PDF; the file name then comes
    // from the dialogs.
    EXPECT_TRUE(output.printCanvas("Zestawienie_2016", [&](print::Canvas& canvas) {
        return reg::DrukujZestawienie(canvas, state, {{}, "Jan Kowalski", "Skoda", {}});
    }));
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_EQ(data.app.prompter.shown()[0].caption, "WYBIERZ");
    // The suggested path is built from the document name and the current folder, whatever file is
    // chosen in the end.
    EXPECT_EQ(dialogs.suggestedFiles().last(), QDir::current().filePath("Zestawienie_2016.pdf"));
    QProcess info;
    info.start("pdfinfo", {file});
    info.waitForFinished(30000);
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    // The line end after the 1 keeps counts such as 10 from matching.
    EXPECT_TRUE(details.contains(QRegularExpression("Pages:\\s+1\\n"))) << details.toStdString();
    // A4 landscape is 297 × 210 mm, or about 841.9 × 595.3 points, and the width may be rounded to
    // 842, so both 841 and 842 are accepted.
    EXPECT_TRUE(details.contains(QRegularExpression("Page size:\\s+84[12][.0-9]* x 595")))
        << details.toStdString();
    EXPECT_TRUE(pdfText(file).contains("ZESTAWIENIE DANYCH DLA EWIDENCJI PRZEJAZDÓW"));

    data.app.prompter.answer(false); // no PDF either: nothing is printed
    EXPECT_FALSE(output.printCanvas("Zestawienie_2016", [](print::Canvas&) { return true; }));
}

// The printer set-up's choice stays with the one printer every printout uses.
TEST_F(PdfTest, PrinterSetupChoiceAppliesToLaterPrinting) {
    report::ScriptedPrintDialogs setupDialogs;
    shell::TUstawieniaDrukarki holder(setupDialogs);
    const QString file = out.filePath("wybrana.pdf");
    // The choice is made on the holder's own printer. A file name ending in ".pdf" also switches
    // QPrinter to PDF output, so no paper is needed.
    setupDialogs.chooseInPrinterSetup([&](QPrinter& chosen) { chosen.setOutputFileName(file); });
    holder.PrinterSetupDialog(nullptr);
    EXPECT_EQ(setupDialogs.printerSetups(), 1);
    // Built from the holder's printer after the set-up, and never told the file name itself.
    report::ReportOutput shared(holder.printer(), holder.dialogs(), data.app.prompter);
    reports::TWydruk_Ewidencja report(data.app.env.engine);
    shared.print(report.layOut(march()));
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());
    // The size shows that pages were written to the chosen file; their text is checked in other
    // tests.
    EXPECT_GT(QFileInfo(file).size(), 1000);
}

} // namespace

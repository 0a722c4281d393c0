#include "ReportData.h"

#include "platform/report/ReportOutput.h"
#include "reports/Druk_ewidencja.h"
#include "reports/Druk_rachunki.h"
#include "reports/core/PrintRequest.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

struct PdfTest : ::testing::Test {
    test::ReportData data;
    QPrinter printer;
    report::ScriptedPrintDialogs dialogs;
    report::ReportOutput output{printer, dialogs, data.app.prompter};
    QTemporaryDir out;

    static reports::PrintRequest march() {
        reports::PrintRequest request;
        request.vehicleNumber = test::ReportData::kVehicle;
        request.year = 2016;
        request.month = 3;
        return request;
    }
};

// The text of a PDF as a reader of it gets it.
QString pdfText(const QString& file) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        return {};
    QProcess process;
    process.start("pdftotext", {"-layout", file, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(PdfTest, SavedPdfHoldsHeadingsTripsAndSums) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup-packages installs it)";
    reports::TWydruk_Ewidencja report(data.app.env.engine);
    const QString file = out.filePath("marzec"); // ".pdf" is added
    dialogs.answerFileName(file);
    dialogs.saveFromNextPreview();
    output.preview(report.layOut(march()));
    ASSERT_EQ(dialogs.previews().size(), 1);
    const QString text = pdfText(file + ".pdf");
    for (const char* expected : {"Ewidencja przebiegu pojazdu", "Za miesiąc Marzec 2016r.", "Jan Kowalski",
                                 "Numer rejestracyjny pojazdu:", "WA 12345", "Warszawa - Łódź",
                                 "Łódź - Warszawa", "Spotkanie z klientem", "01.03.2016", "15.03.2016",
                                 "0,9000", "450,00", "Razem", "1000,00", "900,00", "Strona :1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(PdfTest, BillsStatementReadsRightToTheGrosz) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup-packages installs it)";
    reports::TWydruk_Rachunkow report(data.app.env.engine);
    const QString file = out.filePath("rachunki.pdf");
    ASSERT_TRUE(report::writePdf(report.layOut(march()), file));
    const QString text = pdfText(file).replace(QChar(0x00A0), ' ');
    for (const char* expected : {"Zestawienie rachunków", "FV 31/2016", "Naprawa", "300,00", "1 200,00",
                                 "1 500,00", "1 900,00", "1 000,00", "500,00", "Wymiana", "klocków"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(PdfTest, CancelledOrUnwritableFileSavesNothing) {
    reports::TWydruk_Ewidencja report(data.app.env.engine);
    const report::Pages pages = report.layOut(march());
    EXPECT_FALSE(output.savePdf(pages)); // the dialog was cancelled
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());
    dialogs.answerFileName(out.filePath("brak/folderu/plik.pdf"));
    EXPECT_FALSE(output.savePdf(pages));
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_EQ(data.app.prompter.shown()[0].caption, "Błąd");
}

TEST_F(PdfTest, PreviewDialogPaintsThePagesAndOffersThePdf) {
    reports::TWydruk_Ewidencja report(data.app.env.engine);
    const report::Pages pages = report.layOut(march());
    int saves = 0;
    auto dialog = report::makePreviewDialog(printer, pages, [&] { ++saves; });
    QAction* save = dialog->findChild<QAction*>("ZapiszJakoPdf");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->text(), "Zapisz jako PDF");
    save->trigger();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(dialog->windowTitle(), "Przebieg_Pojazdu_Ewidencja_2016_03");
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

} // namespace

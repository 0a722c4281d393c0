/*
 * Drives the print-selection window through its named widgets and checks what comes out of it:
 * previews, PDF files, exported sheets and messages. The base fixture fills the period table, then
 * opens the window for one vehicle in March 2016. Scripted dialogs and a scripted prompter stand
 * in for the user, so answers are set before the button is pressed and the recorded previews, file
 * names and prompts are read afterwards. A derived fixture spoils the March trips to exercise the
 * check of the VAT register and the question asked before it is printed or saved.
 */
#include "ReportData.h"

#include "platform/report/ReportOutput.h"
#include "platform/text/NumberText.h"
#include "reports/Printouts.h"
#include "reports/TFormularzWydrukow.h"
#include "reports/VatCheckWindow.h"
#include "reports/core/PrintRequest.h"
#include "reports/core/VatFigures.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kilostan;
using reports::TFormularzWydrukow;

namespace {

// The declaration order matters: output is built from printer, dialogs and the prompter in data,
// printouts from output, and window from printouts. Members are constructed in this order and
// destroyed in reverse, so moving one above what it is built from would hand it an object that
// does not exist yet.
struct FormularzWydrukowTest : ::testing::Test {
    test::ReportData data;
    QPrinter printer;
    report::ScriptedPrintDialogs dialogs;
    report::ReportOutput output{printer, dialogs, data.app.prompter};
    reports::Printouts printouts{data.app.context, output};
    TFormularzWydrukow window{data.app.context, printouts};
    QTemporaryDir out;

    // The register's periods: January to March 2016 and December 2015, not in date order.
    FormularzWydrukowTest() {
        // The rows are posted before prepare() runs, because the tests expect the lists of years
        // and months to be filled as soon as the window has opened.
        db::Table periods(data.app.env.engine);
        data.openInto(periods, "Okresy.db");
        for (const auto& [year, month] : {std::pair{2016, 1}, {2015, 12}, {2016, 2}, {2016, 3}}) {
            periods.append();
            periods.setValue("Rok", year);
            periods.setValue("Miesiac", month);
            periods.post();
        }
        window.prepare(opening());
    }

    // Returns a fresh value on each call, so a test can change one field, such as vatOffered, and
    // open the window again without touching the others.
    static reports::PrintSelectionOpening opening() {
        reports::PrintSelectionOpening opening;
        opening.vehicleNumber = test::ReportData::kVehicle;
        opening.vehicleDescription = "Skoda Octavia WA 12345";
        opening.year = 2016;
        opening.month = 3;
        opening.vatOffered = true;
        return opening;
    }
    // Reads the entries in the order shown, so comparing with a list checks their order and number
    // as well as their texts.
    QStringList items(const char* name) {
        QStringList texts;
        auto& box = find<QComboBox>(name);
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    }
    // findChild gives null when no child has both this type and this object name. Throwing here
    // fails the test with the missing name, where a null reference would crash the whole run.
    template <class W> W& find(const char* name) {
        W* widget = window.findChild<W*>(name);
        if (!widget)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }
    // The report's enum value is the suffix of the button's object name, so the two have to stay
    // in step. The temporary byte array lives until the end of the statement, long enough for the
    // lookup.
    void choose(int report) {
        find<QRadioButton>(QStringLiteral("RadioGroupJakieZestawienie_%1").arg(report).toLatin1()).click();
    }
    void press(const char* button) { find<QPushButton>(button).click(); }
    // last() needs a non-empty list, so a test asserts that there is a preview before it calls
    // this.
    QStringList lastPreview() { return test::textsOf(dialogs.previews().last()); }
};

TEST_F(FormularzWydrukowTest, OpensWithTheRegistersVehicleAndPeriod) {
    EXPECT_EQ(window.windowTitle(), "FormularzWydrukow");
    EXPECT_EQ(find<QLabel>("LabelWybranyPojazd").text(), "Skoda Octavia WA 12345");
    // Assistive technology reads the label by its name: it tells the vehicle too.
    EXPECT_EQ(find<QLabel>("LabelWybranyPojazd").accessibleName(), "Wybrany pojazd: Skoda Octavia WA 12345");
    EXPECT_EQ(find<QLabel>("LabelWybranyPojazd").accessibleDescription(), "Skoda Octavia WA 12345");
    EXPECT_EQ(find<QComboBox>("ComboBoxRok").currentText(), "2016");
    EXPECT_EQ(find<QComboBox>("ComboBoxMiesiac").currentText(), "Marzec");
    // The window lists the periods itself, as the register lists them.
    EXPECT_EQ(items("ComboBoxRok"), QStringList({"2015", "2016"}));
    // The three 2016 rows become three months in calendar order after the entry for the whole
    // year. December belongs to 2015 and is left out, as 2016 is the chosen year.
    EXPECT_EQ(items("ComboBoxMiesiac"), QStringList({"Wszystko", "Styczeń", "Luty", "Marzec"}));
    EXPECT_EQ(find<QGroupBox>("RadioGroupJakieZestawienie").title(), "Wybór zestawienia do wydruku");
    EXPECT_TRUE(find<QRadioButton>("RadioGroupJakieZestawienie_0").isChecked());
    EXPECT_EQ(find<QRadioButton>("RadioGroupJakieZestawienie_3").text(),
              "Ewidencja przebiegu Pojazdu dla celów VAT");

    // Both settings are moved off their opening state first; otherwise the checks after the second
    // prepare() would pass even if it reset nothing. Without the VAT register its button loses its
    // text and the choice falls back to the mileage register.
    find<QCheckBox>("CheckBoxDrukarka").setChecked(true);
    choose(TFormularzWydrukow::EwidencjaVat);
    auto withoutParameters = opening();
    withoutParameters.vatOffered = false;
    window.prepare(withoutParameters);
    EXPECT_FALSE(find<QCheckBox>("CheckBoxDrukarka").isChecked()); // cleared on every opening
    EXPECT_EQ(find<QRadioButton>("RadioGroupJakieZestawienie_3").text(), "");
    EXPECT_EQ(window.chosenReport(), TFormularzWydrukow::Ewidencja);
}

TEST_F(FormularzWydrukowTest, DrukujPreviewsEachOfTheFourReports) {
    // The VAT case expects the owner line, which needs an owner with a NIP. The window is already
    // open at this point, so the owner has to be read when the report is made, not when the window
    // is prepared.
    data.addOwner("123-456-32-18");
    const struct {
        int choice;
        const char* name;
        const char* expected;
    } cases[] = {
        {TFormularzWydrukow::Ewidencja, "Przebieg_Pojazdu_Ewidencja_WA12345_2016_03", "Warszawa - Łódź"},
        {TFormularzWydrukow::Koszty, "Zestawienie_Wydatkow_WA12345_2016_03", "FV 31/2016"},
        {TFormularzWydrukow::Rachunki, "Zestawienie_Rachunkow_WA12345_2016_03",
         "Limit wydatków, które mogą być zaliczone w ciężar kosztów od początku roku"},
        {TFormularzWydrukow::EwidencjaVat, "Ewidencja_Przebiegu_VAT_WA12345_2016_03",
         "KOWALSKI TRANS Kowalski Jan ul. Polna 5, Warszawa Nip:123-456-32-18"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.choice);
        press("Drukuj");
        ASSERT_FALSE(dialogs.previews().isEmpty());
        EXPECT_EQ(dialogs.previews().last().name, c.name);
        EXPECT_TRUE(lastPreview().contains(c.expected));
    }
    // The loop only asks that some preview exists; the total of four shows that each press opened
    // exactly one.
    EXPECT_EQ(dialogs.previews().size(), 4);
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());
}

TEST_F(FormularzWydrukowTest, OptionsReachTheReports) {
    find<QCheckBox>("CheckBoxSchowajDanePojazdy").setChecked(true);
    find<QCheckBox>("CheckBoxZwiekszCzcionkeWydruku").click();
    press("Drukuj");
    const report::Pages& pages = dialogs.previews().last();
    EXPECT_FALSE(test::textsOf(pages).contains("WA 12345"));
    // Without this flag the loop would pass silently if the route were missing from the page,
    // since the font is only compared on a matching item.
    bool sawRoute = false;
    for (const report::PageItem& item : pages.pages[0].items)
        if (item.text == "Warszawa - Łódź") {
            sawRoute = true;
            EXPECT_EQ(item.font.pointSize, 8);
        }
    EXPECT_TRUE(sawRoute);
    EXPECT_EQ(
        printouts.Wydruk_Ewidencja().QuickRep1().band(report::BandKind::Detail)->elements()[2].font.pointSize,
        8);
    // No print follows this click, so the box has to act on the report's own element at once: from
    // 8 back to 7 points.
    find<QCheckBox>("CheckBoxZwiekszCzcionkeWydruku").click();
    EXPECT_EQ(
        printouts.Wydruk_Ewidencja().QuickRep1().band(report::BandKind::Detail)->elements()[2].font.pointSize,
        7);
}

TEST_F(FormularzWydrukowTest, RegisterPrintsWithTheWindowsOptions) {
    find<QCheckBox>("CheckBoxSchowajDanePojazdy").setChecked(true);
    find<QCheckBox>("CheckBoxDrukarka").setChecked(true);
    // The vehicle and period come from the arguments, not from the window, which still stands at
    // vehicle kVehicle and March. Only the options are taken from its check boxes. Month 0 means
    // the whole year and is printed as "Wszystko".
    const reports::PrintRequest request = printouts.request(3, 2016, 0);
    EXPECT_EQ(request.vehicleNumber, 3);
    EXPECT_EQ(request.year, 2016);
    EXPECT_EQ(request.month, 0);
    EXPECT_TRUE(request.hideVehicleData);
    EXPECT_FALSE(request.enlargedFont);
    EXPECT_TRUE(printouts.withoutPreview());
    const QStringList texts = test::textsOf(printouts.Wydruk_Ewidencja().layOut(request));
    EXPECT_TRUE(texts.contains("Za miesiąc Wszystko 2016r."));
    // This trip belongs to vehicle 3; the export test below expects it to be absent from the sheet
    // of the window's own vehicle.
    EXPECT_TRUE(texts.contains("Kraków - Tarnów"));
}

TEST_F(FormularzWydrukowTest, VatRegisterOfAMonthWithoutTripsIsNotPrinted) {
    choose(TFormularzWydrukow::EwidencjaVat);
    // The period table ends at March, so April is added to the box by hand to reach a month that
    // has no trips.
    window.ComboBoxMiesiac().addItem("Kwiecień");
    window.ComboBoxMiesiac().setCurrentText("Kwiecień");
    press("Drukuj");
    EXPECT_TRUE(dialogs.previews().isEmpty());
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_TRUE(data.app.prompter.shown()[0].text.contains("nie ma przejazdów"));
}

TEST_F(FormularzWydrukowTest, VatOwnerLineIsEmptyWithoutNip) {
    data.addOwner("");
    choose(TFormularzWydrukow::EwidencjaVat);
    press("Drukuj");
    ASSERT_EQ(dialogs.previews().size(), 1);
    EXPECT_FALSE(lastPreview().filter("KOWALSKI TRANS").size());
    // The last field is the NIP and decides alone: with it empty the whole line is empty, although
    // the other four fields are filled.
    EXPECT_EQ(reports::vatOwnerLine({"F", "N", "I", "A", ""}), "");
    EXPECT_EQ(reports::vatOwnerLine({"F", "N", "I", "A", "1"}), "F N I A Nip:1");
}

TEST_F(FormularzWydrukowTest, YearChangeListsThePeriodsOfTheYear) {
    QComboBox& rok = find<QComboBox>("ComboBoxRok");
    rok.setEditText("2015");
    // The handler is called directly after the text is set, so the month list is checked against
    // this call and not against the signal that normally leads to it.
    window.ComboBoxRokChange();
    EXPECT_EQ(items("ComboBoxMiesiac"), QStringList({"Wszystko", "Grudzień"}));
    rok.setEditText("2016");
    window.ComboBoxRokChange();
    EXPECT_EQ(items("ComboBoxMiesiac"), QStringList({"Wszystko", "Styczeń", "Luty", "Marzec"}));

    // An empty year is no error: the month list shrinks to a single entry and no message appears.
    rok.setEditText("");
    window.ComboBoxRokChange();
    EXPECT_EQ(window.ComboBoxMiesiac().count(), 1);
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());

    // Text that is no number gets one message, and the year box is put back to the current year of
    // the test's clock.
    rok.setEditText("20x6");
    window.ComboBoxRokChange();
    EXPECT_EQ(data.app.prompter.texts(), QStringList({"Nieprawidłowa wartość roku"}));
    EXPECT_EQ(rok.currentText(), "2006"); // the fixture's today
}

// Printing treats the two unusable years differently: text that is no number ends in one standard
// error and no preview, while an empty box is filled with the current year.
TEST_F(FormularzWydrukowTest, YearThatIsNoNumberStopsThePrint) {
    find<QComboBox>("ComboBoxRok").setEditText("dwa");
    press("Drukuj");
    EXPECT_TRUE(dialogs.previews().isEmpty());
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_EQ(data.app.prompter.shown()[0].kind, ui::ScriptedPrompter::Kind::StandardError);

    find<QComboBox>("ComboBoxRok").setEditText("");
    window.DrukujClick(); // an empty year is the current one
    EXPECT_EQ(find<QComboBox>("ComboBoxRok").currentText(), "2006");
}

TEST_F(FormularzWydrukowTest, DirectPrintWithoutPrinterOffersThePdf) {
    // The offer of a PDF only appears when there is no printer, so on a machine that has one this
    // path cannot be reached.
    if (output.printerAvailable())
        GTEST_SKIP() << "a printer is installed here";
    find<QCheckBox>("CheckBoxDrukarka").setChecked(true);
    const QString file = out.filePath("ewidencja.pdf");
    // The file name is scripted before the press, because the whole dialogue runs inside press()
    // and is over when it returns.
    dialogs.answerFileName(file);
    press("Drukuj");
    EXPECT_TRUE(dialogs.previews().isEmpty());
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_EQ(data.app.prompter.shown()[0].caption, "WYBIERZ");
    EXPECT_TRUE(data.app.prompter.shown()[0].text.contains("drukarki"));
    EXPECT_EQ(dialogs.suggestedFiles().last(),
              QDir::current().filePath("Przebieg_Pojazdu_Ewidencja_WA12345_2016_03.pdf"));
    // The size is a rough sign that pages were really drawn, as a file with no content would stay
    // well below it.
    EXPECT_TRUE(QFileInfo(file).size() > 1000);
}

TEST_F(FormularzWydrukowTest, DirectPrintGoesToTheCurrentPrinter) {
    const QString file = out.filePath("drukarka.pdf");
    // A name ending in .pdf switches QPrinter to PDF output, so the direct print needs no device
    // and leaves a file that can be measured.
    printer.setOutputFileName(file); // the current printer writes a file
    find<QCheckBox>("CheckBoxDrukarka").setChecked(true);
    choose(TFormularzWydrukow::Koszty);
    press("Drukuj");
    EXPECT_TRUE(dialogs.previews().isEmpty());
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());
    EXPECT_TRUE(QFileInfo(file).size() > 1000);
}

TEST_F(FormularzWydrukowTest, ZamknijClosesTheWindow) {
    // Shown first, because a window that was never shown is not visible either and the check would
    // pass without the click.
    window.show();
    press("Zamknij");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FormularzWydrukowTest, ZapiszPdfWritesTheChosenReportWithoutThePreview) {
    const QString file = out.filePath("koszty.pdf");
    dialogs.answerFileName(file);
    choose(TFormularzWydrukow::Koszty);
    press("ZapiszPdf");
    EXPECT_TRUE(dialogs.previews().isEmpty());
    EXPECT_EQ(dialogs.suggestedFiles().last(),
              QDir::current().filePath("Zestawienie_Wydatkow_WA12345_2016_03.pdf"));
    EXPECT_TRUE(QFileInfo(file).size() > 1000);
    const QString text = test::pdfText(file);
    // The text read back from the PDF may be empty; then only the file's size speaks for it and
    // the content is not compared.
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains("FV 31/2016"));
    }
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());

    // A VAT register without trips is not saved either: nothing is asked.
    choose(TFormularzWydrukow::EwidencjaVat);
    window.ComboBoxMiesiac().addItem("Kwiecień");
    window.ComboBoxMiesiac().setCurrentText("Kwiecień");
    press("ZapiszPdf");
    // Still the one name suggested for the costs report above: the missing trips are reported
    // before a file name is asked for.
    EXPECT_EQ(dialogs.suggestedFiles().size(), 1);
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_TRUE(data.app.prompter.shown()[0].text.contains("nie ma przejazdów"));
}

// Laying the pages out shows its progress; "Anuluj" there stops the printout before anything is
// shown, printed, asked or written.
TEST_F(FormularzWydrukowTest, CancelledWhileLaidOutNothingIsPrintedOrSaved) {
    // This print is not cancelled. It gives the one preview that the count at the end is compared
    // with, and shows the name of the stage at which the later ones are stopped.
    press("Drukuj");
    EXPECT_EQ(dialogs.progressScript().stages(), QStringList{report::layingOutStage() + " 2"});
    ASSERT_EQ(dialogs.previews().size(), 1);

    dialogs.progressScript().cancelAt(report::layingOutStage(), 1);
    // Four reports with two buttons make eight cancelled runs. Any of them that went on would add
    // a preview, a suggested file name or a prompt, all of which are counted below.
    for (int choice : {TFormularzWydrukow::Ewidencja, TFormularzWydrukow::Koszty,
                       TFormularzWydrukow::Rachunki, TFormularzWydrukow::EwidencjaVat}) {
        choose(choice);
        press("Drukuj");
        press("ZapiszPdf");
    }
    // The direct print goes to a file that does not exist yet, so its absence afterwards shows
    // that the printer was never started.
    const QString file = out.filePath("drukarka.pdf");
    printer.setOutputFileName(file);
    find<QCheckBox>("CheckBoxDrukarka").setChecked(true);
    press("Drukuj");
    EXPECT_EQ(dialogs.previews().size(), 1);
    EXPECT_TRUE(dialogs.suggestedFiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());
}

TEST_F(FormularzWydrukowTest, EksportWritesTheSheetOfTheChosenReport) {
    // Triggers the export and returns the written file as text. A file that cannot be opened gives
    // an empty string, so the checks on its content fail instead of the read.
    const auto exportTo = [this](const char* action, const QString& file) {
        dialogs.answerFileName(out.filePath(file));
        find<QAction>(action).trigger();
        QFile written(out.filePath(file));
        return QString::fromUtf8(written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray());
    };
    choose(TFormularzWydrukow::Ewidencja);
    const QString mileage = exportTo("EksportCsv", "ewidencja.csv");
    EXPECT_TRUE(mileage.startsWith(QString::fromUtf8("\xEF\xBB\xBF") + "LP;Data wyjazdu;"))
        << mileage.toStdString();
    EXPECT_TRUE(mileage.contains(
        "1;01.03.2016;Warszawa - Łódź;Spotkanie z klientem;Spotkanie;500;0,9000;450,00\r\n"));
    // March has two trips of 500 km. The first comes to 500 x 0,9000 = 450,00, and the total row
    // to 1000 km and 900,00.
    EXPECT_TRUE(mileage.contains(";;;Razem;;1000;;900,00\r\n")) << mileage.toStdString();
    EXPECT_FALSE(mileage.contains("Kraków - Tarnów")); // another vehicle's
    EXPECT_FALSE(mileage.contains("Radom"));           // February's
    EXPECT_EQ(dialogs.suggestedFiles().last(),
              QDir::current().filePath("Przebieg_Pojazdu_Ewidencja_WA12345_2016_03.csv"));

    choose(TFormularzWydrukow::EwidencjaVat);
    const QString vat = exportTo("EksportCsv", "vat.csv");
    EXPECT_TRUE(vat.contains("2;15.03.2016;Łódź - Warszawa;Powrót;500;Kowalski;Jan;11000;11500\r\n"));
    EXPECT_TRUE(vat.contains(";;Liczba przejechanych kilometrów;;1000;;;;\r\n")) << vat.toStdString();
    // The readings and the distance agree: 10500 at the start plus 1000 km gives 11500 at the end,
    // which is also the end reading of trip 2.
    EXPECT_TRUE(vat.contains(";;Stan licznika na dzień rozpoczęcia prowadzenia ewidencji;;;;;10500;\r\n"));
    EXPECT_TRUE(vat.contains(";;Stan licznika na dzień zakończenia prowadzenia ewidencji;;;;;;11500\r\n"));
    EXPECT_EQ(dialogs.suggestedFiles().last(),
              QDir::current().filePath("Ewidencja_Przebiegu_VAT_WA12345_2016_03.csv"));

    choose(TFormularzWydrukow::Rachunki);
    // With the whole year chosen the suggested names end in 2016, without a month. The choice
    // stays in force for the costs sheet below, which therefore holds a February bill too.
    window.ComboBoxMiesiac().setCurrentText("Wszystko");
    // An XLSX file is a ZIP archive, and those begin with the letters PK. The cells are not read
    // here; the sheet of this report is checked in a test of its own.
    EXPECT_TRUE(exportTo("EksportXlsx", "rachunki.xlsx").startsWith("PK"));
    EXPECT_EQ(dialogs.suggestedFiles().last(),
              QDir::current().filePath("Zestawienie_Rachunkow_WA12345_2016.xlsx"));
    choose(TFormularzWydrukow::Koszty);
    const QString costs = exportTo("EksportCsv", "koszty.csv");
    EXPECT_TRUE(costs.contains("08.03.2016;FV 31/2016;Naprawa;300,00;;;;;300,00;;;;;Wymiana klocków"))
        << costs.toStdString();
    // The reading typed into Uwagi goes into its own column, not among the remarks.
    EXPECT_TRUE(costs.contains("05.02.2016;FV 12/2016;Paliwo;450,50;;;;;450,50;;;10250;;\r\n"));
    EXPECT_TRUE(costs.contains(";;RAZEM;1500,00;;0,00;0,00;0,00;1500,00;0,00;;;;\r\n"));
    EXPECT_EQ(dialogs.suggestedFiles().last(),
              QDir::current().filePath("Zestawienie_Wydatkow_WA12345_2016.csv"));
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());

    // A file that cannot be written is said, and nothing is left behind.
    dialogs.answerFileName(out.filePath("brak/koszty.csv"));
    // The folder in this name was never created in the temporary directory, so opening the file
    // for writing fails. The action is triggered directly because there is nothing to read back.
    find<QAction>("EksportCsv").trigger();
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_EQ(data.app.prompter.shown()[0].caption, "Błąd");
    EXPECT_TRUE(data.app.prompter.shown()[0].text.startsWith("Nie można zapisać pliku"));
}

// The bookkeeper books what the sheet says: its seven rows are those of the printed statement.
TEST_F(FormularzWydrukowTest, TheBillsStatementsSheetCarriesTheAmountsOfItsReport) {
    choose(TFormularzWydrukow::Rachunki);
    press("Drukuj");
    ASSERT_EQ(dialogs.previews().size(), 1);
    const QStringList printed = lastPreview();

    // Built from the window's own request, so the sheet covers the same vehicle and month as the
    // preview just taken.
    const exporting::Sheet sheet = printouts.sheet(reports::Printouts::Rachunki, window.request());
    EXPECT_EQ(sheet.fileName, "Zestawienie_Rachunkow_WA12345_2016_03");
    // The cells are reached by position, so the titles are asserted first: a column inserted
    // before them stops the test here instead of comparing the wrong amounts.
    const int caption = 2, amount = 8;
    ASSERT_EQ(sheet.columns[caption].title, "Rodzaj wydatku");
    ASSERT_EQ(sheet.columns[amount].title, "Wartość zaliczona w koszty [zł]");
    ASSERT_EQ(sheet.rows.size(), 1 + 7); // March's one bill and the statement's rows
    // After March's own 300 come the six figures of acceptedCosts for costs of 500, 700, 300 and
    // trips of 600, 400, 900. The last is the limit of 1500 less the 1000 accepted before.
    const QList<double> expected{300, 1200, 1500, 1900, 1500, 1000, 500};
    for (int row = 0; row < 7; ++row) {
        // Row 0 is the bill, so the statement starts at index 1.
        const QVariantList& cells = sheet.rows[1 + row];
        SCOPED_TRACE(cells[caption].toString().toStdString());
        EXPECT_EQ(cells[amount].toDouble(), expected[row]);
        EXPECT_TRUE(printed.contains(cells[caption].toString()));
        EXPECT_TRUE(printed.contains(text::moneyText(cells[amount].toDouble())));
    }
}

// From 2019 the sheet carries the costs under the law in force below the register's amounts, as the
// statement prints them.
TEST_F(FormularzWydrukowTest, TheBillsSheetCarriesTheCostsUnderTheLawInForce) {
    data.addPrivateCar2026();
    // A copy of the window's request: changing the year here leaves the window at 2016, and the
    // print and the sheet are both made from this same copy.
    reports::PrintRequest request = window.request();
    request.year = 2026;
    const QStringList printed = test::textsOf(printouts.Wydruk_Rachunkow().layOut(request));
    const exporting::Sheet sheet = printouts.sheet(reports::Printouts::Rachunki, request);
    const int caption = 2, amount = 8;
    ASSERT_EQ(sheet.rows.size(), 2 + 7 + 1); // March's two bills, the register's rows and the law's
    const QVariantList& law = sheet.rows.last();
    EXPECT_EQ(law[caption].toString(), "Koszty do odliczenia wg art. 23 ust. 1 pkt 46a ustawy o PIT (20 %)");
    EXPECT_EQ(law[amount].toDouble(), 246.91);
    // Index 8 is the seventh register row, after the two bills at 0 and 1. The sheet keeps both
    // results side by side: 445,00 from the register's calculation and 246,91 from the law's row
    // at index 9.
    EXPECT_EQ(sheet.rows[2 + 6][amount].toDouble(), 445.0); // the register's amount to book
    EXPECT_TRUE(printed.contains(law[caption].toString()));
    EXPECT_TRUE(printed.contains("246,91"));

    request.year = 2016; // before the rule: the seven rows alone
    EXPECT_EQ(printouts.sheet(reports::Printouts::Rachunki, request).rows.size(), 1 + 7);
}

// March 2016 with the second trip's start reading not following on from the first trip's end
// reading (its kilometres agreeing with its own readings) and the first trip without a driver.
struct VatCheckTest : FormularzWydrukowTest {
    VatCheckTest() { data.addOwner("123-456-32-18"); }

    // Listed in the order of the trips, because the list in the window is compared as a whole.
    const QStringList findings{
        "Przejazd nr 1 z 01.03.2016 (Warszawa - Łódź): brak imienia i nazwiska kierowcy",
        "Przejazd nr 2 z 15.03.2016 (Łódź - Warszawa): stan licznika początkowy 11010 km nie jest równy "
        "stanowi "
        "licznika końcowemu poprzedniego przejazdu (11000 km)"};

    // Rows are picked by date alone, without looking at the vehicle, so a trip added to the test
    // data on one of these two days would be changed as well.
    void spoilMarch() {
        db::Table trips(data.app.env.engine);
        data.openInto(trips, "Przejazdy.db");
        for (trips.first(); !trips.atEnd(); trips.next()) {
            const QDate date = trips.field("Data").asDate();
            if (date == QDate(2016, 3, 1)) {
                trips.edit();
                trips.setValue("Nazwisko", QVariant());
                trips.setValue("Imie", QVariant());
                trips.post();
            } else if (date == QDate(2016, 3, 15)) {
                trips.edit();
                // The end reading stays at 11500: 11010 + 490 = 11500. The trip is thus consistent
                // in itself, and only the step from the previous end at 11000 is broken, which
                // gives one finding and not two.
                trips.setValue("StanLicznikaPrzed", 11010);
                trips.setValue("Kilometry", 490);
                trips.post();
            }
        }
    }
    // Reads the list as the last check left it, so the check has to be run first.
    QStringList listed() {
        QStringList texts;
        auto* widget = window.vatCheckWindow().findChild<QListWidget*>("ListaUwag");
        for (int i = 0; i < widget->count(); ++i)
            texts << widget->item(i)->text();
        return texts;
    }
};

TEST_F(VatCheckTest, TheCheckListsABrokenChainAndATripWithoutDriverAndPrintsTheList) {
    spoilMarch();
    press("SprawdzEwidencjeVat");
    // The test application records the modal window and press() returns, so the test can go on to
    // use the window's list and buttons.
    ASSERT_TRUE(data.app.modalShown.contains(&window.vatCheckWindow()));
    EXPECT_EQ(listed(), findings);
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());

    // Both windows have a button named "Drukuj". The search starts at the check window, so this
    // prints the findings and not the chosen report.
    window.vatCheckWindow().findChild<QPushButton*>("Drukuj")->click();
    ASSERT_EQ(dialogs.previews().size(), 1);
    EXPECT_EQ(dialogs.previews().last().name, "Sprawdzenie_Ewidencji_VAT_WA12345_2016_03");
    const QStringList printed = lastPreview();
    // A long finding may be spread over several printed texts. They are joined with spaces, and
    // only the first 40 characters are compared.
    for (const QString& finding : findings)
        EXPECT_TRUE(printed.join(' ').contains(finding.left(40))) << finding.toStdString();
    EXPECT_TRUE(printed.contains("Skoda Octavia WA 12345"));
    EXPECT_TRUE(printed.contains("Za miesiąc Marzec 2016r."));

    window.vatCheckWindow().findChild<QPushButton*>("Zamknij")->click();
    EXPECT_FALSE(window.vatCheckWindow().isVisible());
}

TEST_F(VatCheckTest, ACleanMonthSaysSoAndAMonthWithoutTripsIsNamed) {
    press("SprawdzEwidencjeVat");
    EXPECT_EQ(listed(), QStringList{"Ewidencja nie zawiera błędów"});
    window.ComboBoxMiesiac().addItem("Kwiecień");
    window.ComboBoxMiesiac().setCurrentText("Kwiecień");
    press("SprawdzEwidencjeVat");
    // The same window is used for the second check, so a single line also shows that the text of
    // the first one was cleared.
    ASSERT_EQ(listed().size(), 1);
    EXPECT_TRUE(listed()[0].contains("nie ma przejazdów"));
}

TEST_F(VatCheckTest, TheVatRegisterWithFindingsPrintsOnlyWhenTheUserSaysSo) {
    spoilMarch();
    choose(TFormularzWydrukow::EwidencjaVat);
    // The refusal is scripted before the press, since the question is asked and answered inside
    // it.
    data.app.prompter.answer(false);
    press("Drukuj");
    EXPECT_TRUE(dialogs.previews().isEmpty());
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    const auto& asked = data.app.prompter.shown()[0];
    EXPECT_EQ(asked.kind, ui::ScriptedPrompter::Kind::Question);
    EXPECT_EQ(asked.caption, "WYBIERZ");
    for (const QString& finding : findings)
        EXPECT_TRUE(asked.text.contains(finding)) << finding.toStdString();

    // The same print again, now agreed to. The count of one below shows that the refused attempt
    // left no preview.
    data.app.prompter.answer(true);
    press("Drukuj");
    ASSERT_EQ(dialogs.previews().size(), 1);
    EXPECT_EQ(dialogs.previews().last().name, "Ewidencja_Przebiegu_VAT_WA12345_2016_03");
    EXPECT_TRUE(lastPreview().contains("data i podpis podatnika potwierdzającego wpisy na koniec okresu "
                                       "rozliczeniowego"));
}

// "Zapisz PDF" asks the same question before it saves the VAT register.
TEST_F(VatCheckTest, TheVatRegisterWithFindingsIsSavedAsPdfOnlyWhenTheUserSaysSo) {
    spoilMarch();
    choose(TFormularzWydrukow::EwidencjaVat);
    const QString file = out.filePath("vat.pdf");
    // This name is not used up by the refused attempt, which never gets to the file dialog; the
    // second press saves under it.
    dialogs.answerFileName(file);
    data.app.prompter.answer(false);
    press("ZapiszPdf");
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_EQ(data.app.prompter.shown()[0].kind, ui::ScriptedPrompter::Kind::Question);
    // Empty because the question comes before the file dialog, so refusing ends the save without a
    // name being suggested.
    EXPECT_TRUE(dialogs.suggestedFiles().isEmpty());

    data.app.prompter.answer(true);
    press("ZapiszPdf");
    EXPECT_EQ(dialogs.suggestedFiles().last(),
              QDir::current().filePath("Ewidencja_Przebiegu_VAT_WA12345_2016_03.pdf"));
    EXPECT_TRUE(QFileInfo(file).size() > 1000);
    EXPECT_TRUE(dialogs.previews().isEmpty());
}

TEST_F(VatCheckTest, WithoutTheVatRegisterOfferedThereIsNothingToCheck) {
    auto withoutParameters = opening();
    // The flag that blanks the VAT register's choice also disables its check, and it takes effect
    // when prepare() runs again.
    withoutParameters.vatOffered = false;
    window.prepare(withoutParameters);
    EXPECT_FALSE(find<QPushButton>("SprawdzEwidencjeVat").isEnabled());
}

} // namespace

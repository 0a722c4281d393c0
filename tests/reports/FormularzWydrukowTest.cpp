#include "ReportData.h"

#include "platform/report/ReportOutput.h"
#include "reports/Printouts.h"
#include "reports/TFormularzWydrukow.h"
#include "reports/VatCheckWindow.h"
#include "reports/core/PrintRequest.h"
#include "reports/core/VatFigures.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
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
        db::Table periods(data.app.env.engine);
        data.openInto(periods, "Okresy.db");
        for (const auto& [year, month] : {std::pair{2016, 1}, {2015, 12}, {2016, 2}, {2016, 3}}) {
            periods.append();
            periods.setValue("Rok", year);
            periods.setValue("Miesiac", month);
            periods.post();
        }
        window.Przygotuj(opening());
    }

    static reports::WyborWydrukuOtwarcie opening() {
        reports::WyborWydrukuOtwarcie opening;
        opening.vehicleNumber = test::ReportData::kVehicle;
        opening.vehicleDescription = "Skoda Octavia WA 12345";
        opening.year = 2016;
        opening.month = 3;
        opening.vatOffered = true;
        return opening;
    }
    QStringList items(const char* name) {
        QStringList texts;
        auto& box = find<QComboBox>(name);
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    }
    template <class W> W& find(const char* name) {
        W* widget = window.findChild<W*>(name);
        if (!widget)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }
    void choose(int report) {
        find<QRadioButton>(QStringLiteral("RadioGroupJakieZestawienie_%1").arg(report).toLatin1()).click();
    }
    void press(const char* button) { find<QPushButton>(button).click(); }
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
    EXPECT_EQ(items("ComboBoxMiesiac"), QStringList({"Wszystko", "Styczeń", "Luty", "Marzec"}));
    EXPECT_EQ(find<QGroupBox>("RadioGroupJakieZestawienie").title(), "Wybór zestawienia do wydruku");
    EXPECT_TRUE(find<QRadioButton>("RadioGroupJakieZestawienie_0").isChecked());
    EXPECT_EQ(find<QRadioButton>("RadioGroupJakieZestawienie_3").text(),
              "Ewidencja przebiegu Pojazdu dla celów VAT");

    find<QCheckBox>("CheckBoxDrukarka").setChecked(true);
    choose(TFormularzWydrukow::EwidencjaVat);
    auto withoutParameters = opening();
    withoutParameters.vatOffered = false;
    window.Przygotuj(withoutParameters);
    EXPECT_FALSE(find<QCheckBox>("CheckBoxDrukarka").isChecked()); // cleared on every opening
    EXPECT_EQ(find<QRadioButton>("RadioGroupJakieZestawienie_3").text(), "");
    EXPECT_EQ(window.wybraneZestawienie(), TFormularzWydrukow::Ewidencja);
}

TEST_F(FormularzWydrukowTest, DrukujPreviewsEachOfTheFourReports) {
    data.addOwner("123-456-78-90");
    const struct {
        int choice;
        const char* name;
        const char* expected;
    } cases[] = {
        {TFormularzWydrukow::Ewidencja, "Przebieg_Pojazdu_Ewidencja_2016_03", "Warszawa - Łódź"},
        {TFormularzWydrukow::Koszty, "Zestawienie_Wydatkow_2016_03", "FV 31/2016"},
        {TFormularzWydrukow::Rachunki, "Zestawienie_Rachunkow_2016_03",
         "Limit wydatków, które mogą być zaliczone w ciężar kosztów od początku roku"},
        {TFormularzWydrukow::EwidencjaVat, "Ewidencja_Przebiegu_VAT_2016_03",
         "KOWALSKI TRANS Kowalski Jan ul. Polna 5, Warszawa Nip:123-456-78-90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.choice);
        press("Drukuj");
        ASSERT_FALSE(dialogs.previews().isEmpty());
        EXPECT_EQ(dialogs.previews().last().name, c.name);
        EXPECT_TRUE(lastPreview().contains(c.expected));
    }
    EXPECT_EQ(dialogs.previews().size(), 4);
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());
}

TEST_F(FormularzWydrukowTest, OptionsReachTheReports) {
    find<QCheckBox>("CheckBoxSchowajDanePojazdy").setChecked(true);
    find<QCheckBox>("CheckBoxZwiekszCzcionkeWydruku").click();
    press("Drukuj");
    const report::Pages& pages = dialogs.previews().last();
    EXPECT_FALSE(test::textsOf(pages).contains("WA 12345"));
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
    find<QCheckBox>("CheckBoxZwiekszCzcionkeWydruku").click();
    EXPECT_EQ(
        printouts.Wydruk_Ewidencja().QuickRep1().band(report::BandKind::Detail)->elements()[2].font.pointSize,
        7);
}

TEST_F(FormularzWydrukowTest, RegisterPrintsWithTheWindowsOptions) {
    find<QCheckBox>("CheckBoxSchowajDanePojazdy").setChecked(true);
    find<QCheckBox>("CheckBoxDrukarka").setChecked(true);
    const reports::PrintRequest request = printouts.request(3, 2016, 0);
    EXPECT_EQ(request.vehicleNumber, 3);
    EXPECT_EQ(request.year, 2016);
    EXPECT_EQ(request.month, 0);
    EXPECT_TRUE(request.hideVehicleData);
    EXPECT_FALSE(request.enlargedFont);
    EXPECT_TRUE(printouts.withoutPreview());
    const QStringList texts = test::textsOf(printouts.Wydruk_Ewidencja().layOut(request));
    EXPECT_TRUE(texts.contains("Za miesiąc Wszystko 2016r."));
    EXPECT_TRUE(texts.contains("Kraków - Tarnów"));
}

TEST_F(FormularzWydrukowTest, VatRegisterOfAMonthWithoutTripsIsNotPrinted) {
    choose(TFormularzWydrukow::EwidencjaVat);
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
    EXPECT_EQ(reports::vatOwnerLine({"F", "N", "I", "A", ""}), "");
    EXPECT_EQ(reports::vatOwnerLine({"F", "N", "I", "A", "1"}), "F N I A Nip:1");
}

TEST_F(FormularzWydrukowTest, YearChangeListsThePeriodsOfTheYear) {
    QComboBox& rok = find<QComboBox>("ComboBoxRok");
    rok.setEditText("2015");
    window.ComboBoxRokChange();
    EXPECT_EQ(items("ComboBoxMiesiac"), QStringList({"Wszystko", "Grudzień"}));
    rok.setEditText("2016");
    window.ComboBoxRokChange();
    EXPECT_EQ(items("ComboBoxMiesiac"), QStringList({"Wszystko", "Styczeń", "Luty", "Marzec"}));

    rok.setEditText("");
    window.ComboBoxRokChange();
    EXPECT_EQ(window.ComboBoxMiesiac().count(), 1);
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());

    rok.setEditText("20x6");
    window.ComboBoxRokChange();
    EXPECT_EQ(data.app.prompter.texts(), QStringList({"Nieprawidłowa wartość roku"}));
    EXPECT_EQ(rok.currentText(), "2006"); // the fixture's today
}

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
    if (output.printerAvailable())
        GTEST_SKIP() << "a printer is installed here";
    find<QCheckBox>("CheckBoxDrukarka").setChecked(true);
    const QString file = out.filePath("ewidencja.pdf");
    dialogs.answerFileName(file);
    press("Drukuj");
    EXPECT_TRUE(dialogs.previews().isEmpty());
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_EQ(data.app.prompter.shown()[0].caption, "WYBIERZ");
    EXPECT_TRUE(data.app.prompter.shown()[0].text.contains("drukarki"));
    EXPECT_EQ(dialogs.suggestedFiles().last(),
              QDir::current().filePath("Przebieg_Pojazdu_Ewidencja_2016_03.pdf"));
    EXPECT_TRUE(QFileInfo(file).size() > 1000);
}

TEST_F(FormularzWydrukowTest, DirectPrintGoesToTheCurrentPrinter) {
    const QString file = out.filePath("drukarka.pdf");
    printer.setOutputFileName(file); // the current printer writes a file
    find<QCheckBox>("CheckBoxDrukarka").setChecked(true);
    choose(TFormularzWydrukow::Koszty);
    press("Drukuj");
    EXPECT_TRUE(dialogs.previews().isEmpty());
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());
    EXPECT_TRUE(QFileInfo(file).size() > 1000);
}

TEST_F(FormularzWydrukowTest, ZamknijClosesTheWindow) {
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
    EXPECT_EQ(dialogs.suggestedFiles().last(), QDir::current().filePath("Zestawienie_Wydatkow_2016_03.pdf"));
    EXPECT_TRUE(QFileInfo(file).size() > 1000);
    const QString text = test::pdfText(file);
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains("FV 31/2016"));
    }
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());

    // A VAT register without trips is not saved either: nothing is asked.
    choose(TFormularzWydrukow::EwidencjaVat);
    window.ComboBoxMiesiac().addItem("Kwiecień");
    window.ComboBoxMiesiac().setCurrentText("Kwiecień");
    press("ZapiszPdf");
    EXPECT_EQ(dialogs.suggestedFiles().size(), 1);
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_TRUE(data.app.prompter.shown()[0].text.contains("nie ma przejazdów"));
}

TEST_F(FormularzWydrukowTest, EksportWritesTheChosenReportsTripsOrCosts) {
    const auto exportTo = [this](const char* action, const QString& file) {
        dialogs.answerFileName(out.filePath(file));
        find<QAction>(action).trigger();
        QFile written(out.filePath(file));
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    };
    choose(TFormularzWydrukow::EwidencjaVat);
    const QByteArray tripBytes = exportTo("EksportCsv", "vat.csv");
    EXPECT_TRUE(tripBytes.startsWith("\xEF\xBB\xBF"));
    const QString trips = QString::fromUtf8(tripBytes);
    EXPECT_TRUE(trips.contains(
        "01.03.2016;Warszawa - Łódź;Spotkanie z klientem;Jan;Kowalski;10500;11000;500;0,9000;450,00;\r\n"));
    EXPECT_FALSE(trips.contains("Kraków - Tarnów")); // another vehicle's
    EXPECT_FALSE(trips.contains("Radom"));           // February's
    EXPECT_EQ(dialogs.suggestedFiles().last(), QDir::current().filePath("Przejazdy_WA12345_2016_03.csv"));

    choose(TFormularzWydrukow::Rachunki);
    window.ComboBoxMiesiac().setCurrentText("Wszystko");
    EXPECT_TRUE(exportTo("EksportXlsx", "koszty.xlsx").startsWith("PK"));
    EXPECT_EQ(dialogs.suggestedFiles().last(), QDir::current().filePath("Koszty_WA12345_2016.xlsx"));
    choose(TFormularzWydrukow::Koszty);
    const QString costs = QString::fromUtf8(exportTo("EksportCsv", "koszty.csv"));
    EXPECT_TRUE(costs.contains("08.03.2016;FV 31/2016;Naprawa;300,00;;;;;;Wymiana klocków"))
        << costs.toStdString();
    EXPECT_TRUE(costs.contains("10.01.2016;FV 1/2016;Paliwo;500,00;"));
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());

    // A file that cannot be written is said, and nothing is left behind.
    dialogs.answerFileName(out.filePath("brak/koszty.csv"));
    find<QAction>("EksportCsv").trigger();
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_EQ(data.app.prompter.shown()[0].caption, "Błąd");
    EXPECT_TRUE(data.app.prompter.shown()[0].text.startsWith("Nie można zapisać pliku"));
}

// March 2016 with the second trip's start reading not following on from the first trip's end
// reading (its kilometres agreeing with its own readings) and the first trip without a driver.
struct VatCheckTest : FormularzWydrukowTest {
    const QStringList findings{
        "Przejazd nr 1 z 01.03.2016 (Warszawa - Łódź): brak imienia i nazwiska kierowcy",
        "Przejazd nr 2 z 15.03.2016 (Łódź - Warszawa): stan licznika początkowy 11010 km nie jest równy "
        "stanowi "
        "licznika końcowemu poprzedniego przejazdu (11000 km)"};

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
                trips.setValue("StanLicznikaPrzed", 11010);
                trips.setValue("Kilometry", 490);
                trips.post();
            }
        }
    }
    QStringList listed() {
        QStringList texts;
        auto* widget = window.sprawdzenieVat().findChild<QListWidget*>("ListaUwag");
        for (int i = 0; i < widget->count(); ++i)
            texts << widget->item(i)->text();
        return texts;
    }
};

TEST_F(VatCheckTest, TheCheckListsABrokenChainAndATripWithoutDriverAndPrintsTheList) {
    spoilMarch();
    press("SprawdzEwidencjeVat");
    ASSERT_TRUE(data.app.modalShown.contains(&window.sprawdzenieVat()));
    EXPECT_EQ(listed(), findings);
    EXPECT_TRUE(data.app.prompter.shown().isEmpty());

    window.sprawdzenieVat().findChild<QPushButton*>("Drukuj")->click();
    ASSERT_EQ(dialogs.previews().size(), 1);
    EXPECT_EQ(dialogs.previews().last().name, "Sprawdzenie_Ewidencji_VAT_2016_03");
    const QStringList printed = lastPreview();
    for (const QString& finding : findings)
        EXPECT_TRUE(printed.join(' ').contains(finding.left(40))) << finding.toStdString();
    EXPECT_TRUE(printed.contains("Skoda Octavia WA 12345"));
    EXPECT_TRUE(printed.contains("Za miesiąc Marzec 2016r."));

    window.sprawdzenieVat().findChild<QPushButton*>("Zamknij")->click();
    EXPECT_FALSE(window.sprawdzenieVat().isVisible());
}

TEST_F(VatCheckTest, ACleanMonthSaysSoAndAMonthWithoutTripsIsNamed) {
    press("SprawdzEwidencjeVat");
    EXPECT_EQ(listed(), QStringList{"Ewidencja nie zawiera błędów"});
    window.ComboBoxMiesiac().addItem("Kwiecień");
    window.ComboBoxMiesiac().setCurrentText("Kwiecień");
    press("SprawdzEwidencjeVat");
    ASSERT_EQ(listed().size(), 1);
    EXPECT_TRUE(listed()[0].contains("nie ma przejazdów"));
}

TEST_F(VatCheckTest, TheVatRegisterWithFindingsPrintsOnlyWhenTheUserSaysSo) {
    spoilMarch();
    choose(TFormularzWydrukow::EwidencjaVat);
    data.app.prompter.answer(false);
    press("Drukuj");
    EXPECT_TRUE(dialogs.previews().isEmpty());
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    const auto& asked = data.app.prompter.shown()[0];
    EXPECT_EQ(asked.kind, ui::ScriptedPrompter::Kind::Question);
    EXPECT_EQ(asked.caption, "WYBIERZ");
    for (const QString& finding : findings)
        EXPECT_TRUE(asked.text.contains(finding)) << finding.toStdString();

    data.app.prompter.answer(true);
    press("Drukuj");
    ASSERT_EQ(dialogs.previews().size(), 1);
    EXPECT_EQ(dialogs.previews().last().name, "Ewidencja_Przebiegu_VAT_2016_03");
    EXPECT_TRUE(lastPreview().contains("data i podpis podatnika potwierdzającego wpisy na koniec okresu "
                                       "rozliczeniowego"));
}

// "Zapisz PDF" asks the same question before it saves the VAT register.
TEST_F(VatCheckTest, TheVatRegisterWithFindingsIsSavedAsPdfOnlyWhenTheUserSaysSo) {
    spoilMarch();
    choose(TFormularzWydrukow::EwidencjaVat);
    const QString file = out.filePath("vat.pdf");
    dialogs.answerFileName(file);
    data.app.prompter.answer(false);
    press("ZapiszPdf");
    ASSERT_EQ(data.app.prompter.shown().size(), 1);
    EXPECT_EQ(data.app.prompter.shown()[0].kind, ui::ScriptedPrompter::Kind::Question);
    EXPECT_TRUE(dialogs.suggestedFiles().isEmpty());

    data.app.prompter.answer(true);
    press("ZapiszPdf");
    EXPECT_EQ(dialogs.suggestedFiles().last(),
              QDir::current().filePath("Ewidencja_Przebiegu_VAT_2016_03.pdf"));
    EXPECT_TRUE(QFileInfo(file).size() > 1000);
    EXPECT_TRUE(dialogs.previews().isEmpty());
}

TEST_F(VatCheckTest, WithoutTheVatRegisterOfferedThereIsNothingToCheck) {
    auto withoutParameters = opening();
    withoutParameters.vatOffered = false;
    window.Przygotuj(withoutParameters);
    EXPECT_FALSE(find<QPushButton>("SprawdzEwidencjeVat").isEnabled());
}

} // namespace

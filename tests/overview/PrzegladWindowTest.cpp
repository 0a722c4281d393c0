#include "data/Catalogue.h"
#include "data/DataLocation.h"
#include "document/RegisterData.h"
#include "overview/OverviewFolder.h"
#include "overview/TPrzeglad.h"
#include "platform/report/ReportOutput.h"
#include "platform/text/NumberText.h"
#include "register/SummaryPage.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/core/SummaryRules.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

struct PrzegladWindowTest : ::testing::Test {
    test::OverviewFolder folder;
    doc::RegisterData data{folder.env.engine};
    QPrinter printer;
    report::ScriptedPrintDialogs dialogs;
    report::ReportOutput output{printer, dialogs, folder.prompter};
    overview::TPrzeglad window{folder.context, data, output};

    PrzegladWindowTest() {
        folder.storeYear();
        folder.storeDeadlines();
    }

    // The table's texts of a row, the non-breaking group separator written as "_".
    QStringList row(int index) {
        QStringList texts;
        for (int column = 0; column < window.GridPojazdy().columnCount(); ++column)
            texts << window.GridPojazdy().item(index, column)->text().replace(QChar(0x00A0), u'_');
        return texts;
    }
    // The chart the window shows, drawn by the charts module.
    QChart* chart(overview::ChartKind kind) {
        return qobject_cast<const QChartView*>(&window.chartView(kind))->chart();
    }
    QList<double> kilometreBars() {
        QChart* chart = this->chart(overview::ChartKind::Kilometres);
        auto* series = qobject_cast<QBarSeries*>(chart->series().value(0));
        QList<double> bars;
        for (int month = 0; month < 12; ++month)
            bars << series->barSets().value(0)->at(month);
        return bars;
    }
    // The figures the register's ZESTAWIENIA page shows for a vehicle of its vehicle grid.
    QList<QStringList> registerSummary(reg::TEwidencja_przejazdow& ewidencja, int vehicleRow) {
        data.TablePojazdy().moveTo(vehicleRow);
        ewidencja.PageControl1().setCurrentWidget(&ewidencja.summaryPage());
        ewidencja.summaryPage().NaglowkiZestawienia();
        ewidencja.summaryPage().LiczZestawienie();
        return ewidencja.summaryPage().monthRows();
    }
};

// The table shows every vehicle's year with its next deadline and service alarm, and all of them
// together; the year shown first is the last one with a period while the register has chosen none.
TEST_F(PrzegladWindowTest, TheTableShowsEveryVehiclesYear) {
    data.TableOkresy().open();
    window.pokaz();
    EXPECT_EQ(window.ComboBoxRok().currentText(), "2006");
    EXPECT_EQ(data.TableOkresy().field("Rok").asInteger(), 2005) << "the register's periods view stays";
    EXPECT_EQ(window.ComboBoxPojazd().currentText(), "Wszystkie pojazdy");
    ASSERT_EQ(window.GridPojazdy().rowCount(), 3);
    EXPECT_EQ(row(0), QStringList({"WE 11111", "700", "530,00", "0,7571", "7,78",
                                   "przegląd techniczny 20.05.2006 (za 64 dni)", ""}));
    EXPECT_EQ(row(1), QStringList({"KR 22222", "1_300", "1_534,56", "1,1804", "7,50", "",
                                   "serwis przekroczony o 100 km"}));
    EXPECT_EQ(row(2), QStringList({"Wszystkie pojazdy", "2_000", "2_064,56", "1,0323", "7,67", "", ""}));
    EXPECT_EQ(window.LabelPodsumowanie().text().replace(QChar(0x00A0), u'_'),
              "2_000 km, koszty 2_064,56 zł, koszt 1 km 1,0323 zł, średnie zużycie 7,67 l/100 km");
}

// Each vehicle's months are those of the register's yearly summary for the same year.
TEST_F(PrzegladWindowTest, FiguresMatchTheRegistersYearlySummary) {
    reg::TEwidencja_przejazdow ewidencja(folder.context, data);
    data.openTables();
    ewidencja.ComboBoxRok().setEditText("2006");
    ewidencja.ComboBoxMiesiac().addItems({"Styczeń"});
    ewidencja.ComboBoxMiesiac().setCurrentText("Styczeń");
    window.pokaz();
    ASSERT_EQ(window.ComboBoxRok().currentText(), "2006");
    for (int vehicle = 0; vehicle < 2; ++vehicle) {
        SCOPED_TRACE(vehicle);
        const QList<QStringList> months = registerSummary(ewidencja, vehicle);
        const overview::YearFigures& figures = window.overview().vehicles[vehicle].year;
        for (int month = 1; month <= 12; ++month) {
            bool ok = false;
            EXPECT_EQ(text::textToFloat(months[month - 1][reg::KilometresMonth - 1], &ok),
                      static_cast<double>(figures.km[month - 1]))
                << month;
            EXPECT_NEAR(text::textToFloat(months[month - 1][reg::CostsMonth - 1], &ok),
                        figures.costs[month - 1], 0.005)
                << month;
        }
    }
}

// Another vehicle changes the charts; another year reads that year, the vehicle staying chosen.
TEST_F(PrzegladWindowTest, VehicleAndYearSwitch) {
    window.pokaz();
    EXPECT_EQ(kilometreBars().mid(0, 3), QList<double>({1200, 300, 500}));
    window.ComboBoxPojazd().setCurrentText("KR 22222");
    EXPECT_EQ(kilometreBars().mid(0, 3), QList<double>({1000, 300, 0}));
    EXPECT_TRUE(chart(overview::ChartKind::Costs)->title().contains("KR 22222"));

    window.ComboBoxRok().setCurrentText("2005");
    window.ComboBoxRokChange();
    EXPECT_EQ(window.ComboBoxPojazd().currentText(), "KR 22222");
    EXPECT_EQ(row(0).mid(0, 2), QStringList({"WE 11111", "999"}));
    EXPECT_EQ(kilometreBars(), QList<double>(12, 0.0));
    window.ComboBoxPojazd().setCurrentText("WE 11111");
    EXPECT_EQ(kilometreBars().at(11), 999);

    // A line of the table chosen: its vehicle, or all of them.
    emit window.GridPojazdy().cellActivated(1, 0);
    EXPECT_EQ(window.ComboBoxPojazd().currentText(), "KR 22222");
    emit window.GridPojazdy().cellActivated(2, 0);
    EXPECT_EQ(window.ComboBoxPojazd().currentText(), "Wszystkie pojazdy");
    EXPECT_EQ(kilometreBars().at(11), 999);
}

// The charts are drawn in the window's colours, light or dark.
TEST_F(PrzegladWindowTest, ChartsFollowThePalette) {
    window.pokaz();
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    window.setPalette(dark);
    window.ComboBoxPojazdChange();
    for (overview::ChartKind kind : overview::kChartKinds) {
        const QChart* chart = this->chart(kind);
        EXPECT_EQ(chart->backgroundBrush().color(), QColor(30, 30, 30));
        EXPECT_EQ(chart->titleBrush().color(), QColor(230, 230, 230));
        EXPECT_EQ(chart->theme(), QChart::ChartThemeDark);
    }
}

// The chart shown is saved as a PNG or a PDF file, each written whole beside its name, and printed
// through the preview as a page with its picture.
TEST_F(PrzegladWindowTest, TheChartShownIsSavedAndPrinted) {
    window.pokaz();
    window.PageControlWykresy().setCurrentIndex(1);
    QTemporaryDir target;
    const QString png = QDir(target.path()).filePath("koszty");
    const QString pdf = QDir(target.path()).filePath("koszty.pdf");
    dialogs.answerFileName(png);
    window.ZapiszWykresClick();
    EXPECT_EQ(dialogs.suggestedFiles().value(0).section(QDir::separator(), -1), "Przeglad_koszty_2006.png")
        << dialogs.suggestedFiles().value(0).toStdString();
    const QImage saved(png + ".png");
    EXPECT_FALSE(saved.isNull());
    EXPECT_GT(saved.width(), 1000);
    dialogs.answerFileName(pdf);
    window.ZapiszWykresClick();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList({"koszty.pdf", "koszty.png"}));

    EXPECT_TRUE(folder.prompter.shown().isEmpty());
    // A file that cannot be written is said, and nothing is left of it.
    dialogs.answerFileName(QDir(target.path()).filePath("brak/koszty.png"));
    window.ZapiszWykresClick();
    ASSERT_EQ(folder.prompter.shown().size(), 1);
    EXPECT_TRUE(folder.prompter.shown().first().text.startsWith("Nie można zapisać pliku"));
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList({"koszty.pdf", "koszty.png"}));

    // The printed page names the business, as the register's printouts do.
    const data::TableInfo& owners = data::tableInfo("Wlasciciel");
    folder.env.engine.createTable(folder.env.folder, owners.bareName, data::fullLayout(owners));
    folder.add("Wlasciciel.DB",
               {{"NazwaFirmySkrot", "PHU Kowalski"}, {"Nazwisko", "Kowalski"}, {"Imie", "Jan"}});
    window.DrukujWykresClick();
    ASSERT_EQ(dialogs.previews().size(), 1);
    const report::Pages& pages = dialogs.previews().first();
    ASSERT_EQ(pages.pages.size(), 1);
    EXPECT_TRUE(pages.landscape);
    const QStringList items = report::describe(pages);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0],
              "1 text 15.0 12.0 267.0 8.0 sans12b | PRZEGLĄD – PHU Kowalski – Wszystkie pojazdy, rok 2006");
    EXPECT_TRUE(items[1].startsWith("1 image ")) << items[1].toStdString();
    EXPECT_TRUE(items[1].endsWith("| 2400x1500")) << items[1].toStdString();
}

} // namespace

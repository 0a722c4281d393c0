/*
 * Checks what the register's export actions write for trips, costs and the yearly summary, and
 * which file names they propose. The register only emits a signal with the sheet and format; the
 * fixture connects it to the report output, which asks a scripted dialog for a name and writes the
 * file. Records are stored directly with ready figures, so the expected text does not depend on
 * the register's own trip calculations.
 */
#include "document/RegisterData.h"
#include "platform/db/Table.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/ExportButton.h"
#include "register/CostsPage.h"
#include "register/SummaryPage.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TripsPage.h"
#include "support/AppFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

// The register with one vehicle (WA 12345) that has trips and costs in February and March 2006 and
// another vehicle with a trip in March; its exports go to files named by a scripted dialog.
struct RegisterExportTest : ::testing::Test {
    // The order of these members matters: the data needs the engine, the register needs the
    // context and the data, and the output needs the printer, dialogs and prompter. C++ constructs
    // them as declared and destroys them in reverse.
    test::AppFixture app;
    doc::RegisterData data{app.env.engine};
    reg::TEwidencja_przejazdow ewidencja{app.context, data};
    QPrinter printer;
    report::ScriptedPrintDialogs dialogs;
    report::ReportOutput output{printer, dialogs, app.prompter};
    QTemporaryDir out;

    RegisterExportTest() {
        data.openTables();
        db::Table& vehicles = data.TablePojazdy();
        for (int number : {1, 2}) {
            vehicles.append();
            vehicles.setValue("NrKol_Pojazdu", number);
            vehicles.setValue("Nr_rej", number == 1 ? "WA 12345" : "KR 999");
            vehicles.setValue("Uzywany", true);
            vehicles.post();
        }
        // The first vehicle has to be current, as the exported rows and the registration number in
        // the proposed names come from it.
        vehicles.first();
        store("Przejazdy.db", 1, QDate(2006, 2, 27),
              {{"Trasa", "Luty"},
               {"Kilometry", 10},
               {"Wartosc", 8.36},
               {"KilometrySuma", 10},
               {"WartoscSuma", 8.36}});
        store("Przejazdy.db", 1, QDate(2006, 3, 2),
              {{"Trasa", "Warszawa - Łódź"},
               {"Kilometry", 138},
               {"Stawka", 0.8358},
               {"Wartosc", 115.34},
               {"KilometrySuma", 138},
               {"WartoscSuma", 115.34}});
        store("Przejazdy.db", 2, QDate(2006, 3, 3), {{"Trasa", "Inny pojazd"}, {"Kilometry", 5}});
        store("Koszty.db", 1, QDate(2006, 3, 5),
              {{"Nr_Rachunku", "FV 31/2006"},
               {"Rodzaj_Wyd", "Paliwo"},
               {"Wartosc", 150.5},
               {"WartoscSuma", 150.5}});
        // The records above were added through other table objects, so the register's tables are
        // refreshed to take them in before the month is chosen.
        data.TablePrzejazdy().refresh();
        data.TableKoszty().refresh();
        ewidencja.ComboBoxRok().setEditText("2006");
        ewidencja.ComboBoxMiesiac().addItems({"Wszystko", "Luty", "Marzec"});
        ewidencja.ComboBoxMiesiac().setCurrentText("Marzec");
        ewidencja.CheckBoxSpalanie().setChecked(false);
        // Without this connection, triggering an export action would reach no dialog and write no
        // file.
        QObject::connect(&ewidencja, &reg::TEwidencja_przejazdow::exportAsked,
                         [this](const exporting::Sheet& sheet, exporting::FileFormat format) {
                             output.saveSheet(sheet, format);
                         });
    }

    // Adds a record past the register, with nothing worked out on the way: sums a test needs must
    // be passed in. Year and month are taken from the date, so the record falls in the period its
    // date names.
    void store(const char* file, int vehicle, const QDate& date, const QVariantMap& values) {
        db::Table table(app.env.engine);
        table.setDatabaseName("dane_kil");
        table.setTableName(file);
        table.open();
        table.append();
        table.setValue("NrKol_Pojazdu", vehicle);
        table.setValue("Data", date);
        table.setValue("Rok", date.year());
        table.setValue("Miesiac", date.month());
        for (auto it = values.begin(); it != values.end(); ++it)
            table.setValue(it.key(), it.value());
        table.post();
    }

    // Chooses a format in a page's "Eksport" menu; the file dialog answers with a file of out.
    QString exportTo(QWidget* page, const char* action, const QString& file) {
        ewidencja.PageControl1().setCurrentWidget(page);
        // The answer has to be in place before the action is triggered, because the dialog is
        // asked during the trigger and the file is read straight after it.
        dialogs.answerFileName(out.filePath(file));
        QAction* choice = ewidencja.findChild<QAction*>(action);
        if (!choice)
            throw std::runtime_error(std::string("no action ") + action);
        choice->trigger();
        QFile written(out.filePath(file));
        // An empty string means no file of exactly that name could be opened, as happens when the
        // output adds a suffix to it.
        return written.open(QIODevice::ReadOnly) ? QString::fromUtf8(written.readAll()) : QString();
    }
};

TEST_F(RegisterExportTest, EachPageExportsWhatItShowsUnderTheVehiclesName) {
    const QString trips = exportTo(&ewidencja.tripsPage(), "EksportPrzejazdowCsv", "przejazdy.csv");
    EXPECT_TRUE(trips.contains("02.03.2006;Warszawa - Łódź;;;;;;138;0,8358;115,34;"));
    EXPECT_FALSE(trips.contains("Luty")); // February is not the chosen month
    EXPECT_FALSE(trips.contains("Inny pojazd"));
    // The proposed name takes the registration number without its space, then the year and a
    // two-digit month. The summary covers a year, so its name ends with 2006.
    EXPECT_EQ(dialogs.suggestedFiles().last(), QDir::current().filePath("Przejazdy_WA12345_2006_03.csv"));

    const QString costs = exportTo(&ewidencja.costsPage(), "EksportKosztowCsv", "koszty.csv");
    EXPECT_TRUE(costs.contains("05.03.2006;FV 31/2006;Paliwo;150,50;")) << costs.toStdString();
    EXPECT_EQ(dialogs.suggestedFiles().last(), QDir::current().filePath("Koszty_WA12345_2006_03.csv"));

    const QString summary = exportTo(&ewidencja.summaryPage(), "EksportZestawieniaCsv", "zestawienie.csv");
    EXPECT_TRUE(summary.contains("Luty;8,36;8,36;0,00;0,00;0,00;0,00;10;10;")) << summary.toStdString();
    // March carries February forward: 8,36 + 115,34 = 123,70 in value and 10 + 138 = 148 in
    // kilometres.
    EXPECT_TRUE(summary.contains("Marzec;115,34;123,70;150,50;150,50;123,70;123,70;138;148;"));
    EXPECT_EQ(dialogs.suggestedFiles().last(), QDir::current().filePath("Zestawienie_WA12345_2006.csv"));
    EXPECT_TRUE(app.prompter.shown().isEmpty());
}

TEST_F(RegisterExportTest, WholeYearGoesIntoAnXlsxFile) {
    ewidencja.ComboBoxMiesiac().setCurrentText("Wszystko");
    // The result is ignored, since exportTo looks for "rok" while the file written is "rok.xlsx".
    exportTo(&ewidencja.tripsPage(), "EksportPrzejazdowXlsx", "rok");
    EXPECT_EQ(dialogs.suggestedFiles().last(), QDir::current().filePath("Przejazdy_WA12345_2006.xlsx"));
    // The suffix the user left out is added.
    QFile written(out.filePath("rok.xlsx"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // An xlsx file is a ZIP archive, and those begin with the letters PK. The content is not
    // examined further.
    EXPECT_TRUE(written.readAll().startsWith("PK"));
}

TEST_F(RegisterExportTest, CancelledDialogWritesNothing) {
    ewidencja.PageControl1().setCurrentWidget(&ewidencja.costsPage());
    ewidencja.findChild<QAction*>("EksportKosztowXlsx")->trigger(); // no file answered: cancelled
    // One proposed name shows that the dialog was reached, so the empty folder is due to the
    // cancelling and not to an action that did nothing. Cancelling is no error and must raise no
    // message.
    EXPECT_EQ(dialogs.suggestedFiles().size(), 1);
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    EXPECT_TRUE(app.prompter.shown().isEmpty());
}

} // namespace

/*
 * Drives the register's CSV import through its widgets and compares the records it stores with
 * those of trips typed by hand. Each test starts from a fresh fixture, writes a file to a
 * temporary folder, opens the import window for a vehicle and, unless the layout is recognised or
 * remembered, assigns a meaning to the file's columns. A check then fills the preview and the list
 * of refused lines, and the import writes the records. Results are read back through separate
 * table objects, so the vehicle and month chosen in the register do not limit what the tests see.
 */
#include "data/DataLocation.h"
#include "document/RegisterData.h"
#include "document/TableSheets.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/db/AliasConfig.h"
#include "platform/db/Table.h"
#include "platform/export/CsvWriter.h"
#include "reference/ExtendedSession.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TImportCsv.h"
#include "register/TripsPage.h"
#include "register/core/CsvImport.h"
#include "support/Named.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kilostan;

namespace {

// The register over a data folder whose tables the start-up steps have extended, with the periods
// January to March 2006, rates 0,5214 / 0,8358, an expense kind "Paliwo" (VAT 23 %, fuel), and two
// vehicles in use that start at 10 000 km: one whose trips are typed on the PRZEJAZDY page, one whose
// trips come from files.
struct ImportCsvTest : ::testing::Test, test::ExtendedSession {
    // Holds the files written by writeFile until the fixture is destroyed, so a path handed to the
    // window stays valid for the whole test.
    QTemporaryDir files;

    // Tables are filled before the register is pointed at a year, month and vehicle, because
    // activating the vehicle needs a current record to work on. No April period is added, and the
    // test of bad lines relies on that gap.
    ImportCsvTest() {
        for (int month : {1, 2, 3})
            append(data.TableOkresy(), {{"Rok", 2006}, {"Miesiac", month}});
        append(data.TableStawki(), {{"Stawka_do_900", 0.5214}, {"Stawka_po_900", 0.8358}});
        append(data.TableWydatki(), {{"Wydatek", "Myjnia"}, {"Pom3", 23}, {"CzyPaliwo", false}});
        append(data.TableWydatki(), {{"Wydatek", "Paliwo"}, {"Pom3", 23}, {"CzyPaliwo", true}});
        // Both vehicles get the same capacity and starting reading. That is what lets tests demand
        // identical figures for the two: the first trip of either one ending at 10120 covers 10120
        // - 10000 = 120 km.
        for (int number : {1, 2})
            append(data.TablePojazdy(), {{"NrKol_Pojazdu", number},
                                         {"Nazwa_Poj", QString("Auto %1").arg(number)},
                                         {"Pojemnosc", 1600},
                                         {"Uzywany", true},
                                         {"StanPoczLIcznika", 10000}});
        // Appending leaves the table on the second vehicle. Going back to the first makes it the
        // one AktywujPojazd takes up, and so the one typeTrip writes to.
        data.TablePojazdy().first();
        ewidencja->ComboBoxRok().setEditText("2006");
        ewidencja->ComboBoxMiesiac().addItems({"Styczeń", "Luty", "Marzec"});
        ewidencja->ComboBoxMiesiac().setCurrentText("Marzec");
        ewidencja->PageControl1().setCurrentWidget(&ewidencja->tripsPage());
        ewidencja->AktywujPojazd();
        // Drops whatever messages the set-up raised, so that tests can compare the prompter's
        // whole content with what their own steps caused.
        app.prompter.clear();
    }

    // Adds one record from field names and values. QVariantMap iterates in key order, not in the
    // order written by the caller, so a record must not depend on one field being set before
    // another.
    static void append(db::Table& table, const QVariantMap& values) {
        table.append();
        for (auto it = values.begin(); it != values.end(); ++it)
            table.setValue(it.key(), it.value());
        table.post();
    }

    // A trip typed on the PRZEJAZDY page of the month of its date: "Nowy przejazd", its fields, "Zapisz".
    void typeTrip(const QDate& date, const QString& route, const QString& endReading) {
        // Only February and March are told apart here: a date in another month would be typed with
        // "Marzec" chosen. The month is switched first, so that the new trip is begun in the
        // period it belongs to.
        ewidencja->ComboBoxMiesiac().setCurrentText(date.month() == 2 ? "Luty" : "Marzec");
        QWidget& page = ewidencja->tripsPage();
        test::named<QPushButton>(page, "DodajPrzejazd")->click();
        test::named<QDateEdit>(page, "DataPrzejazdu")->setDate(date);
        const std::pair<const char*, QString> typed[] = {
            {"DBTrasa", route}, {"DBCelWyjazdu", "Klient"}, {"DBEditStanLicznikaKoncowy", endReading}};
        // The text goes in as key events after the old content is selected, so it replaces what
        // the box held and passes through the same input handling as a user's typing, which a
        // plain setText would skip.
        for (const auto& [edit, text] : typed) {
            auto* box = test::named<bind::BoundLineEdit>(page, edit);
            box->selectAll();
            QTest::keyClicks(box, text);
        }
        test::named<QPushButton>(page, "ZapiszPrzejazd")->click();
    }

    // Writes the bytes unchanged and returns the full path. The file is flushed and closed when
    // the local QFile is destroyed on return, before the caller hands the path on. An existing
    // file of that name is overwritten. EXPECT is used because ASSERT cannot appear in a function
    // that returns a value.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(files.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // "Import" on the page of the kind, then the vehicle and the file chosen in the window.
    reg::TImportCsv& openImport(const char* button, int vehicle, const QString& file) {
        // The names are compared as QString, by content and not by pointer. A button name other
        // than "ImportPrzejazdow" is looked for on the costs page.
        QWidget* page = QString(button) == "ImportPrzejazdow"
                            ? static_cast<QWidget*>(&ewidencja->tripsPage())
                            : static_cast<QWidget*>(&ewidencja->costsPage());
        ewidencja->PageControl1().setCurrentWidget(page);
        test::named<QPushButton>(*page, button)->click();
        // The window is fetched only after the click, since the click is what opens it.
        reg::TImportCsv& window = *ewidencja->importWindow();
        auto* vehicles = test::named<QComboBox>(window, "ComboBoxPojazd");
        // Vehicles are found by the number kept as item data, not by the caption. An unknown
        // number gives -1, which clears the selection.
        vehicles->setCurrentIndex(vehicles->findData(vehicle));
        auto* path = test::named<QLineEdit>(window, "EditPlik");
        path->setText(file);
        // setText alone does not count as finishing the entry. The Return key does, and it makes
        // the window read the file before the columns are assigned.
        QTest::keyClick(path, Qt::Key_Return);
        return window;
    }

    // Gives the file's columns their meanings from left to right. The boxes are numbered from 1,
    // so captions[0] goes to "Kolumna1". A failed ASSERT leaves only this helper, not the calling
    // test, which then runs on with the remaining columns unassigned.
    static void assign(reg::TImportCsv& window, const QStringList& captions) {
        for (int column = 0; column < captions.size(); ++column) {
            auto* box = window.findChild<QComboBox*>(QString("Kolumna%1").arg(column + 1));
            ASSERT_NE(box, nullptr) << column;
            ASSERT_GE(box->findText(captions[column]), 0) << captions[column].toStdString();
            box->setCurrentIndex(box->findText(captions[column]));
        }
    }

    // Returns the texts of the list in the order shown. The list also carries notes on lines that
    // are stored with a shortened text, so an entry here does not by itself mean the line was
    // rejected.
    static QStringList refusedLines(reg::TImportCsv& window) {
        QStringList lines;
        auto* list = test::named<QListWidget>(window, "ListaOdrzuconych");
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }

    // A table file's records of a vehicle in date order, past the register's views.
    void openOfVehicle(db::Table& view, const char* file, int vehicle) {
        // The database, table and index names are set before open. The index puts the records in
        // date order, which lets rows of two vehicles be compared by position even when they were
        // entered in another order.
        view.setDatabaseName("dane_kil");
        view.setTableName(file);
        view.setIndexName("NrKol_Pojazdu_DataInd");
        // The vehicle number is captured by value, because the filter is still called after this
        // function has returned, while the caller walks through the table.
        view.setFilterFunction(
            [vehicle](db::Table& record) { return record.field("NrKol_Pojazdu").asInteger() == vehicle; });
        view.setFiltered(true);
        view.open();
    }

    // Reads the chosen fields of a vehicle's records, one inner list per record and in the order
    // of the field names given. A vehicle without records gives an empty list, which is how tests
    // show that nothing was stored.
    QList<QVariantList> stored(const char* file, int vehicle, const QStringList& fields) {
        db::Table view(app.env.engine);
        openOfVehicle(view, file, vehicle);
        QList<QVariantList> rows;
        for (view.first(); !view.atEnd(); view.next()) {
            QVariantList row;
            for (const QString& field : fields)
                row << view.value(field);
            rows << row;
        }
        return rows;
    }

    // Reads the vehicle's current reading from a newly opened table. Until a trip is stored the
    // field has no value and compares equal to QVariant(); the 10000 set at the start is in
    // another field.
    QVariant odometer(int vehicle) {
        db::Table vehicles(app.env.engine);
        vehicles.setDatabaseName("dane_kil");
        vehicles.setTableName("Pojazdy.db");
        vehicles.open();
        vehicles.locate("NrKol_Pojazdu", {vehicle});
        return vehicles.value("StanAktLicznika");
    }

    // What the register's "Eksport" writes of a vehicle's trips or costs.
    QByteArray exported(const char* file, int vehicle) {
        // The file name also selects the sheet: "Przejazdy.db" gives the trip layout, another name
        // the cost layout.
        db::Table view(app.env.engine);
        openOfVehicle(view, file, vehicle);
        return exporting::csvBytes(QString(file) == "Przejazdy.db" ? doc::tripSheet(view, "p")
                                                                   : doc::costSheet(view, "k"));
    }

    // The date and the calculated figures of a trip. The route is left out on purpose of
    // comparison: typed trips say "Krakow" where the file says "Kraków", and only the numbers have
    // to agree.
    const QStringList kSums = {"Data",
                               "StanLicznikaPrzed",
                               "StanLicznikaPo",
                               "Kilometry",
                               "Stawka",
                               "Wartosc",
                               "Kilometry_Narastajaca",
                               "Wartosc_Narastajaco",
                               "KilometrySuma",
                               "WartoscSuma",
                               "Kilometry_NarastajacaRok",
                               "Wartosc_NarastajacoRok",
                               "IloscPrzejKilometrow"};
};

// A mileage app's file: commas, ISO dates, the route as two places and the driver's whole name.
const QByteArray kAppTrips = "date,from,to,purpose,odometer_end,driver\n"
                             "2006-03-02,Kraków,Tarnów,Klient,10200,Jan Kowalski\n"
                             "2006-02-10,Kraków,Bochnia,Klient,10120,Jan Kowalski\n"
                             "2006-03-20,Tarnów,Kraków,Serwis,10260,Anna Nowak\n";
const QStringList kAppTripColumns = {
    "Data", "Skąd", "Dokąd", "Cel wyjazdu", "Licznik kon. [km]", "Kierowca (imię i nazwisko)"};

// Vehicle 1 gets its trips by typing and vehicle 2 gets the same dates and readings from a file.
// Equal stored rows then show that the import calculates as the page does, without listing the
// figures here.
TEST_F(ImportCsvTest, ImportedTripsStoreTheSameFiguresAsTheSameTripsTyped) {
    typeTrip({2006, 2, 10}, "Krakow - Bochnia", "10120");
    typeTrip({2006, 3, 2}, "Krakow - Tarnow", "10200");
    typeTrip({2006, 3, 20}, "Tarnow - Krakow", "10260");
    // A message during typing would mean a trip was questioned or refused, and vehicle 1 would no
    // longer be a sound basis for the comparison.
    ASSERT_TRUE(app.prompter.texts().isEmpty()) << app.prompter.texts().join('\n').toStdString();

    reg::TImportCsv& window = openImport("ImportPrzejazdow", 2, writeFile("app.csv", kAppTrips));
    assign(window, kAppTripColumns);
    test::named<QPushButton>(window, "Sprawdz")->click();
    EXPECT_TRUE(refusedLines(window).isEmpty()) << refusedLines(window).join('\n').toStdString();
    auto* preview = test::named<QTableWidget>(window, "GridPodglad");
    ASSERT_EQ(preview->rowCount(), 3);
    EXPECT_EQ(preview->item(0, 0)->text(), "3") << "in date order, by the file's line";
    EXPECT_EQ(preview->item(0, 2)->text(), "Kraków - Bochnia");
    EXPECT_EQ(preview->item(0, 4)->text(), "Jan Kowalski");
    // The trip runs from 10000 to 10120, so 120 km at 0,8358 give 100,296, shown as 100,30. The
    // other rate would give 62,57.
    EXPECT_EQ(preview->item(0, 9)->text(), "100,30");
    EXPECT_TRUE(stored("Przejazdy.db", 2, {"Data"}).isEmpty()) << "a check stores nothing";
    auto* importuj = test::named<QPushButton>(window, "Importuj");
    ASSERT_TRUE(importuj->isEnabled());
    importuj->click();

    // The whole list of messages is compared, so an additional question or warning during the
    // import fails the test too.
    EXPECT_EQ(app.prompter.texts(), QStringList{"Zapisano w ewidencji: 3 wiersze"});
    EXPECT_EQ(stored("Przejazdy.db", 2, kSums), stored("Przejazdy.db", 1, kSums));
    // The file's two places are joined with " - " into the route, and the driver's whole name is
    // split into first name and surname.
    EXPECT_EQ(stored("Przejazdy.db", 2, {"Trasa", "Imie", "Nazwisko"}).first(),
              (QVariantList{"Kraków - Bochnia", "Jan", "Kowalski"}));
    EXPECT_EQ(odometer(2), 10260);
    EXPECT_EQ(odometer(2), odometer(1));
    EXPECT_FALSE(importuj->isEnabled()) << "stored once";
}

// One refused line blocks the whole import: the three good lines appear in the preview, yet the
// button stays disabled and neither trips nor odometer change.
TEST_F(ImportCsvTest, ABadLineIsListedWithTheRegistersReasonAndNothingIsStored) {
    const QByteArray file = kAppTrips + "2006-03-25,Kraków,Wieliczka,Klient,10240,Jan Kowalski\n"
                                        "2006-04-02,Kraków,Wieliczka,Klient,10300,Jan Kowalski\n";
    reg::TImportCsv& window = openImport("ImportPrzejazdow", 2, writeFile("app.csv", file));
    assign(window, kAppTripColumns);
    test::named<QPushButton>(window, "Sprawdz")->click();

    EXPECT_EQ(
        refusedLines(window),
        QStringList({"Wiersz 5: Stan licznika końcowy nie może być mniejszy od stanu licznika początkowego",
                     "Wiersz 6: Okres Kwiecień 2006 nie został otwarty w ewidencji - użyj przycisku "
                     "\"Dodaj nowy okres\""}));
    EXPECT_EQ(test::named<QTableWidget>(window, "GridPodglad")->rowCount(), 3);
    EXPECT_EQ(test::named<QLabel>(window, "LabelWynik")->text(),
              "Do zapisania: 3 wiersze, odrzucone: 2 wiersze");
    EXPECT_FALSE(test::named<QPushButton>(window, "Importuj")->isEnabled());
    EXPECT_TRUE(stored("Przejazdy.db", 2, {"Data"}).isEmpty());
    EXPECT_EQ(odometer(2), QVariant());
    EXPECT_TRUE(app.prompter.texts().isEmpty());
}

// A file named by typing and checked with "Sprawdź" is read first: the check is of that file.
TEST_F(ImportCsvTest, CheckingReadsTheFileNamedByTyping) {
    reg::TImportCsv& window = openImport("ImportPrzejazdow", 2, writeFile("app.csv", kAppTrips));
    assign(window, kAppTripColumns);
    const QString longer =
        writeFile("more.csv", kAppTrips + "2006-03-25,Kraków,Wieliczka,Klient,10300,Jan Kowalski\n");
    // No Return follows, so at this point the window has a new path in the box but has still read
    // only the first file.
    test::named<QLineEdit>(window, "EditPlik")->setText(longer);
    test::named<QPushButton>(window, "Sprawdz")->click();
    // Read, the new file proposes its columns by its headings: they are assigned again.
    assign(window, kAppTripColumns);
    test::named<QPushButton>(window, "Sprawdz")->click();
    // Four rows, not three, show that the second file was read. Its additional trip ends at 10300,
    // above 10260, and is therefore accepted.
    EXPECT_EQ(test::named<QTableWidget>(window, "GridPodglad")->rowCount(), 4);
    EXPECT_TRUE(test::named<QPushButton>(window, "Importuj")->isEnabled());
}

// A text longer than its field is stored cut, as typed it would be: the preview shows it so and the
// line is listed with the field, and the import goes on.
TEST_F(ImportCsvTest, ATextCutToItsFieldIsShownCutAndListed) {
    // Twelve times seven characters less the trailing space make 83. The field's width is not
    // written down here; the test only requires that the text comes out shorter and takes the
    // resulting length from the preview.
    const QString purpose = QString("Klient ").repeated(12).trimmed();
    const QByteArray file = "date,from,to,purpose,odometer_end,driver\n2006-03-02,Kraków,Tarnów," +
                            purpose.toUtf8() + ",10200,Jan Kowalski\n";
    reg::TImportCsv& window = openImport("ImportPrzejazdow", 2, writeFile("long.csv", file));
    assign(window, kAppTripColumns);
    test::named<QPushButton>(window, "Sprawdz")->click();
    const QString kept = test::named<QTableWidget>(window, "GridPodglad")->item(0, 3)->text();
    ASSERT_LT(kept.size(), purpose.size());
    EXPECT_TRUE(purpose.startsWith(kept));
    // "(zapisany)" marks a note on a line that will be stored, as opposed to a refusal, which is
    // why the import button is expected to be enabled.
    EXPECT_EQ(refusedLines(window),
              QStringList{QString("Wiersz 2 (zapisany): Tekst w polu „Cel wyjazdu” skrócono do %1 znaków")
                              .arg(kept.size())});
    ASSERT_TRUE(test::named<QPushButton>(window, "Importuj")->isEnabled());
    test::named<QPushButton>(window, "Importuj")->click();
    EXPECT_EQ(stored("Przejazdy.db", 2, {"Cel_Wyj"}), (QList<QVariantList>{{kept}}));
}

// Lets the import fail after it has already written something, and checks that those earlier
// writes are undone along with the failing one.
TEST_F(ImportCsvTest, AFailureInTheMiddleOfTheImportLeavesTheFolderAsItWas) {
    reg::TImportCsv& window = openImport("ImportPrzejazdow", 2, writeFile("app.csv", kAppTrips));
    assign(window, kAppTripColumns);
    test::named<QPushButton>(window, "Sprawdz")->click();
    ASSERT_TRUE(test::named<QPushButton>(window, "Importuj")->isEnabled());
    // The disk gives out at the second trip's year sums, after the first trip is through.
    sqlite3* db = nullptr;
    // A second connection adds the trigger to the table file itself, so it also applies to the
    // connection the register uses. It is closed again before the import, so that it holds no lock
    // on the file.
    ASSERT_EQ(sqlite3_open((data::dataFolder(app.env.prefix) + "/Przejazdy.db").toUtf8().constData(), &db),
              SQLITE_OK);
    // The running year distance is 120 km after the first trip and 120 + 80 = 200 km after the
    // second, so a limit of 150 lets the first through and stops the second. RAISE(ABORT) undoes
    // only the current statement; taking back the first trip is left to the import.
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TRIGGER disk_gives_out BEFORE UPDATE OF Kilometry_NarastajacaRok ON Przejazdy "
                     "WHEN NEW.Kilometry_NarastajacaRok > 150 BEGIN SELECT RAISE(ABORT, 'Błąd zapisu'); END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);

    test::named<QPushButton>(window, "Importuj")->click();

    // Exactly one message must appear, and it must be an error. ASSERT also guards the call of
    // first() on the next line against an empty list.
    ASSERT_EQ(app.prompter.shown().size(), 1);
    EXPECT_EQ(app.prompter.shown().first().kind, ui::ScriptedPrompter::Kind::StandardError);
    EXPECT_TRUE(stored("Przejazdy.db", 2, {"Data"}).isEmpty());
    EXPECT_EQ(odometer(2), QVariant());
}

// Takes trips and then costs of vehicle 1 through export and import into vehicle 2. Comparing the
// exported bytes and the stored sums shows that the round trip loses nothing.
TEST_F(ImportCsvTest, TheRegistersOwnExportReadsBackWithoutQuestions) {
    // Quotation marks and a semicolon, the export's separator, are put in the route so that both
    // have to be quoted on writing and restored on reading.
    typeTrip({2006, 2, 10}, "Krakow - \"Bochnia\"; rynek", "10120");
    typeTrip({2006, 3, 2}, "Krakow - Tarnow", "10200");
    reg::TImportCsv& trips =
        openImport("ImportPrzejazdow", 2, writeFile("przejazdy.csv", exported("Przejazdy.db", 1)));
    EXPECT_EQ(test::named<QLabel>(trips, "LabelUklad")->text(),
              "Plik w układzie eksportu programu - kolumny przyporządkowane");
    // Neither assign nor "Sprawdz" is used: a file in the program's own layout has to be ready for
    // import as soon as it is read.
    test::named<QPushButton>(trips, "Importuj")->click();
    EXPECT_EQ(exported("Przejazdy.db", 2), exported("Przejazdy.db", 1));
    EXPECT_EQ(stored("Przejazdy.db", 2, kSums), stored("Przejazdy.db", 1, kSums));

    // Fuel bills of an app: the gross amount, litres with a decimal dot, the kind from the window.
    const QByteArray bills = "Data;Nr;Kwota;Litry;Licznik\n"
                             "05.03.2006;FV 1/03;123,00;40.5;10180\n"
                             "15.02.2006;\"FV 7/02\";61.5;20,25;10100\n";
    reg::TImportCsv& costs = openImport("ImportKosztow", 1, writeFile("paliwo.csv", bills));
    assign(costs, {"Data", "Nr dokumentu", "Brutto [zł]", "Paliwo [dm3]", "Licznik kon. [km]"});
    test::named<QPushButton>(costs, "Sprawdz")->click();
    ASSERT_TRUE(refusedLines(costs).isEmpty()) << refusedLines(costs).join('\n').toStdString();
    test::named<QPushButton>(costs, "Importuj")->click();
    // For 123,00 gross at 23 % the net is 100 and the VAT 23. Half the VAT, 11,50, goes to Pom2
    // and the value becomes 100 + 11,50 = 111,50. The fuel sum starts afresh in March, giving 40,5
    // and not 60,75. Rows come in date order, though the file has March first.
    EXPECT_EQ(stored("Koszty.db", 1,
                     {"Data", "Nr_Rachunku", "Rodzaj_Wyd", "Wartosc", "Pom2", "WartBrutto", "CzyPaliwo",
                      "IloscPaliwa", "StanLicznikaPo", "SumaIloscPaliwo"}),
              (QList<QVariantList>{
                  {QDate(2006, 2, 15), "FV 7/02", "Paliwo", 55.75, 5.75, 61.5, true, 20.25, 10100, 20.25},
                  {QDate(2006, 3, 5), "FV 1/03", "Paliwo", 111.5, 11.5, 123.0, true, 40.5, 10180, 40.5}}));

    openImport("ImportKosztow", 2, writeFile("koszty.csv", exported("Koszty.db", 1)));
    test::named<QPushButton>(*ewidencja->importWindow(), "Importuj")->click();
    EXPECT_EQ(exported("Koszty.db", 2), exported("Koszty.db", 1));
    const QStringList sums = {"Wartosc_Narastajaca", "WartoscSuma", "Wartosc_NarastajacaRok",
                              "SumaWartPaliwo", "VatZaliczonyProcent"};
    EXPECT_EQ(stored("Koszty.db", 2, sums), stored("Koszty.db", 1, sums));
}

// The next file has the headings in other places, so a match shows that meanings are remembered by
// heading and not by position: "driver" was the sixth column and is now the first.
TEST_F(ImportCsvTest, TheColumnsAssignedAreRememberedForTheNextFileOfTheKind) {
    reg::TImportCsv& window = openImport("ImportPrzejazdow", 2, writeFile("app.csv", kAppTrips));
    assign(window, kAppTripColumns);
    test::named<QPushButton>(window, "Sprawdz")->click();
    test::named<QPushButton>(window, "Importuj")->click();

    openImport("ImportPrzejazdow", 1,
               writeFile("nastepny.csv", "driver,date,odometer_end\nJan Nowak,2006-03-03,10300\n"));
    // The reference from the first opening is used again after later ones, so the test depends on
    // the window object being kept between imports.
    EXPECT_EQ(window.findChild<QComboBox*>("Kolumna1")->currentText(), "Kierowca (imię i nazwisko)");
    EXPECT_EQ(window.findChild<QComboBox*>("Kolumna2")->currentText(), "Data");
    EXPECT_EQ(window.findChild<QComboBox*>("Kolumna3")->currentText(), "Licznik kon. [km]");
    openImport("ImportKosztow", 1,
               writeFile("nastepny.csv", "driver,date,odometer_end\nJan Nowak,2006-03-03,10300\n"));
    // The same headings opened for costs are not assigned, so what was learned from trips does not
    // leak into the other kind.
    EXPECT_EQ(window.findChild<QComboBox*>("Kolumna1")->currentText(), "(pomiń)") << "remembered per kind";
}

TEST_F(ImportCsvTest, TheWindowIsUsableByKeyboardAndEscapeClosesIt) {
    reg::TImportCsv& window = openImport("ImportPrzejazdow", 2, writeFile("app.csv", kAppTrips));
    // Maps each access key to the text that claims it, so that a clash can name both controls. Two
    // visible controls with one key would make Qt move between them instead of activating either.
    QMap<QChar, QString> keys;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Reading "text" as a property covers buttons and labels alike. Widgets without it give an
        // empty string and are skipped below.
        const QString text = control->property("text").toString();
        const qsizetype amp = text.indexOf('&');
        if (!control->isVisibleTo(&window) || amp < 0 || amp + 1 >= text.size())
            continue;
        const QChar key = text[amp + 1].toLower();
        EXPECT_FALSE(keys.contains(key)) << text.toStdString() << " and " << keys[key].toStdString();
        keys[key] = text;
    }
    EXPECT_GE(keys.size(), 9);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().contains('&')) {
            // A label cannot take the focus itself; its access key works only by passing the focus
            // to a buddy.
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
    // Tab runs as the window is laid out: the file, the choices, the columns, the preview, the buttons.
    QStringList tabbed;
    QWidget* first = test::named<QLineEdit>(window, "EditPlik");
    // The focus chain is a ring, so the walk ends on coming back to the file box. Unnamed inner
    // widgets and those Tab does not stop at are left out.
    for (QWidget* next = first->nextInFocusChain(); next != first; next = next->nextInFocusChain())
        if (!next->objectName().isEmpty() && (next->focusPolicy() & Qt::TabFocus))
            tabbed << next->objectName();
    const QStringList order = {"ComboBoxRodzaj",   "ComboBoxPojazd", "Kolumna1", "Kolumna6", "GridPodglad",
                               "ListaOdrzuconych", "Sprawdz",        "Importuj", "Zamknij"};
    // Only the relative order is compared, so other controls may stand between the names.
    // "Kolumna1" and "Kolumna6" are the ends of the six columns of kAppTrips. A later name missing
    // from the chain gives -1 and fails the comparison.
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_LT(tabbed.indexOf(order[i - 1]), tabbed.indexOf(order[i])) << order[i].toStdString();
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

} // namespace

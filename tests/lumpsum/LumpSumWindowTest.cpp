/*
 * Drives the lump-sum window through its widgets and compares what it shows with what reaches the
 * table. A session builds the data folder, the register's views and the window; a test then opens
 * the window, types and clicks as a user would, and reads the result through a separate view of
 * the stored records. Messages land in a scripted prompter, and printouts and exports in
 * callbacks, so they can be inspected without dialogs. Many tests share the same two months:
 * January with 216.55 due and March with 300.00, together 516.55.
 */
#include "data/Catalogue.h"
#include "lumpsum/SummaryPrintout.h"
#include "lumpsum/TRyczaltEwidencja.h"
#include "platform/bind/DBGrid.h"
#include "platform/db/Table.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/HelpViewer.h"
#include "reference/ReferenceFixture.h"
#include "support/AppFixture.h"
#include "support/NoBreakSpace.h"
#include "support/PrintoutChecks.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace kilostan;
using test::child;
using test::click;
using test::enter;
using test::kNoBreakSpace;
using Record = QList<std::pair<QString, QVariant>>;

namespace {

// A data folder with periods of 2004 and 2024, the rates and three cars: an employee's car in use
// (1600 cm³), the owner's own car and an employee's car no longer in use (900 cm³); the
// register's views of them, and the lump-sum window over those views.
struct LumpSumSession {
    // The order of the members matters: the tables are built on the engine inside app, and the
    // window on the tables. Destruction runs in reverse, so the window goes before the tables and
    // the tables before the engine.
    test::AppFixture app;
    db::Table vehicles{app.env.engine}, periods{app.env.engine}, rates{app.env.engine};
    std::unique_ptr<lumpsum::TRyczaltEwidencja> window;
    QList<lumpsum::ZestawienieDoDruku> printed;
    // The lists run from the oldest entry to the latest, while the window's boxes show the latest
    // first, with "Wszystko" ahead of the months.
    const lumpsum::RegisterPeriod period{{"2004", "2024"}, {"Styczeń", "Luty", "Marzec"}, "2024", "Marzec"};

    explicit LumpSumSession(bool withTable = true) {
        // The fixed day makes the entry date stored with a record predictable.
        app.today = QDate(2024, 5, 15);
        for (auto [view, file] : {std::pair{&vehicles, "Pojazdy.db"}, std::pair{&periods, "Okresy.db"},
                                  std::pair{&rates, "Stawki.db"}}) {
            view->setDatabaseName("dane_kil");
            view->setTableName(file);
            view->open();
        }
        // The register's vehicle filter while the register is hidden.
        vehicles.setFilterFunction([](db::Table& car) { return !car.field("Pojazd_Wlasc").asBoolean(); });
        // The filter above is set but not switched on, so the three cars stay visible until the
        // window opens. Opening hides the owner's car and closing brings it back, which the
        // recordCount checks of 2 and 3 rely on.
        add(vehicles,
            {{{"NrKol_Pojazdu", 1},
              {"Dane_Poj_Wszystko", "Opel Astra"},
              {"Wlasciciel", "Jan Nowak"},
              {"Pojemnosc", 1600},
              {"Uzywany", true},
              {"Pojazd_Wlasc", false}},
             {{"NrKol_Pojazdu", 2}, {"Pojemnosc", 2000}, {"Uzywany", true}, {"Pojazd_Wlasc", true}},
             {{"NrKol_Pojazdu", 3}, {"Pojemnosc", 900}, {"Uzywany", false}, {"Pojazd_Wlasc", false}}});
        for (int month : {1, 2, 3})
            add(periods, {{{"Rok", 2024}, {"Miesiac", month}}});
        add(periods, {{{"Rok", 2004}, {"Miesiac", 2}}});
        // The engine capacity picks the rate: the car of 900 cm³ still takes 0.5214, the one of
        // 1600 cm³ takes 0.8358.
        add(rates, {{{"Stawka_do_900", 0.5214}, {"Stawka_po_900", 0.8358}, {"Pom2", 300.0}}});
        // Without the file the window opens with its creation button in place of the panels, so
        // the choice has to be made before the window is built.
        if (withTable) {
            const data::TableInfo& ryczalt = data::tableInfo("Ryczalt");
            app.env.engine.createTable(app.env.folder, ryczalt.fileName, ryczalt.baseLayout);
        }
        window = std::make_unique<lumpsum::TRyczaltEwidencja>(app.context, vehicles, periods, rates);
        // Keeps the printout for the test instead of printing it.
        window->drukuj = [this](const lumpsum::ZestawienieDoDruku& printout) { printed << printout; };
    }

    static void add(db::Table& table, const QList<Record>& records) {
        for (const Record& record : records) {
            table.append();
            for (const auto& [field, value] : record)
                table.setValue(field, value);
            table.post();
        }
        // Leaves the view on its first record, so after the vehicles are added the current car is
        // number 1, the Opel that the saves below belong to.
        table.first();
    }

    void open() {
        window->pokaz(period);
        // The window is made active after it is shown because the tests send it key presses.
        test::showActive(*window);
    }

    void chooseMonth(const QString& month) {
        child<QComboBox>(*window, "ComboBoxMiesiac").setCurrentText(month);
    }

    // The user types the year and confirms it.
    void typeYear(const QString& year) {
        auto& box = child<QComboBox>(*window, "ComboBoxRok");
        // Selecting the old year makes the typed one replace it instead of being added to it.
        box.lineEdit()->selectAll();
        QTest::keyClicks(box.lineEdit(), year);
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    }

    // One month's lump sum typed and saved.
    void save(const QString& month, const QString& limit, const QString& rate, const QString& leave = {},
              const QString& other = {}) {
        chooseMonth(month);
        enter(*window, "EditLimitKilometrow", limit);
        enter(*window, "EditStawkaZaKilometr", rate);
        // An empty argument leaves the field untouched, which is not the same as typing a zero
        // into it.
        if (!leave.isEmpty())
            enter(*window, "DBDniUrlopu", leave);
        if (!other.isEmpty())
            enter(*window, "DBInneNieobecnosci", other);
        click(*window, "Zapisz");
    }

    std::unique_ptr<db::Table> stored() {
        // A fresh view shows what has been posted to the table, independent of the window's own
        // record position and of a record still being edited there. The caller owns it and must
        // let it go before the session, whose engine it uses.
        auto view = std::make_unique<db::Table>(app.env.engine);
        view->setDatabaseName(app.env.folder);
        view->setTableName("Ryczalt");
        view->open();
        return view;
    }

    QString text(const char* name) { return child<QLineEdit>(*window, name).text(); }
    QDate declared() { return child<QDateEdit>(*window, "DateTimePickerDataOswiadczenia").date(); }
};

TEST(LumpSumWindow, WithoutItsTableOnlyTheCreationButtonShowsAndCreatesIt) {
    LumpSumSession session(false);
    session.open();
    auto& window = *session.window;
    EXPECT_EQ(window.windowTitle(), "RYCZAŁT - PRZEJAZDY LOKALNE SAMOCHODAMI PRACOWNIKÓW");
    EXPECT_FALSE(child(window, "TworzTabRyczalt").isHidden());
    for (const char* part : {"Panel1", "Panel2", "Panel3", "Panel4", "DBGrid1", "EditKosztyZaMiesiac"})
        EXPECT_TRUE(child(window, part).isHidden()) << part;
    // The page control itself stays visible when the table is missing; it is the panels and the
    // grid that are hidden.
    EXPECT_FALSE(child(window, "PageControl1").isHidden());
    // Escape cancels the record being typed; without the table there is none, and nothing to say.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(session.app.prompter.texts().isEmpty())
        << session.app.prompter.texts().join('\n').toStdString();

    click(window, "TworzTabRyczalt");
    // The list is compared whole, so this is the one message of the entire test, the Escape above
    // included.
    EXPECT_EQ(session.app.prompter.texts(), QStringList{"Tablica \"Ryczałt\" została utworzona"});
    EXPECT_TRUE(child(window, "TworzTabRyczalt").isHidden());
    for (const char* part : {"Panel1", "Panel2", "Panel3", "Panel4", "DBGrid1"})
        EXPECT_FALSE(child(window, part).isHidden()) << part;
    // Reads the layout back from the file, which proves that the table was really created and not
    // just that the panels appeared.
    EXPECT_EQ(session.app.env.engine.readLayout(session.app.env.folder, "Ryczalt.db").fields.size(), 36);
}

TEST(LumpSumWindow, OpeningCopiesThePeriodAndProposesLimitRateAndDate) {
    LumpSumSession session;
    session.open();
    auto& window = *session.window;
    auto& months = child<QComboBox>(window, "ComboBoxMiesiac");
    auto& years = child<QComboBox>(window, "ComboBoxRok");
    EXPECT_EQ(months.itemText(0), "Wszystko");
    EXPECT_EQ(months.itemText(1), "Marzec") << "latest first";
    EXPECT_EQ(months.currentText(), "Marzec");
    EXPECT_EQ(years.itemText(0), "2024");
    EXPECT_EQ(years.currentText(), "2024");
    EXPECT_EQ(session.text("EditLimitKilometrow"), "300");
    EXPECT_EQ(session.text("EditStawkaZaKilometr"), "0,8358");
    // On opening, the 28th of the month is proposed; choosing another month later moves the date
    // to that month's last day.
    EXPECT_EQ(session.declared(), QDate(2024, 3, 28));
    EXPECT_FALSE(child(window, "Drukuj").isEnabled());
    EXPECT_EQ(session.vehicles.recordCount(), 2) << "the owner's car is not listed";
    EXPECT_EQ(child<QLabel>(window, "LabelKosztyDoMiesiaca").text(), "Suma do Marca");

    click(window, "Zamknij");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(session.vehicles.recordCount(), 3) << "the filter is off again";
}

TEST(LumpSumWindow, SavedMonthsGiveTheWorkedFiguresSumsAndYearlyTotals) {
    LumpSumSession session;
    session.open();
    auto& window = *session.window;
    // January: 300 × 0.8358 = 250.74, less 250.74 × 3 / 22 = 34.19 for three days, leaves 216.55.
    // March: 1500 × 0.2 = 300.00 with no absences. Seen from March, 216.55 lies before the month,
    // 300.00 in it, and 516.55 is the sum.
    session.save("Styczeń", "300", "0,8358", "2", "1");
    EXPECT_EQ(session.declared(), QDate(2024, 1, 31));
    session.save("Marzec", "1500", "0,2");
    EXPECT_TRUE(session.app.prompter.texts().isEmpty())
        << session.app.prompter.texts().join('|').toStdString();

    auto stored = session.stored();
    ASSERT_EQ(stored->recordCount(), 2);
    stored->first();
    EXPECT_EQ(stored->field("Miesiac").asInteger(), 1);
    EXPECT_DOUBLE_EQ(stored->field("Ryczalt_zl").asFloat(), 250.74);
    EXPECT_DOUBLE_EQ(stored->field("SumaPotracenia").asFloat(), 34.19);
    EXPECT_DOUBLE_EQ(stored->field("Naleznosc_Mc").asFloat(), 216.55);
    // The entry date is the session's today, 15 May, and not the declaration date, which follows
    // the chosen month.
    EXPECT_EQ(stored->field("DataWprowadzenia").asDate(), QDate(2024, 5, 15));
    EXPECT_EQ(stored->field("DataOswiadczenia").asDate(), QDate(2024, 1, 31));

    EXPECT_EQ(session.text("EditKosztyDoMiesiaca"), "216,55");
    EXPECT_EQ(session.text("EditKosztyZaMiesiac"), "300,00");
    EXPECT_EQ(session.text("EditKosztyRazem"), "516,55");
    EXPECT_EQ(child<QLabel>(window, "LabelKosztyZaMiesiac").text(), "Suma za Marzec");
    EXPECT_EQ(child<bind::DBGrid>(window, "DBGrid1").model()->rowCount(), 1) << "the month's records only";

    session.chooseMonth("Wszystko");
    // "Wszystko" names no single month to save under, so saving is off; the month's sum then
    // covers the whole year and the sum before it has no meaning and is hidden.
    EXPECT_FALSE(child(window, "Zapisz").isEnabled());
    EXPECT_EQ(session.text("EditKosztyZaMiesiac"), "516,55");
    EXPECT_TRUE(child(window, "LabelKosztyDoMiesiaca").isHidden());

    // Another employee's car of the same year counts for all vehicles only.
    auto other = session.stored();
    // The record is posted straight to the table because the window refuses saves for car 3, which
    // is not in use. Its 100.00 raises the total of the vehicles from 516.55 to 616.55 and leaves
    // the chosen car's total alone.
    other->append();
    other->setValue("NrKol_Pojazdu", 3);
    other->setValue("Rok", 2024);
    other->setValue("Miesiac", 2);
    other->setValue("Naleznosc_Mc", 100.0);
    other->post();
    click(window, "PodsumowanieRoczne");
    EXPECT_EQ(session.text("EditRocznyPojazd"), "516,55");
    EXPECT_EQ(session.text("EditRocznyPojazdy"), "616,55");
}

TEST(LumpSumWindow, RefusedSavesStoreNothing) {
    LumpSumSession session;
    session.open();
    auto& window = *session.window;

    session.chooseMonth("Wszystko");
    window.ZapiszClick(); // the button is disabled; the check holds all the same
    EXPECT_EQ(session.app.prompter.texts(), QStringList{"Niepełne dane do zapisu"});
    EXPECT_FALSE(window.TableRyczalt().isEditing());
    session.app.prompter.clear();

    session.chooseMonth("Luty");
    enter(window, "EditLimitKilometrow", "trzysta");
    // A text that is not a number raises an error while the record is still being edited. The
    // record therefore stays open until it is corrected or cancelled, which is why "Anuluj" has to
    // follow before the next case.
    click(window, "Zapisz");
    ASSERT_EQ(session.app.prompter.shown().size(), 1);
    EXPECT_EQ(session.app.prompter.shown().first().kind, ui::ScriptedPrompter::Kind::StandardError);
    EXPECT_TRUE(window.TableRyczalt().isEditing()) << "the record waits for a number";
    click(window, "Anuluj");
    EXPECT_FALSE(window.TableRyczalt().isEditing());
    session.app.prompter.clear();

    enter(window, "EditLimitKilometrow", "300");
    enter(window, "DBDniUrlopu", "-2");
    click(window, "Zapisz");
    EXPECT_EQ(session.app.prompter.texts(), QStringList{"Liczba dni nieobecności nie może być ujemna"});
    // A refusal must come before anything is posted, so the table is still empty while the typed
    // -2 remains in the field.
    EXPECT_EQ(session.stored()->recordCount(), 0);
    EXPECT_TRUE(window.TableRyczalt().isEditing()) << "what was typed waits for the correction";
    EXPECT_EQ(session.text("DBDniUrlopu"), "-2");
    click(window, "Anuluj");
    session.app.prompter.clear();

    session.vehicles.last(); // the car no longer in use
    // The test moves the view itself and then calls the handler for a change of vehicle, so that
    // the window takes up car 3 and its rate.
    window.ZmianaPojazdu();
    EXPECT_FALSE(child(window, "Panel4").isEnabled());
    EXPECT_EQ(session.text("EditStawkaZaKilometr"), "0,5214") << "900 cm³ takes the lower rate";
    // Called directly, since Panel4 is disabled for this car; the check inside the save must hold
    // without help from the widgets.
    window.ZapiszClick();
    EXPECT_EQ(session.app.prompter.texts(),
              QStringList{"Nie można tworzyć zapisów gdy brak pojazdu lub pojazd jest nieużywany"});
    EXPECT_EQ(session.stored()->recordCount(), 0);
}

TEST(LumpSumWindow, MoreThan22DaysOfAbsenceLeaveNothingDueButNeverLessThanNothing) {
    LumpSumSession session;
    session.open();
    // 25 days would take 250.74 × 25 / 22 = 284.93, more than the lump sum itself, so the
    // deduction stops at 250.74 and the due at 0 instead of falling below it.
    session.save("Luty", "300", "0,8358", "20", "5");
    auto stored = session.stored();
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_DOUBLE_EQ(stored->field("SumaPotracenia").asFloat(), 250.74);
    EXPECT_DOUBLE_EQ(stored->field("Naleznosc_Mc").asFloat(), 0.0);
}

TEST(LumpSumWindow, YearChangesRebuildTheMonthsAndRefuseBadYears) {
    LumpSumSession session;
    session.open();
    auto& window = *session.window;
    auto& months = child<QComboBox>(window, "ComboBoxMiesiac");
    session.chooseMonth("Luty");
    session.typeYear("2004");
    // 2004 has one period, so the box holds "Wszystko" and "Luty". The chosen month exists in the
    // new year and is kept, and the date moves to the last day of February in a leap year.
    EXPECT_EQ(months.count(), 2);
    EXPECT_EQ(months.itemText(1), "Luty");
    EXPECT_EQ(months.currentText(), "Luty");
    EXPECT_EQ(session.declared(), QDate(2004, 2, 29));
    EXPECT_TRUE(session.app.prompter.texts().isEmpty());

    session.typeYear("rok");
    ASSERT_FALSE(session.app.prompter.shown().isEmpty());
    EXPECT_EQ(session.app.prompter.shown().first().text, "TO NIE JEST POPRAWNY ROK - POPRAW");
    EXPECT_EQ(session.app.prompter.shown().first().caption, "Błąd");
    // A refused year does not bring back 2004, the last one accepted; the box shows 2024 again.
    EXPECT_EQ(child<QComboBox>(window, "ComboBoxRok").currentText(), "2024");
    session.app.prompter.clear();

    session.chooseMonth("Wszystko");
    session.typeYear("2024");
    EXPECT_TRUE(session.app.prompter.texts().contains("Przy zmianie roku wybierz konkretny miesiąc"));
    // The months of 2024 are rebuilt despite the message: "Wszystko" and three periods.
    EXPECT_EQ(months.count(), 4);
}

// "&Drukuj" wired to the printout shows the summary as one landscape page in the preview.
TEST(LumpSumWindow, PrintShowsTheSummaryPageInThePreview) {
    LumpSumSession session;
    QPrinter printer;
    report::ScriptedPrintDialogs dialogs;
    report::ReportOutput output(printer, dialogs, session.app.prompter);
    lumpsum::connectSummaryPrintout(*session.window, output);
    session.open();
    session.save("Styczeń", "300", "0,8358", "2", "1");
    session.save("Marzec", "1500", "0,2");
    // The summary page has to be chosen first, because "Drukuj" is disabled on the page the window
    // opens with.
    child<QTabWidget>(*session.window, "PageControl1").setCurrentIndex(1);
    click(*session.window, "Drukuj");
    ASSERT_EQ(dialogs.previews().size(), 1);
    const report::Pages& pages = dialogs.previews().first();
    EXPECT_TRUE(pages.landscape);
    // Both the heading line with the owner, car and year and the month rows must fit on a single
    // sheet.
    ASSERT_EQ(pages.pages.size(), 1);
    const QStringList texts = test::textsOf(pages);
    for (const QString& expected : {QString("Styczeń"), QString("31.01.2024"), QString("216,55"),
                                    QString("1" + kNoBreakSpace + "500,00"), QString("516,55"),
                                    QString("Właściciel: Jan Nowak     Dane pojazdu:Opel Astra   Rok "
                                            "księgowania: 2024")})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
}

TEST(LumpSumWindow, DeleteShowAndTheSummaryPage) {
    LumpSumSession session;
    session.open();
    auto& window = *session.window;
    session.save("Styczeń", "300", "0,8358", "2", "1");
    session.save("Marzec", "1500", "0,2");

    // A record chosen in the grid fills the limit, the rate and the date.
    enter(window, "EditLimitKilometrow", "1");
    // The grid lists the chosen month's records, so row 0 is March. Choosing it must overwrite the
    // 1 typed above with the stored limit.
    test::clickRow(child<bind::DBGrid>(window, "DBGrid1"), 0);
    // The thousands separator is a no-break space, so a plain space in the expected text would not
    // match.
    EXPECT_EQ(session.text("EditLimitKilometrow"), "1\u00A0500");
    EXPECT_EQ(session.text("EditStawkaZaKilometr"), "0,2000");

    auto& pages = child<QTabWidget>(window, "PageControl1");
    pages.setCurrentIndex(1);
    EXPECT_TRUE(child(window, "Drukuj").isEnabled());
    EXPECT_FALSE(child(window, "Zapisz").isEnabled());
    auto& grid = child<QTableWidget>(window, "StringGridZestawienie");
    auto cell = [&grid](int row, int column) { return grid.item(row, column)->text(); };
    // The headings take rows 0 and 1, so January is row 2, February row 3 and March row 4.
    // February has no record and shows 0, not the running total of January.
    EXPECT_EQ(cell(0, 10), "Należność");
    EXPECT_EQ(cell(1, 10), "narastająco");
    EXPECT_EQ(cell(2, 0), "Styczeń");
    EXPECT_EQ(cell(2, 1), "31.01.2024");
    EXPECT_EQ(cell(2, 10), "216,55");
    EXPECT_EQ(cell(3, 10), "0");
    EXPECT_EQ(cell(4, 10), "516,55");
    EXPECT_EQ(cell(4, 2), "1" + kNoBreakSpace + "500,00");

    click(window, "Drukuj");
    ASSERT_EQ(session.printed.size(), 1);
    const lumpsum::ZestawienieDoDruku& printout = session.printed.first();
    EXPECT_EQ(printout.rok, "2024");
    EXPECT_EQ(printout.wlasciciel, "Jan Nowak");
    EXPECT_EQ(printout.danePojazdu, "Opel Astra");
    // The printout's rows carry no headings, unlike the grid, so index 2 is March here; the last
    // of the 11 columns is the running total.
    EXPECT_EQ(printout.wiersze[0].size(), 11);
    EXPECT_EQ(printout.wiersze[2].last(), "516,55");
    pages.setCurrentIndex(0);

    // The refusal covers the next question alone: the first click on "Usun" keeps both records,
    // and the second is confirmed and removes March. January stays stored, yet the month's sum
    // falls to 0,00 because March is still chosen.
    session.app.prompter.answer(false);
    click(window, "Usun");
    EXPECT_EQ(session.stored()->recordCount(), 2);
    click(window, "Usun");
    EXPECT_EQ(session.stored()->recordCount(), 1);
    EXPECT_EQ(session.text("EditKosztyZaMiesiac"), "0,00");
    // Clearing drops the questions asked so far, so the next check sees just the message about a
    // month with nothing left to delete.
    session.app.prompter.clear();
    click(window, "Usun");
    ASSERT_EQ(session.app.prompter.shown().size(), 1);
    EXPECT_EQ(session.app.prompter.shown().first().text, "Brak pozycji do USUNIĘCIA");
    EXPECT_EQ(session.app.prompter.shown().first().caption, "Informacja");

    click(window, "Pomoc");
    ASSERT_NE(session.app.help.window(), nullptr);
    EXPECT_TRUE(session.app.help.window()->isVisible());
}

TEST(LumpSumWindow, ARecordChosenAndChangedIsSavedInPlace) {
    LumpSumSession session;
    session.open();
    auto& window = *session.window;
    session.save("Luty", "300", "0,8358");
    test::clickRow(child<bind::DBGrid>(window, "DBGrid1"), 0);
    child<QDateEdit>(window, "DateTimePickerDataOswiadczenia").setDate(QDate(2024, 2, 20));
    // Changing the date puts the chosen record into editing. A state of inserting here would add a
    // second February on saving instead of changing the first.
    EXPECT_EQ(window.TableRyczalt().state(), db::TableState::Edit);
    enter(window, "DBDniBezsamochodu", "11");
    click(window, "Zapisz");
    auto stored = session.stored();
    ASSERT_EQ(stored->recordCount(), 1);
    // The date picked by hand survives the save and is not set back to the last day, 29 February.
    EXPECT_EQ(stored->field("DataOswiadczenia").asDate(), QDate(2024, 2, 20));
    // Half of the 22 days halves the lump sum: 250.74 × 11 / 22 = 125.37 is deducted and as much
    // is left.
    EXPECT_DOUBLE_EQ(stored->field("Naleznosc_Mc").asFloat(), 125.37);
}

TEST(LumpSumWindow, ButtonsCarryTheirCaptionsAndHints) {
    LumpSumSession session;
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } buttons[] = {
        {"Zapisz", "&Zapisz", "Wyliczenie i zapisanie ryczałtu dla wybranego pojazdu"},
        {"Anuluj", "&Anuluj", "Anulowanie wprowadzonych zmian(przed zapisaniem)"},
        {"Usun", "&Usuń", "Usunięcie zapisanego rekordu"},
        {"Drukuj", "&Drukuj", "Drukowanie zestawienia ryczałtu dla wybranego pojazdu"},
        {"Pomoc", "&Pomoc", "Pomoc dla tego formularza"},
        {"PodsumowanieRoczne", "&Ryczałt roczny", "Obliczenie roczne kosztów ryczałtu"},
        {"Zamknij", "&Wyjście", "Zamknięcie formatki dla ryczałtu"},
        {"TworzTabRyczalt", "Twórz Tablice Ryczałtu", "Utworzenie tablicy dla rozliczeń ryczałtowych"},
    };
    // The ampersand is part of the expected caption, as it marks the letter of the keyboard
    // shortcut.
    for (const auto& each : buttons) {
        auto& button = child<QAbstractButton>(*session.window, each.name);
        EXPECT_EQ(button.text(), QString::fromUtf8(each.caption)) << each.name;
        EXPECT_EQ(button.toolTip(), QString::fromUtf8(each.hint)) << each.name;
    }
}

// "Eksport" hands on the month's lump sums on the RYCZAŁT page and the year's on the summary page.
TEST(LumpSumWindow, ExportTakesTheChosenMonthOrTheSummarysYear) {
    LumpSumSession session;
    QList<std::pair<exporting::Sheet, exporting::FileFormat>> exported;
    // Takes the place of the real export, so the sheet and the format can be examined and no file
    // is written.
    session.window->eksport = [&](const exporting::Sheet& sheet, exporting::FileFormat format) {
        exported << std::pair{sheet, format};
    };
    session.open();
    auto& window = *session.window;
    session.save("Styczeń", "300", "0,8358", "2", "1");
    session.save("Marzec", "1500", "0,2");
    window.findChild<QAction*>("EksportCsv")->trigger();
    ASSERT_EQ(exported.size(), 1);
    EXPECT_EQ(exported[0].second, exporting::FileFormat::Csv);
    EXPECT_EQ(exported[0].first.fileName, "Ryczalt_2024_03");
    ASSERT_EQ(exported[0].first.rows.size(), 1);
    EXPECT_EQ(exported[0].first.rows[0][0], "Marzec");
    // The row for March still counts January in its running total, 216.55 + 300.00, although
    // January is not exported. The figure is a sum of doubles, hence the small tolerance.
    EXPECT_NEAR(exported[0].first.rows[0][10].toDouble(), 516.55, 1e-9); // the running total of the year

    child<QTabWidget>(window, "PageControl1").setCurrentIndex(1);
    window.findChild<QAction*>("EksportXlsx")->trigger();
    ASSERT_EQ(exported.size(), 2);
    EXPECT_EQ(exported[1].second, exporting::FileFormat::Xlsx);
    EXPECT_EQ(exported[1].first.fileName, "Ryczalt_2024");
    // The year's sheet holds the two months with records, not twelve rows as the summary does.
    EXPECT_EQ(exported[1].first.rows.size(), 2);
    EXPECT_TRUE(session.app.prompter.texts().isEmpty());
}

// An employee's car in a town of 80 000 inhabitants: the law allows at most 300 km a month. A
// typed 500 km limit is saved and warned of; the window shows the statutory figures of the month.
TEST(LumpSumWindow, ALimitAboveTheStatutoryOneIsSavedWithAWarning) {
    LumpSumSession session;
    const data::TableInfo& owner = data::tableInfo("Wlasciciel");
    // The session does not create the owner's table, so this test does, and it fills it before the
    // window opens and shows the statutory figures.
    session.app.env.engine.createTable(session.app.env.folder, owner.fileName, data::fullLayout(owner));
    db::Table owners(session.app.env.engine);
    owners.setDatabaseName(session.app.env.folder);
    owners.setTableName("Wlasciciel");
    owners.open();
    LumpSumSession::add(owners, {{{"Nazwisko", "Nowak"}, {"KlasaGminy", "gmina do 100 000 mieszkańców"}}});
    session.open();

    const QString statutory = child<QLabel>(*session.window, "LabelPrzepisy").text();
    EXPECT_TRUE(statutory.contains("300 km miesięcznie")) << statutory.toStdString();
    // 300 km at 1.15 zł for a car of 1600 cm³ gives 345.00 zł; the rate is the one by law and not
    // the 0.8358 of the session's rates table.
    EXPECT_TRUE(statutory.contains(QString("345,00 zł"))) << statutory.toStdString();
    EXPECT_TRUE(statutory.contains("Dz.U. 2023 poz. 5")) << statutory.toStdString();

    session.save("Marzec", "300", "1,15");
    EXPECT_TRUE(session.app.prompter.texts().isEmpty()) << "the statutory limit itself is allowed";

    session.save("Luty", "500", "1,15");
    ASSERT_EQ(session.app.prompter.shown().size(), 1);
    EXPECT_EQ(session.app.prompter.shown()[0].caption, "Limit ustawowy");
    const QString warning = session.app.prompter.shown()[0].text;
    EXPECT_TRUE(warning.contains("Limit 500 km jest wyższy od ustawowego limitu 300 km"))
        << warning.toStdString();
    EXPECT_TRUE(warning.contains("gmina do 100 000 mieszkańców")) << warning.toStdString();
    auto stored = session.stored();
    ASSERT_EQ(stored->recordCount(), 2) << "the save is not refused";
    // The last record is February's, since it was saved second: 500 × 1.15 = 575.00. The typed
    // limit is used in full and not cut to 300.
    stored->last();
    EXPECT_EQ(stored->field("Limit_km").asFloat(), 500.0);
    EXPECT_DOUBLE_EQ(stored->field("Ryczalt_zl").asFloat(), 575.0);
}

} // namespace

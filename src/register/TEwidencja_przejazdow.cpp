/*
 * Runs the register's main window: it joins the year and month selectors, the vehicle grid and the
 * three pages to one shared document. A change of year, month or page is gathered into a period by
 * selectedPeriod and handed to the document by choosePeriod, and the pages follow the document
 * rather than the selectors. Before the period, the vehicle or the window is left,
 * settlePendingEntries deals with a trip or cost still being typed, and a refusal puts the old
 * selection back. Code that changes several selectors goes through setSelectors, so that the
 * document sees one change. Printing, most exports and the dictionary windows are only asked for
 * by signals.
 */
#include "register/TEwidencja_przejazdow.h"

#include "common/PageTexts.h"
#include "data/Fields.h"
#include "document/RegisterData.h"
#include "document/TableSheets.h"
#include "platform/ui/PageControls.h"
#include "register/CostsPage.h"
#include "register/SummaryPage.h"
#include "register/TImportCsv.h"
#include "register/TripsPage.h"
#include "register/core/RecordSearch.h"
#include "register/core/RegisterSheets.h"

#include "common/core/Periods.h"
#include "common/core/Routines.h"
#include "data/DataLocation.h"
#include "data/ParametryFlags.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/BoundText.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/db/Values.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Context.h"
#include "platform/ui/ExportButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/WindowFit.h"
#include "platform/ui/WindowParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

// The parent owns the box; the object name is what lets it be found from outside.
QComboBox* boldSelector(QWidget* parent, const char* name, bool editable) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

} // namespace

// The vehicle source is made before buildWindow, because the grid and the vehicle's name bind to
// it there. The first choosePeriod comes last: it needs the pages and selectors, and with the year
// box still empty it takes today's year and the trip page's view.
TEwidencja_przejazdow::TEwidencja_przejazdow(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("TEwidencja_przejazdow"));
    setWindowTitle(QStringLiteral("EWIDENCJA PRZEBIEGU POJAZDU "));
    ui::resizeWithinScreen(this, {963, 765});
    m_pojazdySource = new bind::DataSource(&data.TablePojazdy(), this);
    m_pojazdySource->setPrompter(&context.prompter);
    // An entry typed for one vehicle is never stored unchecked by choosing another.
    m_pojazdySource->setMayMove([this] { return settlePendingEntries(Leaving::Period); });
    buildWindow();
    connect(&m_data, &doc::RegisterData::vehiclePosted, this,
            [this] { ui::guarded(m_context.prompter, [this] { vehiclePosted(); }); });
    // The pages, made before, have followed the vehicle by then.
    connect(&m_data, &doc::RegisterData::vehicleActivated, this,
            [this] { ui::guarded(m_context.prompter, [this] { UstawDostepnoscZakladek(); }); });
    connect(&m_data, &doc::RegisterData::costsPageAsked, this,
            [this] { m_pageControl->setCurrentWidget(m_costs); });
    connectPages();
    choosePeriod();
}

// Child widgets are destroyed only in the base class's destructor, when this class's members are
// already gone. A focusLeft sent by the grid at that point would still run AktywujPojazd on them,
// so the grid's connections are cut first.
TEwidencja_przejazdow::~TEwidencja_przejazdow() {
    // The grid loses its focus while the window is taken apart.
    disconnect(m_gridPojazdy, nullptr, this, nullptr);
}

// ---- Window ----

void TEwidencja_przejazdow::buildWindow() {
    // On a laptop's screen the register scrolls rather than hide its totals and buttons.
    QVBoxLayout* layout = ui::scrolledBody(this);
    layout->addWidget(buildTopPanel());
    m_pageControl = new QTabWidget(this);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    // The pages answer the document's announcements in the order they are made: the trip page's
    // rate and the cost page's VAT of the months are ready before the summary reads them.
    m_costs = new CostsPage(m_context, m_data, m_pageControl);
    m_trips = new TripsPage(m_context, m_data, m_pageControl);
    // The summary's consumption column follows the box of the bottom panel.
    m_spalanie = new QCheckBox(QStringLiteral("Drukuj zużycie paliwa"), this);
    m_spalanie->setObjectName(QStringLiteral("CheckBoxSpalanie"));
    m_spalanie->setChecked(true);
    // The page is given the box by reference, so the box has to exist before it. That is why it is
    // made here, although buildBottomPanel is what places it in the window.
    m_summary = new SummaryPage(m_context, m_data, *m_spalanie, m_pageControl);
    m_pageControl->addTab(m_costs, QStringLiteral("KOSZTY"));
    m_pageControl->addTab(m_trips, QStringLiteral("PRZEJAZDY"));
    m_pageControl->addTab(m_summary, QStringLiteral("ZESTAWIENIA"));
    m_pageControl->setCurrentWidget(m_trips);
    layout->addWidget(m_pageControl, 1);
    layout->addWidget(buildBottomPanel());
    QLabel* notice = ui::addStatusLine(this);
    connect(m_trips, &TripsPage::statusNotice, notice, &QLabel::setText);
    // The page to go back to when pageChosen is refused. currentChanged is connected only now, so
    // adding the tabs and selecting the trip page above do not run pageChosen on a half-built
    // window.
    m_shownPage = m_trips;
    connect(m_pageControl, &QTabWidget::currentChanged, this,
            [this] { ui::guarded(m_context.prompter, [this] { pageChosen(); }); });
}

QWidget* TEwidencja_przejazdow::buildTopPanel() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    m_comboBoxRok = boldSelector(panel, "ComboBoxRok", true);
    m_comboBoxMiesiac = boldSelector(panel, "ComboBoxMiesiac", true);
    m_comboBoxMiesiac->setMaxVisibleItems(12);
    m_comboBoxMiesiac->addItem(common::kWszystko);
    auto* rokLabel = new QLabel(QStringLiteral("&Rok:"), panel);
    rokLabel->setBuddy(m_comboBoxRok);
    auto* miesiacLabel = new QLabel(QStringLiteral("&Miesiąc:"), panel);
    miesiacLabel->setBuddy(m_comboBoxMiesiac);
    auto* zestawWydrukow = ui::namedButton(
        panel, "ZestawWydrukow", QStringLiteral("Formularz Wydruków"),
        QStringLiteral(
            "Formularz z wyborem wydruków ewidencji, kosztów, zaliczonych kosztów za wybrany okres"));
    auto* pomoc =
        ui::namedButton(panel, "Pomoc_glowna", QStringLiteral("Pomoc"),
                        QStringLiteral("Pomoc dla głównego formularza Ewidencji przebiegu pojazdu"));
    connect(pomoc, &QPushButton::clicked, this, [this] { m_context.help.showTopic(ui::kHelpFile, 1); });
    connect(zestawWydrukow, &QPushButton::clicked, this, &TEwidencja_przejazdow::printSelectionAsked);

    m_nazwaPojazdu = new bind::BoundText(panel);
    m_nazwaPojazdu->setObjectName(QStringLiteral("DBNazwaPojazdu"));
    m_nazwaPojazdu->setAlignment(Qt::AlignCenter);
    m_nazwaPojazdu->bind(m_pojazdySource, field::Nazwa_Poj);
    m_odblokuj = new QCheckBox(QStringLiteral("Aktywne dla poj. nieużywanych"), panel);
    m_odblokuj->setObjectName(QStringLiteral("CheckBoxOdblokuj"));
    ui::setTextColor(m_odblokuj, QColor(255, 0, 0));
    m_odblokuj->setToolTip(
        QStringLiteral("Zaznaczenie tej pozycji uaktywnia wszystkie pozycje tej formatki"));
    // The clicked signal comes only from the user, so a change of the box made by code has to call
    // UstawDostepnoscZakladek itself.
    connect(m_odblokuj, &QCheckBox::clicked, this, [this] { UstawDostepnoscZakladek(); });

    m_gridPojazdy = new bind::DBGrid(panel);
    m_gridPojazdy->setObjectName(QStringLiteral("DBGridPojazdy"));
    m_gridPojazdy->setToolTip(QStringLiteral("Aktywacja pojazdu poprzez dwukrotne klilnięcie"));
    m_gridPojazdy->setAccessibleName(QStringLiteral("Pojazdy"));
    m_gridPojazdy->setDataSource(m_pojazdySource);
    m_gridPojazdy->setReadOnly(true);
    m_gridPojazdy->setPrompter(&m_context.prompter);
    bind::GridColumn number = ui::titledColumn(field::NrKol_Pojazdu, QStringLiteral("Nr"), 25);
    number.color = QColor(Qt::lightGray);
    m_gridPojazdy->setColumns(
        {number, ui::titledColumn(field::Dane_Poj_Wszystko, QStringLiteral("Dane aktualnego pojazdy"), 307),
         ui::titledColumn(field::Inform_samochod, QStringLiteral("Poj. prac."), 56),
         ui::titledColumn(field::Uzywany, QStringLiteral("Używany")),
         ui::titledColumn(field::StanAktLicznika, QStringLiteral("Licznik"), 49),
         ui::titledColumn(field::DataOstSerwisu, QStringLiteral("Ost. serwis")),
         ui::titledColumn(field::StanLicznikaPo, QStringLiteral("Licz.po ost.serwisie"))});
    // Colours the whole row, as the column is ignored: black for a vehicle in use, red for one
    // that is not. A null leaves the grid's own colour.
    m_gridPojazdy->setCellStyleHook(
        [](const db::Table& vehicles, int row, const bind::GridColumn&, bind::CellStyle& style) {
            const QVariant used = vehicles.rowValue(row, vehicles.fieldIndex(field::Uzywany));
            if (!used.isNull())
                style.foreground = used.toBool() ? QColor(Qt::black) : QColor(255, 0, 0);
        });
    connectVehicleGrid();

    grid->addWidget(rokLabel, 0, 0);
    grid->addWidget(m_comboBoxRok, 0, 1);
    grid->addWidget(miesiacLabel, 1, 0);
    grid->addWidget(m_comboBoxMiesiac, 1, 1);
    grid->addWidget(zestawWydrukow, 2, 0, 1, 2);
    grid->addWidget(pomoc, 3, 0, 1, 2);
    grid->addWidget(m_nazwaPojazdu, 0, 2);
    grid->addWidget(m_odblokuj, 0, 3);
    grid->addWidget(m_gridPojazdy, 1, 2, 3, 2);
    grid->setColumnStretch(2, 1);

    connect(m_comboBoxRok, &QComboBox::textActivated, this,
            [this] { ui::guarded(m_context.prompter, [this] { ComboBoxRokChange(); }); });
    connect(m_comboBoxRok->lineEdit(), &QLineEdit::textEdited, this,
            [this] { ui::guarded(m_context.prompter, [this] { ComboBoxRokChange(); }); });
    // Whatever changes the selectors, the user or the program, changes the register's period, which
    // the pages follow.
    connect(m_comboBoxRok, &QComboBox::editTextChanged, this,
            [this] { ui::guarded(m_context.prompter, [this] { takeSelectedPeriod(); }); });
    // A month the user types (the box completes the name as he types) is taken when he is done
    // with it: chosen from the list, confirmed with Return or left; not at every letter.
    const auto monthChanged = [this] {
        ui::guarded(m_context.prompter, [this] { ComboBoxMiesiacChange(); });
    };
    // With the focus elsewhere the text was set by the program or picked without typing, and it is
    // taken at once. With the focus in the box it may be half a name, and the two connections
    // below take it when it is finished.
    connect(m_comboBoxMiesiac, &QComboBox::editTextChanged, this, [this, monthChanged] {
        if (!m_comboBoxMiesiac->lineEdit()->hasFocus())
            monthChanged();
    });
    connect(m_comboBoxMiesiac, &QComboBox::textActivated, this, monthChanged);
    connect(m_comboBoxMiesiac->lineEdit(), &QLineEdit::editingFinished, this, monthChanged);
    return panel;
}

void TEwidencja_przejazdow::connectPages() {
    connect(m_trips, &TripsPage::routesAsked, this, &TEwidencja_przejazdow::routesAsked);
    connect(m_trips, &TripsPage::purposesAsked, this, &TEwidencja_przejazdow::purposesAsked);
    connect(m_trips, &TripsPage::driversAsked, this, &TEwidencja_przejazdow::driversAsked);
    connect(m_costs, &CostsPage::expenseKindsAsked, this, &TEwidencja_przejazdow::expenseKindsAsked);
    connect(m_trips, &TripsPage::printAsked, this, &TEwidencja_przejazdow::tripsPrintAsked);
    connect(m_costs, &CostsPage::printAsked, this, &TEwidencja_przejazdow::costsPrintAsked);
    connect(m_summary, &SummaryPage::printAsked, this, &TEwidencja_przejazdow::summaryPrintAsked);
    connectExports();
    // Builds a slot bound to one kind of import, so that both pages share openImport and its
    // settling of pending entries.
    const auto importer = [this](ImportKind kind) {
        return [this, kind] { ui::guarded(m_context.prompter, [this, kind] { openImport(kind); }); };
    };
    connect(m_trips, &TripsPage::importAsked, this, importer(ImportKind::Trips));
    connect(m_costs, &CostsPage::importAsked, this, importer(ImportKind::FuelBills));
    connect(m_trips, &TripsPage::tripClicked, m_costs, &CostsPage::showFuelControlsOfCurrentCost);
    connect(&m_data, &doc::RegisterData::expenseKindShown, m_costs, &CostsPage::UstawKontrolkiPaliwa);
    // A kind that is not fuel refreshes only the VAT controls; the fuel controls are switched on
    // here but never off.
    connect(&m_data, &doc::RegisterData::expenseKindHandedOver, m_costs, [this](bool fuel) {
        m_costs->PokazKontrolkiVat();
        if (fuel)
            m_costs->UstawKontrolkiPaliwa(true);
    });
}

// The registration number is that of the vehicle row the cursor stands on, or empty when the table
// is closed or has no rows. The year comes from the document, not from the selector, whose text
// may not have been accepted yet. The summary passes month 0, as it covers the year.
QString TEwidencja_przejazdow::sheetName(const QString& what, int month) {
    db::Table& vehicles = m_data.TablePojazdy();
    const QString registration =
        vehicles.isOpen() && !vehicles.isEmpty() ? vehicles.field(field::Nr_rej).asString() : QString();
    return doc::sheetFileName(what, registration, m_data.period().year, month);
}

// Each page exports what it shows: the trips and costs its view holds for the chosen month (the
// year for "Wszystko"), the summary's year; and its printout to a PDF file.
void TEwidencja_przejazdow::connectExports() {
    // The sheet is built when a format is chosen, not when the button is connected, so it carries
    // the rows, the month and the vehicle of that moment. The function is captured by value
    // because it has to outlive this method.
    const auto exportFrom = [this](ui::ExportButton* button, std::function<exporting::Sheet()> sheet) {
        connect(button, &ui::ExportButton::formatChosen, this, [this, sheet](exporting::FileFormat format) {
            ui::guarded(m_context.prompter, [&] { emit exportAsked(sheet(), format); });
        });
    };
    exportFrom(&m_trips->exportButton(), [this] {
        return doc::tripSheet(m_data.TablePrzejazdy(),
                              sheetName(QStringLiteral("Przejazdy"), m_data.period().month));
    });
    exportFrom(&m_costs->exportButton(), [this] {
        return doc::costSheet(m_data.TableKoszty(),
                              sheetName(QStringLiteral("Koszty"), m_data.period().month));
    });
    exportFrom(&m_summary->EksportZestawienia(),
               [this] { return m_summary->exportSheet(sheetName(QStringLiteral("Zestawienie"), 0)); });
    // Joins the button's signal straight to one of this window's signals, so the PDF itself is
    // made by whoever listens to the window.
    const auto pdfFrom = [this](ui::ExportButton* button, void (TEwidencja_przejazdow::*asked)()) {
        button->offerPdf();
        connect(button, &ui::ExportButton::pdfChosen, this, asked);
    };
    pdfFrom(&m_trips->exportButton(), &TEwidencja_przejazdow::tripsPdfAsked);
    pdfFrom(&m_costs->exportButton(), &TEwidencja_przejazdow::costsPdfAsked);
    pdfFrom(&m_summary->EksportZestawienia(), &TEwidencja_przejazdow::summaryPdfAsked);
}

// Mouse and keyboard lead to the same activation of the grid's current row. A key's press and
// release each ask for it, and so do a click and a double click, so activateVehicle has to bear
// being called repeatedly for one row. Leaving the grid goes through AktywujPojazd, which turns
// the waiting notice off.
void TEwidencja_przejazdow::connectVehicleGrid() {
    const auto activate = [this] {
        ui::guarded(m_context.prompter,
                    [this] { m_data.activateVehicle(m_data.TablePojazdy().currentRow()); });
    };
    connect(m_gridPojazdy, &QAbstractItemView::clicked, this, activate);
    connect(m_gridPojazdy, &QAbstractItemView::doubleClicked, this, activate);
    connect(m_gridPojazdy, &bind::DBGrid::keyPressed, this, activate);
    connect(m_gridPojazdy, &bind::DBGrid::keyReleased, this, activate);
    connect(m_gridPojazdy, &bind::DBGrid::focusLeft, this,
            [this] { ui::guarded(m_context.prompter, [this] { AktywujPojazd(false); }); });
}

QWidget* TEwidencja_przejazdow::buildBottomPanel() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    // Turns a signal of this window into a button's action, so that the table below can name the
    // signal to send.
    const auto ask = [this](void (TEwidencja_przejazdow::*window)()) {
        return [this, window] { ui::guarded(m_context.prompter, [this, window] { emit(this->*window)(); }); };
    };
    // Same as above for the dictionary windows, whose signals carry a flag. The bottom buttons
    // send false, while the requests forwarded in connectPages pass on the value given by the
    // page.
    const auto askDictionary = [this](void (TEwidencja_przejazdow::*dictionary)(bool)) {
        return [this, dictionary] {
            ui::guarded(m_context.prompter, [this, dictionary] { emit(this->*dictionary)(false); });
        };
    };
    // The buttons appear in the row in the order listed here. The names "NowyOkres" and "zamknij"
    // are looked up again below, so renaming them here alone would leave findChild with a null
    // pointer.
    const struct {
        const char* name;
        QString caption, hint;
        std::function<void()> action;
    } buttons[] = {
        {"DodajPojazd", QStringLiteral("Pojazdy"),
         QStringLiteral("Otworzenie formatki POJAZDY FIRMY służącej do wprowadzania danych pojazdu"),
         ask(&TEwidencja_przejazdow::vehiclesAsked)},
        {"DodajTrase", QStringLiteral("Trasy"),
         QStringLiteral("Otworzenie formatki TRASY służącej do wprowadzania opisu tras"),
         askDictionary(&TEwidencja_przejazdow::routesAsked)},
        {"Wydatki", QStringLiteral("Koszty"),
         QStringLiteral("Otworzenie formatki KOSZTY(WYDATKI) służącej do wprowadzania kosztów firmy"),
         askDictionary(&TEwidencja_przejazdow::expenseKindsAsked)},
        {"Stawki", QStringLiteral("Stawki"),
         QStringLiteral("Stawki za 1 km dla pojazdów o różnej pojemności  oraz limit kilometrów"),
         ask(&TEwidencja_przejazdow::ratesAsked)},
        {"CelWyj", QStringLiteral("Cel wyjazdu"),
         QStringLiteral("Otworzenie formatki  CEL WYJAZDU - wprowadzanie celów wyjazdów"),
         askDictionary(&TEwidencja_przejazdow::purposesAsked)},
        {"Kierowcy", QStringLiteral("Kierowcy"), QString(),
         askDictionary(&TEwidencja_przejazdow::driversAsked)},
        {"NowyOkres", QStringLiteral("Dodaj nowy okres"),
         QStringLiteral("Otworzenie nowego okresu i dodanie go do bazy okresów"),
         [this] { ui::guarded(m_context.prompter, [this] { NowyOkresClick(); }); }},
        {"zamknij", QStringLiteral("&Wyjście"),
         QStringLiteral("Zamkniecie formatki Ewidencja Przebiegu Pojazdu"),
         [this] { ui::guarded(m_context.prompter, [this] { zamknijClick(); }); }},
    };
    for (const auto& b : buttons) {
        QPushButton* pushButton = ui::namedButton(panel, b.name, b.caption, b.hint);
        connect(pushButton, &QPushButton::clicked, this, b.action);
        row->addWidget(pushButton);
    }
    auto* nowyOkres = panel->findChild<QPushButton*>(QStringLiteral("NowyOkres"));
    QFont bold = nowyOkres->font();
    bold.setBold(true);
    nowyOkres->setFont(bold);
    ui::setTextColor(nowyOkres, QColor(0, 0, 128));
    // Adding the box to this row moves it from the window to the panel, while the summary page
    // goes on reading it by reference.
    row->addWidget(m_spalanie);
    // Escape cancels the trip being typed on its page, else leaves as "Wyjście" does.
    ui::closeOnEscape(this, panel->findChild<QPushButton*>(QStringLiteral("zamknij")), [this] {
        return m_pageControl->currentWidget() == m_trips && m_trips->cancelTypedTrip();
    });
    return panel;
}

// ---- Vehicles ----

void TEwidencja_przejazdow::vehiclePosted() {
    // Only a message follows; the row itself is left as it is.
    if (m_data.TablePojazdy().field(field::NrKol_Pojazdu).isNull())
        m_context.prompter.information(
            QStringLiteral("Każdy pojazd musi posiadać numer - musisz użyć wcześniej przycisku \"Dodaj\""));
}

void TEwidencja_przejazdow::AktywujPojazd(bool withWaitingNotice) {
    m_data.activateVehicle(m_data.TablePojazdy().currentRow(), withWaitingNotice);
}

// The pages are open to the user when the current vehicle is in use, or when the box for unused
// vehicles is ticked. A closed vehicle table counts as not in use. It has to run after each change
// of the vehicle or of the box, since it reads both afresh.
void TEwidencja_przejazdow::UstawDostepnoscZakladek() {
    db::Table& vehicles = m_data.TablePojazdy();
    const bool used = vehicles.isOpen() && vehicles.field(field::Uzywany).asBoolean();
    m_pageControl->setEnabled(m_odblokuj->isChecked() || used);
}

// ---- Period ----

std::optional<int> TEwidencja_przejazdow::NumerMiesiaca() const {
    return common::numerNazwyMiesiaca(m_comboBoxMiesiac->currentText());
}

// Starts from a copy of the document's period, so whatever the selectors do not show, such as the
// vehicle, is kept. The page is part of the result through its view: changing the tab alone makes
// a different period, and therefore also settles pending entries. Any page other than trips or
// costs counts as the summary.
doc::RegisterPeriod TEwidencja_przejazdow::selectedPeriod() const {
    doc::RegisterPeriod period = m_data.period();
    const QString yearText = m_comboBoxRok->currentText();
    period.year = yearText.isEmpty() ? m_context.today().year() : yearText.toInt();
    // A month is taken once its name is whole: the letters typed on the way to it leave the month.
    period.month = NumerMiesiaca().value_or(period.month);
    QWidget* page = m_pageControl->currentWidget();
    period.view = page == m_trips   ? doc::PeriodView::Trips
                  : page == m_costs ? doc::PeriodView::Costs
                                    : doc::PeriodView::Summary;
    return period;
}

// True means the document now holds the selected period, or that no page control exists yet to
// read one from. An unchanged period returns early, so the user is not asked about an entry he may
// go on typing. The entry is settled before the document changes, while its view still belongs to
// the old period. False leaves the document untouched.
bool TEwidencja_przejazdow::choosePeriod() {
    if (!m_pageControl)
        return true;
    const doc::RegisterPeriod period = selectedPeriod();
    if (period == m_data.period())
        return true;
    if (!settlePendingEntries(Leaving::Period))
        return false;
    m_data.choosePeriod(period);
    return true;
}

void TEwidencja_przejazdow::takeSelectedPeriod() {
    if (choosePeriod())
        return;
    // The pending entry is kept: the selectors show the period it is typed in again.
    const doc::RegisterPeriod& period = m_data.period();
    // Setting the text emits editTextChanged, which leads back to this method. Without the
    // blockers the restored year would be tried together with the refused month, and the user
    // would be asked about the same entry again.
    const QSignalBlocker quietYear(m_comboBoxRok);
    const QSignalBlocker quietMonth(m_comboBoxMiesiac);
    m_comboBoxRok->setEditText(QString::number(period.year));
    // Month 0 stands for the whole year and is shown as "Wszystko".
    m_comboBoxMiesiac->setEditText(
        period.month == 0 ? common::kWszystko : common::NazwaMiesiaca(period.month).value_or(QString()));
}

// Runs the change with both selectors silent, then takes the result once. Going from May 2023 to
// March 2024 one selector at a time would first choose May 2024, with a question about pending
// entries and a re-reading of the views for a period nobody wanted. The inner block ends before
// takeSelectedPeriod so that the signals work again by then.
void TEwidencja_przejazdow::setSelectors(const std::function<void()>& change) {
    {
        const QSignalBlocker quietYear(m_comboBoxRok);
        const QSignalBlocker quietMonth(m_comboBoxMiesiac);
        change();
    }
    takeSelectedPeriod();
}

void TEwidencja_przejazdow::ComboBoxRokChange() {
    // Month and text are noted before the change, because listMonthsOf empties the month list and
    // the selector loses what it showed.
    const QString monthText = m_comboBoxMiesiac->currentText();
    const int month = NumerMiesiaca().value_or(0);
    const QString currentYear = QString::number(m_context.today().year());
    // The year and the month list change as one change of the period, which the views follow.
    setSelectors([&] {
        bool isNumber = false;
        m_comboBoxRok->currentText().toInt(&isNumber);
        // Text that is not a number is emptied here and replaced by the current year just below,
        // so "20x4" in 2024 ends as 2024 after the message.
        if (!m_comboBoxRok->currentText().isEmpty() && !isNumber) {
            m_context.prompter.information(QStringLiteral("TO NIE JEST POPRAWNY ROK - POPRAW"),
                                           QStringLiteral("Błąd"));
            m_comboBoxRok->setFocus();
            m_comboBoxRok->setEditText(QString());
        }
        if (m_comboBoxRok->currentText().isEmpty())
            m_comboBoxRok->setEditText(currentYear);
        if (m_comboBoxMiesiac->currentText() == common::kWszystko)
            m_context.prompter.information(QStringLiteral("Przy zmianie roku wybierz konkretny miesiąc"));
        // A database error while the months are read ends in a message and the current year, so
        // the selector does not keep a year whose months could not be listed.
        try {
            listMonthsOf(m_comboBoxRok->currentText().toInt());
            if (m_data.TableOkresy().locate(field::Miesiac, {month}))
                m_comboBoxMiesiac->setCurrentText(monthText);
        } catch (const db::DbError&) {
            m_context.prompter.information(QStringLiteral("Nieprawidłowa wartość roku"));
            m_comboBoxRok->setEditText(currentYear);
        }
    });
}

void TEwidencja_przejazdow::ComboBoxMiesiacChange() {
    takeSelectedPeriod();
}

// Goes through the trip and then the cost, skipping a view that is closed or not being edited.
// True means nothing is left pending and the caller may go on. It stops at the first entry that is
// kept or cannot be stored, so a trip already saved or dropped stays so even if the cost then
// returns false. Callers must give up their own step on false, since the entry is still in its
// view.
bool TEwidencja_przejazdow::settlePendingEntries(Leaving leaving) {
    const struct {
        db::Table& view;
        QString unsaved;
        std::function<bool()> save;
        std::function<void()> drop;
    } entries[] = {
        {m_data.TablePrzejazdy(), QStringLiteral("Przejazd nie został zapisany - czy zapisać go "),
         [this] { return m_trips->saveEntry(); }, [this] { m_trips->dropEntry(); }},
        {m_data.TableKoszty(), QStringLiteral("Koszt nie został zapisany - czy zapisać go "),
         [this] { return m_costs->saveEntry(); }, [this] { m_costs->AnulujKosztClick(); }},
    };
    for (const auto& entry : entries) {
        if (!entry.view.isOpen() || !entry.view.isEditing())
            continue;
        const ui::SaveAnswer answer = askAboutPending(entry.unsaved, leaving);
        if (answer == ui::SaveAnswer::Stay)
            return false;
        // A dropped entry does not end the loop, because the other view may hold one too.
        if (answer == ui::SaveAnswer::Discard) {
            entry.drop();
            continue;
        }
        try {
            // A save can report success and still leave the view in editing; that counts as
            // unsettled, because going on would take the view away from under the entry.
            if (!entry.save() || entry.view.isEditing())
                return false;
        } catch (const db::DbError& error) {
            m_context.prompter.standardError(error.message());
            return false;
        }
    }
    return true;
}

// The text passed in is the beginning of a sentence, finished here to suit what is being left. A
// change of period offers only yes or no, so there a "no" discards the entry and Stay never comes
// back; a period change can then be refused only by a failed save. The other two use saveQuestion,
// whose answer is returned as it is.
ui::SaveAnswer TEwidencja_przejazdow::askAboutPending(const QString& unsaved, Leaving leaving) {
    const QString caption = QStringLiteral("WYBIERZ");
    switch (leaving) {
    case Leaving::Period:
        return m_context.prompter.question(unsaved + QStringLiteral("teraz?"), caption)
                   ? ui::SaveAnswer::Save
                   : ui::SaveAnswer::Discard;
    case Leaving::Window:
        return m_context.prompter.saveQuestion(unsaved + QStringLiteral("przed zamknięciem okna?"), caption);
    case Leaving::Program:
        break;
    }
    return m_context.prompter.saveQuestion(unsaved + QStringLiteral("przed zakończeniem programu?"), caption);
}

// False tells the caller that an entry is still pending and the program should stay open.
bool TEwidencja_przejazdow::settleBeforeClosingProgram() {
    return settlePendingEntries(Leaving::Program);
}

bool TEwidencja_przejazdow::settleBeforeHiding() {
    return settlePendingEntries(Leaving::Window);
}

// Runs when the tab has already changed, so a refusal has to bring the former page back. That is
// done silently, otherwise currentChanged would call this method again. m_shownPage moves on only
// after the period is accepted, which keeps it on the last page the document agreed to.
void TEwidencja_przejazdow::pageChosen() {
    if (!choosePeriod()) {
        const QSignalBlocker quiet(m_pageControl);
        m_pageControl->setCurrentWidget(m_shownPage);
        return;
    }
    m_shownPage = m_pageControl->currentWidget();
    PageControl1Change();
}

// The summary covers the whole year, so the month cannot be changed while it shows.
void TEwidencja_przejazdow::PageControl1Change() {
    // The pages follow the period of the page chosen themselves.
    m_comboBoxMiesiac->setEnabled(m_pageControl->currentWidget() != m_summary);
}

// ---- Opening ----

bool TEwidencja_przejazdow::openForWork() {
    // The register opens on the latest period: an entry being typed is settled first.
    if (!settlePendingEntries(Leaving::Period))
        return false;
    const ui::BusyCursor busy;
    const QDate today = m_context.today();
    // The tables are opened before the selectors are filled, because the years and months come
    // from the table of periods.
    m_data.openTables();
    {
        // Switched silently, as pageChosen would choose a period from selectors that are not
        // filled yet. What it would have done for the page is therefore done by hand here, and
        // setSelectors below takes page, year and month together.
        const QSignalBlocker quiet(m_pageControl);
        m_pageControl->setCurrentWidget(m_costs);
        m_shownPage = m_costs;
        PageControl1Change();
    }
    setSelectors([&] {
        // Entry 0 is "Wszystko", so the month's number serves as the index. In May, with five
        // months listed after it (count 6), entry 5 is chosen; with four (count 5) the selection
        // is cleared. fillPeriodSelectors then moves the selector to the last period's month when
        // that has a name.
        m_comboBoxMiesiac->setCurrentIndex(today.month() < m_comboBoxMiesiac->count() ? today.month() : -1);
        fillPeriodSelectors(today.year());
    });
    // Today's month stays when the selector shows "Wszystko" or nothing.
    const int month = NumerMiesiaca().value_or(0);
    // With "Wszystko" the month is 0, so in May the figures shown are those of month 5.
    const int shownMonth = month > 0 ? month : today.month();
    m_costs->showMonthFigures(shownMonth);
    return true;
}

void TEwidencja_przejazdow::prepareEntryModes(const data::TableFlags& flags) {
    m_costs->prepareEntryModes(flags);
    m_trips->enterReadings();
}

// Expects the table of periods to be open and the period chosen, as openForWork leaves them. The
// costs are re-read first, so that the first cost shown at the end comes from fresh rows.
void TEwidencja_przejazdow::showForWork() {
    show();
    db::Table& costs = m_data.TableKoszty();
    if (costs.isOpen())
        costs.refresh();
    // The cost date lies in the month the register opens on: the latest period's date, whose
    // month it is.
    db::Table& periods = m_data.TableOkresy();
    periods.last();
    m_costs->showDate(
        doc::monthDate(periods, m_data.period(), m_context.today()).value_or(m_context.today()));
    if (!costs.isEmpty())
        m_costs->showFirstCost();
}

void TEwidencja_przejazdow::resetCostEntry() {
    m_costs->resetEntry();
}

// Must run inside setSelectors: clearing and refilling the boxes would otherwise choose a period
// at each step. It leaves the selectors on the year and month of the table's last row.
void TEwidencja_przejazdow::fillPeriodSelectors(int currentYear) {
    db::Table& periods = m_data.TableOkresy();
    periods.first();
    db::Table::ControlsDisabled detached(periods);
    QList<int> found;
    // Tries fifty years, 25 back and 24 ahead, which for 2024 means 1999 to 2048. One search per
    // year lists a year once, however many months it has, and in rising order.
    for (int year = currentYear - 25; year <= currentYear + 24; ++year)
        if (periods.locate(field::Rok, {year}))
            found << year;
    m_comboBoxRok->clear();
    for (int year : common::listedYears(found, currentYear))
        m_comboBoxRok->addItem(QString::number(year));

    periods.last();
    // Both fields are read before listMonthsOf is called, because that walks the same table and
    // leaves its cursor at the end.
    const int lastYear = periods.field(field::Rok).asInteger();
    const auto lastMonth = common::NazwaMiesiaca(periods.field(field::Miesiac).asInteger());
    m_comboBoxRok->setCurrentText(QString::number(lastYear));
    listMonthsOf(lastYear);
    // The latest month is chosen once the list holds it.
    if (lastMonth)
        m_comboBoxMiesiac->setCurrentText(*lastMonth);
}

// Keeps entry 0, "Wszystko", and replaces the rest with the year's months in the order of the
// table. Removing entry 1 repeatedly works because the later ones move up. A row whose month has
// no name is skipped, and a year without periods leaves only "Wszystko". The cursor of the table
// of periods ends past the last row, so a caller that needs a certain row has to find it again.
void TEwidencja_przejazdow::listMonthsOf(int year) {
    while (m_comboBoxMiesiac->count() > 1)
        m_comboBoxMiesiac->removeItem(1);
    db::Table& periods = m_data.TableOkresy();
    for (periods.first(); !periods.atEnd(); periods.next())
        if (periods.field(field::Rok).asInteger() == year)
            if (const auto name = common::NazwaMiesiaca(periods.field(field::Miesiac).asInteger()))
                m_comboBoxMiesiac->addItem(*name);
}

bool TEwidencja_przejazdow::showRecord(const FoundRecord& record) {
    if (!settlePendingEntries(Leaving::Period))
        return false;
    db::Table& vehicles = m_data.TablePojazdy();
    // The search also moves the table's cursor to the vehicle, and the activation below takes its
    // row from there.
    if (!vehicles.locate(field::NrKol_Pojazdu, {record.vehicle})) {
        m_context.prompter.information(
            QStringLiteral("Pojazdu tej pozycji nie ma już w tablicy pojazdów - pozycji nie można pokazać"));
        return false;
    }
    const ui::BusyCursor busy;
    m_data.activateVehicle(vehicles.currentRow());
    QWidget* page = record.kind == FoundKind::Trip ? static_cast<QWidget*>(m_trips) : m_costs;
    {
        // The tab changes silently because the document still has the old period. setSelectors
        // below then reads the new page along with the record's year and month, so the document
        // changes once.
        const QSignalBlocker quiet(m_pageControl);
        m_pageControl->setCurrentWidget(page);
        m_shownPage = page;
        PageControl1Change();
    }
    setSelectors([&] {
        // The year comes first and its months are listed next, so that the record's month is
        // chosen from the right list. A month without a name shows the whole year instead.
        m_comboBoxRok->setEditText(QString::number(record.year));
        listMonthsOf(record.year);
        m_comboBoxMiesiac->setCurrentText(common::NazwaMiesiaca(record.month).value_or(common::kWszystko));
    });
    // The view is searched only now, since it holds the record's row once the period has changed.
    db::Table& view = record.kind == FoundKind::Trip ? m_data.TablePrzejazdy() : m_data.TableKoszty();
    view.locate(field::NrKol, {record.number});
    return true;
}

void TEwidencja_przejazdow::periodOpened(int year, int month, bool newYear) {
    const QString monthName = common::NazwaMiesiaca(month).value_or(QString());
    // The pages follow the new period to its date, captions and totals.
    setSelectors([&] {
        // A new year starts with an empty month list: opening January of a new year leaves
        // "Wszystko" and January. Within the same year the month is added to those already listed.
        if (newYear) {
            m_comboBoxRok->addItem(QString::number(year));
            while (m_comboBoxMiesiac->count() > 1)
                m_comboBoxMiesiac->removeItem(1);
        }
        m_comboBoxMiesiac->addItem(monthName);
        m_comboBoxMiesiac->setCurrentText(monthName);
        m_comboBoxRok->setCurrentText(QString::number(year));
    });
}

// The tables are opened before the selectors change, so the pages have something to follow. The
// page is switched afterwards with its signals on, so when another page was showing, pageChosen
// passes the costs view on to the document as a second change.
void TEwidencja_przejazdow::firstPeriodChosen(const QString& monthText, int year) {
    m_data.openTables();
    // The costs page shows first, on the new period's date.
    setSelectors([&] {
        m_comboBoxMiesiac->addItem(monthText);
        m_comboBoxMiesiac->setCurrentText(monthText);
        m_comboBoxRok->addItem(QString::number(year));
        m_comboBoxRok->setCurrentText(QString::number(year));
    });
    m_pageControl->setCurrentWidget(m_costs);
    show();
    if (m_data.TableKoszty().isOpen())
        m_data.TableKoszty().refresh();
}

// The booked value is cleared before the request goes out, so it is gone by the time a listener
// opens the new period.
void TEwidencja_przejazdow::NowyOkresClick() {
    m_costs->clearBookedValue();
    emit newPeriodAsked();
}

void TEwidencja_przejazdow::openImport(ImportKind kind) {
    // An import re-reads the views it stored through; an entry typed in them is settled first.
    if (!settlePendingEntries(Leaving::Period))
        return;
    // The import window is made at first use and kept, so its signal is connected once and an
    // import is not shown twice. The kind and the vehicle may differ each time and are therefore
    // set by prepare before each showing.
    if (!m_import) {
        m_import = new TImportCsv(m_context, m_data, this);
        connect(m_import, &TImportCsv::imported, this, [this](ImportKind imported) {
            ui::guarded(m_context.prompter, [this, imported] { showImported(imported); });
        });
    }
    m_import->prepare(kind, m_data.period().vehicle);
    m_context.showModal(*m_import);
}

// The open views are re-read before the announcement, so the pages that answer it find the
// imported rows. The vehicles are re-read as well, whichever kind was imported. One announcement
// stands for the whole import, not one for each row.
void TEwidencja_przejazdow::showImported(ImportKind kind) {
    for (db::Table* view : {&m_data.TablePrzejazdy(), &m_data.TableKoszty(), &m_data.TablePojazdy()})
        if (view->isOpen())
            view->refresh();
    if (kind == ImportKind::Trips)
        m_data.announceTripSaved();
    else
        m_data.announceCostSaved();
}

// When an entry stays pending, the tables remain open and the window stays as it was. The tables
// are closed only after that, ahead of the window itself.
void TEwidencja_przejazdow::zamknijClick() {
    if (!settlePendingEntries(Leaving::Window))
        return;
    m_data.closeTables();
    close();
}

} // namespace kilostan::reg

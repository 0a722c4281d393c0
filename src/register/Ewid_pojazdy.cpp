/*
 * Builds the vehicle register window and keeps its costs, trips and summary pages in step with the
 * chosen vehicle, year and month. The year and month boxes hold the period: a change of their text
 * or of the page runs choosePeriod, which hands year, month and view to RegisterData. A vehicle
 * picked in the grid goes to RegisterData too, and its vehicleActivated signal comes back to
 * AktywujPojazd, which refreshes the figures. The tables are reached through pointers into
 * RegisterData, so it must outlive the window. Month 0 stands for the whole year, while an empty
 * optional means that the text names no month.
 */
#include "register/Ewid_pojazdy.h"

#include "register/PageControls.h"
#include "register/core/RegisterData.h"

#include "data/DataLocation.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/BoundText.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/db/Values.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/WheelToArrows.h"
#include "shell/core/Routines.h"

#include <QApplication>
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
#include <QTabWidget>
#include <QVBoxLayout>

namespace kilostan::reg {
namespace {

QComboBox* boldSelector(QWidget* parent, const char* name, bool editable) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

bind::GridColumn column(const char* field, const QString& title, int width = 0) {
    bind::GridColumn c(QString::fromLatin1(field), title, width);
    c.titleBold = true;
    c.titleColor = QColor(128, 0, 0);
    return c;
}

} // namespace

TEwidencja_przejazdow::TEwidencja_przejazdow(ui::Context& context, RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data), m_koszty(&data.TableKoszty()),
      m_okresy(&data.TableOkresy()), m_przejazdy(&data.TablePrzejazdy()), m_stawki(&data.TableStawki()),
      m_pojazdy(&data.TablePojazdy()) {
    setObjectName(QStringLiteral("TEwidencja_przejazdow"));
    setWindowTitle(QStringLiteral("EWIDENCJA PRZEBIEGU POJAZDU "));
    resize(963, 765);
    // The sources are children of the window and Qt deletes them with it; the tables behind them
    // stay with RegisterData.
    m_pojazdySource = new bind::DataSource(m_pojazdy, this);
    m_przejazdySource = new bind::DataSource(m_przejazdy, this);
    m_kosztySource = new bind::DataSource(m_koszty, this);
    for (auto* source : {m_pojazdySource, m_przejazdySource, m_kosztySource})
        source->setPrompter(&context.prompter);
    // Needs the sources above, because the widgets bind to them while they are built. It must also
    // run before the connections and choosePeriod below, which use the pages it creates.
    buildWindow();
    connect(&m_data, &RegisterData::vehiclePosted, this,
            [this] { ui::guarded(m_context.prompter, [this] { vehiclePosted(); }); });
    connect(&m_data, &RegisterData::vehicleActivated, this,
            [this] { ui::guarded(m_context.prompter, [this] { AktywujPojazd(); }); });
    connect(&m_data, &RegisterData::expenseKindShown, this,
            [this](bool fuel) { UstawKontrolkiPaliwa(fuel); });
    // Handing over a kind always brings back the VAT controls, but a kind that is not fuel leaves
    // the fuel controls as they stand. Merely showing a kind, in the connection above, sets the
    // fuel controls both ways.
    connect(&m_data, &RegisterData::expenseKindHandedOver, this, [this](bool fuel) {
        PokazKontrolkiVat();
        if (fuel)
            UstawKontrolkiPaliwa(true);
    });
    // Changing the current page here has the same effect as a click on the tab: currentChanged
    // fires and the page is refreshed, unless the costs page is already in front.
    connect(&m_data, &RegisterData::costsPageAsked, this,
            [this] { m_pageControl->setCurrentWidget(koszty.page); });
    // Gives the register its first period and view from the boxes and the trips page, since the
    // tab signal was not yet connected when that page was selected.
    choosePeriod();
    // Every wheel turn anywhere in the program becomes an arrow key, so turning it over the
    // vehicle grid moves and activates one vehicle per notch.
    ui::installWheelToArrows(*qApp, this);
}

TEwidencja_przejazdow::~TEwidencja_przejazdow() {
    // The grid and the kilometres edit lose their focus while the window is taken apart.
    disconnect(m_gridPojazdy, nullptr, this, nullptr);
    // This signal comes from the application object, which outlives the window, so it is cut here
    // by hand before the members go.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// ---- Window ----

void TEwidencja_przejazdow::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    // The top panel is built while m_pageControl is still unset. Its boxes can already report text
    // changes by then, and the early return in choosePeriod covers that time.
    layout->addWidget(buildTopPanel());
    m_pageControl = new QTabWidget(this);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    // The three page widgets must exist before the build calls below fill them.
    koszty.page = new QWidget(m_pageControl);
    koszty.page->setObjectName(QStringLiteral("Koszty"));
    przejazdy.page = new QWidget(m_pageControl);
    przejazdy.page->setObjectName(QStringLiteral("Przejazdy"));
    m_pageZestawienia = new QWidget(m_pageControl);
    m_pageZestawienia->setObjectName(QStringLiteral("Zestawienia"));
    buildKosztyPage();
    buildPrzejazdyPage();
    buildZestawieniaPage();
    m_pageControl->addTab(koszty.page, QStringLiteral("KOSZTY"));
    m_pageControl->addTab(przejazdy.page, QStringLiteral("PRZEJAZDY"));
    m_pageControl->addTab(m_pageZestawienia, QStringLiteral("ZESTAWIENIA"));
    m_pageControl->setCurrentWidget(przejazdy.page);
    layout->addWidget(m_pageControl, 1);
    layout->addWidget(buildBottomPanel());
    // Connected only after the tabs are added and the trips page is selected, so building the
    // window does not run the page change. Within the slot choosePeriod comes first, so that the
    // register already knows the new view when the page computes its totals.
    connect(m_pageControl, &QTabWidget::currentChanged, this, [this] {
        ui::guarded(m_context.prompter, [this] {
            choosePeriod();
            PageControl1Change();
        });
    });
}

QWidget* TEwidencja_przejazdow::buildTopPanel() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    m_comboBoxRok = boldSelector(panel, "ComboBoxRok", true);
    m_comboBoxMiesiac = boldSelector(panel, "ComboBoxMiesiac", true);
    m_comboBoxMiesiac->setMaxVisibleItems(12);
    // The whole-year entry stays at index 0 for good; ComboBoxRokChange rebuilds only the months
    // after it.
    m_comboBoxMiesiac->addItem(shell::kWszystko);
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

    m_nazwaPojazdu = new bind::BoundText(panel);
    m_nazwaPojazdu->setObjectName(QStringLiteral("DBNazwaPojazdu"));
    m_nazwaPojazdu->setAlignment(Qt::AlignCenter);
    m_nazwaPojazdu->bind(m_pojazdySource, QStringLiteral("Nazwa_Poj"));
    m_odblokuj = new QCheckBox(QStringLiteral("Aktywne dla poj. nieużywanych"), panel);
    m_odblokuj->setObjectName(QStringLiteral("CheckBoxOdblokuj"));
    m_odblokuj->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_odblokuj->setToolTip(
        QStringLiteral("Zaznaczenie tej pozycji uaktywnia wszystkie pozycje tej formatki"));
    // The clicked signal comes from the user's action, not from setChecked, so code that sets this
    // box must call UstawDostepnoscZakladek itself.
    connect(m_odblokuj, &QCheckBox::clicked, this, [this] { UstawDostepnoscZakladek(); });

    m_gridPojazdy = new bind::DBGrid(panel);
    m_gridPojazdy->setObjectName(QStringLiteral("DBGridPojazdy"));
    m_gridPojazdy->setToolTip(QStringLiteral("Aktywacja pojazdu poprzez dwukrotne klilnięcie"));
    m_gridPojazdy->setAccessibleName(QStringLiteral("Pojazdy"));
    m_gridPojazdy->setDataSource(m_pojazdySource);
    m_gridPojazdy->setReadOnly(true);
    m_gridPojazdy->setPrompter(&m_context.prompter);
    bind::GridColumn number = column("NrKol_Pojazdu", QStringLiteral("Nr"), 25);
    number.color = QColor(Qt::lightGray);
    m_gridPojazdy->setColumns({number,
                               column("Dane_Poj_Wszystko", QStringLiteral("Dane aktualnego pojazdy"), 307),
                               column("Inform_samochod", QStringLiteral("Poj. prac."), 56),
                               column("Uzywany", QStringLiteral("Używany")),
                               column("StanAktLicznika", QStringLiteral("Licznik"), 49),
                               column("DataOstSerwisu", QStringLiteral("Ost. serwis")),
                               column("StanLicznikaPo", QStringLiteral("Licz.po ost.serwisie"))});
    // Reads the field from the row being painted rather than from the current record, so each
    // vehicle gets its own colour: black when in use, red when not. A null leaves the grid's own
    // style.
    m_gridPojazdy->setCellStyleHook(
        [](const db::Table& vehicles, int row, const bind::GridColumn&, bind::CellStyle& style) {
            const QVariant used = vehicles.rowValue(row, vehicles.fieldIndex(QStringLiteral("Uzywany")));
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

    // textActivated and textEdited report only what the user does, so the setEditText calls inside
    // ComboBoxRokChange do not start it again. Typing runs it for each changed character, not once
    // at the end.
    connect(m_comboBoxRok, &QComboBox::textActivated, this,
            [this] { ui::guarded(m_context.prompter, [this] { ComboBoxRokChange(); }); });
    connect(m_comboBoxRok->lineEdit(), &QLineEdit::textEdited, this,
            [this] { ui::guarded(m_context.prompter, [this] { ComboBoxRokChange(); }); });
    connect(m_comboBoxMiesiac, &QComboBox::textActivated, this,
            [this] { ui::guarded(m_context.prompter, [this] { ComboBoxMiesiacChange(); }); });
    // Whatever changes the selectors, the user or the program, changes the register's period.
    for (QComboBox* selector : {m_comboBoxRok, m_comboBoxMiesiac})
        connect(selector, &QComboBox::editTextChanged, this,
                [this] { ui::guarded(m_context.prompter, [this] { choosePeriod(); }); });
    return panel;
}

// Clicks and keys hand the table's current row to RegisterData, which makes that vehicle active.
// Both key press and key release are connected, so one keystroke can activate twice and the action
// must bear repeating. Losing the focus only refreshes this window's figures, without the waiting
// notice and without going through RegisterData.
void TEwidencja_przejazdow::connectVehicleGrid() {
    const auto activate = [this] {
        ui::guarded(m_context.prompter, [this] { m_data.activateVehicle(m_pojazdy->currentRow()); });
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
    // Turns a parameterless signal into a button action. The signal pointer is captured by value,
    // because the action runs long after this helper has returned.
    const auto ask = [this](void (TEwidencja_przejazdow::*window)()) {
        return [this, window] { ui::guarded(m_context.prompter, [this, window] { emit(this->*window)(); }); };
    };
    // The same for the signals that take a flag; the buttons of this panel pass false.
    const auto askDictionary = [this](void (TEwidencja_przejazdow::*dictionary)(bool)) {
        return [this, dictionary] {
            ui::guarded(m_context.prompter, [this, dictionary] { emit(this->*dictionary)(false); });
        };
    };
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
    // connect keeps its own copy of each action, so the local array may go when the function
    // returns. A new button needs only a new row in it.
    for (const auto& b : buttons) {
        QPushButton* pushButton = ui::namedButton(panel, b.name, b.caption, b.hint);
        connect(pushButton, &QPushButton::clicked, this, b.action);
        row->addWidget(pushButton);
    }
    // Found by object name, so this text must match the name in the array above; otherwise the
    // result is null and the next line dereferences it.
    auto* nowyOkres = panel->findChild<QPushButton*>(QStringLiteral("NowyOkres"));
    QFont bold = nowyOkres->font();
    bold.setBold(true);
    nowyOkres->setFont(bold);
    nowyOkres->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    m_spalanie = new QCheckBox(QStringLiteral("Drukuj zużycie paliwa"), panel);
    m_spalanie->setObjectName(QStringLiteral("CheckBoxSpalanie"));
    m_spalanie->setChecked(true);
    row->addWidget(m_spalanie);
    return panel;
}

// ---- Vehicles ----

void TEwidencja_przejazdow::vehiclePosted() {
    // Only informs the user; the record has been posted by now and is left as it is.
    if (m_pojazdy->field(QStringLiteral("NrKol_Pojazdu")).isNull())
        m_context.prompter.information(
            QStringLiteral("Każdy pojazd musi posiadać numer - musisz użyć wcześniej przycisku \"Dodaj\""));
}

// Takes the rate per km from the rates record the table stands on and puts it into the trips page.
// The limit belongs to the lower band: a capacity of 900 reads Stawka_do_900, 901 reads
// Stawka_po_900.
void TEwidencja_przejazdow::WybierzStawke() {
    const int capacity = m_pojazdy->field(QStringLiteral("Pojemnosc")).asInteger();
    const double rate =
        m_stawki->field(capacity > 900 ? QStringLiteral("Stawka_po_900") : QStringLiteral("Stawka_do_900"))
            .asFloat();
    przejazdy.DBStawka_km->setText(db::floatToText(rate));
}

// Brings the window up to date with the active vehicle: the rate first, then the totals of the
// page in front, the VAT, and last whether the pages may be used. The summary is worked out only
// while its page is in front.
void TEwidencja_przejazdow::AktywujPojazd(bool withWaitingNotice) {
    WybierzStawke();
    // A text that names no month counts as the whole year here, whereas choosePeriod and the page
    // and month handlers fall back to the current month.
    const int month = NumerMiesiaca().value_or(0);
    QWidget* page = m_pageControl->currentWidget();
    if (!m_przejazdy->isEditing() && page == przejazdy.page)
        SumyPrzejazdow(month);
    if (!m_przejazdy->isEditing() && page == koszty.page) {
        SumyKosztow(month);
        SumyVat(month);
    }
    SumyVat(month);
    if (page == m_pageZestawienia)
        computeSummary(withWaitingNotice);
    UstawDostepnoscZakladek();
}

void TEwidencja_przejazdow::computeSummary(bool withWaitingNotice) {
    if (withWaitingNotice) {
        m_proszeCzekac->show();
        // repaint draws the notice at once. With show alone it would wait for the event loop,
        // which does not run until LiczZestawienie has finished.
        m_proszeCzekac->repaint();
    }
    LiczZestawienie();
    m_proszeCzekac->hide();
}

void TEwidencja_przejazdow::UstawDostepnoscZakladek() {
    // The open check comes first so that the field is not read from a closed table. With the table
    // closed, only the tick in the box enables the pages.
    const bool used = m_pojazdy->isOpen() && m_pojazdy->field(QStringLiteral("Uzywany")).asBoolean();
    m_pageControl->setEnabled(m_odblokuj->isChecked() || used);
}

// ---- Period ----

std::optional<int> TEwidencja_przejazdow::NumerMiesiaca() const {
    return shell::numerNazwyMiesiaca(m_comboBoxMiesiac->currentText());
}

// The year is always overwritten, with 0 if its text is no number. The month is written only for a
// real month, so for the whole year or an unknown name the caller's own value remains and must be
// set beforehand.
void TEwidencja_przejazdow::OkresZWyboru(int& year, int& month) const {
    year = m_comboBoxRok->currentText().toInt();
    const auto chosen = shell::numerNazwyMiesiaca(m_comboBoxMiesiac->currentText());
    if (chosen && *chosen > 0)
        month = *chosen;
}

void TEwidencja_przejazdow::choosePeriod() {
    if (!m_pageControl)
        return;
    // Starts from the register's present period, so whatever is not set below keeps its value.
    RegisterPeriod period = m_data.period();
    const QString yearText = m_comboBoxRok->currentText();
    period.year = yearText.isEmpty() ? m_context.today().year() : yearText.toInt();
    // Only an unreadable month falls back to the current one; the whole year is a valid 0 and
    // passes through.
    period.month = NumerMiesiaca().value_or(m_context.today().month());
    QWidget* page = m_pageControl->currentWidget();
    period.view = page == przejazdy.page ? PeriodView::Trips
                  : page == koszty.page  ? PeriodView::Costs
                                         : PeriodView::Summary;
    m_data.choosePeriod(period);
}

// Entry needs a definite month, so month 0 switches the buttons off. Any page other than the costs
// page is taken as the trips page.
void TEwidencja_przejazdow::enablePageButtons(QWidget* page, int month) {
    const bool enabled = month != 0;
    if (page == koszty.page)
        for (QPushButton* b : {koszty.DodajKoszt, koszty.ZapiszKoszt, koszty.AnulujKoszt, koszty.UsunKoszt})
            b->setEnabled(enabled);
    else
        for (QPushButton* b : {przejazdy.DodajPrzejazd, przejazdy.ZapiszPrzejazd, przejazdy.AnulujPrzejazd,
                               przejazdy.UsunPrzejazd})
            b->setEnabled(enabled);
}

// Moves both entry dates to the first of the chosen month: 2024 with March gives 1 March 2024. For
// the whole year or an unknown month the pickers keep their dates, as there is no single month to
// show.
void TEwidencja_przejazdow::setDatePickersToMonth() {
    const auto month = shell::numerNazwyMiesiaca(m_comboBoxMiesiac->currentText());
    if (!month || *month == 0)
        return;
    const QDate first(m_comboBoxRok->currentText().toInt(), *month, 1);
    koszty.DataKosztu->setDate(first);
    przejazdy.DataPrzejazdu->setDate(first);
}

void TEwidencja_przejazdow::ComboBoxRokChange() {
    // Kept before the list is rebuilt, because removing the current item can change the text in
    // the box.
    const QString monthText = m_comboBoxMiesiac->currentText();
    const int month = NumerMiesiaca().value_or(0);
    const QString currentYear = QString::number(m_context.today().year());
    bool isNumber = false;
    m_comboBoxRok->currentText().toInt(&isNumber);
    // An empty box is not an error. A text such as "20a4" is reported and cleared, and the next
    // check then fills in the current year, so the code below always has a number to work with.
    if (!m_comboBoxRok->currentText().isEmpty() && !isNumber) {
        m_context.prompter.information(QStringLiteral("TO NIE JEST POPRAWNY ROK - POPRAW"),
                                       QStringLiteral("Błąd"));
        m_comboBoxRok->setFocus();
        m_comboBoxRok->setEditText(QString());
    }
    if (m_comboBoxRok->currentText().isEmpty())
        m_comboBoxRok->setEditText(currentYear);
    // Only a reminder; the year change goes on with the whole year still chosen.
    if (m_comboBoxMiesiac->currentText() == shell::kWszystko)
        m_context.prompter.information(QStringLiteral("Przy zmianie roku wybierz konkretny miesiąc"));
    try {
        const int year = m_comboBoxRok->currentText().toInt();
        // Removes from index 1 until just the whole-year entry is left.
        while (m_comboBoxMiesiac->count() > 1)
            m_comboBoxMiesiac->removeItem(1);
        // Walks the periods table with its own cursor, so the table no longer stands where it did
        // before. Months are added in table order, and a number without a month name is skipped.
        for (m_okresy->first(); !m_okresy->atEnd(); m_okresy->next())
            if (m_okresy->field(QStringLiteral("Rok")).asInteger() == year)
                if (const auto name =
                        shell::NazwaMiesiaca(m_okresy->field(QStringLiteral("Miesiac")).asInteger()))
                    m_comboBoxMiesiac->addItem(*name);
        if (m_okresy->locate(QStringLiteral("Miesiac"), {month}))
            m_comboBoxMiesiac->setCurrentText(monthText);
        // The summary reads both views, so both follow the new year there.
        if (m_pageControl->currentWidget() != przejazdy.page)
            m_koszty->refresh();
        if (m_pageControl->currentWidget() != koszty.page)
            m_przejazdy->refresh();
    } catch (const db::DbError&) {
        m_context.prompter.information(QStringLiteral("Nieprawidłowa wartość roku"));
        m_comboBoxRok->setEditText(currentYear);
    }
    // The summary depends on the year, so it is worked out again after both tables have been
    // refreshed above.
    if (m_pageControl->currentWidget() == m_pageZestawienia)
        LiczZestawienie();
    setDatePickersToMonth();
}

// Runs when the user picks a month. The box's text has changed by then, so choosePeriod has
// already given the register the new period. The summary page has no branch, as PageControl1Change
// disables the month box there.
void TEwidencja_przejazdow::ComboBoxMiesiacChange() {
    const int month = NumerMiesiaca().value_or(m_context.today().month());
    if (m_pageControl->currentWidget() == koszty.page) {
        // An empty view gives no valid date, and the picker then keeps the one it has.
        if (const QDate date = m_koszty->field(QStringLiteral("Data")).asDate(); date.isValid())
            koszty.DataKosztu->setDate(date);
        showCostTotals(month);
        SpalanieSrednie();
        SpalanieAktualne();
        m_koszty->first();
        PokazKontrolkiVat();
        m_koszty->refresh();
        // Goes to the first cost again after the refresh, so that the value shown next belongs to
        // that cost.
        m_koszty->first();
        koszty.EditWartoscZaliczona->setText(m_koszty->field(QStringLiteral("Wartosc")).asString());
    } else if (m_pageControl->currentWidget() == przejazdy.page) {
        if (const QDate date = m_przejazdy->field(QStringLiteral("Data")).asDate(); date.isValid())
            przejazdy.DataPrzejazdu->setDate(date);
        showTripTotals(month);
        OpisySumPrzejazdow(month);
        SumyPrzejazdow(month);
        m_przejazdy->first();
        m_przejazdy->refresh();
    }
}

// Shared by the month change and the page change. For the whole year the yearly figures are
// recomputed before the captions and totals are shown.
void TEwidencja_przejazdow::showCostTotals(int month) {
    enablePageButtons(koszty.page, month);
    if (month == 0)
        PrzeliczKosztyRok();
    OpisySumKosztow(month);
    SumyKosztow(month);
    SumyVat(month);
}

void TEwidencja_przejazdow::showTripTotals(int month) {
    enablePageButtons(przejazdy.page, month);
    if (month == 0)
        PrzeliczPrzejazdyRok();
}

void TEwidencja_przejazdow::PageControl1Change() {
    QWidget* page = m_pageControl->currentWidget();
    const int month = NumerMiesiaca().value_or(m_context.today().month());
    m_comboBoxMiesiac->setEnabled(page != m_pageZestawienia);
    // All four tables must be open before any figures are read. Otherwise the costs and trips
    // pages only set their entry buttons, and the summary stays uncomputed.
    const bool open =
        m_przejazdy->isOpen() && m_koszty->isOpen() && m_okresy->isOpen() && m_pojazdy->isOpen();
    if (page == koszty.page) {
        koszty.LabelWartoscKosztu->setText(kWartoscZl);
        if (open) {
            m_koszty->refresh();
            showCostTotals(month);
        } else {
            enablePageButtons(page, month);
        }
    } else if (page == przejazdy.page) {
        if (open) {
            m_przejazdy->refresh();
            showTripTotals(month);
            if (!m_przejazdy->isEmpty())
                WybierzStawke();
            OpisySumPrzejazdow(month);
            SumyPrzejazdow(month);
            // The date comes from the period record the table stands on. A missing date, or one
            // not later than kEarliestPeriodDate, leaves the picker alone.
            if (const QDate date = m_okresy->field(QStringLiteral("Data")).asDate();
                date.isValid() && date > shell::kEarliestPeriodDate)
                przejazdy.DataPrzejazdu->setDate(date);
        } else {
            enablePageButtons(page, month);
        }
        // Entering the trips page drops a started new trip, even when the tables are closed.
        NowyPrzejazdRozpoczety = false;
    } else {
        m_proszeCzekac->show();
        // Drawn at once, since the refreshes and sums below hold up the event loop.
        m_proszeCzekac->repaint();
        if (open) {
            m_przejazdy->refresh();
            m_koszty->refresh();
            NaglowkiZestawienia();
            // Without vehicles only the headings are set.
            if (!m_pojazdy->isEmpty()) {
                LiczZestawienie();
                m_pojazdy->refresh();
            }
        }
        m_proszeCzekac->hide();
    }
}

void TEwidencja_przejazdow::NowyOkresClick() {
    // Clears the counted value before the request goes out; the window itself adds no period, it
    // only emits the signal.
    koszty.EditWartoscZaliczona->clear();
    emit newPeriodAsked();
}

void TEwidencja_przejazdow::zamknijClick() {
    // The tables are closed while the window still exists, so handlers that run from here on must
    // check isOpen before reading, as PageControl1Change and UstawDostepnoscZakladek do.
    m_data.closeTables();
    close();
}

} // namespace kilostan::reg

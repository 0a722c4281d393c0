// The lump-sum window's controls and the handlers they run.
#include "common/core/Routines.h"
#include "data/Fields.h"
#include "lumpsum/TRyczaltEwidencja.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Context.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/ExportButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/WindowFit.h"
#include "platform/ui/WindowParts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::lumpsum {

using ui::bold;
using ui::button;
using ui::connectGuarded;

namespace {

// Builds on the shared titled column and changes only its weight. The number formatter in
// buildLumpSumPage starts from this too, so every column of the lump-sum grid comes out bold.
bind::GridColumn boldColumn(const QString& name, const QString& title) {
    bind::GridColumn result = ui::titledColumn(name, title);
    result.bold = true;
    return result;
}

// An edit that is not tied to any table field: unlike those made by the bound helper in
// buildLumpSumPage, its text changes only when the user types or the window's code sets it.
QLineEdit* plainEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Enlarges the label's own font by 8 points, so a 9-point font gives a 17-point sign. The font has
// to be sized in points, because Qt reports a point size of -1 for one sized in pixels.
QLabel* bigSign(QWidget* parent, const QString& sign) {
    auto* label = new QLabel(sign, parent);
    QFont font = bold(label->font());
    font.setPointSize(font.pointSize() + 8);
    label->setFont(font);
    return label;
}

} // namespace

// Creates the widgets and lays them out, but leaves most signals to connectHandlers, which needs
// the grids, boxes and pages made here to exist already. Filling the controls during the build
// therefore runs none of those handlers.
void TRyczaltEwidencja::buildWindow() {
    // Must come before buildLumpSumPage, which binds both its edits and its grid to this one
    // source. Sharing it keeps the edits and the grid on the same record.
    m_ryczaltSource = ui::dataSource(this, *m_ryczalt, m_context.prompter);

    m_panel1 = new QWidget(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_rok = new QComboBox(m_panel1);
    m_rok->setObjectName(QStringLiteral("ComboBoxRok"));
    // Editable, so a year missing from the list can be typed. The text may then be no number at
    // all, and code that reads it has to check the conversion, as WypelnijZestawienie does.
    m_rok->setEditable(true);
    m_miesiac = new QComboBox(m_panel1);
    m_miesiac->setObjectName(QStringLiteral("ComboBoxMiesiac"));
    // The entry for all months goes in first. Qt makes the first item added to an empty box the
    // current one, so the window starts on it unless other code picks a month.
    m_miesiac->addItem(common::kWszystko);
    auto* periodForm = new QFormLayout(m_panel1);
    for (auto [text, box] :
         {std::pair{QStringLiteral("Rok:"), m_rok}, std::pair{QStringLiteral("Miesiąc:"), m_miesiac}}) {
        box->setFont(bold(box->font()));
        auto* label = new QLabel(text, m_panel1);
        // A form layout sets the buddy itself only for labels it creates from a string. These
        // labels are ready-made widgets, so the link to the box has to be set by hand.
        label->setBuddy(box);
        periodForm->addRow(label, box);
    }

    m_panel2 = new QWidget(this);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_gridPojazdy = new bind::DBGrid(m_panel2);
    m_gridPojazdy->setObjectName(QStringLiteral("DBGridPojazdyPrac"));
    m_gridPojazdy->setAccessibleName(QStringLiteral("Pojazdy pracowników"));
    m_gridPojazdy->setReadOnly(true);
    m_gridPojazdy->setDataSource(ui::dataSource(this, m_pojazdy, m_context.prompter));
    m_gridPojazdy->setColumns({ui::titledColumn(field::NrKol_Pojazdu, QStringLiteral("Nr")),
                               ui::titledColumn(field::Dane_Poj_Wszystko, QStringLiteral("Dane pojazdu")),
                               ui::titledColumn(field::Wlasciciel, QStringLiteral("Użytkownik")),
                               ui::titledColumn(field::UzywanyString, QStringLiteral("Używany"))});
    // The hook ignores the column argument, so a vehicle's whole row gets one colour: black when
    // it is in use, red when it is not. It reads the flag by row number because the grid paints
    // rows other than the current one.
    m_gridPojazdy->setCellStyleHook([](const db::Table& vehicles, int row, const bind::GridColumn&,
                                       bind::CellStyle& style) {
        // A negative index means the table has no such field; the cell then keeps the colour it
        // already had.
        const int inUse = vehicles.fieldIndex(field::Uzywany);
        if (inUse >= 0)
            style.foreground = vehicles.rowValue(row, inUse).toBool() ? QColor(Qt::black) : QColor(255, 0, 0);
    });
    (new QVBoxLayout(m_panel2))->addWidget(m_gridPojazdy);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // Both pages are created without a parent; addTab hands them to the tab widget, which owns
    // them from then on. The pointers are kept because exportLumpSums compares the current page
    // with m_pageZestawienie.
    m_pageRyczalt = buildLumpSumPage();
    m_pageZestawienie = buildSummaryPage();
    m_pages->addTab(m_pageRyczalt, QStringLiteral("RYCZAŁT"));
    m_pages->addTab(m_pageZestawienie, QStringLiteral("ZESTAWIENIE RYCZAŁTU"));

    m_tworzTab = button(this, "TworzTabRyczalt", QStringLiteral("Twórz Tablice Ryczałtu"),
                        QStringLiteral("Utworzenie tablicy dla rozliczeń ryczałtowych"), m_context.prompter,
                        [this] { TworzTabRyczaltClick(); });
    m_tworzTab->setFont(bold(m_tworzTab->font()));
    ui::setTextColor(m_tworzTab, ui::kHeadingRed);

    auto* top = new QHBoxLayout;
    top->addWidget(m_panel1);
    // The stretch of 1 gives spare width to the vehicle grid, while the period panel keeps its
    // natural size. The tab widget gets spare height the same way below.
    top->addWidget(m_panel2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tworzTab);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buildButtons());
    ui::addStatusLine(this);
}

// Builds the page in three layers: the edit panel, the grid of records and the sums. The absences
// and calculated amounts are bound to the record, but the limit, rate and declaration date are
// plain controls that window code has to fill and read.
QWidget* TRyczaltEwidencja::buildLumpSumPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Koszty_Przejazdy_Ryczalt"));
    m_panel4 = new QWidget(page);
    m_panel4->setObjectName(QStringLiteral("Panel4"));
    auto* grid = new QGridLayout(m_panel4);
    // Puts the label in the given row and the control in the row below, so each group takes two
    // grid rows. Calls therefore pass rows 0, 2 and 4, and row 6 is the first free one. Columns 1
    // and 3 stay free for the signs in the formula.
    auto labelled = [this, grid](QWidget* control, const QString& text, int row, int col) {
        auto* label = new QLabel(text, m_panel4);
        label->setBuddy(control);
        grid->addWidget(label, row, col);
        grid->addWidget(control, row + 1, col);
    };
    m_limit = plainEdit(m_panel4, "EditLimitKilometrow");
    m_stawka = plainEdit(m_panel4, "EditStawkaZaKilometr");
    labelled(m_limit, QStringLiteral("Limit kilometrów"), 0, 0);
    // Row 1 is where the edits of the first group sit, their labels being in row 0, so the signs
    // line up with the values: limit * rate = lump sum.
    grid->addWidget(bigSign(m_panel4, QStringLiteral("*")), 1, 1);
    labelled(m_stawka, QStringLiteral("Stawka/kilometr"), 0, 2);
    grid->addWidget(bigSign(m_panel4, QStringLiteral("=")), 1, 3);
    // The read-only flag separates results from input. The lump sum, deductions and amount due are
    // calculated from the other values and cannot be typed, while the three counts of absent days
    // can.
    auto bound = [this](const char* name, const QString& fieldName, bool readOnly) {
        auto* edit = new bind::BoundLineEdit(m_panel4);
        edit->setObjectName(QString::fromLatin1(name));
        edit->bind(m_ryczaltSource, fieldName);
        edit->setReadOnly(readOnly);
        return edit;
    };
    labelled(bound("DBRyczalt", field::Ryczalt_zl, true), QStringLiteral("Wartość (ryczałt)"), 0, 4);
    labelled(bound("DBDniUrlopu", field::Dni_Urlopu, false), QStringLiteral("Ilość dni urlopu:"), 2, 0);
    labelled(bound("DBDniBezsamochodu", field::Dni_Bez_Samochodu, false),
             QStringLiteral("Ilość dni bez samochodu:"), 2, 2);
    labelled(bound("DBInneNieobecnosci", field::Inne_Nieobecnosci, false),
             QStringLiteral("Inne nieobecności(delegacje, choroby itp):"), 2, 4);
    labelled(bound("DBPotracenia", field::SumaPotracenia, true), QStringLiteral("Potrącenia:"), 4, 0);
    labelled(bound("DBNaleznosc", field::Naleznosc_Mc, true), QStringLiteral("Należność:"), 4, 2);
    m_dataOswiadczenia = new QDateEdit(m_panel4);
    m_dataOswiadczenia->setObjectName(QStringLiteral("DateTimePickerDataOswiadczenia"));
    m_dataOswiadczenia->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_dataOswiadczenia->setCalendarPopup(true);
    // Set while nothing is connected to the control yet, so this starting value cannot trigger the
    // dateChanged handler that puts the table into editing.
    m_dataOswiadczenia->setDate(m_context.today());
    labelled(m_dataOswiadczenia, QStringLiteral("Data oświadczenia:"), 4, 4);
    m_przepisy = new QLabel(m_panel4);
    m_przepisy->setObjectName(QStringLiteral("LabelPrzepisy"));
    m_przepisy->setWordWrap(true);
    grid->addWidget(m_przepisy, 6, 0, 1, 5);

    m_grid = new bind::DBGrid(page);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setAccessibleName(QStringLiteral("Ryczałty"));
    m_grid->setReadOnly(true);
    m_grid->setDataSource(m_ryczaltSource);
    bind::GridColumn date = boldColumn(field::DataOswiadczenia, QStringLiteral("Data"));
    date.alignment = Qt::AlignCenter;
    // Adds a formatter that changes only the text shown; the field's value stays as it is. The
    // kind is captured by value because the column keeps the formatter after this method has
    // returned.
    const auto number = [](const QString& name, const QString& title, text::NumberKind kind) {
        bind::GridColumn column = boldColumn(name, title);
        column.display = [kind](const QVariant& value) { return text::numberText(value, kind); };
        return column;
    };
    using text::NumberKind;
    m_grid->setColumns({number(field::Limit_km, QStringLiteral("Limit km"), NumberKind::Kilometres),
                        number(field::Stawka_km, QStringLiteral("Stawka/km"), NumberKind::Rate),
                        number(field::Ryczalt_zl, QStringLiteral("Ryczałt zł"), NumberKind::Money),
                        boldColumn(field::Dni_Urlopu, QStringLiteral("Dni url.")),
                        boldColumn(field::Dni_Bez_Samochodu, QStringLiteral("Dni bez sam.")),
                        boldColumn(field::Inne_Nieobecnosci, QStringLiteral("Inne nieob.")),
                        number(field::SumaPotracenia, QStringLiteral("Suma potr. [zł]"), NumberKind::Money),
                        number(field::Naleznosc_Mc, QStringLiteral("Należność [zł]"), NumberKind::Money),
                        date});

    auto* sums = new QGridLayout;
    // The two name lists run in parallel, and the same index selects label and edit: 0 for the sum
    // up to the month, 1 for the month itself, 2 for both together. Code that fills m_sumLabels
    // and m_sumEdits depends on this order.
    const char* labelNames[] = {"LabelKosztyDoMiesiaca", "LabelKosztyZaMiesiac", "LabelKosztyRazem"};
    const char* editNames[] = {"EditKosztyDoMiesiaca", "EditKosztyZaMiesiac", "EditKosztyRazem"};
    for (int i = 0; i < 3; ++i) {
        m_sumLabels.append(ui::namedLabel(page, labelNames[i]));
        m_sumEdits.append(plainEdit(page, editNames[i]));
        m_sumEdits[i]->setReadOnly(true);
        m_sumLabels[i]->setBuddy(m_sumEdits[i]);
        sums->addWidget(m_sumLabels[i], i, 0);
        sums->addWidget(m_sumEdits[i], i, 1);
    }
    m_yearly = new QWidget(page);
    m_yearly->setObjectName(QStringLiteral("PanelRoczny"));
    auto* yearly = new QFormLayout(m_yearly);
    auto* heading = new QLabel(QStringLiteral("Koszt roczny"), m_yearly);
    heading->setFont(bold(heading->font()));
    yearly->addRow(heading);
    m_rocznyPojazd = plainEdit(m_yearly, "EditRocznyPojazd");
    m_rocznyPojazdy = plainEdit(m_yearly, "EditRocznyPojazdy");
    yearly->addRow(QStringLiteral("Pojazdu:"), m_rocznyPojazd);
    yearly->addRow(QStringLiteral("Pojazdów:"), m_rocznyPojazdy);
    // Column 2, spanning three rows, so the yearly panel stands beside all three sum lines.
    sums->addWidget(m_yearly, 0, 2, 3, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_panel4);
    layout->addWidget(m_grid, 1);
    layout->addLayout(sums);
    return page;
}

QWidget* TRyczaltEwidencja::buildSummaryPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Zestawienie_Ryczalt"));
    // 14 rows are two heading rows plus twelve months, and 11 columns match the entries of
    // kHeadings. A new heading needs a wider table here, since cells outside the table's size are
    // not shown. Cells start without items; setCell creates them on first use.
    m_zestawienie = new QTableWidget(14, 11, page);
    m_zestawienie->setObjectName(QStringLiteral("StringGridZestawienie"));
    m_zestawienie->setAccessibleName(QStringLiteral("Zestawienie ryczałtu"));
    // The headings are written into ordinary cells, in two rows, so Qt's own headers would only
    // repeat numbers beside them.
    m_zestawienie->horizontalHeader()->hide();
    m_zestawienie->verticalHeader()->hide();
    m_zestawienie->setFont(bold(m_zestawienie->font()));
    // One line of the grid's own font per row, whatever font the user chose.
    m_zestawienie->verticalHeader()->setDefaultSectionSize(m_zestawienie->fontMetrics().height() + 4);
    ui::fitColumnsToContents(m_zestawienie);
    (new QVBoxLayout(page))->addWidget(m_zestawienie);
    return page;
}

// Most buttons get their handler through the button helper. Their mnemonics Z, A, U, D, P, R and W
// are all different; a repeated letter would make the Alt shortcut ambiguous, so a new button
// needs a free one.
QWidget* TRyczaltEwidencja::buildButtons() {
    m_panel3 = new QWidget(this);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    ui::Prompter& prompter = m_context.prompter;
    m_zapisz = button(m_panel3, "Zapisz", QStringLiteral("&Zapisz"),
                      QStringLiteral("Wyliczenie i zapisanie ryczałtu dla wybranego pojazdu"), prompter,
                      [this] { ZapiszClick(); });
    m_anuluj = button(m_panel3, "Anuluj", QStringLiteral("&Anuluj"),
                      QStringLiteral("Anulowanie wprowadzonych zmian(przed zapisaniem)"), prompter,
                      [this] { AnulujClick(); });
    m_usun = button(m_panel3, "Usun", QStringLiteral("&Usuń"), QStringLiteral("Usunięcie zapisanego rekordu"),
                    prompter, [this] { UsunClick(); });
    m_drukuj = button(m_panel3, "Drukuj", QStringLiteral("&Drukuj"),
                      QStringLiteral("Drukowanie zestawienia ryczałtu dla wybranego pojazdu"), prompter,
                      [this] { DrukujClick(); });
    auto* pomoc = button(m_panel3, "Pomoc", QStringLiteral("&Pomoc"),
                         QStringLiteral("Pomoc dla tego formularza"), prompter, [this] { PomocClick(); });
    m_podsumowanie = button(m_panel3, "PodsumowanieRoczne", QStringLiteral("&Ryczałt roczny"),
                            QStringLiteral("Obliczenie roczne kosztów ryczałtu"), prompter,
                            [this] { PodsumowanieRoczneClick(); });
    // This local variable hides the eksport that exportLumpSums tests and calls. The export button
    // takes no handler in its constructor, so its signal is connected separately and the work is
    // wrapped in guarded by hand.
    auto* eksport = new ui::ExportButton(
        m_panel3, "Eksport", QStringLiteral("Zapisanie ryczałtów w pliku dla arkusza kalkulacyjnego"));
    connect(eksport, &ui::ExportButton::formatChosen, this, [this](exporting::FileFormat format) {
        ui::guarded(m_context.prompter, [&] { exportLumpSums(format); });
    });
    auto* zamknij =
        button(m_panel3, "Zamknij", QStringLiteral("&Wyjście"),
               QStringLiteral("Zamknięcie formatki dla ryczałtu"), prompter, [this] { ZamknijClick(); });
    // Escape drops the lump sum being typed like "&Anuluj"; with none it leaves like "&Wyjście".
    ui::closeOnEscape(this, zamknij, [this] {
        // Returning false lets Escape go on to the close button. The open check comes first, so
        // the editing state is asked only of an open table.
        if (!m_ryczalt->isOpen() || !m_ryczalt->isEditing())
            return false;
        ui::guarded(m_context.prompter, [this] { AnulujClick(); });
        // Reports the key as used up, so one Escape cancels the edit and a second one is needed to
        // leave.
        return true;
    });
    auto* row = new QHBoxLayout(m_panel3);
    // The cast is needed because a braced list in a range loop must have one element type, and
    // ui::ExportButton* would conflict with QPushButton*. The order of the list is the order on
    // screen from left to right.
    for (QPushButton* each : {m_zapisz, m_anuluj, m_usun, m_drukuj, static_cast<QPushButton*>(eksport), pomoc,
                              m_podsumowanie, zamknij})
        row->addWidget(each);
    return m_panel3;
}

// Both grids report through several signals that share one handler. A double click or a key
// pressed and released can run the same handler more than once, so ZmianaPojazdu and PokazRekord
// have to tolerate repeated calls for an unchanged record.
void TRyczaltEwidencja::connectHandlers() {
    ui::Prompter& prompter = m_context.prompter;
    const auto vehicleChanged = [this] { ZmianaPojazdu(); };
    connectGuarded(m_gridPojazdy, &bind::DBGrid::clicked, this, prompter, vehicleChanged);
    connectGuarded(m_gridPojazdy, &bind::DBGrid::doubleClicked, this, prompter, vehicleChanged);
    connectGuarded(m_gridPojazdy, &bind::DBGrid::keyPressed, this, prompter, vehicleChanged);
    connectGuarded(m_gridPojazdy, &bind::DBGrid::keyReleased, this, prompter, vehicleChanged);
    const auto recordShown = [this] { PokazRekord(); };
    connectGuarded(m_grid, &bind::DBGrid::clicked, this, prompter, recordShown);
    connectGuarded(m_grid, &bind::DBGrid::doubleClicked, this, prompter, recordShown);
    connectGuarded(m_grid, &bind::DBGrid::keyPressed, this, prompter, recordShown);
    connectGuarded(m_grid, &bind::DBGrid::keyReleased, this, prompter, recordShown);
    connectGuarded(m_grid, &bind::DBGrid::focusLeft, this, prompter, recordShown);
    // A year is taken when chosen from the list or typed and confirmed, not at every key.
    connectGuarded(m_rok, &QComboBox::textActivated, this, prompter, [this] { ComboBoxRokChange(); });
    // Unlike textActivated, this signal also fires when code changes the month. Setting m_miesiac
    // from code thus runs ComboBoxMiesiacChange, whereas setting m_rok does not run
    // ComboBoxRokChange.
    connectGuarded(m_miesiac, &QComboBox::currentTextChanged, this, prompter,
                   [this] { ComboBoxMiesiacChange(); });
    // Adding the first tab makes Qt emit currentChanged, but the tabs were added in buildWindow
    // before this connection, so PageControl1Change does not run for it.
    connectGuarded(m_pages, &QTabWidget::currentChanged, this, prompter, [this] { PageControl1Change(); });
    // The date control is not bound to the table, so a changed date has to open the record for
    // editing explicitly. The signal also fires when code sets a different date, which code that
    // merely shows a record must allow for.
    connectGuarded(m_dataOswiadczenia, &QDateEdit::dateChanged, this, prompter, [this] {
        // A record being inserted is already open for changes, so edit is left out for it. A
        // closed table has no record to edit.
        if (m_ryczalt->isOpen() && m_ryczalt->state() != db::TableState::Insert)
            m_ryczalt->edit();
    });
}

} // namespace kilostan::lumpsum

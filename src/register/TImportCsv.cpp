/*
 * Imports trips or fuel bills from a CSV file into the register through one window, in two passes
 * over the same data. Reading a file fills m_table and builds one field box per column; a check
 * then runs importCsv without storing and shows the accepted and refused lines. Only a check that
 * refuses nothing enables the storing button, which runs importCsv again with the same inputs and
 * the commit flag set. A change of kind, vehicle, expense kind, VAT share or column calls
 * forgetOutcome, so what is stored is what was last previewed. Column assignments are remembered
 * per kind in the program's settings after a successful import.
 */
#include "register/TImportCsv.h"

#include "common/PageTexts.h"
#include "data/Fields.h"
#include "document/RegisterData.h"
#include "platform/db/AliasConfig.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/WindowFit.h"
#include "register/TripsPage.h"
#include "register/core/CostRules.h"
#include "register/core/CsvImport.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

// The buddy gives the label's & shortcut a target: pressing it moves the focus to that control.
QLabel* buddyLabel(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QComboBox* namedCombo(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Passes the three Polish plural forms, as in 1 wiersz, 2 wiersze, 5 wierszy.
QString linesText(qint64 count) {
    return text::countText(count,
                           {QStringLiteral("wiersz"), QStringLiteral("wiersze"), QStringLiteral("wierszy")});
}

} // namespace

// Builds the whole window before connecting anything, so filling the boxes here starts no handler.
// The lists of vehicles and expense kinds stay empty until prepare fills them.
TImportCsv::TImportCsv(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("TImportCsv"));
    setWindowTitle(QStringLiteral("IMPORT Z PLIKU CSV"));
    ui::resizeWithinScreen(this, {1000, 680});
    QVBoxLayout* body = ui::scrolledBody(this);

    auto* form = new QGridLayout;
    m_plik = new QLineEdit(this);
    m_plik->setObjectName(QStringLiteral("EditPlik"));
    auto* wybierz = ui::namedButton(this, "Wybierz", QStringLiteral("Wy&bierz plik…"),
                                    QStringLiteral("Wybór pliku CSV z przejazdami lub rachunkami"));
    m_rodzaj = namedCombo(this, "ComboBoxRodzaj");
    // The positions carry meaning: kind() reads index 1 as fuel bills, and prepare sets 0 or 1.
    // Reordering the items means changing both.
    m_rodzaj->addItems({QStringLiteral("Przejazdy"), QStringLiteral("Rachunki za paliwo")});
    m_pojazd = namedCombo(this, "ComboBoxPojazd");
    m_wydatek = namedCombo(this, "ComboBoxWydatek");
    m_wydatek->setToolTip(QStringLiteral("Rodzaj wydatku rachunków, których plik go nie podaje"));
    m_vatZaliczony = namedCombo(this, "ComboBoxVatZaliczony");
    // choices() uses the index of this box to pick from kShareChoices, so the order and number of
    // items must match that array.
    m_vatZaliczony->addItems({QStringLiteral("0%"), QStringLiteral("50 %"), QStringLiteral("100%")});
    m_vatZaliczony->setCurrentIndex(1);
    m_vatZaliczony->setToolTip(
        QStringLiteral("Vat zaliczony w koszty dla rachunków, których plik nie podaje VAT-u w kosztach"));
    form->addWidget(buddyLabel(this, QStringLiteral("&Plik:"), m_plik), 0, 0);
    form->addWidget(m_plik, 0, 1, 1, 3);
    form->addWidget(wybierz, 0, 4);
    form->addWidget(buddyLabel(this, QStringLiteral("&Rodzaj:"), m_rodzaj), 1, 0);
    form->addWidget(m_rodzaj, 1, 1);
    form->addWidget(buddyLabel(this, QStringLiteral("P&ojazd:"), m_pojazd), 1, 2);
    form->addWidget(m_pojazd, 1, 3, 1, 2);
    QLabel* wydatekLabel = buddyLabel(this, QStringLiteral("Rodzaj &wydatku:"), m_wydatek);
    QLabel* vatLabel = buddyLabel(this, QStringLiteral("VAT w &kosztach:"), m_vatZaliczony);
    form->addWidget(wydatekLabel, 2, 0);
    form->addWidget(m_wydatek, 2, 1);
    form->addWidget(vatLabel, 2, 2);
    form->addWidget(m_vatZaliczony, 2, 3);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    // Labels and boxes are kept together so that kindChosen hides both when trips are imported.
    m_billControls = {wydatekLabel, m_wydatek, vatLabel, m_vatZaliczony};
    body->addLayout(form);

    m_uklad = new QLabel(this);
    m_uklad->setObjectName(QStringLiteral("LabelUklad"));
    body->addWidget(m_uklad);
    // A file may have many columns; they scroll inside this area instead of widening the window.
    auto* columns = new QScrollArea(this);
    columns->setObjectName(QStringLiteral("Kolumny"));
    columns->setWidgetResizable(true);
    columns->setFrameShape(QFrame::NoFrame);
    auto* columnsPanel = new QWidget(columns);
    m_kolumny = new QGridLayout(columnsPanel);
    m_kolumny->setContentsMargins(0, 0, 0, 0);
    columns->setWidget(columnsPanel);
    columns->setFixedHeight(columns->fontMetrics().height() * 5);
    body->addWidget(columns);

    m_podglad = new QTableWidget(this);
    m_podglad->setObjectName(QStringLiteral("GridPodglad"));
    m_podglad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_podglad->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_podglad->verticalHeader()->hide();
    m_podglad->setAccessibleName(QStringLiteral("Dane do zapisania"));
    body->addWidget(buddyLabel(this, QStringLiteral("Podgląd &danych do zapisania:"), m_podglad));
    body->addWidget(m_podglad, 3);
    m_odrzucone = new QListWidget(this);
    m_odrzucone->setObjectName(QStringLiteral("ListaOdrzuconych"));
    m_odrzucone->setAccessibleName(QStringLiteral("Wiersze odrzucone i skrócone teksty"));
    body->addWidget(buddyLabel(this, QStringLiteral("Wiersze odrzu&cone i skrócone teksty:"), m_odrzucone));
    body->addWidget(m_odrzucone, 1);
    m_wynik = new QLabel(this);
    m_wynik->setObjectName(QStringLiteral("LabelWynik"));
    body->addWidget(m_wynik);

    auto* sprawdz = ui::namedButton(this, "Sprawdz", QStringLiteral("&Sprawdź"),
                                    QStringLiteral("Sprawdzenie wierszy pliku bez zapisywania"));
    m_importuj = ui::namedButton(this, "Importuj", QStringLiteral("&Importuj"),
                                 QStringLiteral("Zapisanie wszystkich wierszy w ewidencji"));
    auto* zamknij =
        ui::namedButton(this, "Zamknij", QStringLiteral("&Zamknij"), QStringLiteral("Zamknięcie okna"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {sprawdz, m_importuj, zamknij})
        buttons->addWidget(button);
    // Return in the file box reads the file; it never opens a dialog or stores anything.
    for (QPushButton* button : {wybierz, sprawdz, m_importuj, zamknij})
        button->setAutoDefault(false);
    body->addLayout(buttons);
    m_importuj->setEnabled(false);

    // Wraps a member handler so that it runs through ui::guarded with the window's prompter. The
    // inner lambda takes no arguments, so it also fits signals that pass one, such as the index of
    // currentIndexChanged.
    const auto run = [this](void (TImportCsv::*handler)()) {
        return [this, handler] { ui::guarded(m_context.prompter, [this, handler] { (this->*handler)(); }); };
    };
    connect(wybierz, &QPushButton::clicked, this, run(&TImportCsv::WybierzClick));
    connect(m_plik, &QLineEdit::returnPressed, this, run(&TImportCsv::wczytajPlik));
    connect(sprawdz, &QPushButton::clicked, this, run(&TImportCsv::SprawdzClick));
    connect(m_importuj, &QPushButton::clicked, this, run(&TImportCsv::ImportujClick));
    connect(zamknij, &QPushButton::clicked, this, &QDialog::close);
    connect(m_rodzaj, &QComboBox::currentIndexChanged, this, run(&TImportCsv::kindChosen));
    for (QComboBox* choice : {m_pojazd, m_wydatek, m_vatZaliczony})
        connect(choice, &QComboBox::currentIndexChanged, this, &TImportCsv::forgetOutcome);
    ui::closeOnEscape(this, zamknij);
    // Called directly because no signal has fired yet: it hides the bill controls for the initial
    // kind. It has to come last, since forgetOutcome touches the preview, the lists and the
    // storing button.
    kindChosen();
}

// Refreshes the lists from the register's tables and selects the kind and vehicle; a file already
// read stays loaded. If the kind differs from the current one, setCurrentIndex runs kindChosen
// through its signal. If it is the same no signal comes, and the list refills are silent, so the
// outcome is cleared explicitly at the end.
void TImportCsv::prepare(ImportKind kind, int vehicle) {
    fillVehicles(vehicle);
    fillExpenseKinds();
    m_rodzaj->setCurrentIndex(kind == ImportKind::Trips ? 0 : 1);
    forgetOutcome();
}

// Any index other than 1, including -1 for no selection, counts as trips.
ImportKind TImportCsv::kind() const {
    return m_rodzaj->currentIndex() == 1 ? ImportKind::FuelBills : ImportKind::Trips;
}

void TImportCsv::fillVehicles(int vehicle) {
    db::Table& vehicles = m_data.TablePojazdy();
    // Clearing and refilling would otherwise fire currentIndexChanged several times; prepare
    // clears the outcome itself once the lists are ready.
    const QSignalBlocker quiet(m_pojazd);
    m_pojazd->clear();
    const int number = vehicles.fieldIndex(field::NrKol_Pojazdu);
    for (int row = 0; row < vehicles.recordCount(); ++row) {
        const int nr = vehicles.rowValue(row, number).toInt();
        const QString plate = vehicles.rowValue(row, vehicles.fieldIndex(field::Nr_rej)).toString();
        const QString name = vehicles.rowValue(row, vehicles.fieldIndex(field::Nazwa_Poj)).toString();
        // The vehicle's number goes in as item data, which is what choices() and vehicleInUse()
        // read; the text is for display only. Plate and name are put in by one arg call, so a %
        // sign in the plate is not taken for a placeholder. The trim drops the trailing space left
        // by an empty name.
        m_pojazd->addItem(QStringLiteral("%1  %2 %3").arg(nr).arg(plate, name).trimmed(), nr);
    }
    // findData gives -1 for a number not in the list, and the first vehicle is then chosen.
    m_pojazd->setCurrentIndex(std::max(0, m_pojazd->findData(vehicle)));
}

void TImportCsv::fillExpenseKinds() {
    db::Table& kinds = m_data.TableWydatki();
    // Taken before the list is cleared, so that the user's choice survives a refill.
    const QString chosen = m_wydatek->currentText();
    const QSignalBlocker quiet(m_wydatek);
    m_wydatek->clear();
    int fuel = -1;
    for (int row = 0; row < kinds.recordCount(); ++row) {
        m_wydatek->addItem(kinds.rowValue(row, kinds.fieldIndex(field::Wydatek)).toString());
        if (fuel < 0 && kinds.rowValue(row, kinds.fieldIndex(field::CzyPaliwo)).toBool())
            fuel = row;
    }
    // Fuel bills are what a file of a mileage app holds; the first fuel kind unless another was chosen.
    const int kept = m_wydatek->findText(chosen);
    // If no row is marked as fuel, fuel is still -1 and the first kind is taken.
    m_wydatek->setCurrentIndex(kept >= 0 ? kept : std::max(fuel, 0));
}

// Adapts the window to the chosen kind, both when the user changes it and after a file is read.
// With a table loaded the column boxes are built anew, because the two kinds offer different
// fields; assignments made by hand but not yet imported are replaced by the proposed ones.
void TImportCsv::kindChosen() {
    for (QWidget* control : m_billControls)
        control->setVisible(kind() == ImportKind::FuelBills);
    if (!m_table.headings.isEmpty()) {
        QSettings settings(db::programSettingsFile(m_context.engine.aliasFile()), QSettings::IniFormat);
        RememberedHeadings kept;
        // Each stored pair is field=heading and is split at the first = only, so a heading may
        // contain that sign itself: "F=km=h" gives the field F and the heading "km=h". The map is
        // keyed by heading, the reverse of the stored order.
        for (const QString& pair : settings.value(settingsKey()).toStringList())
            kept.insert(pair.section(QLatin1Char('='), 1), pair.section(QLatin1Char('='), 0, 0));
        showColumns(proposedMapping(kind(), m_table.headings, kept));
    }
    forgetOutcome();
}

// Each kind has its own key, so the same heading can stand for different fields in trips and in
// bills.
QString TImportCsv::settingsKey() const {
    return kind() == ImportKind::Trips ? QStringLiteral("ImportCsv/Przejazdy")
                                       : QStringLiteral("ImportCsv/Paliwo");
}

// Called only after a committed import, so assignments that were merely tried out are not kept.
// The new list replaces the whole previous one for this kind.
void TImportCsv::rememberMapping() {
    QStringList pairs;
    const RememberedHeadings kept = remembered(kind(), m_table.headings, mapping());
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        pairs << it.value() + QLatin1Char('=') + it.key();
    // Sorting makes the stored list independent of the map's own order.
    pairs.sort();
    QSettings settings(db::programSettingsFile(m_context.engine.aliasFile()), QSettings::IniFormat);
    settings.setValue(settingsKey(), pairs);
    settings.sync();
}

void TImportCsv::WybierzClick() {
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Wybierz plik CSV"), m_lastFolder,
                                     QStringLiteral("Pliki CSV (*.csv *.txt);;Wszystkie pliki (*)"));
    if (file.isEmpty())
        return;
    // Setting the text does not emit returnPressed, so the file has to be read by an explicit
    // call.
    m_plik->setText(QDir::toNativeSeparators(file));
    wczytajPlik();
}

// Drops the previous table first, so a file that cannot be opened leaves no columns, preview or
// old lines that could be imported under the new name. With m_table empty, showColumns only
// removes the old boxes.
void TImportCsv::wczytajPlik() {
    m_table = {};
    m_readFrom.clear();
    showColumns({});
    forgetOutcome();
    QFile file(QDir::fromNativeSeparators(m_plik->text().trimmed()));
    if (!file.open(QIODevice::ReadOnly)) {
        m_context.prompter.information(
            QStringLiteral("Nie można odczytać pliku %1: %2").arg(m_plik->text(), file.errorString()),
            QStringLiteral("Błąd"));
        return;
    }
    m_lastFolder = QFileInfo(file).absolutePath();
    const ui::BusyCursor busy;
    m_table = exporting::csvTable(file.readAll());
    // Marks the table as belonging to this name, and is set only after a successful read. It must
    // precede the call to SprawdzClick below, which would otherwise see a name not yet read and
    // call back here without end.
    m_readFrom = m_plik->text().trimmed();
    kindChosen();
    if (m_table.lines.isEmpty()) {
        m_context.prompter.information(QStringLiteral("Plik nie zawiera wierszy do zaimportowania"),
                                       QStringLiteral("Błąd"));
        return;
    }
    // A file whose columns are still to be assigned is checked once the user has assigned them.
    if (mapping().contains(ImportField::Date))
        SprawdzClick();
}

// Rebuilds the row of headings and field boxes for m_table, with the mapping as the initial
// selection. The boxes are the only place where the assignment lives; mapping() reads it back from
// them.
void TImportCsv::showColumns(const ColumnMapping& mapping) {
    for (QComboBox* box : std::as_const(m_kolumnyPola))
        delete box;
    m_kolumnyPola.clear();
    // Deleting a box also removes its item from the layout, so what is left to take out here are
    // the headings.
    while (QLayoutItem* item = m_kolumny->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The program's own export layout is recognised from its headings; its boxes are shown but
    // disabled, so the assignment cannot be altered.
    const bool own = ownExportMapping(kind(), m_table.headings).has_value();
    m_uklad->setText(m_table.headings.isEmpty() ? QString()
                     : own ? QStringLiteral("Plik w układzie eksportu programu - kolumny przyporządkowane")
                           : QStringLiteral("Przyporządkuj kolumny pliku polom ewidencji:"));
    QWidget* panel = m_kolumny->parentWidget();
    // Tab goes from the choices above through the columns to the preview, as they are laid out.
    QWidget* previous = m_vatZaliczony;
    for (qsizetype column = 0; column < m_table.headings.size(); ++column) {
        auto* box = new QComboBox(panel);
        box->setObjectName(QStringLiteral("Kolumna%1").arg(column + 1));
        for (const ImportFieldInfo& info : importFields(kind()))
            box->addItem(info.caption, static_cast<int>(info.field));
        // A mapping shorter than the headings yields a default value for the missing columns, and
        // a field not offered for this kind gives -1; the latter falls back to the first entry.
        box->setCurrentIndex(std::max(0, box->findData(static_cast<int>(mapping.value(column)))));
        box->setEnabled(!own);
        auto* heading = new QLabel(m_table.headings[column], panel);
        heading->setBuddy(box);
        m_kolumny->addWidget(heading, 0, static_cast<int>(column));
        m_kolumny->addWidget(box, 1, static_cast<int>(column));
        // Connected after the initial selection, so building the boxes does not trigger it. The
        // handler must not lead to showColumns, which would delete the box while it is still
        // emitting its signal.
        connect(box, &QComboBox::currentIndexChanged, this, &TImportCsv::forgetOutcome);
        m_kolumnyPola << box;
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, m_podglad);
}

// One entry per column in file order, so entry i belongs to heading i; empty while no file is
// loaded.
ColumnMapping TImportCsv::mapping() const {
    ColumnMapping mapping;
    for (const QComboBox* box : m_kolumnyPola)
        mapping << static_cast<ImportField>(box->currentData().toInt());
    return mapping;
}

// Collects the settings that apply to the whole file, for the check and the import alike. The rate
// text depends on the vehicle's Pojemnosc, so the vehicle's row is looked up by number; if no row
// matches, rateText keeps its default.
ImportChoices TImportCsv::choices() const {
    ImportChoices choices;
    choices.kind = kind();
    choices.vehicle = m_pojazd->currentData().toInt();
    db::Table& vehicles = m_data.TablePojazdy();
    for (int row = 0; row < vehicles.recordCount(); ++row)
        if (vehicles.rowValue(row, vehicles.fieldIndex(field::NrKol_Pojazdu)).toInt() == choices.vehicle)
            choices.rateText =
                rateTextFor(m_data, vehicles.rowValue(row, vehicles.fieldIndex(field::Pojemnosc)).toInt());
    choices.expenseKind = m_wydatek->currentText();
    // The clamp turns -1, no selection, into the first share and keeps the index within the three
    // choices.
    choices.sharePercent = kShareChoices[std::clamp(m_vatZaliczony->currentIndex(), 0, 2)];
    return choices;
}

// Returns the window to the unchecked state. Disabling the storing button here is what forces a
// new check after each change of the choices; a new control that affects the import must be
// connected to this as well.
void TImportCsv::forgetOutcome() {
    m_podglad->clear();
    m_podglad->setRowCount(0);
    m_podglad->setColumnCount(0);
    m_odrzucone->clear();
    m_wynik->clear();
    m_importuj->setEnabled(false);
}

void TImportCsv::SprawdzClick() {
    // A file named by typing is read first, as Return in its box would; read, it checks itself
    // where its date column is known.
    const QString named = m_plik->text().trimmed();
    if (!named.isEmpty() && named != m_readFrom) {
        wczytajPlik();
        // Either the read failed and the user has been told, or the date column is known and
        // wczytajPlik has already dealt with the file. Going on would repeat the check or the
        // message. Only a file read without a known date column continues, to the request for that
        // column.
        if (m_readFrom != named || mapping().contains(ImportField::Date))
            return;
    }
    forgetOutcome();
    if (m_table.lines.isEmpty()) {
        m_context.prompter.information(QStringLiteral("Wybierz najpierw plik CSV"));
        return;
    }
    if (!mapping().contains(ImportField::Date)) {
        m_context.prompter.information(QStringLiteral("Wskaż kolumnę pliku, która zawiera datę"));
        return;
    }
    const ui::BusyCursor busy;
    // The last argument false makes this a trial run: nothing is committed, and the outcome lists
    // what would be stored.
    showOutcome(importCsv(m_context.engine, m_context.dataFolder, m_table, mapping(), choices(), false));
}

// Shows the result of either pass; outcome.committed tells them apart. After a trial run,
// outcome.stored holds the lines ready to be stored.
void TImportCsv::showOutcome(const ImportOutcome& outcome) {
    const QStringList captions = previewCaptions(kind());
    m_podglad->setColumnCount(static_cast<int>(captions.size()));
    m_podglad->setHorizontalHeaderLabels(captions);
    m_podglad->setRowCount(static_cast<int>(outcome.stored.size()));
    for (int row = 0; row < outcome.stored.size(); ++row)
        for (int column = 0; column < outcome.stored[row].size(); ++column)
            m_podglad->setItem(row, column, new QTableWidgetItem(outcome.stored[row][column]));
    ui::fitColumnsToContents(m_podglad);
    for (const RefusedLine& refused : outcome.refused)
        m_odrzucone->addItem(QStringLiteral("Wiersz %1: %2").arg(refused.line).arg(refused.reason));
    // A text cut to its field's size is stored cut, as typed it would be; the user is told which.
    for (const RefusedLine& cut : outcome.cut)
        m_odrzucone->addItem(QStringLiteral("Wiersz %1 (zapisany): %2").arg(cut.line).arg(cut.reason));
    m_wynik->setText(outcome.committed
                         ? QStringLiteral("Zapisano w ewidencji: %1").arg(linesText(outcome.stored.size()))
                         : QStringLiteral("Do zapisania: %1, odrzucone: %2")
                               .arg(linesText(outcome.stored.size()), linesText(outcome.refused.size())));
    // All or nothing: with 12 good lines and 1 refused the button stays disabled until the file or
    // the choices are put right. Shortened texts do not block it. After a commit it stays
    // disabled, so a second click cannot store the same lines again.
    m_importuj->setEnabled(outcome.refused.isEmpty() && !outcome.stored.isEmpty() && !outcome.committed);
}

// Looks for a row with the selected number that is also marked Uzywany, and tells the user when
// there is none. Only storing asks for this; a check can be run for a vehicle no longer in use.
bool TImportCsv::vehicleInUse() {
    db::Table& vehicles = m_data.TablePojazdy();
    for (int row = 0; row < vehicles.recordCount(); ++row)
        if (vehicles.rowValue(row, vehicles.fieldIndex(field::NrKol_Pojazdu)).toInt() ==
                m_pojazd->currentData().toInt() &&
            vehicles.rowValue(row, vehicles.fieldIndex(field::Uzywany)).toBool())
            return true;
    m_context.prompter.information(common::kPojazdNieUzywany);
    return false;
}

// Stores the table held in memory, without reading the file again. The second pass can still
// refuse lines, for example if the data changed since the check; the outcome is then shown and
// nothing is remembered or announced.
void TImportCsv::ImportujClick() {
    if (!vehicleInUse())
        return;
    ImportOutcome outcome;
    {
        const ui::BusyCursor busy;
        outcome = importCsv(m_context.engine, m_context.dataFolder, m_table, mapping(), choices(), true);
    }
    forgetOutcome();
    showOutcome(outcome);
    if (!outcome.committed)
        return;
    rememberMapping();
    // Emitted before the message, so directly connected listeners have already taken in the new
    // records when the user reads it.
    emit imported(kind());
    m_context.prompter.information(m_wynik->text());
}

} // namespace kilostan::reg

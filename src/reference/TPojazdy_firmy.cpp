/*
 * Keeps the firm's vehicles: adds, changes and removes them, and brings their owner and odometer
 * up to date from other tables. Callers enter through prepareAndShow, which opens the table, works
 * out which optional columns exist and fills gaps before the window appears. Most boxes are bound
 * to the current vehicle, but the ownership choice and the two reminder spin edits are not, so
 * their values are loaded on each move in the grid and written by saveVehicle. A new vehicle gets
 * its number only when it is saved, from a search through the tables that refer to vehicles.
 */
#include "reference/TPojazdy_firmy.h"

#include "data/DataLocation.h"
#include "data/Fields.h"
#include "data/TParametry1.h"
#include "document/RegisterData.h"
#include "law/core/CarTaxRules.h"
#include "platform/bind/BoundCheckBox.h"
#include "platform/bind/BoundComboBox.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/BoundText.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/WindowFit.h"
#include "platform/ui/WindowParts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <limits>

namespace field = kilostan::data::field;

namespace kilostan::ref {
namespace {

const QColor kRed(255, 0, 0);

// Registration numbers are kept in capitals whatever the user types.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    // The text is rewritten in place through the reference, so "ab 12c" turns into "AB 12C" while
    // it is typed. Nothing is refused, since the answer is Acceptable for any input.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// A missing column gives the index -1, which stops the loop at once and returns 0. An empty table
// gives 0 as well; rows with 3, 7 and 5 give 7.
int highest(const db::Table& table, const QString& field) {
    const int index = table.fieldIndex(field);
    int result = 0;
    for (int row = 0; index >= 0 && row < table.recordCount(); ++row)
        result = std::max(result, table.rowValue(row, index).toInt());
    return result;
}

// The current row in white; the others red for a vehicle no longer used, black for one in use.
void vehicleRowStyle(const db::Table& vehicles, int row, const bind::GridColumn&, bind::CellStyle& style) {
    // The current row is settled first, so it is white whether or not the vehicle is in use.
    if (row == vehicles.currentRow()) {
        style.foreground = Qt::white;
        return;
    }
    const QVariant used = vehicles.rowValue(row, vehicles.fieldIndex(field::Uzywany));
    // A flag that was never set leaves the grid's own colour.
    if (!used.isNull())
        style.foreground = used.toBool() ? QColor(Qt::black) : kRed;
}

// A stored vehicle that the preparation may bring up to date: not a new one still being entered,
// whose number only "&Zapisz" gives.
bool holdsStoredVehicle(const db::Table& vehicles) {
    // The state has to be tested as well, because a record still being entered already counts as a
    // row and makes the table look filled.
    return !vehicles.isEmpty() && vehicles.state() != db::TableState::Insert;
}

// The odometer and service columns come with the extension of Pojazdy.db.
bool hasOdometerColumns(const db::Table& vehicles) {
    // One column stands for the whole extension: when this one is there, the others are taken to
    // be there too. fieldIndex is negative for a column the table lacks.
    return vehicles.fieldIndex(field::StanAktLicznika) >= 0;
}

// The reading after the last trip the register shows; empty when it shows none.
QVariant lastTripReading(db::Table& trips) {
    // The last row counts as the last trip, so the result depends on the order of the view.
    // Without trips the row asked for is -1, and the callers rely on rowValue answering that with
    // an empty value.
    return trips.rowValue(trips.recordCount() - 1, trips.fieldIndex(field::StanLicznikaPo));
}

// The tax status, the VAT share and the VAT-26 date come with the columns of the tax rules.
bool hasTaxColumns(const db::Table& vehicles) {
    return vehicles.fieldIndex(field::StatusPodatkowy) >= 0;
}

QSpinBox* spinEdit(QWidget* parent, const char* name, const QString& hint) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    // A QSpinBox holds 0 to 99 unless told otherwise and would cut a stored 500 down to 99, so the
    // whole range of int is opened.
    spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    spin->setToolTip(hint);
    return spin;
}

} // namespace

int nextVehicleNumber(db::Engine& engine, const QString& folder) {
    // Other tables are searched along with the vehicles, because a number still used there would
    // tie a new vehicle to records that are not its own. If the vehicles reach 4, their record
    // numbers 6 and the trips 5, the result is 7. With no tables, or only empty ones, it is 1.
    int used = 0;
    for (const char* name : {"Pojazdy", "Przejazdy", "Koszty", "Terminy", "Ryczalt", "Kierowcy"}) {
        const QString table = QString::fromLatin1(name);
        if (!engine.tableExists(folder, table))
            continue;
        // A table object of its own for each pass keeps the search from moving the current record
        // of the views that the windows show.
        db::Table records(engine);
        records.setDatabaseName(folder);
        records.setTableName(table);
        records.open();
        used = std::max(used, highest(records, field::NrKol_Pojazdu));
        // A vehicle's number follows its record number, so a new vehicle usually gets the
        // number of its own record.
        if (table == QLatin1String("Pojazdy"))
            used = std::max(used, highest(records, field::NrKol));
    }
    return used + 1;
}

TPojazdy_firmy::TPojazdy_firmy(ui::Context& context, doc::RegisterData& data, ParametryAccess parametry,
                               QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data), m_parametry(std::move(parametry)) {
    setObjectName(QStringLiteral("TPojazdy_firmy"));
    setWindowTitle(QStringLiteral("POJAZDY"));
    // The builders dereference this source for each bound field, so it is made before buildWindow.
    m_source = ui::dataSource(this, data.TablePojazdy(), context.prompter);
    buildWindow();
    // The choice stays in step after every post of the vehicle view, whichever window posted.
    ui::connectGuarded(&data, &doc::RegisterData::vehiclePosted, this, context.prompter,
                       [this] { showOwnership(); });
}

// The member is a reference, so even this const method can hand out a table that its callers may
// change. It is the register's own view, and a move or a post here is therefore seen by the
// register as well.
db::Table& TPojazdy_firmy::vehicles() const {
    return m_data.TablePojazdy();
}

// ---- Window ----

void TPojazdy_firmy::buildWindow() {
    // This grid has no navigator beside it: adding, saving and deleting go through the window's
    // buttons, which make the checks a navigator would pass by.
    m_grid = new bind::DBGrid(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setAccessibleName(QStringLiteral("Pojazdy"));
    m_grid->setPrompter(&m_context.prompter);
    m_grid->setDataSource(m_source);
    m_grid->setReadOnly(true);
    bind::GridColumn number = ui::titledColumn(field::NrKol_Pojazdu, QStringLiteral("Nr kol."));
    number.color = QColor(Qt::lightGray);
    bind::GridColumn employees = ui::titledColumn(field::Inform_samochod, QStringLiteral("Sam. prac."));
    employees.alignment = Qt::AlignCenter;
    m_grid->setColumns({number, ui::titledColumn(field::Nazwa_Poj, QStringLiteral("Nazwa pojazdu")),
                        ui::titledColumn(field::Marka_Poj, QStringLiteral("Marka pojazdu")),
                        ui::titledColumn(field::Nr_rej, QStringLiteral("Rejestracja")),
                        ui::titledColumn(field::Pojemnosc, QStringLiteral("Pojemność")), employees});
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->setCellStyleHook(vehicleRowStyle);
    connectGrid();

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildDetails());
    middle->addWidget(buildOdometer());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(middle);
    layout->addWidget(buildTaxStatus());
    layout->addWidget(buildButtons());
    ui::addStatusLine(this);
}

QWidget* TPojazdy_firmy::buildDetails() {
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    // A shorthand that refers to the local form, so it is good only within this method.
    const auto edit = [&](const char* name, const QString& fieldName, const QString& label) {
        return ui::addBoundEdit(*form, *m_source, name, fieldName, label);
    };
    m_rejestracja = edit("DBRejestracja", field::Nr_rej, QStringLiteral("Nr rej:"));
    // The validator is a child of its box and is deleted with it.
    m_rejestracja->setValidator(new UpperCase(m_rejestracja));
    edit("DBMarka_pojazdu", field::Marka_Poj, QStringLiteral("Marka :"));
    edit("DBNazwa_pojazdu", field::Nazwa_Poj, QStringLiteral("Nazwa"));
    edit("DBPojemnosc_pojazdu", field::Pojemnosc, QStringLiteral("Pojemność:"));
    edit("DBWlasciciel_pojazdu", field::Wlasciciel, QStringLiteral("Właściciel:"));
    edit("DBAdres_wlasciciela", field::Adr_Wlasciciela, QStringLiteral("Adres właściciela:"));
    edit("DBUwagi", field::Uwagi, QStringLiteral("Uwagi:"));
    bind::BoundLineEdit* nrKol = edit("DBNrKol", field::NrKol_Pojazdu, QStringLiteral("Nr kol:"));
    // The number is assigned while saving, so the user may see it but not type it.
    nrKol->setReadOnly(true);
    nrKol->setFrame(false);
    nrKol->setStyleSheet(QStringLiteral("background-color: rgb(128, 128, 128);"));

    auto* used = new bind::BoundCheckBox(QStringLiteral("pojazd używany"), panel);
    used->setObjectName(QStringLiteral("DBCheckBoxUzywany"));
    used->setToolTip(QStringLiteral("Odznaczamy jeżeli pojazd przestał być uzywany w firmie"));
    used->bind(m_source, field::Uzywany);
    form->addRow(used);
    // The group is not bound to the table. Its captions must stay in this order, because index 0
    // is read and set as the owner of the firm and index 1 as an employee.
    m_czyjPojazd =
        new ui::RadioGroup("RadioGroupCzyjPojazd", QStringLiteral("Czyj pojazd"),
                           {QStringLiteral("właściciela firmy"), QStringLiteral("pracownika")}, panel);
    form->addRow(m_czyjPojazd);
    return panel;
}

QWidget* TPojazdy_firmy::buildOdometer() {
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    m_poczatkowyStan = ui::addBoundEdit(*form, *m_source, "DBEditPoczatkowyStanLicznika",
                                        field::StanPoczLIcznika, QStringLiteral("Początkowy stan licznika:"));
    auto* current = new bind::BoundText(panel);
    current->setObjectName(QStringLiteral("DBTextAktualnyStanLicznika"));
    current->bind(m_source, field::StanAktLicznika);
    ui::addLabelled(*form, QStringLiteral("Aktualny stan licznika:"), current);

    auto* buttons = new QWidget(panel);
    buttons->setObjectName(QStringLiteral("PanelStanLicznika"));
    auto* row = new QHBoxLayout(buttons);
    // Kept as a member because it is visible only while the initial reading is unlocked.
    m_zapiszStanPocz = ui::button(buttons, "ZapiszStanPocz", QStringLiteral("Zapisz stan licznika"),
                                  QStringLiteral("Zapisuje stan początkowy licznika km w samochodzie"),
                                  m_context.prompter, [this] { ZapiszStanPoczClick(); });
    row->addWidget(m_zapiszStanPocz);
    row->addWidget(ui::button(buttons, "EdytujStanPocz", QStringLiteral("Edytuj stan pocz."),
                              QStringLiteral("Edytuje niekatywne pola licznika początkowego i zapisu"),
                              m_context.prompter, [this] { EdytujStanPoczClick(); }));
    form->addRow(buttons);
    // The widgets that UstawLicznikiPojazdow shows or hides together. The labels can be looked up
    // only after their rows are in the form. The service fields added below are not in the list
    // and stay visible.
    m_odometerControls = {form->labelForField(m_poczatkowyStan), m_poczatkowyStan,
                          form->labelForField(current), current, buttons};

    auto* service = ui::addBoundEdit(*form, *m_source, "DBEditCiIleKmSerwis", field::CoIleKmSerwis,
                                     QStringLiteral("Co ile km. serwis:"));
    service->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_stanPoSerwisie =
        ui::addBoundEdit(*form, *m_source, "DBEditStanLicznikaOstSerwisu", field::StanLicznikaPo,
                         QStringLiteral("Stan licznika po ostatnim serwisie:"));
    m_przedSerwisem = spinEdit(panel, "SpinEditPrzedSerwisem", QStringLiteral("Ilość km przed serwisem"));
    ui::addLabelled(*form, QStringLiteral("Przypomnij o serwisie: Przed"), m_przedSerwisem);
    m_poSerwisie = spinEdit(panel, "SpinEditPoSerwisie", QStringLiteral("Ilość km po serwisie"));
    ui::addLabelled(*form, QStringLiteral("Po:"), m_poSerwisie);
    // The spin edits are not bound, so a change in one must open the record by hand; otherwise
    // saving would find nothing being edited and skip the new value.
    for (QSpinBox* spin : {m_przedSerwisem, m_poSerwisie})
        ui::connectGuarded(spin, &QSpinBox::valueChanged, this, m_context.prompter,
                           [this] { serviceKmEdited(); });
    return panel;
}

QWidget* TPojazdy_firmy::buildTaxStatus() {
    m_taxStatus = new QGroupBox(QStringLiteral("Status podatkowy"), this);
    m_taxStatus->setObjectName(QStringLiteral("GroupBoxStatusPodatkowy"));
    auto* form = new QFormLayout(m_taxStatus);
    // Kept as a member so that taxStatusSettled can put the cursor here when the user decides to
    // choose a status after all.
    m_statusPodatkowy =
        ui::addChoiceBox(*form, *m_source, "DBComboBoxStatusPodatkowy", field::StatusPodatkowy,
                         QStringLiteral("Status pojazdu:"), law::vehicleStatusTexts());
    ui::addChoiceBox(*form, *m_source, "DBComboBoxVatOdliczenie", field::VatOdliczenie,
                     QStringLiteral("Odliczenie VAT (%):"), {QStringLiteral("50"), QStringLiteral("100")});
    ui::addBoundEdit(*form, *m_source, "DBEditDataVat26", field::DataVat26,
                     QStringLiteral("Data złożenia VAT-26:"));
    return m_taxStatus;
}

QWidget* TPojazdy_firmy::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    const struct {
        const char* name;
        QString caption, hint;
        void (TPojazdy_firmy::*handler)();
    } buttons[] = {
        {"Dodaj", QStringLiteral("&Dodaj"), QStringLiteral("Dodanie nowego pojazdu do bazy pojazdów"),
         &TPojazdy_firmy::DodajClick},
        {"Zapisz", QStringLiteral("&Zapisz"), QStringLiteral("Zapisanie danych wprowadzonego pojazdu"),
         &TPojazdy_firmy::ZapiszClick},
        {"Anuluj", QStringLiteral("&Anuluj"), QStringLiteral("Anulowanie wprowadzonych danych"),
         &TPojazdy_firmy::AnulujClick},
        {"Usun", QStringLiteral("&Usuń"), QStringLiteral("Usunięcie pojazdu z bazy pojazdów"),
         &TPojazdy_firmy::UsunClick},
        {"Zamknij", QStringLiteral("&Wyjście"), QStringLiteral("Zamknięcie formularza wprowadzania pojazdów"),
         &TPojazdy_firmy::ZamknijClick},
    };
    // The handler is copied into the lambda, because the array and the loop variable are gone by
    // the time a button is pressed.
    for (const auto& b : buttons)
        row->addWidget(ui::button(panel, b.name, b.caption, b.hint, m_context.prompter,
                                  [this, handler = b.handler] { (this->*handler)(); }));
    return panel;
}

// Column exits come from clicks and keys, so these signals cover every way the row changes.
void TPojazdy_firmy::connectGrid() {
    const auto changed = [this] { currentVehicleChanged(); };
    ui::connectGuarded(m_grid, &QAbstractItemView::clicked, this, m_context.prompter, changed);
    ui::connectGuarded(m_grid, &QAbstractItemView::doubleClicked, this, m_context.prompter, changed);
    ui::connectGuarded(m_grid, &bind::DBGrid::keyPressed, this, m_context.prompter, changed);
    ui::connectGuarded(m_grid, &bind::DBGrid::keyReleased, this, m_context.prompter, changed);
}

// ---- Preparation ----

void TPojazdy_firmy::prepareAndShow(EmptyList whenEmpty) {
    db::Table& v = vehicles();
    v.open();
    // The choice is read from the current record, so the table has to be open by now.
    showOwnership();
    // This runs the table check, whose flags fillOwnerFromWlasciciel reads further down, so the
    // two must stay in this order.
    UstawLicznikiPojazdow();
    // With no vehicle there is nothing for the steps below to fill, so a caller asking for Modal
    // gets the window as it is. In any other case the method goes on, and each step tests for
    // itself whether there is a vehicle.
    if (v.isEmpty() && whenEmpty == EmptyList::Modal) {
        m_context.showModal(*this);
        return;
    }
    fillOwnerFromWlasciciel();
    copyOdometerFromLastTrip();
    loadServiceReminders();
    m_adding = false;
    show();
    // The window may be open already, behind others; show alone would not bring it forward.
    raise();
    activateWindow();
    v.refresh();
    m_rejestracja->setFocus();
}

void TPojazdy_firmy::showOwnership() {
    // A stored true selects index 0 and false selects index 1; choiceIsOwner is the reverse of
    // this line.
    m_czyjPojazd->setItemIndex(vehicles().field(field::Pojazd_Wlasc).asBoolean() ? 0 : 1);
}

bool TPojazdy_firmy::choiceIsOwner() const {
    return m_czyjPojazd->itemIndex() == 0;
}

void TPojazdy_firmy::UstawLicznikiPojazdow() {
    // The check has to come before the flags are read, since they report what it found.
    m_parametry().SprawdzTablice();
    const data::TableFlags& flags = m_parametry().flags();
    // Without as_const the loop could make Qt detach, and so copy, the shared list.
    for (QWidget* control : std::as_const(m_odometerControls))
        control->setVisible(flags.parametryExists && flags.vehiclesExtended);
    // The tax group goes by the columns of the open table itself and not by the flags.
    m_taxStatus->setVisible(hasTaxColumns(vehicles()));
}

void TPojazdy_firmy::fillOwnerFromWlasciciel() {
    const data::TableFlags& flags = m_parametry().flags();
    db::Table& v = vehicles();
    // Both tables must be there, the extended one because an odometer column is written below. A
    // vehicle still being entered is left alone, as a post here would store it half finished.
    if (!flags.vehiclesExtended || !flags.ownerTableExists || !holdsStoredVehicle(v))
        return;
    // A view of its own: the owner window may have Wlasciciel.DB open at the same time.
    db::Table owner(m_context.engine);
    // The names are taken from the register's view, so both views read the same table.
    owner.setDatabaseName(m_data.TableWlasciciel().databaseName());
    owner.setTableName(m_data.TableWlasciciel().tableName());
    owner.open();
    const QString surname = owner.field(field::Nazwisko).asString();
    const QString firstName = owner.field(field::Imie).asString();
    const QString address = owner.field(field::AdresFirmy).asString();
    // If one of the three is missing, neither the owner nor the address is filled in.
    if (surname.isEmpty() || firstName.isEmpty() || address.isEmpty())
        return;
    // Only blanks are filled, and each with its own edit and post: a vehicle that has an owner but
    // no address gets just the address, and what the user typed is kept.
    if (v.field(field::Wlasciciel).asString().isEmpty()) {
        v.edit();
        v.setValue(field::Wlasciciel, surname + QLatin1Char(' ') + firstName);
        v.setValue(field::StanAktLicznika, lastTripReading(m_data.TablePrzejazdy()));
        v.post();
    }
    if (v.field(field::Adr_Wlasciciela).asString().isEmpty()) {
        v.edit();
        v.setValue(field::Adr_Wlasciciela, address);
        v.post();
    }
}

void TPojazdy_firmy::copyOdometerFromLastTrip() {
    db::Table& v = vehicles();
    if (!holdsStoredVehicle(v) || !hasOdometerColumns(v))
        return;
    db::Table& trips = m_data.TablePrzejazdy();
    // The trips must be open before their last row can be asked for.
    trips.open();
    v.edit();
    v.setValue(field::StanAktLicznika, lastTripReading(trips));
    v.post();
}

// An empty field leaves its spin edit as it was.
void TPojazdy_firmy::loadServiceReminders() {
    db::Table& v = vehicles();
    const std::pair<QSpinBox*, QString> reminders[] = {{m_przedSerwisem, field::IloscKmDoInfPrzed},
                                                       {m_poSerwisie, field::IloscKmDoInfPo}};
    for (const auto& [spin, name] : reminders) {
        // The column is looked for first, because tables without the extension do not have it.
        if (v.fieldIndex(name) >= 0 && !v.field(name).isNull())
            spin->setValue(v.field(name).asInteger());
    }
}

// ---- Handlers ----

void TPojazdy_firmy::currentVehicleChanged() {
    showOwnership();
    vehicles().refresh();
    // Selecting a vehicle is enough to fill its missing owner and address, so moving in the grid
    // can write to the table.
    fillOwnerFromWlasciciel();
    loadServiceReminders();
}

void TPojazdy_firmy::serviceKmEdited() {
    vehicles().edit();
}

void TPojazdy_firmy::DodajClick() {
    // The flag is set only after append has succeeded. If append throws, it stays false and the
    // next save is not taken for that of a new vehicle.
    m_adding = false;
    vehicles().append();
    m_adding = true;
    m_rejestracja->setFocus();
}

void TPojazdy_firmy::ZapiszClick() {
    db::Table& v = vehicles();
    if (v.isEmpty()) { // a new record counts as a row
        m_context.prompter.information(
            QStringLiteral("Przed wprowadzeniem danych pojazdu używaj przycisku \"Dodaj\""));
        return;
    }
    // The ownership choice is not bound, so changing it alone leaves the record in Browse. If the
    // table holds true and the user picks the employee, false differs from true and the record is
    // opened; otherwise the test for editing below would skip the save.
    if (v.state() == db::TableState::Browse && choiceIsOwner() != v.field(field::Pojazd_Wlasc).asBoolean())
        v.edit();
    // The demands are a registration that is not empty and a capacity other than 0. A record that
    // fails either is cancelled as a whole, and with it whatever else was typed.
    if (v.field(field::Nr_rej).asString().isEmpty() || v.field(field::Pojemnosc).asInteger() == 0) {
        m_context.prompter.information(QStringLiteral("Pojazd musi posiadać rejestrację i pojemność"),
                                       QStringLiteral("Błąd"));
        v.cancel();
        return;
    }
    // A record that nobody changed is not posted again, so its date stays that of its last save.
    if (v.isEditing())
        saveVehicle();
    showOwnership();
}

void TPojazdy_firmy::saveVehicle() {
    db::Table& v = vehicles();
    // The question comes before anything is written, so a user who goes back finds the record as
    // typed and still pending.
    if (!taxStatusSettled())
        return;
    // Remembered now because the post below ends the Insert state, and the last step still has to
    // know.
    const bool inserting = v.state() == db::TableState::Insert;
    // The number is looked up at the moment of saving and not when the entry starts, so a
    // cancelled entry uses none up.
    if (inserting)
        v.setValue(field::NrKol_Pojazdu,
                   nextVehicleNumber(m_context.engine, data::dataFolder(m_context.drivePrefix)));
    v.setValue(field::Data, m_context.today());
    v.setValue(field::Pojazd_Wlasc, choiceIsOwner());
    // A one-line description such as "AB 123 Marka Nazwa poj. 900". The four texts go in through a
    // single call to arg, so a "%1" typed in one of them is not replaced in turn.
    v.setValue(field::Dane_Poj_Wszystko,
               QStringLiteral("%1 %2 %3 poj. %4")
                   .arg(v.field(field::Nr_rej).asString(), v.field(field::Marka_Poj).asString(),
                        v.field(field::Nazwa_Poj).asString(),
                        QString::number(v.field(field::Pojemnosc).asInteger())));
    // Without the extension's columns the vehicle is stored without its odometer and reminders.
    if (hasOdometerColumns(v)) {
        const QVariant initial = v.value(field::StanPoczLIcznika);
        // A new vehicle starts from its initial reading: 12000 typed there gives 12000 as the
        // current one. A stored vehicle already at 15000 keeps that, and only a missing reading is
        // filled.
        if (m_adding || v.field(field::StanAktLicznika).isNull())
            v.setValue(field::StanAktLicznika, initial);
        // The spin edits have no binding, so this is where their values enter the record.
        v.setValue(field::IloscKmDoInfPrzed, m_przedSerwisem->value());
        v.setValue(field::IloscKmDoInfPo, m_poSerwisie->value());
    }
    v.post();
    // This waits for the post, after which the record's own number can be read and compared.
    if (inserting)
        giveNumberPastOwnRecord();
    // Cleared last: if the post throws, the vehicle still counts as new when the user tries again.
    m_adding = false;
}

// A vehicle without a tax status is stored when the user says so: the status only adds the
// figures of the tax rules in force today, and the user may not know it yet.
bool TPojazdy_firmy::taxStatusSettled() {
    db::Table& v = vehicles();
    // There is nothing to ask about when the table has no tax columns or a status is already set;
    // one made of blanks counts as not set.
    if (!hasTaxColumns(v) || !v.field(field::StatusPodatkowy).asString().trimmed().isEmpty())
        return true;
    if (m_context.prompter.question(
            QStringLiteral("Nie wybrano statusu podatkowego pojazdu. Od statusu zależy, jaka część kosztów "
                           "i podatku VAT podlega odliczeniu według przepisów obowiązujących od 2019 r.\n"
                           "Zapisać pojazd bez statusu?"),
            QStringLiteral("Status podatkowy")))
        return true;
    m_statusPodatkowy->setFocus();
    // The false makes saveVehicle stop without a post or a cancel.
    return false;
}

// The engine never gives a record number twice, not even after the record was deleted, so a
// vehicle numbered at least as high as its own record comes after every vehicle deleted since.
void TPojazdy_firmy::giveNumberPastOwnRecord() {
    db::Table& v = vehicles();
    // If the search gave 5 and the record's own number is 8, the vehicle becomes 8; if it gave 9,
    // the 9 stays. The number therefore only ever goes up here.
    const int own = v.field(field::NrKol).asInteger();
    if (own <= v.field(field::NrKol_Pojazdu).asInteger())
        return;
    // The first post has closed the record, so the change needs a second edit and post.
    v.edit();
    v.setValue(field::NrKol_Pojazdu, own);
    v.post();
}

void TPojazdy_firmy::AnulujClick() {
    vehicles().cancel();
}

void TPojazdy_firmy::UsunClick() {
    db::Table& v = vehicles();
    if (v.isEmpty()) {
        m_context.prompter.information(QStringLiteral("Brak POJAZDU do USUNIĘCIA"),
                                       QStringLiteral("Informacja"));
        return;
    }
    // Checked before the user is asked, so nobody confirms a removal that would then be refused.
    if (hasTripsOrCosts()) {
        m_context.prompter.information(
            QStringLiteral("Nie można usunąć pojazdu - usuń najpierw wszystkie koszty i przejazdy pojazdu"));
        return;
    }
    // Only a yes removes the vehicle. A no also cancels, which drops changes still pending in the
    // record.
    if (m_context.prompter.question(
            QStringLiteral("Zamiast usuwać lepiej odznaczyć pozycje \"pojazd używany \" - USUWAMY"),
            QStringLiteral("WYBIERZ")))
        v.remove();
    else
        v.cancel();
}

// The register shows trips and costs of the chosen period only; a vehicle is kept while any
// period holds one of its trips or costs.
bool TPojazdy_firmy::hasTripsOrCosts() {
    for (db::Table* registerView : {&m_data.TableKoszty(), &m_data.TablePrzejazdy()}) {
        db::Table allPeriods(m_context.engine);
        // The database and table names come from the register's view, but its period does not:
        // this view is tied only to the number of the current vehicle.
        allPeriods.setDatabaseName(registerView->databaseName());
        allPeriods.setTableName(registerView->tableName());
        allPeriods.setMaster(&vehicles(), field::NrKol_Pojazdu, QStringLiteral("NrKol_Pojazdu_DataInd"));
        allPeriods.open();
        // One record is enough, so vehicles with costs are settled without opening the trips.
        if (!allPeriods.isEmpty())
            return true;
    }
    return false;
}

void TPojazdy_firmy::ZamknijClick() {
    // Only a new vehicle holds the window open; an edit of a stored one does not. The user must
    // save or cancel the entry first.
    if (vehicles().state() == db::TableState::Insert) {
        m_context.prompter.information(
            QStringLiteral("Tabela jest w trakcie wprowadzanie, najpierw wciśnij przycisk \"Anuluj\""));
        return;
    }
    // Called on the base class by name, because the window's own reject leads back to this method
    // and would never end.
    QDialog::reject();
}

// The window's close box and Escape go the way of "&Wyjście".
void TPojazdy_firmy::reject() {
    // Qt calls reject itself, outside the guarded connections of the buttons, so errors are caught
    // for it here.
    ui::guarded(m_context.prompter, [this] { ZamknijClick(); });
}

void TPojazdy_firmy::ZapiszStanPoczClick() {
    lockInitialOdometer(true);
}

void TPojazdy_firmy::EdytujStanPoczClick() {
    lockInitialOdometer(false);
}

// The stored readings are kept from slips of the hand until "Edytuj stan pocz." is pressed.
void TPojazdy_firmy::lockInitialOdometer(bool locked) {
    // The two readings are locked and unlocked together. A locked box also loses its frame, so it
    // looks like plain text and not like a field to fill in.
    for (bind::BoundLineEdit* box : {m_poczatkowyStan, m_stanPoSerwisie}) {
        box->setReadOnly(locked);
        box->setEnabled(!locked);
        box->setFrame(!locked);
    }
    // The save button is of use only while the boxes are open, so it appears and disappears with
    // them.
    m_zapiszStanPocz->setVisible(!locked);
}

} // namespace kilostan::ref

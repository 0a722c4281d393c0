/*
 * Runs the window of deadlines and costs: it opens the deadlines table, ties it to the current
 * vehicle and carries values between the record and controls that are not bound to it. Moving to
 * another vehicle or record refreshes those controls, and saving writes them back together with
 * the computed total. The table is created with the window but opened only when the window is
 * shown or the table file is made. Edits go from DodajClick or EdytujClick to ZapiszClick or
 * AnulujClick, and the table's state tells which step is allowed. Service readings take part only
 * when extended() holds.
 */
#include "deadlines/TOpcjeDlaTerminow.h"

#include "common/PageTexts.h"
#include "data/Fields.h"
#include "deadlines/TOpcjeDlaTerminow_kinds.h"
#include "deadlines/TerminyTable.h"
#include "deadlines/core/DeadlineCosts.h"
#include "platform/bind/BoundCheckBox.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/bind/Deletion.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Context.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/PageControls.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/WindowFit.h"
#include "platform/ui/WindowParts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::deadlines {

using ui::button;
using ui::connectGuarded;
using ui::titledColumn;

namespace {

const QString kTerminy = QStringLiteral("Terminy");

// The costs summed into KosztyCalkowite; an empty one is stored as 0 on save.
const QStringList kCostFields = {field::KosztAC,        field::KosztOC,    field::Pom7,
                                 field::Pom3,           field::Pom4,       field::KosztPrzegTech,
                                 field::KosztPrzegGwar, field::KosztNapraw};

// Shown by TableTerminyBeforePost when a record without a year is about to be stored.
const QString kBrakRoku =
    QStringLiteral("Brak danych do zapisu - Przed wprowadzeniem danych użyj przycisku \"Dodaj\"");

} // namespace

TOpcjeDlaTerminow::TOpcjeDlaTerminow(ui::Context& context, db::Table& vehicles,
                                     std::function<bool()> deadlinesExtended, QWidget* parent)
    : QDialog(parent), m_context(context), m_pojazdy(vehicles),
      m_deadlinesExtended(std::move(deadlinesExtended)),
      m_terminy(std::make_unique<db::Table>(context.engine)) {
    setObjectName(QStringLiteral("TOpcjeDlaTerminow"));
    setWindowTitle(QStringLiteral("TERMINY I KOSZTY POJAZDÓW"));
    ui::resizeWithinScreen(this, {972, 736});
    m_terminy->setObjectName(QStringLiteral("TableTerminy"));
    // The filter, range and before-post hooks are set once here and stay with the table object,
    // which open() closes and opens again on later showings.
    m_terminy->setFilterFunction([this](db::Table& terminy) { return TableTerminyFilterRecord(terminy); });
    // Offers the filter's condition as a key range as well, for example 2024 to 2024. It must
    // agree with TableTerminyFilterRecord: a narrower range could hide records that the filter
    // accepts. The year is worked out at each call, so it follows context.today().
    m_terminy->setRangeFunction([this] {
        const int year = m_context.today().year();
        return QList<db::Table::KeyRange>{{field::Rok, year, year}};
    });
    m_terminy->setBeforePost([this](db::Table& terminy) { TableTerminyBeforePost(terminy); });
    m_terminySource = ui::dataSource(this, *m_terminy, context.prompter);
    m_pojazdySource = ui::dataSource(this, m_pojazdy, context.prompter);
    buildWindow();
    connectHandlers();
}

TOpcjeDlaTerminow::~TOpcjeDlaTerminow() {
    // The controls go first: closing the deadline table would otherwise run their handlers
    // over the window's lists already gone.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// ---- Opening ----

void TOpcjeDlaTerminow::Opcje1Click() {
    open(Opening::SystemMenu);
}

void TOpcjeDlaTerminow::OpcjeiTerminy1Click() {
    open(Opening::Terminy);
}

// Makes a vehicle current before the window is shown; the register is opened if needed, as open()
// does. The result of locate is not used, so a number that is not found is not reported.
void TOpcjeDlaTerminow::wybierzPojazd(int nrKolPojazdu) {
    if (!m_pojazdy.isOpen())
        m_pojazdy.open();
    m_pojazdy.locate(field::NrKol_Pojazdu, {nrKolPojazdu});
}

// Shows the window in one of two forms. Without the table file only the button that creates it is
// offered. Opening from the deadlines menu also applies the year filter, shows the insurance sums
// and resets the additional cost; the system menu entry skips these.
void TOpcjeDlaTerminow::open(Opening how) {
    if (!m_pojazdy.isOpen())
        m_pojazdy.open();
    const QString folder = m_context.dataFolder;
    const bool present = m_context.engine.tableExists(folder, QStringLiteral("Terminy.db"));
    showRegions(present);
    if (present) {
        // Closed first because the table may still be open from an earlier showing, and the folder
        // in the context may have changed since.
        m_terminy->close();
        m_terminy->setDatabaseName(folder);
        m_terminy->setTableName(kTerminy);
        m_terminy->open();
        setPickersToToday(how == Opening::Terminy);
        m_rokPodatkowy->setText(QString::number(m_context.today().year()));
        // Linking comes before showing: it limits the table to the current vehicle and moves to a
        // record, which the next two calls read.
        PowiazPolaTerminow();
        PokazTermin();
        KolorujTerminy();
        if (how == Opening::Terminy) {
            // The filter can change which record is current, so the sums are worked out after it.
            applyYearFilter();
            SumyUbezpieczen();
            m_kosztDodatkowy->clear();
            setAdditionalCostTyping(false);
            if (extended()) {
                showReadings();
                loadServiceKm(false);
                SprawdzSerwis();
            }
        }
    }
    m_context.showModal(*this);
}

// The working regions and the create button exclude each other, so the user sees either the
// deadlines or the offer to make the table.
void TOpcjeDlaTerminow::showRegions(bool tablePresent) {
    for (QWidget* region :
         {static_cast<QWidget*>(m_sprawdzanie), m_serwisPanel, static_cast<QWidget*>(m_daty), m_dolnyPanel,
          static_cast<QWidget*>(m_gridPojazdy)})
        region->setVisible(tablePresent);
    m_tworzTab->setVisible(!tablePresent);
}

void TOpcjeDlaTerminow::TworzTabTerminyClick() {
    const QString folder = m_context.dataFolder;
    // Leaves the window as it is when no table was created, with the create button still there for
    // another try.
    if (!TworzTabTerminy(m_context.engine, folder, m_context.prompter))
        return;
    try {
        m_terminy->close();
        m_terminy->setDatabaseName(folder);
        m_terminy->setTableName(kTerminy);
        m_terminy->open();
        // Repeats the linking done in open(), which was skipped there because the file did not
        // exist.
        PowiazPolaTerminow();
    } catch (const db::DbError&) {
        // The regions are switched only after a successful open, so on this path the create button
        // stays visible.
        m_context.prompter.information(QStringLiteral("Błąd tworzenia tablicy Terminy"));
        return;
    }
    showRegions(true);
}

// Service readings need both the caller's consent and a table that has the column. The order of
// the tests matters: the callback is checked for being set before it is called, and fieldIndex is
// asked only of an open table.
bool TOpcjeDlaTerminow::extended() const {
    return m_terminy->isOpen() && m_deadlinesExtended && m_deadlinesExtended() &&
           m_terminy->fieldIndex(field::StanLicznikaPo) >= 0;
}

void TOpcjeDlaTerminow::PowiazPolaTerminow() {
    // The vehicle number is put in front here; the remaining columns come from
    // kDeadlineGridColumns in their listed order.
    QList<bind::GridColumn> columns = {titledColumn(field::NrKol_Pojazdu, QStringLiteral("Nr"))};
    for (const auto& [name, title] : kDeadlineGridColumns) {
        columns.append(titledColumn(name, title));
        // Money formatting is given to the cost fields and their total, so a field added to
        // kCostFields gets it in the grid as well.
        if (kCostFields.contains(name) || name == field::KosztyCalkowite)
            columns.last().display = text::moneyFieldText;
    }
    m_gridTerminy->setColumns(columns);
    // From here on the table shows only records of the current vehicle. The index named here also
    // sets their order, on which OdswiezPoZmianiePojazdu relies when it takes the last record as
    // the latest year.
    m_terminy->setMaster(&m_pojazdy, field::NrKol_Pojazdu, QStringLiteral("NrKol_PojRokInd"));
    m_terminy->first();
}

// ---- Moving between vehicles and records ----

void TOpcjeDlaTerminow::OdswiezPoZmianiePojazdu() {
    UstawDostepnoscTerminow();
    // The latest year is shown and edited: the controls and the record stay the same one.
    m_terminy->last();
    // The calls from here on read the current record, so they must follow the move to the last
    // one.
    PokazTermin();
    KolorujTerminy();
    SumyUbezpieczen();
    PokazLicznikiSerwisu();
    SprawdzSerwis();
}

// The lighter refresh, for when the vehicle stays the same: the position in the table is kept and
// the service readings are not shown again.
void TOpcjeDlaTerminow::OdswiezPoZmianieTerminu() {
    PokazTermin();
    KolorujTerminy();
    SumyUbezpieczen();
}

void TOpcjeDlaTerminow::UstawDostepnoscTerminow() {
    // Emptiness is tested first, so the field is read only when there is a vehicle. The vehicle
    // grid is not among the regions disabled below, so another vehicle can still be chosen.
    const bool inUse = !m_pojazdy.isEmpty() && m_pojazdy.field(field::Uzywany).asBoolean();
    for (QWidget* region :
         {static_cast<QWidget*>(m_sprawdzanie), m_dolnyPanel, static_cast<QWidget*>(m_daty)})
        region->setEnabled(inUse);
    if (!inUse)
        showServiceAlarm(QColor(), std::nullopt);
}

// Copies the current record into the pickers, day counts and year label, which are not bound to
// the table. With no record only the pickers are reset, to today.
void TOpcjeDlaTerminow::PokazTermin() {
    const QDate today = m_context.today();
    if (m_terminy->isEmpty()) {
        setPickersToToday(true);
    } else {
        for (const DateControls& date : m_dates) {
            const QDate stored = m_terminy->field(date.field).asDate();
            // A QDateEdit cannot be blank, so today stands in for a date the record does not have.
            setPickerDate(date.picker, stored.isValid() ? stored : today);
        }
        // Replaces only a null, not a stored zero: for KoniecInformacji null shows 10 while a
        // stored 0 shows 0.
        auto intOr = [this](const QString& name, int empty) {
            const db::Field value = m_terminy->field(name);
            return value.isNull() ? empty : value.asInteger();
        };
        m_dniPrzed->setValue(intOr(field::InformujPrzed, 0));
        m_dniPo->setValue(intOr(field::InformujPo, 0));
        m_koncz->setValue(intOr(field::KoniecInformacji, 10));
        m_rokPodatkowy->setText(QString::number(intOr(field::Rok, today.year())));
    }
    m_terminy->refresh();
}

// Puts today into the pickers. With false, dates not marked firstOrSingle keep what they show.
void TOpcjeDlaTerminow::setPickersToToday(bool withSecondInstalments) {
    for (const DateControls& date : m_dates)
        if (withSecondInstalments || date.firstOrSingle)
            setPickerDate(date.picker, m_context.today());
}

// ---- Year filter ----

bool TOpcjeDlaTerminow::TableTerminyFilterRecord(db::Table& terminy) {
    // A record without a year is refused explicitly, whatever number asInteger gives for null.
    // When today is in 2024, a record of 2024 passes and one of 2023 does not.
    return terminy.field(field::Rok).asInteger() == m_context.today().year() &&
           !terminy.field(field::Rok).isNull();
}

void TOpcjeDlaTerminow::applyYearFilter() {
    m_terminy->setFiltered(!m_wszystkieLata->isChecked());
}

// Switching the filter can change the current record, so the sums and the unbound controls are
// read again after it.
void TOpcjeDlaTerminow::CheckBoxWszystkieLataClick() {
    applyYearFilter();
    SumyUbezpieczen();
    PokazTermin();
    m_terminy->refresh();
}

// ---- Costs ----

void TOpcjeDlaTerminow::SumyUbezpieczen() {
    // Keeps a missing cost apart from a cost of 0, so insuranceTotalText can tell them apart. With
    // no open table or no record both parts count as missing.
    auto present = [this](const QString& name) -> std::optional<double> {
        if (!m_terminy->isOpen() || m_terminy->isEmpty())
            return std::nullopt;
        const db::Field value = m_terminy->field(name);
        return value.isNull() ? std::nullopt : std::optional(value.asFloat());
    };
    // KosztOC goes with Pom3 and KosztAC with Pom7; these pairs are only for display, while the
    // total in ZapiszClick takes the four fields one by one.
    m_kosztyCalkowiteOC->setText(insuranceTotalText(present(field::KosztOC), present(field::Pom3)));
    m_kosztyCalkowiteAC->setText(insuranceTotalText(present(field::KosztAC), present(field::Pom7)));
}

// Warns while the user types but leaves the text alone. ZapiszClick parses it again and refuses to
// save what is not a number.
void TOpcjeDlaTerminow::EditKosztDodatkowyChange() {
    if (additionalCost(m_kosztDodatkowy->text()).kind == AdditionalCost::Kind::NotANumber)
        m_context.prompter.information(QStringLiteral("Wpisana wartość nie jest liczbą"));
}

void TOpcjeDlaTerminow::setAdditionalCostTyping(bool typing) {
    ui::setTyping(m_kosztDodatkowy, typing);
    m_kosztDodatkowy->setEnabled(typing);
    m_kosztDodatkowyLabel->setEnabled(typing);
}

// ---- Buttons ----

void TOpcjeDlaTerminow::DodajClick() {
    // ZapiszClick takes the year from this text, so a new record is given the current year unless
    // the text is changed.
    m_rokPodatkowy->setText(QString::number(m_context.today().year()));
    // A second press while a new record is being entered does not start another one.
    if (m_terminy->state() != db::TableState::Insert)
        m_terminy->append();
}

void TOpcjeDlaTerminow::EdytujClick() {
    // Does nothing during an edit or insert, so a second press does not clear an additional cost
    // already typed.
    if (m_terminy->state() != db::TableState::Browse)
        return;
    m_terminy->edit();
    // The year may be typed only while editing; ZapiszClick locks it again after a successful
    // save.
    ui::setTyping(m_rokPodatkowy, true);
    m_kosztDodatkowy->clear();
    setAdditionalCostTyping(true);
}

void TOpcjeDlaTerminow::ZapiszClick() {
    db::Table& terminy = *m_terminy;
    if (terminy.state() == db::TableState::Browse) {
        m_context.prompter.information(
            QStringLiteral("Jeżeli poprawiasz dane użyj najpierw przycisku \"Edytuj\", a jeżeli wprowadzasz "
                           "nowy zapis użyj przycisku \"Dodaj\" "));
        return;
    }
    // Comes before the assignments below, so that the values set here are the ones left in the
    // record.
    terminy.updateRecord();
    // Taken from the vehicle on every save, so a new record falls under the vehicle to which the
    // table is linked.
    terminy.setValue(field::NrKol_Pojazdu, m_pojazdy.value(field::NrKol_Pojazdu));
    for (const DateControls& date : m_dates)
        terminy.setValue(date.field, date.picker->date());
    terminy.setValue(field::InformujPrzed, m_dniPrzed->value());
    terminy.setValue(field::InformujPo, m_dniPo->value());
    terminy.setValue(field::KoniecInformacji, m_koncz->value());
    if (extended())
        storeServiceFields();
    bool isYear = false;
    // Spaces round the year are accepted, but other text is not: " 2024 " gives 2024 and "2024 r"
    // throws. The exception leaves before post, so the record stays in edit or insert state and
    // can be corrected.
    const int year = m_rokPodatkowy->text().trimmed().toInt(&isYear);
    if (!isYear)
        throw db::ConversionError(
            QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(m_rokPodatkowy->text()));
    terminy.setValue(field::Rok, year);
    // Costs left empty are stored as 0, so the sums below and the saved record hold a number for
    // each.
    for (const QString& field : kCostFields)
        if (terminy.field(field).isNull())
            terminy.setValue(field, 0);
    const AdditionalCost extra = additionalCost(m_kosztDodatkowy->text());
    if (extra.kind == AdditionalCost::Kind::NotANumber)
        throw db::ConversionError(
            QStringLiteral("'%1' nie jest poprawną wartością liczbową").arg(m_kosztDodatkowy->text()));
    // The additional cost is added to the repairs already recorded: 300 stored and 50 typed give
    // 350. Resetting the text to 0 matters, as a further save would otherwise add the 50 again.
    // This must come before the total, which reads KosztNapraw.
    if (!m_kosztDodatkowy->text().isEmpty()) {
        terminy.setValue(field::KosztNapraw, terminy.field(field::KosztNapraw).asFloat() + extra.amount);
        m_kosztDodatkowy->setText(QStringLiteral("0"));
    }
    auto cost = [&terminy](const QString& name) { return terminy.field(name).asFloat(); };
    // Takes the same eight fields as kCostFields, so a new cost has to be added in both places.
    // With 600 in KosztOC, 600 in Pom3, 350 in KosztNapraw and 0 elsewhere the total is 1550.
    terminy.setValue(field::KosztyCalkowite,
                     totalCost({cost(field::KosztOC), cost(field::Pom3), cost(field::KosztAC),
                                cost(field::Pom7), cost(field::Pom4), cost(field::KosztPrzegTech),
                                cost(field::KosztPrzegGwar), cost(field::KosztNapraw)}));
    // Runs TableTerminyBeforePost. If posting throws, the lines after it are skipped, so the
    // typing fields stay open.
    terminy.post();
    terminy.flush();
    SumyUbezpieczen();
    setAdditionalCostTyping(false);
    ui::setTyping(m_rokPodatkowy, false);
}

// The last check for a year, for a post that did not come through ZapiszClick, which sets one
// beforehand. Cancelling drops the whole unsaved record, and AbortOperation then stops the post
// that is under way.
void TOpcjeDlaTerminow::TableTerminyBeforePost(db::Table& terminy) {
    if (!terminy.field(field::Rok).isNull())
        return;
    m_context.prompter.information(kBrakRoku);
    terminy.cancel();
    throw db::AbortOperation();
}

void TOpcjeDlaTerminow::AnulujClick() {
    // The additional cost is not part of the record, so cancel would not remove it from the
    // window.
    m_kosztDodatkowy->clear();
    setAdditionalCostTyping(false);
    m_terminy->cancel();
    // The stored record is shown again as a move to it shows it: its check boxes coming back
    // ticked would otherwise put today into the pickers of its dates from other years.
    OdswiezPoZmianieTerminu();
}

void TOpcjeDlaTerminow::UsunClick() {
    bind::removeCurrentOrSayNothing(*m_terminy, m_context.prompter,
                                    QStringLiteral("Brak Terminu do USUNIĘCIA"), common::kCzyUsunacPozycje);
}

void TOpcjeDlaTerminow::InformacjaClick() {
    // Passes the caption the notes window shows, such as "Rok podatkowy 2024", with the year as it
    // stands in this window, saved or not.
    if (links.informacja)
        links.informacja(QStringLiteral("Rok podatkowy ") + m_rokPodatkowy->text());
}

void TOpcjeDlaTerminow::PomocClick() {
    m_context.help.showTopic(ui::kHelpFile, 9);
}

void TOpcjeDlaTerminow::DrukujClick() {
    if (links.drukuj)
        links.drukuj(m_wszystkiePojazdy->isChecked(), m_wszystkieLata->isChecked());
}

// Before closing, writes the service fields into each record the table currently shows: those of
// the current vehicle, and only this year's while the filter is on. Without the extended columns
// the window just closes.
void TOpcjeDlaTerminow::ZamknijClick() {
    if (extended() && !m_terminy->isEmpty()) {
        // Keeps the bound controls from following the walk through the records; they are released
        // at the end of this block, before the window closes.
        db::Table::ControlsDisabled quiet(*m_terminy);
        for (m_terminy->first(); !m_terminy->atEnd(); m_terminy->next()) {
            // storeServiceFields sets values in the current record, so each one is put into edit
            // state first and posted before the move to the next.
            m_terminy->edit();
            storeServiceFields();
            m_terminy->post();
        }
    }
    close();
}

} // namespace kilostan::deadlines

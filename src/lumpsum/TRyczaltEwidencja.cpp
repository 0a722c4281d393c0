/*
 * Runs the dialog in which the monthly lump sums of employees' cars are entered, summed and
 * summarised. It works on the register's own vehicle, period and rate views, held by reference,
 * and on a lump-sum table of its own that is linked to the current vehicle and narrowed by the
 * year and month boxes. Totals are read through LumpSumStore rather than from that narrowed table,
 * so a record counts in them only after it is posted. The period boxes must be filled before the
 * table is opened, because its filter and range read them.
 */
#include "lumpsum/TRyczaltEwidencja.h"

#include "common/PageTexts.h"
#include "common/core/Routines.h"
#include "data/Fields.h"
#include "law/core/CarTaxRules.h"
#include "law/core/OwnerMunicipality.h"
#include "lumpsum/RyczaltTable.h"
#include "lumpsum/core/LumpSumRules.h"
#include "lumpsum/core/LumpSumStore.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/Deletion.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Context.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/PageControls.h"
#include "platform/ui/Prompter.h"
#include "reference/core/RateChoice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace field = kilostan::data::field;

namespace kilostan::lumpsum {

namespace {

// The limit and rate boxes are plain text: a text that is not a number stops the save.
double typedNumber(const QLineEdit* box) {
    bool ok = false;
    // Spaces around the number are accepted, while the message below quotes the text just as it
    // was typed.
    const double value = text::textToFloat(box->text().trimmed(), &ok);
    if (!ok)
        throw db::ConversionError(
            QStringLiteral("'%1' nie jest poprawną wartością liczbową").arg(box->text()));
    return value;
}

} // namespace

TRyczaltEwidencja::TRyczaltEwidencja(ui::Context& context, db::Table& vehicles, db::Table& periods,
                                     db::Table& rates, QWidget* parent)
    : QDialog(parent), m_context(context), m_pojazdy(vehicles), m_okresy(periods), m_stawki(rates),
      m_ryczalt(std::make_unique<db::Table>(context.engine)),
      m_store(std::make_unique<LumpSumStore>(context.engine, context.dataFolder)) {
    setObjectName(QStringLiteral("TRyczaltEwidencja"));
    setWindowTitle(QStringLiteral("RYCZAŁT - PRZEJAZDY LOKALNE SAMOCHODAMI PRACOWNIKÓW"));
    m_ryczalt->setObjectName(QStringLiteral("TableRyczalt"));
    // The filter and the range read the year and month boxes each time they run, so a new choice
    // needs only a refresh of the table. Neither may run before those boxes exist.
    m_ryczalt->setFilterFunction([this](db::Table& record) { return TableRyczaltFilterRecord(record); });
    m_ryczalt->setRangeFunction([this] {
        const int year = chosenYear();
        return QList<db::Table::KeyRange>{{field::Rok, year, year}};
    });
    // The widgets must exist before their signals can be connected.
    buildWindow();
    connectHandlers();
}

TRyczaltEwidencja::~TRyczaltEwidencja() {
    // The controls go first: closing the table would otherwise refresh them half destroyed.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

const LumpSumStore& TRyczaltEwidencja::store() {
    return *m_store;
}

// ---- Opening ----

void TRyczaltEwidencja::pokaz(const RegisterPeriod& period) {
    m_period = period;
    m_pages->setCurrentWidget(m_pageRyczalt);
    // Comes before the table is opened, since the range and filter take their year and month from
    // these boxes.
    PrzepiszOkresy();
    const bool present = m_context.engine.tableExists(m_context.dataFolder, QStringLiteral("Ryczalt.db"));
    showSetUp(present);
    if (present) {
        openTable();
        PowiazPolaRyczaltu();
        // Only a car without any lump-sum records gets the proposed limit and rate.
        if (!m_pojazdy.isEmpty() && !store().hasRecords(currentVehicle()))
            proposeLimitAndRate();
        const int month = NumerMiesiaca().value_or(0);
        if (const auto date = openingDeclarationDate(chosenYear(), month))
            setDeclarationDate(*date);
        OpisySum(month);
        SumyMiesieczne(month);
        m_ryczalt->refresh();
    }
    m_pojazdy.setFiltered(true);
    // Called after the filter is switched on, so that the text speaks of the vehicle the filtered
    // view stands on, and is cleared when that view is empty.
    showStatutoryLimit();
    m_context.showModal(*this);
}

void TRyczaltEwidencja::hideEvent(QHideEvent* event) {
    // The vehicles view belongs to the register, which gets it back unfiltered; a view closed in
    // the meantime is left alone.
    if (m_pojazdy.isOpen())
        m_pojazdy.setFiltered(false);
    QDialog::hideEvent(event);
}

void TRyczaltEwidencja::PrzepiszOkresy() {
    // Both boxes stay silent until the method returns, or filling them would run the change
    // handlers on half-filled lists.
    const QSignalBlocker quietYear(m_rok);
    const QSignalBlocker quietMonth(m_miesiac);
    m_rok->clear();
    // Item 0, "Wszystko", stays; removing always at index 1 lets the later items move up until it
    // is the only one left.
    while (m_miesiac->count() > 1)
        m_miesiac->removeItem(1);
    // Latest first: the register lists them oldest first.
    for (auto month = m_period.months.crbegin(); month != m_period.months.crend(); ++month)
        m_miesiac->addItem(*month);
    for (auto year = m_period.years.crbegin(); year != m_period.years.crend(); ++year)
        m_rok->addItem(*year);
    // The choice is set only when the items are in place: a box that is not editable accepts only
    // a text found in its list.
    m_miesiac->setCurrentText(m_period.month);
    m_rok->setCurrentText(m_period.year);
}

void TRyczaltEwidencja::showSetUp(bool withTable) {
    // Without the table the button that creates it takes the place of the panels, the grid and the
    // sums.
    m_tworzTab->setVisible(!withTable);
    for (QWidget* part : {m_panel1, m_panel2, m_panel3, m_panel4, static_cast<QWidget*>(m_grid), m_yearly})
        part->setVisible(withTable);
    for (QLineEdit* edit : m_sumEdits)
        edit->setVisible(withTable);
    m_sumLabels[1]->setVisible(withTable);
    if (withTable) {
        // Printing belongs to the summary page; PageControl1Change enables the button there.
        m_drukuj->setEnabled(false);
        m_pages->setEnabled(true);
    }
}

void TRyczaltEwidencja::openTable() {
    // Closing first lets the same object be opened again each time the window is shown, with the
    // folder and name set on a closed table.
    m_ryczalt->close();
    m_ryczalt->setDatabaseName(m_context.dataFolder);
    m_ryczalt->setTableName(QStringLiteral("Ryczalt"));
    m_ryczalt->open();
}

void TRyczaltEwidencja::PowiazPolaRyczaltu() {
    // The link keeps the table to the records of the current vehicle and follows it when another
    // is chosen; the filter then narrows them to the chosen year and month.
    m_ryczalt->setMaster(&m_pojazdy, field::NrKol_Pojazdu, QStringLiteral("NrKol_PojRokMiesiacInd"));
    m_ryczalt->setFiltered(true);
}

void TRyczaltEwidencja::TworzTabRyczaltClick() {
    if (!TworzTabRyczalt(m_context.engine, m_context.dataFolder, m_context.prompter))
        return;
    // The table may have been created and still fail to open. The window then stays in its set-up
    // state with the create button, because showSetUp(true) is reached only after a successful
    // opening.
    try {
        openTable();
        PowiazPolaRyczaltu();
    } catch (const db::DbError&) {
        m_context.prompter.information(QStringLiteral("Błąd tworzenia tablicy dla Ryczałtu"));
        return;
    }
    showSetUp(true);
    m_pages->setCurrentWidget(m_pageRyczalt);
    PrzepiszOkresy();
    OpisySum(NumerMiesiaca().value_or(0));
    showStatutoryLimit();
}

// The limit from the rates record the rates window shows, the rate for the car's engine.
void TRyczaltEwidencja::proposeLimitAndRate() {
    // This moves the register's own rates view to its last record, and proposeRate later reads
    // whichever record that view stands on.
    m_stawki.last();
    const db::Field limit = m_stawki.field(field::Pom2);
    m_limit->setText(text::kilometresFieldText(limit.value()));
    const int capacity = m_pojazdy.field(field::Pojemnosc).asInteger();
    const db::Field rate = m_stawki.field(ref::rateFieldFor(capacity));
    m_stawka->setText(text::rateFieldText(rate.value()));
}

void TRyczaltEwidencja::proposeRate() {
    // Without a vehicle or a rates record there is nothing to read, and the typed rate stays. The
    // limit is left alone in every case, as only the rate depends on the engine.
    if (m_pojazdy.isEmpty() || !m_stawki.isOpen() || m_stawki.isEmpty())
        return;
    const int capacity = m_pojazdy.field(field::Pojemnosc).asInteger();
    m_stawka->setText(text::rateFieldText(m_stawki.field(ref::rateFieldFor(capacity)).value()));
}

// The rules of the chosen month as they stand on its last day, when the lump sum falls due; of
// the year's last day for the whole year.
QDate TRyczaltEwidencja::statutoryDate() const {
    const int year = chosenYear();
    const int month = NumerMiesiaca().value_or(0);
    return month > 0 ? QDate(year, month, common::DniWMiesiacu(year, month)) : QDate(year, 12, 31);
}

void TRyczaltEwidencja::showStatutoryLimit() {
    if (m_pojazdy.isEmpty()) {
        m_przepisy->clear();
        return;
    }
    // The owner's class is read afresh on each call, so a change in the owner's data shows the
    // next time the text is built.
    m_przepisy->setText(
        law::lumpSumStatutoryText(law::ownerPopulationClass(m_context.engine, m_context.dataFolder),
                                  m_pojazdy.field(field::Pojemnosc).asInteger(), statutoryDate()));
}

// The law caps the lump sum that is a cost and free of tax, not what the employer may pay: the
// record is kept and the user told.
void TRyczaltEwidencja::warnAboveStatutoryLimit(double limitKm) {
    const std::optional<QString> warning = law::lumpSumLimitWarning(
        limitKm, law::ownerPopulationClass(m_context.engine, m_context.dataFolder), statutoryDate());
    if (warning)
        m_context.prompter.information(*warning, QStringLiteral("Limit ustawowy"));
}

// ---- Period ----

std::optional<int> TRyczaltEwidencja::NumerMiesiaca() const {
    // A text that names no month may give no number; callers turn that into 0, which stands for
    // the whole year.
    return common::numerNazwyMiesiaca(m_miesiac->currentText());
}

int TRyczaltEwidencja::chosenYear() const {
    bool ok = false;
    const int year = m_rok->currentText().trimmed().toInt(&ok);
    // An empty or unreadable year falls back to the current one, so the filter, the range and the
    // sums have a year to work with. ZapiszClick reads the box itself, because a record must not
    // be booked under a fallback year.
    return ok ? year : m_context.today().year();
}

bool TRyczaltEwidencja::TableRyczaltFilterRecord(db::Table& record) {
    // A record without a year is refused outright. With 2024 and March chosen only records of 2024
    // and month 3 pass; with month 0 those of the whole of 2024 do.
    if (record.field(field::Rok).isNull() || record.field(field::Rok).asInteger() != chosenYear())
        return false;
    const int month = NumerMiesiaca().value_or(0);
    return month == 0 || record.field(field::Miesiac).asInteger() == month;
}

void TRyczaltEwidencja::setDeclarationDate(const QDate& date) {
    // A date set by the program must not be announced as a change made by the user.
    const QSignalBlocker quiet(m_dataOswiadczenia);
    m_dataOswiadczenia->setDate(date);
}

void TRyczaltEwidencja::ComboBoxRokChange() {
    // The month is remembered because its list is emptied and rebuilt below.
    const QString monthText = m_miesiac->currentText();
    const QString yearText = m_rok->currentText().trimmed();
    bool isYear = false;
    yearText.toInt(&isYear);
    // This handler changes both boxes itself; with their signals on it would call itself and the
    // month handler again.
    const QSignalBlocker quietYear(m_rok);
    const QSignalBlocker quietMonth(m_miesiac);
    // An empty year passes without a message. A text such as "20x4" is reported and emptied, so
    // the next step gives both cases the current year.
    if (!yearText.isEmpty() && !isYear) {
        m_context.prompter.information(QStringLiteral("TO NIE JEST POPRAWNY ROK - POPRAW"),
                                       QStringLiteral("Błąd"));
        m_rok->setFocus();
        m_rok->setCurrentText(QString());
    }
    if (m_rok->currentText().trimmed().isEmpty())
        m_rok->setCurrentText(QString::number(m_context.today().year()));
    if (m_miesiac->currentIndex() == 0)
        m_context.prompter.information(QStringLiteral("Przy zmianie roku wybierz konkretny miesiąc"));
    while (m_miesiac->count() > 1)
        m_miesiac->removeItem(1);
    // A separate view walks through the periods, so the register's own one keeps its place.
    db::Table periods(m_context.engine);
    periods.selectLike(m_okresy);
    periods.open();
    // Only periods of the chosen year add a month, and a month number without a name is skipped.
    for (periods.first(); !periods.atEnd(); periods.next())
        if (periods.field(field::Rok).asInteger() == chosenYear())
            if (const auto name = common::NazwaMiesiaca(periods.field(field::Miesiac).asInteger()))
                m_miesiac->addItem(*name);
    if (m_ryczalt->isOpen())
        m_ryczalt->refresh();
    m_miesiac->setCurrentText(monthText);
    const int month = NumerMiesiaca().value_or(0);
    if (const auto date = changedDeclarationDate(chosenYear(), month))
        setDeclarationDate(*date);
    if (onLumpSumPage()) {
        OpisySum(month);
        SumyMiesieczne(month);
    }
}

void TRyczaltEwidencja::ComboBoxMiesiacChange() {
    if (!onLumpSumPage())
        return;
    const int month = NumerMiesiaca().value_or(0);
    // A record belongs to one month, so with the whole year chosen there is nothing to save,
    // cancel or delete here.
    for (QPushButton* button : {m_zapisz, m_anuluj, m_usun})
        button->setEnabled(month > 0);
    OpisySum(month);
    SumyMiesieczne(month);
    showStatutoryLimit();
    // The filter reads the month box only when the table goes through its records again.
    if (m_ryczalt->isOpen())
        m_ryczalt->refresh();
    if (month > 0) {
        const auto date = changedDeclarationDate(chosenYear(), month);
        // Without a valid date for the month the box keeps the date it had.
        if (!date) {
            m_context.prompter.information(QStringLiteral("Wybierz prawidłowy miesiąc"));
            return;
        }
        setDeclarationDate(*date);
    }
}

// ---- Sums ----

void TRyczaltEwidencja::OpisySum(int month) {
    common::setTotalsCaptions(m_sumLabels[0], m_sumLabels[1], m_sumLabels[2], month);
    // The whole year has no earlier months to add, so the caption of the joint sum goes;
    // SumyMiesieczne fills only the middle box then.
    if (month == 0)
        m_sumLabels[2]->hide();
}

int TRyczaltEwidencja::currentVehicle() const {
    // 0 stands for no vehicle, when the view is closed or empty.
    return m_pojazdy.isOpen() && !m_pojazdy.isEmpty()
               ? m_pojazdy.rowValue(m_pojazdy.currentRow(), m_pojazdy.fieldIndex(field::NrKol_Pojazdu))
                     .toInt()
               : 0;
}

void TRyczaltEwidencja::SumyMiesieczne(int month) {
    // Zeroed first, so that no figure of another month or vehicle remains when the method ends
    // early or fills only one box.
    for (QLineEdit* edit : m_sumEdits)
        edit->setText(QStringLiteral("0"));
    if (m_rok->currentText().trimmed().isEmpty())
        m_rok->setCurrentText(QString::number(m_context.today().year()));
    if (!m_ryczalt->isOpen())
        return;
    // Taken from the store by vehicle and year, not from the window's table, whose filter may let
    // through a single month and would hide the earlier ones.
    const MonthSums sums = monthSums(duesOf(store().year(currentVehicle(), chosenYear())), month);
    // January and the whole year have nothing before them: they fill only the middle box, and the
    // outer two stay at 0. From February to December all three are filled.
    if (month >= 2 && month <= 12) {
        m_sumEdits[0]->setText(text::groupedText(sums.before, 2, 12));
        m_sumEdits[1]->setText(text::groupedText(sums.current, 2, 12));
        m_sumEdits[2]->setText(text::groupedText(sums.total, 2, 12));
    } else {
        m_sumEdits[1]->setText(text::moneyText(sums.current));
    }
}

void TRyczaltEwidencja::PodsumowanieRoczneClick() {
    const int year = chosenYear();
    // The first total is the current vehicle's and the second covers all vehicles, which is why
    // ZmianaPojazdu clears only the first.
    m_rocznyPojazd->setText(text::moneyText(yearTotal(duesOf(store().year(currentVehicle(), year)))));
    m_rocznyPojazdy->setText(text::moneyText(store().yearTotalOfAllVehicles(year)));
}

// ---- Records ----

void TRyczaltEwidencja::ZapiszClick() {
    if (m_pojazdy.isEmpty() || !m_pojazdy.field(field::Uzywany).asBoolean()) {
        m_context.prompter.information(
            QStringLiteral("Nie można tworzyć zapisów gdy brak pojazdu lub pojazd jest nieużywany"));
        return;
    }
    db::Table& ryczalt = *m_ryczalt;
    // A refusal drops only the record this save started; what the user typed waits for the correction.
    const bool typed = ryczalt.state() != db::TableState::Browse;
    const auto refuse = [&](const QString& text, const QString& caption, QWidget* correct) {
        m_context.prompter.information(text, caption);
        if (typed)
            correct->setFocus();
        else
            ryczalt.cancel();
    };
    // A record already being entered or edited is the one to save; a new one is started only when
    // the table is just being browsed.
    if (!typed)
        ryczalt.append();
    // Entries still waiting in the bound edits go into the record first, as the absences are read
    // from its fields below.
    ryczalt.updateRecord();
    ryczalt.setValue(field::DataOswiadczenia, m_dataOswiadczenia->date());
    bool isYear = false;
    const int year = m_rok->currentText().trimmed().toInt(&isYear);
    // Here an unreadable year stops the save before anything is posted, where chosenYear would
    // quietly take the current one.
    if (!isYear)
        throw db::ConversionError(
            QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(m_rok->currentText()));
    ryczalt.setValue(field::Rok, year);
    // Without a month the field is left as it is, and the completeness check below refuses a null
    // or a 0.
    if (const auto month = NumerMiesiaca())
        ryczalt.setValue(field::Miesiac, *month);
    // Both numbers are read before either is stored, so a mistake in the rate does not leave a new
    // limit in the record.
    const double limit = typedNumber(m_limit);
    const double rate = typedNumber(m_stawka);
    ryczalt.setValue(field::Limit_km, limit);
    ryczalt.setValue(field::Stawka_km, rate);
    ryczalt.setValue(field::NrKol_Pojazdu, m_pojazdy.value(field::NrKol_Pojazdu));
    ryczalt.setValue(field::DataWprowadzenia, m_context.today());

    const Absences absences{ryczalt.field(field::Dni_Urlopu).asInteger(),
                            ryczalt.field(field::Dni_Bez_Samochodu).asInteger(),
                            ryczalt.field(field::Inne_Nieobecnosci).asInteger()};
    // Each count is paired with the object name of its edit, so that a refusal can put the focus
    // on the box to correct. The first negative count ends the save.
    const std::pair<int, const char*> absenceEdits[] = {{absences.leave, "DBDniUrlopu"},
                                                        {absences.withoutCar, "DBDniBezsamochodu"},
                                                        {absences.other, "DBInneNieobecnosci"}};
    for (const auto& [days, edit] : absenceEdits)
        if (days < 0) {
            refuse(QStringLiteral("Liczba dni nieobecności nie może być ujemna"), QStringLiteral("Błąd"),
                   findChild<QWidget*>(QString::fromLatin1(edit)));
            return;
        }
    // Reached only with absences of zero or more, so a negative count cannot turn a deduction into
    // an addition.
    const MonthLumpSum sum = monthLumpSum(limit, rate, absences);
    ryczalt.setValue(field::Ryczalt_zl, sum.lumpSum);
    ryczalt.setValue(field::SumaPotracenia, sum.deductions);
    ryczalt.setValue(field::Naleznosc_Mc, sum.due);

    const bool complete = !ryczalt.field(field::Rok).isNull() && !ryczalt.field(field::Miesiac).isNull() &&
                          ryczalt.field(field::Miesiac).asInteger() != 0 &&
                          !ryczalt.field(field::NrKol_Pojazdu).isNull();
    if (!complete) {
        refuse(QStringLiteral("Niepełne dane do zapisu"), ui::kApplicationTitle, m_miesiac);
        return;
    }
    // The record must be posted before the sums are redone, because they are read through the
    // store and not from the record being edited.
    ryczalt.post();
    ryczalt.flush();
    SumyMiesieczne(NumerMiesiaca().value_or(0));
    // Comes after the posting, so this message cannot hold the record back.
    warnAboveStatutoryLimit(limit);
}

void TRyczaltEwidencja::AnulujClick() {
    // Before "Twórz Tablice Ryczałtu" there is no table and no record to drop.
    if (m_ryczalt->isOpen())
        m_ryczalt->cancel();
}

void TRyczaltEwidencja::UsunClick() {
    // The sums change only when a record was really removed.
    if (bind::removeCurrentOrSayNothing(*m_ryczalt, m_context.prompter,
                                        QStringLiteral("Brak pozycji do USUNIĘCIA"),
                                        common::kCzyUsunacPozycje))
        SumyMiesieczne(NumerMiesiaca().value_or(0));
}

void TRyczaltEwidencja::PokazRekord() {
    if (!m_ryczalt->isOpen() || m_ryczalt->isEmpty())
        return;
    // The limit, rate and date boxes are filled by hand from the current record. A null field
    // leaves its box unchanged, so a proposed or earlier value stays there.
    const db::Field limit = m_ryczalt->field(field::Limit_km);
    if (!limit.isNull())
        m_limit->setText(text::kilometresFieldText(limit.value()));
    const db::Field rate = m_ryczalt->field(field::Stawka_km);
    if (!rate.isNull())
        m_stawka->setText(text::rateFieldText(rate.value()));
    const db::Field declared = m_ryczalt->field(field::DataOswiadczenia);
    if (!declared.isNull())
        setDeclarationDate(declared.asDate());
}

// ---- Vehicles and pages ----

bool TRyczaltEwidencja::onLumpSumPage() const {
    return m_pages->currentWidget() == m_pageRyczalt;
}

void TRyczaltEwidencja::ZmianaPojazdu() {
    if (m_pojazdy.isEmpty())
        return;
    const bool inUse = m_pojazdy.field(field::Uzywany).asBoolean();
    if (!inUse || onLumpSumPage())
        for (QWidget* control :
             {static_cast<QWidget*>(m_grid), m_panel4, m_panel1, static_cast<QWidget*>(m_zapisz),
              static_cast<QWidget*>(m_usun), static_cast<QWidget*>(m_anuluj),
              static_cast<QWidget*>(m_podsumowanie), static_cast<QWidget*>(m_pages)})
            control->setEnabled(inUse);
    // The rate depends on the engine of the newly chosen car, and so does the statutory text.
    proposeRate();
    showStatutoryLimit();
    // While a record is being edited the sums are left as they are.
    if (m_ryczalt->isOpen() && !m_ryczalt->isEditing() && onLumpSumPage())
        SumyMiesieczne(NumerMiesiaca().value_or(0));
    // The yearly total shown was that of the previous car; it stays empty until it is asked for
    // again.
    m_rocznyPojazd->clear();
    if (!onLumpSumPage() && m_ryczalt->isOpen())
        WypelnijZestawienie();
}

void TRyczaltEwidencja::PageControl1Change() {
    if (!m_ryczalt->isOpen())
        return;
    const bool lumpSums = onLumpSumPage();
    // The summary covers the year, so the filter by the chosen month is lifted there and put back
    // on return.
    m_ryczalt->setFiltered(lumpSums);
    // On the summary page records cannot be changed and the year and month are locked, so the
    // period stays the one the summary was filled for; only printing is opened.
    for (QWidget* control : {static_cast<QWidget*>(m_zapisz), static_cast<QWidget*>(m_anuluj),
                             static_cast<QWidget*>(m_usun), static_cast<QWidget*>(m_podsumowanie),
                             static_cast<QWidget*>(m_rok), static_cast<QWidget*>(m_miesiac)})
        control->setEnabled(lumpSums);
    m_drukuj->setEnabled(!lumpSums);
    if (!lumpSums) {
        NaglowekZestawienia();
        WypelnijZestawienie();
    }
}

void TRyczaltEwidencja::PomocClick() {
    m_context.help.showTopic(ui::kHelpFile, 8);
}

void TRyczaltEwidencja::ZamknijClick() {
    close();
}

} // namespace kilostan::lumpsum

/*
 * Builds a dialog that edits the single rates record of TableStawki through bound boxes and can
 * fill it with the statutory rates for a chosen day. A proposal runs from the day question through
 * the rate lookup into the pending record, with a note shown under the boxes. Nothing is stored
 * until the record is posted, and saving stamps it with either the proposal's day or today. The
 * proposed day and the note live only as long as the record is being edited: a state change of the
 * data source that finds editing over clears both.
 */
#include "reference/TStawki_poj.h"

#include "data/Fields.h"
#include "document/RegisterData.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DataSource.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Context.h"
#include "platform/ui/DateQuestion.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompter.h"
#include "reference/core/StatutoryRates.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::ref {

namespace {

// Pads day and month to two digits, so 5 March 2024 reads 05.03.2024. An invalid date gives an
// empty string.
QString dayText(const QDate& day) {
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

// What the window says of a proposal: the day asked for, the validity, the regulation, and that
// the one box for other vehicles takes the motorcycle rate, the moped rate having no box.
QString proposalText(const StatutoryRates& rates, const QDate& day) {
    // All five texts go into one arg() call, which substitutes them in a single pass; with chained
    // calls, a percent sign followed by a digit inside the regulation text could be taken for a
    // placeholder.
    return QStringLiteral("Stawki ustawowe na dzień %1, obowiązujące od %2: %3. Pojazd inny: motocykl %4 "
                          "zł/km, motorower %5 zł/km. Zapisz, aby je przyjąć.")
        .arg(dayText(day), dayText(rates.inForceFrom), rates.regulation, text::rateText(rates.motorcycle),
             text::rateText(rates.moped));
}

} // namespace

// buildWindow() uses both references, so it runs only after they are set.
TStawki_poj::TStawki_poj(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("TStawki_poj"));
    setWindowTitle(QStringLiteral("STAWKI POJAZDÓW"));
    buildWindow();
}

void TStawki_poj::buildWindow() {
    ui::Prompter& prompter = m_context.prompter;
    auto* source = ui::dataSource(this, m_data.TableStawki(), prompter);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(panel);
    m_stawkaDo900 = ui::addBoundEdit(*form, *source, "DBStawka_do_900", field::Stawka_do_900,
                                     QStringLiteral("Samochód o pojemności do 900 cm³"));
    m_stawkaPo900 = ui::addBoundEdit(*form, *source, "DBStawka_po_900", field::Stawka_po_900,
                                     QStringLiteral("Samochód o pojemności powyżej 900 cm³"));
    auto* stawkaInna = ui::addBoundEdit(*form, *source, "DBStawka_inna", field::Stawka_inna,
                                        QStringLiteral("Pojazd inny(motor, motorower):"));
    // Only the three rates get the rate format; the remarks and the kilometre limit keep their
    // plain display.
    for (bind::BoundLineEdit* rate : {m_stawkaDo900, m_stawkaPo900, stawkaInna})
        rate->setDisplayText(text::rateFieldText);
    ui::addBoundEdit(*form, *source, "DBUwagi", field::Uwagi, QStringLiteral("Uwagi:"));
    // The kilometre limit is held in the column Pom2, whose name gives no hint of it.
    m_limitKm = ui::addBoundEdit(*form, *source, "DBEditLimitKm", field::Pom2,
                                 QStringLiteral("Limit kilometrów(wg miejscowości):"));

    auto* zapisz =
        ui::button(this, "Zapisz", QStringLiteral("&Zapisz"),
                   QStringLiteral("Zapisanie wprowadzonych stawek"), prompter, [this] { ZapiszClick(); });
    auto* zamknij = ui::button(this, "Zamknij", QStringLiteral("&Wyjście"),
                               QStringLiteral("Zamkniecie i opuszczenie formatki "), m_context.prompter,
                               [this] { ZamknijClick(); });
    ui::closeOnEscape(this, zamknij);
    auto* anuluj =
        ui::button(this, "Anuluj", QStringLiteral("&Anuluj"),
                   QStringLiteral("Anulowanie niezapisanych zmian"), prompter, [this] { AnulujClick(); });

    auto* stawkiUstawowe = ui::button(this, "StawkiUstawowe", QStringLiteral("Stawki &ustawowe"),
                                      QStringLiteral("Propozycja stawek za 1 km obowiązujących z mocy "
                                                     "rozporządzenia w wybranym dniu"),
                                      prompter, [this] { askStatutoryRatesDay(); });
    m_labelStawkiUstawowe = new QLabel(this);
    m_labelStawkiUstawowe->setObjectName(QStringLiteral("LabelStawkiUstawowe"));
    m_labelStawkiUstawowe->setWordWrap(true);
    m_labelStawkiUstawowe->hide();
    // Created once and reused for each question, so statutoryRatesDay() has a window to return as
    // soon as the constructor ends.
    m_statutoryRatesDay = new ui::DateQuestion(QStringLiteral("STAWKI USTAWOWE"),
                                               QStringLiteral("Stawki obowiązujące w dniu:"), this);
    ui::connectGuarded(m_statutoryRatesDay, &ui::DateQuestion::dateChosen, this, prompter,
                       [this] { proposeStatutoryRates(m_statutoryRatesDay->picker().date()); });
    // A proposal ends when its record is stored or dropped, however that happens.
    connect(source, &bind::DataSource::stateChanged, this, [this] {
        // The start of an edit also changes the state, so the check keeps a proposal alive until
        // the record has left editing.
        if (!m_data.TableStawki().isEditing()) {
            m_proposedValidity.reset();
            showProposal({});
        }
    });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {zapisz, zamknij, anuluj, stawkiUstawowe})
        buttons->addWidget(each);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(m_labelStawkiUstawowe);
    layout->addLayout(buttons);
}

// Also works when nothing was typed: the record is opened, dated and posted. The date must be read
// before post(), because the end of editing resets m_proposedValidity. With a proposal for 1 March
// saved on 20 March, Data becomes 1 March; without one it becomes 20 March.
void TStawki_poj::ZapiszClick() {
    db::Table& stawki = m_data.TableStawki();
    stawki.edit();
    stawki.setValue(field::Data, m_proposedValidity.value_or(m_context.today()));
    stawki.post();
}

// Cancelling ends the edit, which lets the state handler drop the proposal and its note before the
// dialog closes as rejected.
void TStawki_poj::AnulujClick() {
    m_data.TableStawki().cancel();
    reject();
}

// The day is preset to today on each call, before the modal window opens.
void TStawki_poj::askStatutoryRatesDay() {
    m_statutoryRatesDay->propose(m_context.today());
    m_context.showModal(*m_statutoryRatesDay);
}

// With no rates for the day it returns before edit(), leaving the record and any earlier proposal
// as they were. Otherwise a new proposal overwrites the three rates, the day and the note, but not
// the remarks or the limit. The day kept is the one asked for, not the start of validity: for 1
// March under rates in force from 10 January, it is 1 March.
void TStawki_poj::proposeStatutoryRates(const QDate& day) {
    const std::optional<StatutoryRates> rates = statutoryRatesOn(day);
    if (!rates) {
        m_context.prompter.information(noStatutoryRatesText(day));
        return;
    }
    // The register reads the rates of this one record; a second record would be passed over the
    // next time the tables are opened.
    db::Table& stawki = m_data.TableStawki();
    stawki.edit();
    stawki.setValue(field::Stawka_do_900, rates->upTo900);
    stawki.setValue(field::Stawka_po_900, rates->over900);
    stawki.setValue(field::Stawka_inna, rates->motorcycle);
    m_proposedValidity = day;
    showProposal(proposalText(*rates, day));
}

// Empty text hides the note. Visibility is set before adjustSize(), since the layout leaves hidden
// widgets out of the size it asks for.
void TStawki_poj::showProposal(const QString& text) {
    m_labelStawkiUstawowe->setText(text);
    m_labelStawkiUstawowe->setVisible(!text.isEmpty());
    // The window grows to hold the note and shrinks back once the proposal is stored or dropped.
    adjustSize();
}

// Neither posts nor cancels the record itself, unlike the other two ways out of an edit.
void TStawki_poj::ZamknijClick() {
    close();
}

} // namespace kilostan::ref

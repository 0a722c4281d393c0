/*
 * Edits the owner's record through a navigated grid and a form bound to the same data source.
 * Storing a record leads to the table's after-post hook, which the constructor sets and the
 * destructor clears; the hook checks the NIP with nipFault and only informs. The exit button and
 * reject both go through ZamknijClick, which closes the table before the dialog ends.
 */
#include "reference/TWlascicielPodatnik.h"

#include "data/Fields.h"
#include "document/RegisterData.h"
#include "law/core/CarTaxRules.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DBNavigator.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/WindowFit.h"
#include "reference/NavigatedGrid.h"
#include "reference/core/Nip.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::ref {

TWlascicielPodatnik::TWlascicielPodatnik(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("TWlascicielPodatnik"));
    setWindowTitle(QStringLiteral("WŁAŚCICIEL"));
    buildWindow();
    // The hook holds this window's address, while the table is reached through the register data
    // and may outlive the window, so the destructor has to take the hook back.
    m_data.TableWlasciciel().setAfterPost([this](db::Table&) { warnOfWrongNip(); });
}

TWlascicielPodatnik::~TWlascicielPodatnik() {
    // An empty function replaces the hook; left in place, a later post would call into a destroyed
    // window.
    m_data.TableWlasciciel().setAfterPost({});
}

void TWlascicielPodatnik::warnOfWrongNip() {
    // Runs when the record is already stored, so a fault never blocks the save. For 123-456-32-19
    // the weighted sum of the first nine digits is 118, and 118 mod 11 is 8, not 9, so a message
    // appears; an empty NIP yields no fault and no message.
    const QString fault = nipFault(m_data.TableWlasciciel().field(field::Nip).asString());
    if (!fault.isEmpty())
        m_context.prompter.information(fault + QStringLiteral(". Dane zostały zapisane; popraw NIP, "
                                                              "aby ewidencja przebiegu dla celów VAT "
                                                              "była poprawna."));
}

void TWlascicielPodatnik::buildWindow() {
    ui::Prompter& prompter = m_context.prompter;
    auto* source = ui::dataSource(this, m_data.TableWlasciciel(), prompter);
    const auto [navigator, grid] =
        navigatedGrid(this, QStringLiteral("Wlasciciel"), QStringLiteral("Właściciel"), *source, prompter,
                      {{field::Nazwisko},
                       {field::Imie, QStringLiteral("Imię")},
                       {field::NazwaFirmySkrot, QStringLiteral("Skrócona nazwa firmy")},
                       {field::Nip},
                       {field::Regon},
                       {field::AdresFirmy, QStringLiteral("Adres")}});

    auto* form = new QFormLayout;
    // Rows appear in the form in this order; a further field needs only one more entry here.
    const struct {
        QString field;
        QString label;
    } edits[] = {
        {field::Nazwisko, QStringLiteral("Nazwisko:")},
        {field::Imie, QStringLiteral("Imie:")},
        {field::NazwaFirmy, QStringLiteral("Nazwa firmy:")},
        {field::NazwaFirmySkrot, QStringLiteral("Skrót naz. firmy:")},
        {field::AdresFirmy, QStringLiteral("Adres firmy:")},
        {field::Nip, QStringLiteral("Nip:")},
        {field::Regon, QStringLiteral("Regon:")},
        {field::Telefon, QStringLiteral("Telefon:")},
        {field::Fax, QStringLiteral("Fax:")},
        {field::mail, QStringLiteral("E-mail:")},
        {field::WWW, QStringLiteral("Strona www:")},
        {field::Bank, QStringLiteral("Bank:")},
        {field::konto, QStringLiteral("Konto:")},
        {field::DataPowstania, QStringLiteral("Data powstania firmy:")},
    };
    // The object name is built from the field name. Its Latin-1 bytes are a temporary that lives
    // only until the call is over, so the pointer must not be kept beyond it.
    for (const auto& e : edits)
        ui::addBoundEdit(*form, *source, QStringLiteral("DBEdit%1").arg(e.field).toLatin1().constData(),
                         e.field, e.label);
    // The employees' lump sums are limited by the size of the municipality.
    ui::addChoiceBox(*form, *source, "DBComboBoxKlasaGminy", field::KlasaGminy, QStringLiteral("Gmina:"),
                     law::populationClassTexts());

    auto* note =
        new QLabel(QStringLiteral("Pola Nazwisko, Imię, Nazwa Firmy, Skrócona nazwa firmy, Adres oraz \n"
                                  "Nip muszą być wypełnione dla poprawnego wydruku EWIDENCJI \n"
                                  "DLA VAT "),
                   this);
    note->setObjectName(QStringLiteral("LabelPolaWymagane"));
    auto* zamknij =
        ui::button(this, "Zamknij", QStringLiteral("Wyjście"), {}, prompter, [this] { ZamknijClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(navigator);
    layout->addWidget(grid, 1);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(zamknij, 0, Qt::AlignRight);
    ui::addStatusLine(this);
}

void TWlascicielPodatnik::ZamknijClick() {
    // Closing comes first: if it throws, the dialog is not rejected and stays open.
    m_data.TableWlasciciel().close();
    // The qualified name matters: a plain reject() would call the override below, which calls
    // ZamknijClick again without end.
    QDialog::reject();
}

// The window's close box and Escape go the way of "Wyjście".
void TWlascicielPodatnik::reject() {
    ui::guarded(m_context.prompter, [this] { ZamknijClick(); });
}

} // namespace kilostan::ref

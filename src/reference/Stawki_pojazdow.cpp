/*
 * Edits the record of vehicle rates through bound boxes and stamps it with the current date on
 * saving. The constructor builds the whole window, and from then on the boxes and the button
 * handlers meet in the same table of the register data. Saving posts the record and leaves the
 * window open; cancelling drops what is pending and then closes.
 */
#include "reference/Stawki_pojazdow.h"

#include "data/Fields.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Context.h"
#include "reference/DictionaryHelpers.h"
#include "register/core/RegisterData.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::ref {

TStawki_poj::TStawki_poj(ui::Context& context, reg::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("TStawki_poj"));
    setWindowTitle(QStringLiteral("STAWKI POJAZDÓW"));
    buildWindow();
}

void TStawki_poj::buildWindow() {
    ui::Prompter& prompter = m_context.prompter;
    auto* source = dataSource(this, m_data.TableStawki(), prompter);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(panel);
    // This box, the next one and the limit box are kept as members because the accessors hand them
    // out by reference; the remaining boxes are needed only while the window is built.
    m_stawkaDo900 = addBoundEdit(*form, *source, "DBStawka_do_900", field::Stawka_do_900,
                                 QStringLiteral("Samochód o pojemności do 900 cm³"));
    m_stawkaPo900 = addBoundEdit(*form, *source, "DBStawka_po_900", field::Stawka_po_900,
                                 QStringLiteral("Samochód o pojemności powyżej 900 cm³"));
    auto* stawkaInna = addBoundEdit(*form, *source, "DBStawka_inna", field::Stawka_inna,
                                    QStringLiteral("Pojazd inny(motor, motorower):"));
    // The display function goes on the three rates alone; the remarks and the kilometre limit are
    // shown without it.
    for (bind::BoundLineEdit* rate : {m_stawkaDo900, m_stawkaPo900, stawkaInna})
        rate->setDisplayText(text::rateFieldText);
    addBoundEdit(*form, *source, "DBUwagi", field::Uwagi, QStringLiteral("Uwagi:"));
    m_limitKm = addBoundEdit(*form, *source, "DBEditLimitKm", field::Pom2,
                             QStringLiteral("Limit kilometrw(wg miejscowości):"));

    auto* zapisz =
        button(this, "Zapisz", QStringLiteral("&Zapisz"), QStringLiteral("Zapisanie wprowadzonych stawek"),
               prompter, [this] { ZapiszClick(); });
    auto* zamknij = button(this, "Zamknij", QStringLiteral("&Wyjście"),
                           QStringLiteral("Zamkniecie i opuszczenie formatki "), m_context.prompter,
                           [this] { ZamknijClick(); });
    auto* anuluj =
        button(this, "Anuluj", QStringLiteral("&Anuluj"), QStringLiteral("Anulowanie niezapisanych zmian"),
               prompter, [this] { AnulujClick(); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {zapisz, zamknij, anuluj})
        buttons->addWidget(each);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
}

void TStawki_poj::ZapiszClick() {
    db::Table& stawki = m_data.TableStawki();
    // The record is opened for editing even if nothing was typed, because the date below is
    // written on each save and a value needs an open record.
    stawki.edit();
    stawki.setValue(field::Data, m_context.today());
    stawki.post();
}

void TStawki_poj::AnulujClick() {
    // The pending changes are dropped before the dialog ends, so a failing cancel leaves the
    // window open.
    m_data.TableStawki().cancel();
    reject();
}

void TStawki_poj::ZamknijClick() {
    close();
}

} // namespace kilostan::ref

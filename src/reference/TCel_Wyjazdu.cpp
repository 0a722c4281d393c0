/*
 * Lets the user keep a list of trip purposes and pass one of them to the register. The navigator,
 * the grid and two bound boxes share one data source, so whichever of them moves or edits, the
 * others follow the same record. The tick box decides whether the grid itself may be typed in. A
 * purpose leaves through the button or a double click, which both hand it to the register data and
 * then accept the dialog.
 */
#include "reference/TCel_Wyjazdu.h"

#include "data/Fields.h"
#include "document/RegisterData.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DBNavigator.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/Keys.h"
#include "platform/ui/WindowFit.h"
#include "reference/NavigatedGrid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::ref {

TCel_Wyjazdu::TCel_Wyjazdu(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("TCel_Wyjazdu"));
    setWindowTitle(QStringLiteral("CEL WYJAZDU"));
    buildWindow();
    // The handlers use boxes that buildWindow creates, so the table gets them only once those
    // exist.
    installTableEvents();
    // The tick box starts unticked, so the grid starts read-only.
    applyGridMode();
}

TCel_Wyjazdu::~TCel_Wyjazdu() {
    // The register's view outlives this window; its events must not reach it any more.
    db::Table& cele = m_data.TableCelWyjazdu();
    // These three must match the handlers set in installTableEvents: a handler added there
    // captures this window and has to be cleared here too.
    cele.setBeforeInsert({});
    cele.setBeforePost({});
    cele.setAfterDelete({});
}

void TCel_Wyjazdu::buildWindow() {
    ui::Prompter& prompter = m_context.prompter;
    auto* source = ui::dataSource(this, m_data.TableCelWyjazdu(), prompter);
    // The name "1" makes the widgets "DBNavigator1" and "DBGrid1".
    const NavigatedGrid cele = navigatedGrid(
        this, QStringLiteral("1"), QStringLiteral("Cele wyjazdów"), *source, prompter,
        {{field::Cel_Wyjazdu, QStringLiteral("Cel wyjazdu")}, {field::Pom1, QStringLiteral("Opis")}});
    cele.navigator->setToolTip(QStringLiteral("Klawisze do operacji "));
    m_grid = cele.grid;
    ui::connectGuarded(m_grid, &bind::DBGrid::doubleClicked, this, prompter, [this] { DBGrid1DblClick(); });

    auto* form = new QFormLayout;
    m_celWyjazdu =
        ui::addBoundEdit(*form, *source, "DBCelWyjazdu", field::Cel_Wyjazdu, QStringLiteral("Cel wyjazdu:"));
    ui::addBoundEdit(*form, *source, "DBOpisCeluWyjazdu", field::Pom1, QStringLiteral("Opis celu wyjazdu:"));

    m_zapisWTabeli = new QCheckBox(QStringLiteral("Zapis bezpośrednio w tabeli"), this);
    m_zapisWTabeli->setObjectName(QStringLiteral("CheckBoxZapisBezposrednioTabela"));
    ui::connectGuarded(m_zapisWTabeli, &QCheckBox::clicked, this, prompter,
                       [this] { CheckBoxZapisBezposrednioTabelaClick(); });
    auto* zamknij = ui::button(this, "Zamknij", QStringLiteral("&Wyjście"),
                               QStringLiteral("Zamknięcie i opuszczenie aktualnej formatki"), prompter,
                               [this] { ZamknijClick(); });
    ui::closeOnEscape(this, zamknij);
    m_wprowadz = ui::button(
        this, "Wprowadz", QStringLiteral("Wprowadź do przejazdu"),
        QStringLiteral("Wprowadzenie zaznaczonego CELU WYJAZDU do przejazdów w EWIDENCJI PRZEBIEGU POJAZDU"),
        prompter, [this] { WprowadzClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_zapisWTabeli);
    buttons->addStretch();
    buttons->addWidget(m_wprowadz);
    buttons->addWidget(zamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cele.navigator);
    // The stretch of 1 gives the grid the spare height when the window grows.
    layout->addWidget(m_grid, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    ui::addStatusLine(this);
}

void TCel_Wyjazdu::installTableEvents() {
    db::Table& cele = m_data.TableCelWyjazdu();
    // A new record is typed in the box below the grid, which works even while the grid is
    // read-only.
    cele.setBeforeInsert([this](db::Table&) { m_celWyjazdu->setFocus(); });
    cele.setBeforePost([this](db::Table& table) {
        ui::refuseEmptyName(table, field::Cel_Wyjazdu, m_context.prompter, ui::RefusedRecord::Dropped);
    });
    cele.setAfterDelete([](db::Table& table) { table.cancel(); });
}

void TCel_Wyjazdu::showHandOver(bool show) {
    m_wprowadz->setVisible(show);
}

void TCel_Wyjazdu::applyGridMode() {
    // The sense is reversed: ticked gives read-only false, unticked gives read-only true.
    m_grid->setReadOnly(!m_zapisWTabeli->isChecked());
}

void TCel_Wyjazdu::CheckBoxZapisBezposrednioTabelaClick() {
    applyGridMode();
}

void TCel_Wyjazdu::WprowadzClick() {
    db::Table& cele = m_data.TableCelWyjazdu();
    // The description is passed even when it is empty, which is not the same as the std::nullopt
    // of a double click. If the hand-over throws, accept is not reached and the window stays open.
    m_data.handOverPurpose(cele.value(field::Cel_Wyjazdu), cele.value(field::Pom1));
    accept();
}

void TCel_Wyjazdu::DBGrid1DblClick() {
    // Unlike the button, a double click leaves the trip's description as it was.
    m_data.handOverPurpose(m_data.TableCelWyjazdu().value(field::Cel_Wyjazdu), std::nullopt);
    accept();
}

void TCel_Wyjazdu::ZamknijClick() {
    // The request for the costs page is made before the window goes away.
    m_data.askForCostsPage();
    close();
}

} // namespace kilostan::ref

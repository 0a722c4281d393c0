/*
 * Lets the user keep a list of expense kinds and pass one of them to the register as the kind of a
 * cost. Most fields are bound to the current record, but the date picker is not: its value is read
 * from the record when the user moves in the grid and written back just before a post. The table's
 * events keep the picker and the VAT selector in step with inserts, posts and deletions. A double
 * click first shows the kind and then takes the same path as the hand-over button.
 */
#include "reference/TJaki_Wydatek.h"

#include "data/Fields.h"
#include "document/RegisterData.h"
#include "platform/bind/BoundCheckBox.h"
#include "platform/bind/BoundComboBox.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DBNavigator.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Keys.h"
#include "platform/ui/WindowFit.h"
#include "reference/NavigatedGrid.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::ref {

// The function is only stored here and is called anew at each hand-over, so its answer is that of
// the moment and not of the construction. It must not be empty, since calling an empty
// std::function throws.
TJaki_Wydatek::TJaki_Wydatek(ui::Context& context, doc::RegisterData& data,
                             std::function<bool()> kosztyRozszerzone, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data), m_kosztyRozszerzone(std::move(kosztyRozszerzone)) {
    setObjectName(QStringLiteral("TJaki_Wydatek"));
    setWindowTitle(QStringLiteral("KOSZTY  (WYDATKI FIRMY)"));
    buildWindow();
    // The handlers use the name box, the date picker and the VAT selector, so they are installed
    // after buildWindow has created them.
    installTableEvents();
}

TJaki_Wydatek::~TJaki_Wydatek() {
    // The register's view outlives this window; its events must not reach it any more.
    db::Table& wydatki = m_data.TableWydatki();
    // One line for each event set in installTableEvents; the two lists must be kept alike, because
    // each handler captures this window.
    wydatki.setBeforeInsert({});
    wydatki.setAfterInsert({});
    wydatki.setBeforePost({});
    wydatki.setAfterDelete({});
}

void TJaki_Wydatek::buildWindow() {
    ui::Prompter& prompter = m_context.prompter;
    auto* source = ui::dataSource(this, m_data.TableWydatki(), prompter);
    const NavigatedGrid wydatki =
        navigatedGrid(this, QStringLiteral("1"), QStringLiteral("Rodzaje wydatków"), *source, prompter,
                      {{field::Data}, {field::Wydatek}, {field::Pom3, QStringLiteral("Vat")}});
    bind::DBGrid* grid = wydatki.grid;
    // Kinds are edited in the fields below the grid, which leaves the double click free for
    // choosing one.
    grid->setReadOnly(true);
    // The kind's date is a day, as its picker shows it, though the table keeps a time with it.
    grid->setColumnDisplay(field::Data, [](const QVariant& stamp) {
        return stamp.isNull() ? QString() : stamp.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    });
    ui::connectGuarded(grid, &bind::DBGrid::doubleClicked, this, prompter, [this] { DBGrid1DblClick(); });
    ui::connectGuarded(grid, &bind::DBGrid::clicked, this, prompter, [this] { DBGrid1CellClick(); });
    // Press and release lead to the same refresh, so the fields end up right whether the grid has
    // changed its row by the first or only by the second.
    ui::connectGuarded(grid, &bind::DBGrid::keyPressed, this, prompter, [this] { DBGrid1KeyDown(); });
    ui::connectGuarded(grid, &bind::DBGrid::keyReleased, this, prompter, [this] { DBGrid1KeyUp(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wydatki.navigator);
    layout->addWidget(grid, 1);
    layout->addLayout(buildFields(*source));
    layout->addLayout(buildButtons());
    ui::addStatusLine(this);
}

QFormLayout* TJaki_Wydatek::buildFields(bind::DataSource& source) {
    auto* form = new QFormLayout;
    m_wydatek = ui::addBoundEdit(*form, source, "DBWydatek", field::Wydatek, QStringLiteral("Jaki wydatek:"));
    auto* czyPaliwo = new bind::BoundCheckBox(QStringLiteral("Czy wydatek jest paliwem"), this);
    czyPaliwo->setObjectName(QStringLiteral("DBCzyPaliwo"));
    czyPaliwo->bind(&source, field::CzyPaliwo);
    form->addRow(czyPaliwo);
    // This picker has no binding: showSelectedKind fills it from the record, and the handler
    // before a post stores it.
    m_dataWyd = new QDateEdit(m_context.today(), this);
    m_dataWyd->setObjectName(QStringLiteral("DataWyd"));
    m_dataWyd->setAccessibleName(QStringLiteral("Data"));
    m_dataWyd->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_dataWyd->setCalendarPopup(true);
    form->addRow(m_dataWyd);
    auto* vat = new bind::BoundComboBox(this);
    vat->setObjectName(QStringLiteral("DBComboBoxVat"));
    vat->addItems({QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("22"), QStringLiteral("7"),
                   QStringLiteral("5"), QStringLiteral("0")});
    vat->bind(&source, field::Pom3);
    // The binding is made through the local pointer, because the member is a plain QComboBox and
    // knows no data source.
    m_vat = vat;
    ui::addLabelled(*form, QStringLiteral("VAT:"), m_vat);
    // The form has a label for the selector only after addLabelled, so this line must follow it.
    // The cast gives null if the form holds something other than a QLabel there.
    m_vatLabel = qobject_cast<QLabel*>(form->labelForField(m_vat));
    // Shown only where a VAT rate is to be chosen: by the register before it opens the window
    // and by the window's own moves.
    m_vat->hide();
    m_vatLabel->hide();
    return form;
}

QHBoxLayout* TJaki_Wydatek::buildButtons() {
    ui::Prompter& prompter = m_context.prompter;
    m_wprowadz =
        ui::button(this, "Wprowadz", QStringLiteral("&Wprowadź do kosztu"),
                   QStringLiteral("Wprowadzenie zaznaczonego kosztu do formatki EWIDENCJA PRZEBIEGU POJAZDU"),
                   prompter, [this] { WprowadzClick(); });
    auto* zamknij = ui::button(this, "Zamknij", QStringLiteral("&Wyjście"),
                               QStringLiteral("Zamkięcie i opuszczenie aktualnej formatki"), prompter,
                               [this] { ZamknijClick(); });
    ui::closeOnEscape(this, zamknij);
    auto* pomoc =
        ui::button(this, "Pomoc", QStringLiteral("&Pomoc"), QStringLiteral("Pomoc dla aktualnej formatki"),
                   prompter, [this] { PomocClick(); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {m_wprowadz, zamknij, pomoc})
        buttons->addWidget(each);
    return buttons;
}

void TJaki_Wydatek::installTableEvents() {
    db::Table& wydatki = m_data.TableWydatki();
    // The picker is set to the current date both before and after the insert, so the new record
    // starts from it whatever the move to that record does to the picker in between.
    wydatki.setBeforeInsert([this](db::Table&) {
        m_wydatek->setFocus();
        m_dataWyd->setDate(m_context.today());
        showVatSelector();
    });
    wydatki.setAfterInsert([this](db::Table&) {
        m_dataWyd->setDate(m_context.today());
        showVatSelector();
    });
    wydatki.setBeforePost([this](db::Table& table) {
        showVatSelector();
        // The date is stored before the name is checked, so a record refused for its empty name
        // already holds the day shown in the picker.
        table.setValue(field::Data, m_dataWyd->date());
        ui::refuseEmptyName(table, field::Wydatek, m_context.prompter, ui::RefusedRecord::StaysPending);
    });
    wydatki.setAfterDelete([this](db::Table& table) {
        table.cancel();
        showVatSelector();
    });
}

void TJaki_Wydatek::showHandOver(bool show) {
    m_wprowadz->setVisible(show);
}

void TJaki_Wydatek::showVatSelector() {
    m_vatLabel->show();
    m_vat->show();
}

void TJaki_Wydatek::showSelectedKind() {
    db::Table& wydatki = m_data.TableWydatki();
    const QDate data = wydatki.field(field::Data).asDate();
    // A kind without a valid date shows the current day. That day is only displayed at this point;
    // it reaches the record with its next post.
    m_dataWyd->setDate(data.isValid() ? data : m_context.today());
    // The register is told of the fuel flag while the user is still browsing, before any kind is
    // handed over.
    m_data.showExpenseKind(wydatki.field(field::CzyPaliwo).asBoolean());
    showVatSelector();
}

void TJaki_Wydatek::DBGrid1CellClick() {
    showSelectedKind();
}

void TJaki_Wydatek::DBGrid1KeyDown() {
    showSelectedKind();
}

void TJaki_Wydatek::DBGrid1KeyUp() {
    showSelectedKind();
}

void TJaki_Wydatek::WprowadzClick() {
    db::Table& wydatki = m_data.TableWydatki();
    // Values in braces are evaluated from left to right, so the name and the VAT rate are read
    // before the table check runs. A failure in any of these calls skips accept, and the window
    // stays open.
    m_data.handOverExpenseKind({wydatki.value(field::Wydatek), wydatki.value(field::Pom3),
                                m_kosztyRozszerzone(), wydatki.field(field::CzyPaliwo).asBoolean()});
    accept();
}

void TJaki_Wydatek::DBGrid1DblClick() {
    // A double click may be the first move onto this row, so the register gets its fuel flag
    // before it receives the kind.
    showSelectedKind();
    WprowadzClick();
}

void TJaki_Wydatek::PomocClick() {
    m_context.help.showTopic(ui::kHelpFile, 2);
}

void TJaki_Wydatek::ZamknijClick() {
    close();
}

} // namespace kilostan::ref

/*
 * Shows the routes table in a dialog with a grid and bound boxes, and hands the chosen route to
 * the register data. The grid and the boxes share one data source over TableTrasy, so the boxes
 * work on the grid's current record. A new route goes from DodajClick, which inserts a record, to
 * ZapiszClick, which checks and posts it, or to AnulujClick, which drops it. WprowadzClick, also
 * reached by a double click, passes the route on and accepts the dialog.
 */
#include "reference/TTrasy.h"

#include "data/Fields.h"
#include "document/RegisterData.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/WindowFit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::ref {

TTrasy::TTrasy(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("TTrasy"));
    setWindowTitle(QStringLiteral("TRASY "));
    buildWindow();
}

void TTrasy::buildWindow() {
    ui::Prompter& prompter = m_context.prompter;
    auto* source = ui::dataSource(this, m_data.TableTrasy(), prompter);
    auto* grid = new bind::DBGrid(this);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setAccessibleName(QStringLiteral("Trasy"));
    grid->setPrompter(&prompter);
    grid->setDataSource(source);
    grid->setColumns({{field::Trasa}, {field::Kilometry}});
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ui::connectGuarded(grid, &bind::DBGrid::doubleClicked, this, prompter, [this] { DBGrid1DblClick(); });

    auto* form = new QFormLayout;
    m_trasa = ui::addBoundEdit(*form, *source, "DBTrasa", field::Trasa, QStringLiteral("Trasa:"));
    // Up to nine digits pass, so the largest entry, 999999999, still fits a 32-bit int. An empty
    // box passes as well, and so does 0; a zero length is stopped only in ZapiszClick.
    auto* kilometry =
        ui::addBoundEdit(*form, *source, "DBKilometry", field::Kilometry, QStringLiteral("Kilometry:"));
    // A route's length is a whole number of kilometres: the box takes digits only.
    kilometry->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), kilometry));
    ui::addBoundEdit(*form, *source, "DBUwagi", field::Uwagi, QStringLiteral("Uwagi:"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(form);
    layout->addLayout(buildButtons());
    ui::addStatusLine(this);
}

QHBoxLayout* TTrasy::buildButtons() {
    ui::Prompter& prompter = m_context.prompter;
    auto* dodaj = ui::button(this, "Dodaj", QStringLiteral("&Dodaj"), QStringLiteral("Dodanie nowej trasy "),
                             prompter, [this] { DodajClick(); });
    auto* zapisz =
        ui::button(this, "Zapisz", QStringLiteral("&Zapisz"), QStringLiteral("Zapisanie wprowadzonej trasy"),
                   prompter, [this] { ZapiszClick(); });
    auto* anuluj =
        ui::button(this, "Anuluj", QStringLiteral("&Anuluj"),
                   QStringLiteral("Anulowanie wprowadzonych zmian, które jeszcze nie zostały zapisane"),
                   prompter, [this] { AnulujClick(); });
    auto* usun =
        ui::button(this, "Usun", QStringLiteral("&Usuń"), QStringLiteral("Usunięcie wybranej pozycji(trasy)"),
                   prompter, [this] { UsunClick(); });
    auto* zamknij = ui::button(this, "Zamknij", QStringLiteral("&Wyjście"),
                               QStringLiteral("Zamkniecie i opuszczenie formatki"), m_context.prompter,
                               [this] { ZamknijClick(); });
    // Kept as a member for showHandOver; the other buttons are not touched again once built.
    m_wprowadz = ui::button(this, "Wprowadz", QStringLiteral("Wprowadź do przejazdów"),
                            QStringLiteral("Wprowadzenie wybranej trasy do formatki Ewidencja Przejazdów"),
                            prompter, [this] { WprowadzClick(); });
    // Escape drops the pending route like "&Anuluj" and leaves the window open; with none it leaves
    // like "&Wyjście".
    ui::closeOnEscape(this, zamknij, [this] {
        // A closed table is ruled out first, so isEditing is asked only of an open one. Returning
        // false leaves Escape to its usual way out, true reports it as dealt with.
        if (!m_data.TableTrasy().isOpen() || !m_data.TableTrasy().isEditing())
            return false;
        AnulujClick();
        return true;
    });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {dodaj, zapisz, anuluj, usun, zamknij, m_wprowadz})
        buttons->addWidget(each);
    return buttons;
}

void TTrasy::showHandOver(bool show) {
    m_wprowadz->setVisible(show);
}

void TTrasy::DodajClick() {
    m_data.TableTrasy().insert();
    // The focus goes to the name, the first value ZapiszClick insists on.
    m_trasa->setFocus();
}

void TTrasy::ZapiszClick() {
    db::Table& trasy = m_data.TableTrasy();
    // Both a name and a non-zero length are needed: a named route of 0 km is refused, as is one of
    // 120 km without a name. The test comes before isEditing, so it also covers a record that is
    // only being browsed.
    if (trasy.field(field::Trasa).asString().isEmpty() || trasy.field(field::Kilometry).asInteger() == 0) {
        m_context.prompter.information(QStringLiteral("Trasa musi posiadać swoją nazwę i odległość"),
                                       QStringLiteral("Błąd"));
        // Refusal drops the pending values; they do not stay pending for a correction.
        trasy.cancel();
        return;
    }
    if (trasy.isEditing())
        trasy.post();
}

void TTrasy::AnulujClick() {
    m_data.TableTrasy().cancel();
}

void TTrasy::UsunClick() {
    db::Table& trasy = m_data.TableTrasy();
    // On an empty table neither the question nor remove is reached.
    if (trasy.isEmpty()) {
        m_context.prompter.information(QStringLiteral("Brak Trasy do USUNIĘCIA"),
                                       QStringLiteral("Informacja"));
        return;
    }
    // Answering no also cancels a pending edit, since the button may be pressed in the middle of
    // one.
    if (m_context.prompter.question(QStringLiteral("USUWAMY wybraną pozycję(TRASĘ)"),
                                    QStringLiteral("WYBIERZ")))
        trasy.remove();
    else
        trasy.cancel();
}

void TTrasy::ZamknijClick() {
    close();
}

void TTrasy::WprowadzClick() {
    db::Table& trasy = m_data.TableTrasy();
    // The hand-over comes before accept, so the register data has been given the route by the time
    // the dialog closes as accepted.
    m_data.handOverRoute(trasy.value(field::Trasa), trasy.value(field::Kilometry));
    accept();
}

void TTrasy::DBGrid1DblClick() {
    WprowadzClick();
}

} // namespace kilostan::ref

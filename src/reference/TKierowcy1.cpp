/*
 * Lets the user keep the list of drivers and pass one to the trip in the register. The grid edits
 * the records, while a set of read-only texts repeats the current one below it. Handing a driver
 * over reads the names from the current record, gives them to the register data and then leaves
 * the window. Leaving by button, close box or Escape runs through one method, which closes the
 * table before the dialog ends.
 */
#include "reference/TKierowcy1.h"

#include "data/Fields.h"
#include "document/RegisterData.h"
#include "platform/bind/BoundText.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DBNavigator.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/DictionaryHelpers.h"
#include "platform/ui/WindowFit.h"
#include "reference/NavigatedGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::ref {

TKierowcy1::TKierowcy1(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QDialog(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("TKierowcy1"));
    setWindowTitle(QStringLiteral("KIEROWCY POJAZDÓW"));
    buildWindow();
}

void TKierowcy1::buildWindow() {
    ui::Prompter& prompter = m_context.prompter;
    auto* source = ui::dataSource(this, m_data.TableKierowcy(), prompter);
    // The number is the one column the user may not type in; its grey background tells it apart
    // from the others.
    bind::GridColumn number(field::NrKol, QStringLiteral("Nr"));
    number.readOnly = true;
    number.color = QColor(Qt::lightGray);
    // The names are bound by position, so they follow the order of the members in NavigatedGrid.
    const auto [navigator, grid] =
        navigatedGrid(this, QStringLiteral("Kierowcy"), QStringLiteral("Kierowcy"), *source, prompter,
                      {number,
                       {field::Imie, QStringLiteral("Imię")},
                       {field::Nazwisko},
                       {field::DataPrzyjecia, QStringLiteral("Data Przyjecia")},
                       {field::DataZwolnienia, QStringLiteral("Data Zwolnienia")},
                       {field::Adres},
                       {field::Telefon},
                       {field::mail, QStringLiteral("E-mail")}});
    // Typing edits a cell at once; a double click is kept for handing the driver over.
    grid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    ui::connectGuarded(grid, &bind::DBGrid::doubleClicked, this, prompter,
                       [this] { WprowadzImieNazwiskoClick(); });

    auto* form = new QFormLayout;
    // One entry for each text under the grid. An entry fills either the label or the accessible
    // name, and the loop below chooses the kind of row by whether the label is empty.
    const struct {
        const char* name;
        QString field;
        QString label; // empty: the display speaks for itself, named for screen readers only
        QString accessibleName;
    } displays[] = {
        {"DBTextImie", field::Imie, {}, QStringLiteral("Imię")},
        {"DBTextNazwisko", field::Nazwisko, {}, QStringLiteral("Nazwisko")},
        {"DBTextAdres", field::Adres, {}, QStringLiteral("Adres")},
        {"DBTextDataPrzyjecia", field::DataPrzyjecia, QStringLiteral("Data przyjęcia:"), {}},
        {"DBTextDataZwolnienia", field::DataZwolnienia, QStringLiteral("Data zwolnienie:"), {}},
        {"DBTextTelefon", field::Telefon, {}, QStringLiteral("Telefon")},
        {"DBTextMail", field::mail, {}, QStringLiteral("E-mail")},
    };
    for (const auto& d : displays) {
        auto* display = new bind::BoundText(this);
        display->setObjectName(QString::fromLatin1(d.name));
        display->bind(source, d.field);
        // "DBTextImie" has no label, so its text spans the whole row and is named "Imię" for
        // screen readers; "DBTextDataPrzyjecia" goes beside its label "Data przyjęcia:".
        if (d.label.isEmpty()) {
            display->setAccessibleName(d.accessibleName);
            form->addRow(display);
        } else {
            ui::addLabelled(*form, d.label, display);
        }
    }

    // Kept as a member because showHandOver shows and hides it; the other two buttons stay as they
    // are.
    m_wprowadz = ui::button(this, "WprowadzImieNazwisko", QStringLiteral("Wprowadż do przejazdów"),
                            QStringLiteral("Woriwadż wybranego kierowcę do przejazdów"), prompter,
                            [this] { WprowadzImieNazwiskoClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_wprowadz);
    buttons->addWidget(
        ui::button(this, "Anuluj", QStringLiteral("Anuluj"), {}, prompter, [this] { AnulujClick(); }));
    buttons->addWidget(ui::button(this, "Zamknij", QStringLiteral("Wyjście"),
                                  QStringLiteral("Zamknięcie i opuszczenie formatki"), prompter,
                                  [this] { ZamknijClick(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(navigator);
    layout->addWidget(grid, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    ui::addStatusLine(this);
}

void TKierowcy1::showHandOver(bool show) {
    m_wprowadz->setVisible(show);
}

// The register starts the trip's entry before it offers the drivers; the names are written into
// the trip as it stands, so without an entry the engine refuses them and nothing is handed over.
// The register stores the trip itself.
void TKierowcy1::WprowadzImieNazwiskoClick() {
    db::Table& driver = m_data.TableKierowcy();
    // The names must be read before ZamknijClick closes the table. If the hand-over throws, the
    // closing is skipped and the user stays in the window.
    m_data.handOverDriver(driver.field(field::Imie).asString(), driver.field(field::Nazwisko).asString());
    // The dialog ends as rejected here too, so its result code does not tell a caller whether a
    // driver was chosen.
    ZamknijClick();
}

void TKierowcy1::AnulujClick() {
    // Only the pending record is dropped; the table stays open and the window stays on the screen.
    m_data.TableKierowcy().cancel();
}

void TKierowcy1::ZamknijClick() {
    // The table is closed first, so if that fails the dialog does not end.
    m_data.TableKierowcy().close();
    // The base class is named on purpose: a plain reject() would call the override below, which
    // calls this method again without end.
    QDialog::reject();
}

// The window's close box and Escape go the way of "Wyjście".
void TKierowcy1::reject() {
    // Qt calls this directly for Escape and the close box, without the guard that the buttons get
    // when they are connected, so the guard is put on here.
    ui::guarded(m_context.prompter, [this] { ZamknijClick(); });
}

} // namespace kilostan::ref

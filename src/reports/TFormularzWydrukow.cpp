/*
 * Lets the user pick a year, a month and a report for one vehicle and sends the choice to preview
 * or printer, a PDF file, a spreadsheet file or the VAT register check. The constructor builds and
 * wires the controls once; prepare() then sets them for a vehicle and period and has to run before
 * the window is used. Each action reads the controls afresh through request(), while the three
 * print options go to the shared Printouts object as soon as their boxes change.
 */
#include "reports/TFormularzWydrukow.h"

#include "common/core/Routines.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/ExportButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"
#include "reports/VatCheckWindow.h"
#include "reports/core/PrintRequest.h"
#include "reports/core/ReportViews.h"
#include "reports/core/VatRegisterCheck.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kilostan::reports {

namespace {

// Shared by buildControls and prepare, which puts the caption back after an opening that blanked
// it.
const QString kVatChoice = QStringLiteral("Ewidencja przebiegu Pojazdu dla celów VAT");

QComboBox* selector(QWidget* parent, const char* name, bool editable) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    return box;
}

// Both places that list months come through here with a table local to the call, so the periods
// are read anew each time.
void openPeriods(db::Table& periods) {
    useDataTable(periods, QStringLiteral("Okresy.db"));
    periods.open();
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

TFormularzWydrukow::TFormularzWydrukow(ui::Context& context, Printouts& printouts, QWidget* parent)
    : QDialog(parent), m_context(context), m_printouts(printouts) {
    setObjectName(QStringLiteral("TFormularzWydrukow"));
    setWindowTitle(QStringLiteral("FormularzWydrukow"));
    // Made once and reused by every check; as a child of this dialog it is deleted with it. It
    // shares the output of the printouts.
    m_vatCheck = new VatCheckWindow(context, printouts.output(), this);
    buildControls();
}

void TFormularzWydrukow::buildControls() {
    auto* layout = new QVBoxLayout(this);
    m_labelWybranyPojazd = new QLabel(this);
    m_labelWybranyPojazd->setObjectName(QStringLiteral("LabelWybranyPojazd"));
    m_labelWybranyPojazd->setAccessibleName(QStringLiteral("Wybrany pojazd"));
    layout->addWidget(m_labelWybranyPojazd);

    auto* period = new QGridLayout;
    m_comboBoxRok = selector(this, "ComboBoxRok", true);
    m_comboBoxMiesiac = selector(this, "ComboBoxMiesiac", false);
    // Room for the whole-year entry and twelve months without scrolling.
    m_comboBoxMiesiac->setMaxVisibleItems(13);
    auto* rokLabel = new QLabel(QStringLiteral("&Rok:"), this);
    rokLabel->setBuddy(m_comboBoxRok);
    auto* miesiacLabel = new QLabel(QStringLiteral("&Miesiąc:"), this);
    miesiacLabel->setBuddy(m_comboBoxMiesiac);
    period->addWidget(rokLabel, 0, 0);
    period->addWidget(m_comboBoxRok, 0, 1);
    period->addWidget(miesiacLabel, 1, 0);
    period->addWidget(m_comboBoxMiesiac, 1, 1);
    layout->addLayout(period);

    auto* group = new QGroupBox(QStringLiteral("Wybór zestawienia do wydruku"), this);
    group->setObjectName(QStringLiteral("RadioGroupJakieZestawienie"));
    auto* groupLayout = new QVBoxLayout(group);
    m_reportChoices = new QButtonGroup(group);
    const QStringList items{QStringLiteral("Ewidencja przebiegu pojazdu"),
                            QStringLiteral("Zestawienie kosztów"),
                            QStringLiteral("Zestawienie rachunków - kwoty do zaksięgowania"), kVatChoice};
    // The index becomes the button's id, which chosenReport casts back to Zestawienie. The
    // captions must stay in the order of that enumeration: the third, i = 2, is Rachunki.
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], group);
        button->setObjectName(QStringLiteral("RadioGroupJakieZestawienie_%1").arg(i));
        m_reportChoices->addButton(button, i);
        groupLayout->addWidget(button);
    }
    m_vatChoice = qobject_cast<QRadioButton*>(m_reportChoices->button(EwidencjaVat));
    // One button is checked from the start and the exclusive group keeps it so, which means
    // checkedId() does not give -1.
    m_reportChoices->button(Ewidencja)->setChecked(true);
    layout->addWidget(group);

    m_checkBoxDrukarka = checkBox(this, "CheckBoxDrukarka", QStringLiteral("Wydruk bez przeglądu"));
    m_checkBoxZwiekszCzcionke =
        checkBox(this, "CheckBoxZwiekszCzcionkeWydruku", QStringLiteral("Zwiększ czcionkę wydruku danych"));
    m_checkBoxSchowajDane =
        checkBox(this, "CheckBoxSchowajDanePojazdy", QStringLiteral("Schowaj dane pojazdu"));
    for (QCheckBox* box : {m_checkBoxDrukarka, m_checkBoxZwiekszCzcionke, m_checkBoxSchowajDane})
        layout->addWidget(box);

    auto* buttons = new QHBoxLayout;
    auto* drukuj = ui::namedButton(this, "Drukuj", QStringLiteral("&Drukuj"),
                                   QStringLiteral("Podgląd lub wydruk wybranego zestawienia"));
    auto* zamknij =
        ui::namedButton(this, "Zamknij", QStringLiteral("&Wyjście"), QStringLiteral("Zamknięcie okna"));
    m_checkVatButton = ui::namedButton(
        this, "SprawdzEwidencjeVat", QStringLiteral("Sprawdź ewidencję &VAT"),
        QStringLiteral("Sprawdzenie ewidencji przebiegu pojazdu dla celów VAT w wybranym okresie"));
    auto* zapiszPdf =
        ui::namedButton(this, "ZapiszPdf", QStringLiteral("Zapisz &PDF"),
                        QStringLiteral("Zapisanie wybranego zestawienia w pliku PDF bez podglądu"));
    auto* eksport = new ui::ExportButton(
        this, "Eksport",
        QStringLiteral("Zapisanie danych wybranego zestawienia w pliku dla arkusza kalkulacyjnego"));
    buttons->addWidget(drukuj);
    buttons->addWidget(m_checkVatButton);
    buttons->addWidget(zapiszPdf);
    buttons->addWidget(eksport);
    buttons->addWidget(zamknij);
    layout->addLayout(buttons);

    // Wraps a handler without arguments into a slot that runs it under ui::guarded with the
    // prompter. Handlers can throw, as yearNumber does for a bad year, and an exception must not
    // escape into Qt's event loop. The returned lambda holds this and the handler by value because
    // it outlives buildControls.
    const auto guard = [this](void (TFormularzWydrukow::*handler)()) {
        return [this, handler] { ui::guarded(m_context.prompter, [this, handler] { (this->*handler)(); }); };
    };
    connect(drukuj, &QPushButton::clicked, this, guard(&TFormularzWydrukow::DrukujClick));
    connect(zamknij, &QPushButton::clicked, this, guard(&TFormularzWydrukow::ZamknijClick));
    ui::closeOnEscape(this, zamknij);
    connect(m_checkVatButton, &QPushButton::clicked, this,
            guard(&TFormularzWydrukow::checkVatRegisterClicked));
    connect(zapiszPdf, &QPushButton::clicked, this, guard(&TFormularzWydrukow::savePdfClicked));
    // This signal carries the chosen format, which guard has no way to pass on, so the call is
    // wrapped by hand.
    connect(eksport, &ui::ExportButton::formatChosen, this, [this](exporting::FileFormat format) {
        ui::guarded(m_context.prompter, [&] { exportClicked(format); });
    });
    // Two signals cover the two ways a user changes the year: picking an entry and typing. Neither
    // is emitted when the program sets the text, so fillPeriodSelectors does not set off the
    // handler while it fills the boxes.
    connect(m_comboBoxRok, &QComboBox::textActivated, this, guard(&TFormularzWydrukow::ComboBoxRokChange));
    connect(m_comboBoxRok->lineEdit(), &QLineEdit::textEdited, this,
            guard(&TFormularzWydrukow::ComboBoxRokChange));
    connect(m_checkBoxZwiekszCzcionke, &QCheckBox::toggled, this,
            guard(&TFormularzWydrukow::CheckBoxZwiekszCzcionkeWydrukuClick));
    // toggled also fires when the program changes the box, so the option in Printouts follows
    // prepare() too.
    connect(m_checkBoxDrukarka, &QCheckBox::toggled, this,
            [this](bool on) { m_printouts.setWithoutPreview(on); });
    connect(m_checkBoxSchowajDane, &QCheckBox::toggled, this,
            [this](bool on) { m_printouts.setHideVehicleData(on); });
}

void TFormularzWydrukow::prepare(const PrintSelectionOpening& opening) {
    m_vehicleNumber = opening.vehicleNumber;
    m_labelWybranyPojazd->setText(opening.vehicleDescription);
    // Assistive technology reads a label by its name: the name carries the vehicle too.
    m_labelWybranyPojazd->setAccessibleName(QStringLiteral("Wybrany pojazd: ") + opening.vehicleDescription);
    m_labelWybranyPojazd->setAccessibleDescription(opening.vehicleDescription);
    fillPeriodSelectors(opening.year, opening.month);
    // Clearing a ticked box turns the option off in Printouts through toggled. The other two boxes
    // are not touched and keep their state from the previous opening.
    m_checkBoxDrukarka->setChecked(false);
    // When VAT is not offered the button is blanked and disabled rather than removed, so its place
    // and id in the group remain for the next opening.
    m_vatChoice->setText(opening.vatOffered ? kVatChoice : QString());
    m_vatChoice->setEnabled(opening.vatOffered);
    m_checkVatButton->setEnabled(opening.vatOffered);
    // The window is reused, so the VAT report may still be chosen from the last vehicle. Disabling
    // a checked button does not uncheck it, hence the move to the first report.
    if (!opening.vatOffered && chosenReport() == EwidencjaVat)
        m_reportChoices->button(Ewidencja)->setChecked(true);
}

// The years and months of the periods, as the register lists them, on the register's period.
void TFormularzWydrukow::fillPeriodSelectors(int year, int month) {
    db::Table periods(m_context.engine);
    openPeriods(periods);
    m_comboBoxRok->clear();
    for (int listed : periodYears(periods, m_context.today().year()))
        m_comboBoxRok->addItem(QString::number(listed));
    // Set as text and not by index, so a year missing from the list is still shown in the editable
    // box.
    m_comboBoxRok->setEditText(QString::number(year));
    m_comboBoxMiesiac->clear();
    m_comboBoxMiesiac->addItem(common::kWszystko);
    m_comboBoxMiesiac->addItems(periodMonthNames(periods, year));
    // This box is not editable, so a month the year's periods do not list leaves it on the first
    // entry, the whole year.
    m_comboBoxMiesiac->setCurrentText(monthText(month));
}

TFormularzWydrukow::Zestawienie TFormularzWydrukow::chosenReport() const {
    return static_cast<Zestawienie>(m_reportChoices->checkedId());
}

void TFormularzWydrukow::ComboBoxRokChange() {
    // Entry 0, the whole year, is kept and the months behind it go. If one of them was selected,
    // the choice falls back to the whole year, so changing the year also resets the month.
    while (m_comboBoxMiesiac->count() > 1)
        m_comboBoxMiesiac->removeItem(1);
    const QString text = m_comboBoxRok->currentText().trimmed();
    // The handler runs on each keystroke: typing 2024 passes through 2, 20, 202 and 2024, and the
    // months are listed again for each of them.
    if (text.isEmpty()) // cleared to type another year: nothing to list yet
        return;
    bool isNumber = false;
    const int year = text.toInt(&isNumber);
    // A letter among the digits or a number too large for an int ends here. The message comes
    // while typing, and the box goes back to the current year.
    if (!isNumber) {
        m_context.prompter.information(QStringLiteral("Nieprawidłowa wartość roku"));
        m_comboBoxRok->setEditText(QString::number(m_context.today().year()));
        return;
    }
    db::Table periods(m_context.engine);
    openPeriods(periods);
    m_comboBoxMiesiac->addItems(periodMonthNames(periods, year));
}

void TFormularzWydrukow::CheckBoxZwiekszCzcionkeWydrukuClick() {
    // Read from the box because handlers wrapped by guard get no arguments from the signal.
    m_printouts.setEnlargedFont(m_checkBoxZwiekszCzcionke->isChecked());
}

void TFormularzWydrukow::ZamknijClick() {
    close();
}

int TFormularzWydrukow::yearNumber() {
    // An empty year means the current one. It is written into the box first, so the user sees
    // which year the printout is for, and the text is then read back from there.
    if (m_comboBoxRok->currentText().trimmed().isEmpty())
        m_comboBoxRok->setEditText(QString::number(m_context.today().year()));
    const QString text = m_comboBoxRok->currentText().trimmed();
    bool isNumber = false;
    const int year = text.toInt(&isNumber);
    // Thrown instead of returning a substitute, so the action that asked for the request stops
    // before anything is printed or saved; the guard around the click handlers receives it.
    if (!isNumber)
        throw db::ConversionError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(text));
    return year;
}

PrintRequest TFormularzWydrukow::request() {
    // Read before the rest of the request, since it may fill the year box or throw.
    const int year = yearNumber();
    // An entry that names no month, such as the whole-year one, gives no number and becomes month
    // 0.
    return m_printouts.request(m_vehicleNumber, year,
                               common::numerNazwyMiesiaca(m_comboBoxMiesiac->currentText()).value_or(0));
}

void TFormularzWydrukow::checkVatRegisterClicked() {
    // Built once, so the findings and the window that shows them refer to the same period even
    // though request() reads live controls.
    const PrintRequest printRequest = request();
    // The lines are handed over before the window opens, and the check runs in full at this point.
    // The preview option is passed as it stands at the click.
    m_vatCheck->showLines(printRequest, m_labelWybranyPojazd->text(),
                          vatCheckLines(m_printouts.vatFindings(printRequest)), m_printouts.withoutPreview());
    m_context.showModal(*m_vatCheck);
}

void TFormularzWydrukow::DrukujClick() {
    // The request carries the period and data options; whether to preview is decided inside
    // Printouts from the option it holds.
    m_printouts.print(chosenReport(), request());
}

void TFormularzWydrukow::savePdfClicked() {
    // Goes to a file whatever the preview box says, as savePdf does not consult that option.
    m_printouts.savePdf(chosenReport(), request());
}

void TFormularzWydrukow::exportClicked(exporting::FileFormat format) {
    // The format comes from the export button; the report and period are read from the controls at
    // the moment it is chosen.
    m_printouts.exportRecords(chosenReport(), request(), format);
}

} // namespace kilostan::reports

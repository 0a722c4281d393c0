#include "reports/TFormularzWydrukow.h"

#include "common/core/Routines.h"
#include "data/DataLocation.h"
#include "data/Fields.h"
#include "document/TableSheets.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/Context.h"
#include "platform/ui/ExportButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"
#include "reports/VatCheckWindow.h"
#include "reports/core/PrintRequest.h"
#include "reports/core/ReportViews.h"
#include "reports/core/VatFigures.h"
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

namespace field = kilostan::data::field;

namespace kilostan::reports {

namespace {

const QString kVatChoice = QStringLiteral("Ewidencja przebiegu Pojazdu dla celów VAT");
constexpr double kEnlargedSize = 8;
constexpr double kNormalSize = 7;

QComboBox* selector(QWidget* parent, const char* name, bool editable) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    return box;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

TFormularzWydrukow::TFormularzWydrukow(ui::Context& context, report::ReportOutput& output, QWidget* parent)
    : QDialog(parent), m_context(context), m_output(output), m_ewidencja(context.engine),
      m_koszty(context.engine), m_rachunki(context.engine), m_vat(context.engine) {
    setObjectName(QStringLiteral("TFormularzWydrukow"));
    setWindowTitle(QStringLiteral("FormularzWydrukow"));
    m_vatCheck = new VatCheckWindow(context, output, this);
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
    m_zestawienia = new QButtonGroup(group);
    const QStringList items{QStringLiteral("Ewidencja przebiegu pojazdu"),
                            QStringLiteral("Zestawienie kosztów"),
                            QStringLiteral("Zestawienie rachunków - kwoty do zaksięgowania"), kVatChoice};
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], group);
        button->setObjectName(QStringLiteral("RadioGroupJakieZestawienie_%1").arg(i));
        m_zestawienia->addButton(button, i);
        groupLayout->addWidget(button);
    }
    m_zestawienieVat = qobject_cast<QRadioButton*>(m_zestawienia->button(EwidencjaVat));
    m_zestawienia->button(Ewidencja)->setChecked(true);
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
    m_sprawdzEwidencjeVat = ui::namedButton(
        this, "SprawdzEwidencjeVat", QStringLiteral("Sprawdź ewidencję &VAT"),
        QStringLiteral("Sprawdzenie ewidencji przebiegu pojazdu dla celów VAT w wybranym okresie"));
    auto* zapiszPdf =
        ui::namedButton(this, "ZapiszPdf", QStringLiteral("Zapisz &PDF"),
                        QStringLiteral("Zapisanie wybranego zestawienia w pliku PDF bez podglądu"));
    auto* eksport = new ui::ExportButton(
        this, "Eksport",
        QStringLiteral("Zapisanie danych wybranego zestawienia w pliku dla arkusza kalkulacyjnego"));
    buttons->addWidget(drukuj);
    buttons->addWidget(m_sprawdzEwidencjeVat);
    buttons->addWidget(zapiszPdf);
    buttons->addWidget(eksport);
    buttons->addWidget(zamknij);
    layout->addLayout(buttons);

    const auto guard = [this](void (TFormularzWydrukow::*handler)()) {
        return [this, handler] { ui::guarded(m_context.prompter, [this, handler] { (this->*handler)(); }); };
    };
    connect(drukuj, &QPushButton::clicked, this, guard(&TFormularzWydrukow::DrukujClick));
    connect(zamknij, &QPushButton::clicked, this, guard(&TFormularzWydrukow::ZamknijClick));
    connect(m_sprawdzEwidencjeVat, &QPushButton::clicked, this,
            guard(&TFormularzWydrukow::SprawdzEwidencjeVatClick));
    connect(zapiszPdf, &QPushButton::clicked, this, guard(&TFormularzWydrukow::ZapiszPdfClick));
    connect(eksport, &ui::ExportButton::formatChosen, this, [this](exporting::FileFormat format) {
        ui::guarded(m_context.prompter, [&] { EksportClick(format); });
    });
    connect(m_comboBoxRok, &QComboBox::textActivated, this, guard(&TFormularzWydrukow::ComboBoxRokChange));
    connect(m_comboBoxRok->lineEdit(), &QLineEdit::textEdited, this,
            guard(&TFormularzWydrukow::ComboBoxRokChange));
    connect(m_checkBoxZwiekszCzcionke, &QCheckBox::clicked, this,
            guard(&TFormularzWydrukow::CheckBoxZwiekszCzcionkeWydrukuClick));
}

void TFormularzWydrukow::Przygotuj(const WyborWydrukuOtwarcie& opening) {
    m_vehicleNumber = opening.vehicleNumber;
    m_labelWybranyPojazd->setText(opening.vehicleDescription);
    m_comboBoxRok->clear();
    m_comboBoxRok->addItems(opening.years);
    m_comboBoxRok->setEditText(opening.yearText);
    m_comboBoxMiesiac->clear();
    m_comboBoxMiesiac->addItems(opening.months);
    m_comboBoxMiesiac->setCurrentText(opening.monthText);
    m_checkBoxDrukarka->setChecked(false);
    m_zestawienieVat->setText(opening.vatOffered ? kVatChoice : QString());
    m_zestawienieVat->setEnabled(opening.vatOffered);
    m_sprawdzEwidencjeVat->setEnabled(opening.vatOffered);
    if (!opening.vatOffered && wybraneZestawienie() == EwidencjaVat)
        m_zestawienia->button(Ewidencja)->setChecked(true);
}

int TFormularzWydrukow::wybraneZestawienie() const {
    return m_zestawienia->checkedId();
}

void TFormularzWydrukow::ComboBoxRokChange() {
    while (m_comboBoxMiesiac->count() > 1)
        m_comboBoxMiesiac->removeItem(1);
    const QString text = m_comboBoxRok->currentText().trimmed();
    if (text.isEmpty()) // cleared to type another year: nothing to list yet
        return;
    bool isNumber = false;
    const int year = text.toInt(&isNumber);
    if (!isNumber) {
        m_context.prompter.information(QStringLiteral("Nieprawidłowa wartość roku"));
        m_comboBoxRok->setEditText(QString::number(m_context.today().year()));
        return;
    }
    db::Table periods(m_context.engine);
    useDataTable(periods, QStringLiteral("Okresy.db"));
    periods.open();
    for (periods.first(); !periods.atEnd(); periods.next())
        if (periods.field(field::Rok).asInteger() == year)
            if (const auto name = common::NazwaMiesiaca(periods.field(field::Miesiac).asInteger()))
                m_comboBoxMiesiac->addItem(*name);
}

void TFormularzWydrukow::CheckBoxZwiekszCzcionkeWydrukuClick() {
    m_ewidencja.setDetailFontSize(m_checkBoxZwiekszCzcionke->isChecked() ? kEnlargedSize : kNormalSize);
}

void TFormularzWydrukow::ZamknijClick() {
    close();
}

int TFormularzWydrukow::yearNumber() {
    if (m_comboBoxRok->currentText().trimmed().isEmpty())
        m_comboBoxRok->setEditText(QString::number(m_context.today().year()));
    const QString text = m_comboBoxRok->currentText().trimmed();
    bool isNumber = false;
    const int year = text.toInt(&isNumber);
    if (!isNumber)
        throw db::ConversionError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(text));
    return year;
}

PrintRequest TFormularzWydrukow::requestFor(int vehicleNumber, int year, int month) const {
    PrintRequest request;
    request.vehicleNumber = vehicleNumber;
    request.year = year;
    request.month = month;
    request.enlargedFont = m_checkBoxZwiekszCzcionke->isChecked();
    request.hideVehicleData = m_checkBoxSchowajDane->isChecked();
    return request;
}

PrintRequest TFormularzWydrukow::request() {
    const int year = yearNumber();
    return requestFor(m_vehicleNumber, year,
                      common::numerNazwyMiesiaca(m_comboBoxMiesiac->currentText()).value_or(0));
}

bool TFormularzWydrukow::wydrukBezPrzegladu() const {
    return m_checkBoxDrukarka->isChecked();
}

QString TFormularzWydrukow::vatOwnerLine() {
    if (!m_context.engine.tableExists(data::kDataAlias, QStringLiteral("Wlasciciel.DB")))
        return {};
    db::Table owners(m_context.engine);
    useDataTable(owners, QStringLiteral("Wlasciciel.DB"));
    owners.open();
    owners.first();
    return reports::vatOwnerLine(ownerFields(owners));
}

// What the check finds is said before the VAT register prints or is saved; the user decides.
std::optional<report::Pages> TFormularzWydrukow::vatPages(const PrintRequest& request) {
    const QStringList findings = m_vat.check(request);
    std::optional<report::Pages> pages = m_vat.layOut(request, vatOwnerLine());
    if (!pages) {
        m_context.prompter.information(QStringLiteral("W wybranym okresie pojazd nie ma przejazdów - "
                                                      "ewidencji przebiegu dla celów VAT nie drukujemy."));
        return std::nullopt;
    }
    if (!findings.isEmpty() &&
        !m_context.prompter.question(vatPrintQuestion(findings), QStringLiteral("WYBIERZ")))
        return std::nullopt;
    return pages;
}

void TFormularzWydrukow::SprawdzEwidencjeVatClick() {
    const PrintRequest printRequest = request();
    m_vatCheck->showLines(printRequest, m_labelWybranyPojazd->text(),
                          vatCheckLines(m_vat.check(printRequest)), wydrukBezPrzegladu());
    m_context.showModal(*m_vatCheck);
}

std::optional<report::Pages> TFormularzWydrukow::chosenPages(const PrintRequest& request) {
    switch (wybraneZestawienie()) {
    case Ewidencja:
        if (pokazPrzejazdy)
            pokazPrzejazdy();
        return m_ewidencja.layOut(request);
    case Koszty:
        return m_koszty.layOut(request);
    case Rachunki:
        return m_rachunki.layOut(request);
    case EwidencjaVat:
        return vatPages(request);
    default:
        return std::nullopt;
    }
}

void TFormularzWydrukow::DrukujClick() {
    if (const std::optional<report::Pages> pages = chosenPages(request()))
        m_output.show(*pages, wydrukBezPrzegladu());
}

void TFormularzWydrukow::ZapiszPdfClick() {
    if (const std::optional<report::Pages> pages = chosenPages(request()))
        m_output.savePdf(*pages);
}

void TFormularzWydrukow::EksportClick(exporting::FileFormat format) {
    const PrintRequest chosen = request();
    const bool trips = wybraneZestawienie() == Ewidencja || wybraneZestawienie() == EwidencjaVat;
    db::Table vehicles(m_context.engine);
    useDataTable(vehicles, QStringLiteral("Pojazdy.db"));
    openVehicle(vehicles, chosen.vehicleNumber);
    const QString name = doc::sheetFileName(trips ? QStringLiteral("Przejazdy") : QStringLiteral("Koszty"),
                                            vehicleText(vehicles, field::Nr_rej), chosen.year, chosen.month);
    db::Table records(m_context.engine);
    useDataTable(records, trips ? QStringLiteral("Przejazdy.db") : QStringLiteral("Koszty.db"));
    openPeriodRecords(records, chosen.vehicleNumber, chosen.year, chosen.month);
    m_output.saveSheet(trips ? doc::tripSheet(records, name) : doc::costSheet(records, name), format);
}

} // namespace kilostan::reports

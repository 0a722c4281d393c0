/*
 * Builds the page where a vehicle's costs are entered, edited, deleted and totalled, and keeps its
 * figures in step with the register data. The controls work on TableKoszty through one data
 * source; booking, recomputing and summing are left to a CostStore. An entry starts in
 * DodajKosztClick or EdytujKosztClick, which raise NowyKosztRozpoczety, and ends in saveEntry,
 * which gathers the controls into a CostEntry, or in AnulujKosztClick. Signals about a saved cost,
 * an activated vehicle or a changed period lead back to the methods that refresh the totals, the
 * counted VAT and the consumption.
 */
#include "register/CostsPage.h"

#include "common/PageTexts.h"
#include "data/Fields.h"
#include "data/ParametryFlags.h"
#include "document/RegisterData.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Context.h"
#include "platform/ui/ExportButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Keys.h"
#include "platform/ui/PageControls.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/RadioGroup.h"
#include "register/FieldFocus.h"
#include "register/core/CostStore.h"
#include "register/core/FuelRules.h"
#include "register/core/TotalsRules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

// One text for showShare and showSavedVat, so the net value is labelled alike while editing and
// after saving.
const QString kWartoscNettoZl = QStringLiteral("Wartość netto[zł]");

// Made for each use, not kept: the bounds are taken from the period at this moment, and a stored
// object would go on working with the period before a change.
CostStore costStore(doc::RegisterData& data) {
    return CostStore(data.TableKoszty(), data.TablePojazdy(), doc::costBounds(data.period(), true));
}

int chosenYear(const doc::RegisterData& data) {
    return data.period().year;
}

// Each of the three rows must already have an item in column 0, because QTableWidget::item gives
// null for a cell without one.
void fillTotals(QTableWidget* grid, const std::array<QString, 3>& rows) {
    for (int row = 0; row < 3; ++row)
        grid->item(row, 0)->setText(rows[row]);
}

} // namespace

CostsPage::CostsPage(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QWidget(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("Koszty"));
    // Needed before buildPage, which binds the page's edits and grid to it.
    m_source = new bind::DataSource(&data.TableKoszty(), this);
    m_source->setPrompter(&context.prompter);
    buildPage();
    connect(&data, &doc::RegisterData::costSaved, this, &CostsPage::showSavedCostFigures);
    connect(&data, &doc::RegisterData::vehicleActivated, this,
            [this] { ui::guarded(m_context.prompter, [this] { followVehicle(); }); });
    connect(&data, &doc::RegisterData::periodChanged, this, [this](const doc::RegisterPeriod& before) {
        ui::guarded(m_context.prompter, [&] { followPeriod(before); });
    });
}

void CostsPage::followPeriod(const doc::RegisterPeriod& before) {
    // Comes before the check for a pending cost, so the VAT of a new year is kept even when the
    // rest of the page has to wait.
    followYear();
    // Whoever changes the period settles a pending cost first; one still pending stays as typed,
    // its date included.
    if (m_data.TableKoszty().isEditing())
        return;
    // The date picker moves only when a date is given back; otherwise it keeps its value. This
    // happens even if the costs are not the view now shown.
    if (const auto date = m_data.dateAfterPeriodChange(doc::PeriodView::Costs, before, m_context.today()))
        showDate(*date);
    const doc::RegisterPeriod& now = m_data.period();
    if (now.view != doc::PeriodView::Costs)
        return;
    // Coming from another view, the page is shown afresh; a change of period with the costs
    // already in view goes through followMonth, which also returns to the first cost.
    if (before.view != doc::PeriodView::Costs)
        showAsPage(now.month);
    else
        followMonth(now.month);
}

// Works once for each newly chosen year: the year is remembered, so switching months within it
// ends at the first test. With the table closed it returns before remembering, and the next call
// tries again.
void CostsPage::followYear() {
    const int year = m_data.period().year;
    if (year == m_followedYear || !m_data.TableKoszty().isOpen())
        return;
    m_followedYear = year;
    // The summary of a new year shows that year's VAT, not the VAT of the year before.
    keepCountedVat(m_data.period().month);
}

void CostsPage::followVehicle() {
    const int month = m_data.period().month;
    // As on the trip page, a trip being entered keeps the totals as they stand.
    if (m_data.period().view == doc::PeriodView::Costs && !m_data.TablePrzejazdy().isEditing())
        SumyKosztow(month);
    // The summary shows the months' VAT, whichever page shows.
    SumyVat(month);
}

void CostsPage::showSavedCostFigures() {
    const int month = m_data.period().month;
    SumyKosztow(month);
    SumyVat(month);
    SpalanieSrednie();
}

// Creates the controls, then sets their starting state, then connects the buttons. That order
// matters: the methods called at the end touch controls from all over the page, which must exist
// by then.
void CostsPage::buildPage() {
    CostsPage& k = *this;
    ui::PageBuilder page(this, m_source);
    // The labels the page changes are named, as its other controls are.
    const auto lastLabel = [&page](const char* name) {
        // Picks up the label made by the latest page call, so it has to follow directly after the
        // edit whose label it names.
        QLabel* label = page.lastLabel();
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    k.DataKosztu = page.datePicker("DataKosztu", QStringLiteral("Data:"), 0, 0);
    k.DBNrDokKosztu = page.edit("DBNrDokKosztu", field::Nr_Rachunku, QStringLiteral("Nr dokumentu:"), 1, 0);
    k.DBNazwaWydatku = page.edit("DBNazwaWydatku", field::Rodzaj_Wyd, QStringLiteral("Nazwa wydatku:"), 2, 0);
    k.Kart_Wydatki = page.button("Kart_Wydatki", QStringLiteral("Kartoteka wydatków"),
                                 QStringLiteral("Wprowadzenie wydatku z kartoteki wydatków"), 2, 2);
    k.RadioGroupPrzeliczanieVat =
        page.radioGroup("RadioGroupPrzeliczanieVat", QStringLiteral("Przeliczanie VAT-u"),
                        {QStringLiteral("automatyczne"), QStringLiteral("ręczne")}, 3, 0);
    k.RadioGroupPrzeliczanieVat->setToolTip(QStringLiteral(
        "Dla ustawienia ręcznego VAT wpisujemy z klawiatury, dla automatycznego zaznaczamy 0, 50  lub 100%"));
    k.RadioGroupVatZaliczony =
        page.radioGroup("RadioGroupVatZaliczony", QStringLiteral("Vat zaliczony w koszty"),
                        {QStringLiteral("0%"), QStringLiteral("50 %"), QStringLiteral("100%")}, 3, 2);
    k.RadioGroupVatZaliczony->setItemIndex(1);
    k.DBEditVatZalProcent =
        page.edit("DBEditVatZalProcent", field::VatZaliczonyProcent, QStringLiteral("% Vat zal."), 4, 0);
    k.LabelVatZalProcent = lastLabel("LabelVatZalProcent");
    k.DBWartoscKosztu = page.edit("DBWartoscKosztu", field::Wartosc, QStringLiteral("Wartość(zł):"), 5, 0);
    k.DBWartoscKosztu->setToolTip(QStringLiteral("Wartość netto zaliczona w koszty"));
    k.LabelWartoscKosztu = lastLabel("LabelWartoscKosztu");
    k.EditWartoscZaliczona =
        page.plainEdit("EditWartoscZaliczona", QStringLiteral("Wartość zaliczona"), 5, 2);
    k.EditVatNiezaliczony =
        page.plainEdit("EditVatNiezaliczony", QStringLiteral("VAT niezaliczony[zł]:"), 6, 0);
    k.EditVatNiezaliczony->setToolTip(QStringLiteral("Część Vat-u lub całość niezaliczona w koszty"));
    k.LabelVatNiezaliczony = lastLabel("LabelVatNiezaliczony");
    k.DBEditVat = page.edit("DBEditVat", field::Pom2, QStringLiteral("VAT zalicz."), 6, 2);
    k.DBEditVat->setReadOnly(true);
    k.LabelWartoscVat = lastLabel("LabelWartoscVat");
    k.LabelWartoscVat->setToolTip(QStringLiteral("Część Vat-u lub całość zaliczona w koszty"));
    k.DBEditWartoscBrutto =
        page.edit("DBEditWartoscBrutto", field::WartBrutto, QStringLiteral("Wartość brutto[zł]:"), 7, 0);
    k.DBEditWartoscBrutto->setReadOnly(true);
    k.LabelWartoscBrutto = lastLabel("LabelWartoscBrutto");
    k.LabelWartoscBrutto->setToolTip(QStringLiteral("Całkowita wartość zaliczona w koszty"));
    k.DBIloscPaliwa =
        page.edit("DBIloscPaliwa", field::IloscPaliwa, QStringLiteral("Ilość paliwa[dm3]:"), 8, 0);
    k.LabelIloscPaliwa = lastLabel("LabelIloscPaliwa");
    for (bind::BoundLineEdit* amount : {k.DBWartoscKosztu, k.DBEditVat, k.DBEditWartoscBrutto})
        amount->setDisplayText(text::moneyFieldText);
    k.DBIloscPaliwa->setDisplayText(text::litresFieldText);
    k.RadioGroupCoPodajemy =
        page.radioGroup("RadioGroupCoPodajemy", QStringLiteral("Co podajemy"),
                        {QStringLiteral("Stan licznika"), QStringLiteral("ilość km")}, 8, 2, 3);
    // The kilometres are stored in Pom1, as the counted VAT is in Pom2 and the VAT rate in Pom3.
    k.DBIloscPrzejechanychKm =
        page.edit("DBIloscPrzejechanychKm", field::Pom1, QStringLiteral("Ilość przejechanych km:"), 9, 0);
    k.LabelIloscPrzejechanychKm = lastLabel("LabelIloscPrzejechanychKm");
    k.DBEditStanLicznikaPrzed = page.edit("DBEditStanLicznikaPrzed", field::StanLicznikaPrzed,
                                          QStringLiteral("Stan licznika pocz.[km]:"), 10, 0);
    k.LabelStanLicznikaPrzed = lastLabel("LabelStanLicznikaPrzed");
    // The closing odometer reading is bound to the field Uwagi, so text put there by other code
    // would show up as a reading.
    k.DBEditStanLicznika =
        page.edit("DBEditStanLicznika", field::Uwagi, QStringLiteral("Stan licznika końcowy [km]:"), 11, 0);
    k.LabelStanLicznika = lastLabel("LabelStanLicznika");
    k.EditSpalanie = page.plainEdit("EditSpalanie", QStringLiteral("SPALANIE     aktualne"), 12, 0);
    k.EditSpalanie->setToolTip(QStringLiteral("Spalamie pojazdu dm3 na 100 km"));
    k.Edit1SrednieSpalanie = page.plainEdit("Edit1SrednieSpalanie", QStringLiteral("średnie"), 12, 2);

    k.DBGridKoszty = page.grid("DBGridKoszty", QStringLiteral("Koszty pojazdu"),
                               {{field::Data, {}},
                                {field::Nr_Rachunku, QStringLiteral("Nr dokumentu")},
                                {field::Rodzaj_Wyd, QStringLiteral("Rodzaj wydatku")},
                                {field::Wartosc, QStringLiteral("Wartość")},
                                {field::Pom2, QStringLiteral("Vat zal.")},
                                {field::Wartosc_Narastajaca, QStringLiteral("Wart.nar.mc")},
                                {field::Wartosc_NarastajacaRok, QStringLiteral("Wart.nar.rok")},
                                {field::IloscPaliwa, QStringLiteral("Paliwo il.")},
                                {field::SumaIloscPaliwo, QStringLiteral("Paliwo sum.")}},
                               13);
    // Costs change through the boxes and buttons, where saveEntry checks them; a cell edited in
    // the grid would bypass that.
    k.DBGridKoszty->setReadOnly(true);
    for (const QString& amount :
         {field::Wartosc, field::Pom2, field::Wartosc_Narastajaca, field::Wartosc_NarastajacaRok})
        k.DBGridKoszty->setColumnDisplay(amount, text::moneyFieldText);
    for (const QString& litres : {field::IloscPaliwa, field::SumaIloscPaliwo})
        k.DBGridKoszty->setColumnDisplay(litres, text::litresFieldText);

    auto* buttons = page.buttonRow(14);
    k.DodajKoszt = page.rowButton(buttons, "DodajKoszt", QStringLiteral("Nowy koszt"),
                                  QStringLiteral("Dodanie nowego kosztu "));
    k.ZapiszKoszt = page.rowButton(buttons, "ZapiszKoszt", QStringLiteral("Zapisz"),
                                   QStringLiteral("Zapisanie wprowadzonego kosztu"));
    k.AnulujKoszt = page.rowButton(buttons, "AnulujKoszt", QStringLiteral("Anulij"),
                                   QStringLiteral("Anulowanie wprowadzanego kosztu (przed zapisem)"));
    k.EdytujKoszt =
        page.rowButton(buttons, "EdytujKoszt", QStringLiteral("&Edytuj koszt"),
                       QStringLiteral("Edytowanie istniejącego zapisu w celu poprawy (np. daty)"));
    k.UsunKoszt = page.rowButton(buttons, "UsunKoszt", QStringLiteral("Usuń koszt"),
                                 QStringLiteral("Usunięcie zaznaczonej pozycji kosztu"));
    k.DrukujKoszty = page.rowButton(buttons, "DrukujKoszty", QStringLiteral("Drukuj"));
    k.EksportKosztow =
        new ui::ExportButton(this, "EksportKosztow",
                             QStringLiteral("Zapisanie kosztów okresu w pliku dla arkusza kalkulacyjnego"));
    buttons->addWidget(k.EksportKosztow);
    k.ImportKosztow = page.rowButton(buttons, "ImportKosztow", QStringLiteral("Import"),
                                     QStringLiteral("Wczytanie rachunków za paliwo z pliku CSV"));
    k.Pomoc_koszty = page.rowButton(buttons, "Pomoc_koszty", QStringLiteral("Pomoc"),
                                    QStringLiteral("Pomoc dla zakładki KOSZTY"));

    k.StringGridKoszty = page.totals("StringGridKoszty", {QStringLiteral("WARTOŚĆ")}, 15, 1);
    k.StringGridVat = page.totals("StringGridVat", {QStringLiteral("VAT")}, 15, 2);
    std::tie(k.LabelKosztyDoMiesiaca, k.LabelKosztyZaMiesiac, k.LabelKosztyRazem) =
        page.totalLabels("LabelKosztyDoMiesiaca", "LabelKosztyZaMiesiac", "LabelKosztyRazem", 15);

    connect(k.Kart_Wydatki, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { emit expenseKindsAsked(true); }); });
    connect(k.Pomoc_koszty, &QPushButton::clicked, this,
            [this] { m_context.help.showTopic(ui::kHelpFile, 2); });
    connect(k.DrukujKoszty, &QPushButton::clicked, this, &CostsPage::printAsked);
    connect(k.ImportKosztow, &QPushButton::clicked, this, &CostsPage::importAsked);
    connect(k.RadioGroupCoPodajemy, &ui::RadioGroup::clicked, this, [this] { RadioGroupCoPodajemyClick(); });
    connect(k.RadioGroupPrzeliczanieVat, &ui::RadioGroup::clicked, this,
            [this] { RadioGroupPrzeliczanieVatClick(); });
    UstawKontrolkiPaliwa(false);
    // Called directly, as no click has happened yet: it shows either the share buttons or the
    // percent box to suit the starting mode.
    RadioGroupPrzeliczanieVatClick();
    connectPage();
}

void CostsPage::connectPage() {
    // Turns a click method into a slot run under ui::guarded. The returned lambda copies this and
    // the method pointer, so it stays valid after this local one is gone.
    const auto handler = [this](void (CostsPage::*click)()) {
        return [this, click] { ui::guarded(m_context.prompter, [this, click] { (this->*click)(); }); };
    };
    connect(DodajKoszt, &QPushButton::clicked, this, handler(&CostsPage::DodajKosztClick));
    connect(ZapiszKoszt, &QPushButton::clicked, this, handler(&CostsPage::ZapiszKosztClick));
    ui::saveOnReturn(this, ZapiszKoszt);
    connect(AnulujKoszt, &QPushButton::clicked, this, handler(&CostsPage::AnulujKosztClick));
    connect(EdytujKoszt, &QPushButton::clicked, this, handler(&CostsPage::EdytujKosztClick));
    connect(UsunKoszt, &QPushButton::clicked, this, handler(&CostsPage::UsunKosztClick));
    // The flag tells showChosenCost how the row was reached: false for the mouse, true for a key.
    // Keys report on both press and release, so the cost is shown on each of them.
    const auto chosen = [this](bool byKey) {
        return [this, byKey] { ui::guarded(m_context.prompter, [this, byKey] { showChosenCost(byKey); }); };
    };
    connect(DBGridKoszty, &QAbstractItemView::clicked, this, chosen(false));
    connect(DBGridKoszty, &bind::DBGrid::keyPressed, this, chosen(true));
    connect(DBGridKoszty, &bind::DBGrid::keyReleased, this, chosen(true));
}

// ---- Entry ----

bool CostsPage::pickNewCostDate() {
    // With no proposed date the picker is left alone and the caller starts no cost.
    const std::optional<QDate> date = doc::proposedEntryDate(m_data.period(), m_context.today());
    if (!date)
        return false;
    DataKosztu->setDate(*date);
    return true;
}

void CostsPage::DodajKosztClick() {
    // The empty table is ruled out first, because Uzywany below is read from the current vehicle.
    if (m_data.TablePojazdy().isEmpty()) {
        m_context.prompter.information(
            QStringLiteral("Wprowadź najpierw jakiś pojazd - przycisk \"Pojazdy\""));
        return;
    }
    if (!m_data.TablePojazdy().field(field::Uzywany).asBoolean()) {
        m_context.prompter.information(common::kPojazdNieUzywany);
        return;
    }
    // A pending cost is never stored unchecked by starting the next one.
    if (!m_data.TableKoszty().isEditing() && pickNewCostDate()) {
        // isEditing was tested before pickNewCostDate, so a pending cost keeps its date when a new
        // one is refused.
        m_data.TableKoszty().append();
        // Marks the record as started with the page's buttons; typedCost reads the record's fields
        // only under this mark, for an edited cost as for a new one.
        NowyKosztRozpoczety = true;
        DBNazwaWydatku->setFocus();
    } else {
        m_context.prompter.information(QStringLiteral("Prosze najpierw zapisać koszt - przycisk \"Zapisz\""));
    }
    // These two boxes are filled by code and would go on showing the previous cost's figures.
    EditWartoscZaliczona->clear();
    EditVatNiezaliczony->clear();
}

void CostsPage::EdytujKosztClick() {
    if (m_data.TableKoszty().state() != db::TableState::Browse)
        return;
    // The page shows the cost as it was typed: its date, its net value and its share of the VAT,
    // which the save then books again.
    const std::optional<int> share = costStore(m_data).edit();
    NowyKosztRozpoczety = true;
    if (const QDate date = m_data.TableKoszty().field(field::Data).asDate(); date.isValid())
        DataKosztu->setDate(date);
    if (share)
        showShare(*share);
}

// The position in kShareChoices becomes the index of the radio button, so the two must keep the
// same order: a share found at position 1 selects "50 %". A share that is not listed switches to
// manual and goes into the percent box.
void CostsPage::showShare(int sharePercent) {
    const auto choice = std::find(kShareChoices.begin(), kShareChoices.end(), sharePercent);
    const bool automatic = choice != kShareChoices.end();
    RadioGroupPrzeliczanieVat->setItemIndex(automatic ? 0 : 1);
    if (automatic)
        RadioGroupVatZaliczony->setItemIndex(static_cast<int>(choice - kShareChoices.begin()));
    else
        DBEditVatZalProcent->setText(QString::number(sharePercent));
    RadioGroupPrzeliczanieVatClick();
    LabelWartoscKosztu->setText(kWartoscNettoZl);
}

void CostsPage::AnulujKosztClick() {
    m_data.TableKoszty().cancel();
    NowyKosztRozpoczety = false;
}

// The cost as the page holds it, with what is still being typed.
CostEntry CostsPage::typedCost() {
    const CostsPage& k = *this;
    db::Table& record = m_data.TableKoszty();
    CostEntry entry;
    entry.started = k.NowyKosztRozpoczety;
    entry.date = k.DataKosztu->date();
    entry.expenseName = k.DBNazwaWydatku->text();
    entry.vatMode = k.RadioGroupPrzeliczanieVat->itemIndex() == 0 ? VatMode::Automatic : VatMode::Manual;
    // The choice and the typed percent are both passed on; vatMode tells which of them applies.
    entry.shareChoice = k.RadioGroupVatZaliczony->itemIndex();
    entry.typedSharePercent = k.DBEditVatZalProcent->text();
    entry.fuelEntry = k.RadioGroupCoPodajemy->itemIndex() == 0 ? FuelEntry::Odometer : FuelEntry::Kilometres;
    entry.endReadingText = k.DBEditStanLicznika->text();
    entry.kilometresText = k.DBIloscPrzejechanychKm->text();
    // A change not started with the page's buttons is dropped unread.
    if (!entry.started || !record.isEditing())
        return entry;
    // Brings text still being typed into the record; the fields below are read from the record,
    // not from the boxes.
    record.updateRecord();
    entry.documentNumber = record.field(field::Nr_Rachunku).asString();
    entry.value = record.value(field::Wartosc);
    entry.litres = record.value(field::IloscPaliwa);
    // A costs table without this field is accepted; the reading then keeps its default.
    if (record.fieldIndex(field::StanLicznikaPrzed) >= 0)
        entry.startReading = record.value(field::StanLicznikaPrzed);
    return entry;
}

void CostsPage::showSavedVat(const CostVat& vat, int sharePercent, VatMode mode) {
    CostsPage& k = *this;
    // In the automatic mode a share of 100 gives the plain value label and a share of 50 the net
    // one; in the manual mode the label stays as it was.
    if (mode == VatMode::Automatic)
        k.LabelWartoscKosztu->setText(sharePercent == 100 ? common::kWartoscZl : kWartoscNettoZl);
    k.EditVatNiezaliczony->setText(text::moneyText(vat.notCountedVat));
    k.EditWartoscZaliczona->setText(text::moneyText(vat.booked));
}

void CostsPage::ZapiszKosztClick() {
    saveEntry();
}

// Stores the pending cost and says whether it was stored. The controls become a CostEntry, which
// CostStore either refuses or saves; a refusal is shown and, if it names a field, moves the focus
// there, while a success shows the notices and the VAT before the saved cost is announced.
bool CostsPage::saveEntry() {
    CostEntry entry = typedCost();
    entry.extended = data::readTableFlags(m_context.engine, m_context.dataFolder).costsExtended;
    const auto outcome = costStore(m_data).save(entry);
    // Kept while the cost waits for a correction: a number that cannot be read ends the handler
    // above, and a refused cost stays pending, for the user to correct and save again.
    if (!m_data.TableKoszty().isEditing())
        NowyKosztRozpoczety = false;
    if (const auto* refused = std::get_if<CostRefused>(&outcome)) {
        m_context.prompter.information(refused->text,
                                       refused->caption.isEmpty() ? ui::kApplicationTitle : refused->caption);
        if (!refused->fieldToCorrect.isEmpty())
            focusField(this, refused->fieldToCorrect, DataKosztu);
        return false;
    }
    const CostSaved& saved = std::get<CostSaved>(outcome);
    for (const QString& notice : saved.notices)
        m_context.prompter.information(notice);
    // No VAT result leaves the label and both boxes as they are.
    if (saved.vat)
        showSavedVat(*saved.vat, saved.sharePercent, entry.vatMode);
    m_data.announceCostSaved();
    return true;
}

void CostsPage::UsunKosztClick() {
    if (m_data.TableKoszty().isEmpty()) {
        m_context.prompter.information(QStringLiteral("Brak Kosztu do USUNIĘCIA"),
                                       QStringLiteral("Informacja"));
        return;
    }
    if (m_context.prompter.question(common::kCzyUsunacPozycje, QStringLiteral("WYBIERZ"))) {
        costStore(m_data).remove();
        // The totals are summed after the removal, so they no longer contain the deleted cost.
        const int month = m_data.period().month;
        SumyKosztow(month);
        SumyVat(month);
    } else {
        m_data.TableKoszty().cancel();
    }
    // Holds for both answers: after a removal or a cancel no entry is under way.
    NowyKosztRozpoczety = false;
    EditWartoscZaliczona->clear();
}

// Brings the controls that code fills in line with the chosen row. Without a current cost the fuel
// controls are hidden and the date stays.
void CostsPage::showChosenCost(bool byKey) {
    const std::optional<CostRow> cost = costStore(m_data).current();
    UstawKontrolkiPaliwa(cost && cost->fuel);
    PokazKontrolkiVat();
    if (cost && cost->date.isValid())
        DataKosztu->setDate(cost->date);
    SpalanieAktualne();
    EditWartoscZaliczona->setText(text::moneyFieldText(m_data.TableKoszty().field(field::Wartosc).value()));
    // The part of the VAT not counted is derived from the value, the counted VAT and this rate. A
    // rate of 0 gives nothing to derive it from, so the box is cleared.
    const int vatRate = m_data.TableKoszty().field(field::Pom3).asInteger();
    if (cost && vatRate != 0)
        EditVatNiezaliczony->setText(
            text::moneyText(savedCostVat(cost->value, cost->countedVat, vatRate).notCountedVat));
    else
        EditVatNiezaliczony->clear();
    if (byKey)
        RadioGroupCoPodajemyClick();
}

// ---- Recomputations and totals ----

void CostsPage::PrzeliczKosztyMiesiac() {
    costStore(m_data).recomputeMonth();
}

void CostsPage::PrzeliczKosztyRok() {
    costStore(m_data).recomputeYear();
}

void CostsPage::PrzeliczPaliwo() {
    costStore(m_data).recomputeFuel();
}

void CostsPage::SumyKosztow(int month) {
    fillTotals(StringGridKoszty, valueTotalsRows(costStore(m_data).monthTotals(chosenYear(m_data)), month));
}

// Does more than display: keepCountedVat also passes the months' VAT to the register data, so this
// call matters even when the page is not in view.
void CostsPage::SumyVat(int month) {
    fillTotals(StringGridVat, valueTotalsRows(keepCountedVat(month), month));
}

std::array<double, 12> CostsPage::keepCountedVat(int month) {
    const std::array<double, 12> vat = costStore(m_data).countedVat(chosenYear(m_data), month);
    // Moves the figures from places 0 to 11 to places 1 to 12, so that a month's number is its
    // index: January goes from vat[0] to ofMonths[1], December from vat[11] to ofMonths[12]. Place
    // 0 stays 0.
    std::array<double, 13> ofMonths{};
    std::copy(vat.begin(), vat.end(), ofMonths.begin() + 1);
    m_data.keepCountedVatOfMonths(ofMonths);
    return vat;
}

double CostsPage::VatMiesiaca(int year, int month) {
    // The array of months starts at 0, so March is read at index 2. Month 0, the whole year, would
    // give index -1 and month 13 would run past the end, hence the early 0.
    if (month < 1 || month > 12)
        return 0;
    return countedVatByMonth(costStore(m_data).rows(), year, month)[month - 1];
}

void CostsPage::OpisySumKosztow(int month) {
    common::setTotalsCaptions(LabelKosztyDoMiesiaca, LabelKosztyZaMiesiac, LabelKosztyRazem, month);
}

// ---- Fuel consumption ----

void CostsPage::SpalanieAktualne() {
    // With no current cost, or no consumption to be worked out for it, the box is emptied and does
    // not keep the last figure.
    const std::optional<CostRow> cost = costStore(m_data).current();
    const std::optional<double> consumption = cost ? currentConsumption(*cost) : std::nullopt;
    EditSpalanie->setText(consumption ? text::numberText(*consumption, text::NumberKind::Litres) : QString());
}

void CostsPage::SpalanieSrednie() {
    // Cleared first, so no old average remains when there is none to show.
    Edit1SrednieSpalanie->clear();
    SpalanieAktualne();
    if (const std::optional<double> average = averageConsumption(costStore(m_data).rows()))
        Edit1SrednieSpalanie->setText(text::numberText(*average, text::NumberKind::Litres));
}

double CostsPage::SpalanieMiesiaca(int month) {
    return monthConsumption(costStore(m_data).rows(), chosenYear(m_data), month);
}

void CostsPage::RadioGroupCoPodajemyClick() {
    // The distance is given in one of two ways, and the choice opens one box for typing and bars
    // the other: the starting reading for the odometer, the kilometres otherwise.
    const bool odometer = RadioGroupCoPodajemy->itemIndex() == 0;
    ui::setTyping(DBIloscPrzejechanychKm, !odometer);
    ui::setTyping(DBEditStanLicznikaPrzed, odometer);
}

void CostsPage::RadioGroupPrzeliczanieVatClick() {
    const bool automatic = RadioGroupPrzeliczanieVat->itemIndex() == 0;
    RadioGroupVatZaliczony->setVisible(automatic);
    DBEditVatZalProcent->setVisible(!automatic);
    LabelVatZalProcent->setVisible(!automatic);
}

void CostsPage::UstawKontrolkiPaliwa(bool paliwo) {
    // The list's type is written out because the controls are of different classes, and no common
    // type would be deduced from them.
    for (QWidget* control :
         std::initializer_list<QWidget*>{RadioGroupCoPodajemy, LabelIloscPaliwa, DBIloscPaliwa,
                                         LabelIloscPrzejechanychKm, DBIloscPrzejechanychKm, LabelStanLicznika,
                                         DBEditStanLicznika, LabelStanLicznikaPrzed, DBEditStanLicznikaPrzed})
        control->setVisible(paliwo);
}

void CostsPage::PokazKontrolkiVat() {
    // Takes back the net label that showShare or showSavedVat may have set.
    LabelWartoscKosztu->setText(common::kWartoscZl);
    for (QWidget* control :
         std::initializer_list<QWidget*>{LabelWartoscVat, DBEditVat, LabelWartoscBrutto, DBEditWartoscBrutto})
        control->show();
}

void CostsPage::showFuelControlsOfCurrentCost() {
    // With the table closed no field is read, and the controls stay as they are.
    if (m_data.TableKoszty().isOpen())
        UstawKontrolkiPaliwa(m_data.TableKoszty().field(field::CzyPaliwo).asBoolean());
}

void CostsPage::showDate(const QDate& date) {
    DataKosztu->setDate(date);
}

void CostsPage::showBookedValue(const QString& text) {
    EditWartoscZaliczona->setText(text);
}

void CostsPage::clearBookedValue() {
    EditWartoscZaliczona->clear();
}

void CostsPage::resetValueLabel() {
    LabelWartoscKosztu->setText(common::kWartoscZl);
}

void CostsPage::prepareEntryModes(const data::TableFlags& flags) {
    // Without parametryExists the costsExtended flag is not applied, and the visibility stays
    // unchanged.
    if (flags.parametryExists)
        for (QWidget* control : std::initializer_list<QWidget*>{RadioGroupCoPodajemy, LabelStanLicznikaPrzed,
                                                                DBEditStanLicznikaPrzed})
            control->setVisible(flags.costsExtended);
    // The same methods that answer a click are run here, so typing and visibility match the
    // selected buttons.
    RadioGroupCoPodajemyClick();
    RadioGroupPrzeliczanieVat->setItemIndex(0);
    RadioGroupPrzeliczanieVatClick();
}

void CostsPage::followMonth(int month) {
    db::Table& costs = m_data.TableKoszty();
    showTotals(month);
    SpalanieSrednie();
    SpalanieAktualne();
    costs.first();
    PokazKontrolkiVat();
    costs.refresh();
    // Repeated because refresh may leave another row current; the booked value read next has to be
    // the first cost's.
    costs.first();
    showBookedValue(costs.field(field::Wartosc).asString());
}

void CostsPage::showAsPage(int month) {
    resetValueLabel();
    // Totals are worked out only with the views open; otherwise just the entry buttons are set for
    // the period.
    if (m_data.periodViewsOpen()) {
        m_data.TableKoszty().refresh();
        showTotals(month);
    } else {
        enableEntry(month != 0);
    }
}

void CostsPage::showFirstCost() {
    db::Table& costs = m_data.TableKoszty();
    SpalanieSrednie();
    SpalanieAktualne();
    costs.first();
    costs.refresh();
    PokazKontrolkiVat();
}

// Lighter than showTotals: the entry buttons are not touched and the year is not recomputed for
// month 0.
void CostsPage::showMonthFigures(int month) {
    OpisySumKosztow(month);
    SumyKosztow(month);
    SumyVat(month);
}

void CostsPage::enableEntry(bool enabled) {
    for (QPushButton* b : {DodajKoszt, ZapiszKoszt, AnulujKoszt, UsunKoszt})
        b->setEnabled(enabled);
}

// Month 0 stands for the whole year: the entry buttons go off, and the year is recomputed before
// it is summed. For month 3 the buttons are on and the costs are summed without that
// recomputation.
void CostsPage::showTotals(int month) {
    enableEntry(month != 0);
    if (month == 0)
        PrzeliczKosztyRok();
    OpisySumKosztow(month);
    SumyKosztow(month);
    SumyVat(month);
}

// Resets the page's own state only; a record still being edited in the table is not cancelled, yet
// with the mark lowered typedCost no longer reads its fields.
void CostsPage::resetEntry() {
    NowyKosztRozpoczety = false;
    EditWartoscZaliczona->clear();
    EditVatNiezaliczony->clear();
}

} // namespace kilostan::reg

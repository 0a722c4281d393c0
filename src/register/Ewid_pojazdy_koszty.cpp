// The KOSZTY page of the register window.
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Prompter.h"
#include "register/Ewid_pojazdy.h"
#include "register/PageControls.h"
#include "register/ParametryFlag.h"
#include "register/core/CostStore.h"
#include "register/core/FuelRules.h"
#include "register/core/RegisterData.h"
#include "register/core/TotalsRules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kilostan::reg {
namespace {

// Shown on the value label after a save in automatic VAT mode when the counted share is below 100
// %; showSavedVat picks it, and PokazKontrolkiVat puts the plain caption back.
const QString kWartoscNettoZl = QStringLiteral("Wartość netto[zł]");

// Builds a new store over the register's cost and vehicle tables for each call, so the page keeps
// no store between handlers. The callback holds the window's data by reference, so a store must
// not outlive the window.
CostStore costStore(TEwidencja_przejazdow& window) {
    RegisterData& data = window.data();
    return CostStore(data.TableKoszty(), data.TablePojazdy(),
                     [&data](bool fromJanuary) { data.setFromJanuary(fromJanuary); });
}

// An empty or non-numeric selector gives 0, because toInt reports failure that way.
// pickNewCostDate therefore tests for an empty text before it asks for the year.
int chosenYear(TEwidencja_przejazdow& window) {
    return window.ComboBoxRok().currentText().toInt();
}

// What the save takes from the page's controls besides the record.
CostEntry costEntry(const TEwidencja_przejazdow& window) {
    // The numbers are handed over as typed text, so reading them, and failing on an unreadable
    // one, is left to the save. The extended flag is not set here; ZapiszKosztClick adds it before
    // saving.
    const KosztyPage& k = window.koszty;
    CostEntry entry;
    entry.started = window.NowyKosztRozpoczety;
    entry.date = k.DataKosztu->date();
    entry.expenseName = k.DBNazwaWydatku->text();
    // Item 0 is "automatyczne"; any other index, including no selection, counts as manual.
    entry.vatMode = k.RadioGroupPrzeliczanieVat->itemIndex() == 0 ? VatMode::Automatic : VatMode::Manual;
    // The index itself is passed on, not a percent: 0, 1 and 2 stand for the captions 0%, 50 % and
    // 100%.
    entry.shareChoice = k.RadioGroupVatZaliczony->itemIndex();
    entry.typedSharePercent = k.DBEditVatZalProcent->text();
    entry.fuelEntry = k.RadioGroupCoPodajemy->itemIndex() == 0 ? FuelEntry::Odometer : FuelEntry::Kilometres;
    entry.endReadingText = k.DBEditStanLicznika->text();
    entry.kilometresText = k.DBIloscPrzejechanychKm->text();
    return entry;
}

// Only automatic mode changes the value label: a share of 100 gives the plain caption, while 50 or
// 0 gives the net one. Manual mode leaves the label as it stands. The two edits filled below are
// not bound to the record, so they have to be written by hand after each save.
void showSavedVat(KosztyPage& k, const CostVat& vat, int sharePercent, VatMode mode) {
    if (mode == VatMode::Automatic)
        k.LabelWartoscKosztu->setText(sharePercent == 100 ? kWartoscZl : kWartoscNettoZl);
    k.EditVatNiezaliczony->setText(text::floatToText(vat.notCountedVat));
    k.EditWartoscZaliczona->setText(text::floatToText(vat.booked));
}

// Writes into items that must already exist in column 0 of rows 0 to 2; QTableWidget::item returns
// null for a cell without one, and the call on it would crash.
void fillTotals(QTableWidget* grid, const std::array<QString, 3>& rows) {
    for (int row = 0; row < 3; ++row)
        grid->item(row, 0)->setText(rows[row]);
}

} // namespace

// Creates the controls first and connects them afterwards, because the calls at the end
// dereference the pointers filled here. The page widget and m_kosztySource must be set beforehand,
// since the page builder receives both.
void TEwidencja_przejazdow::buildKosztyPage() {
    KosztyPage& k = koszty;
    PageBuilder page(k.page, m_kosztySource);
    k.DataKosztu = page.datePicker("DataKosztu", QStringLiteral("Data:"), 0, 0);
    k.DBNrDokKosztu = page.edit("DBNrDokKosztu", "Nr_Rachunku", QStringLiteral("Nr dokumentu:"), 1, 0);
    k.DBNazwaWydatku = page.edit("DBNazwaWydatku", "Rodzaj_Wyd", QStringLiteral("Nazwa wydatku:"), 2, 0);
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
    // Preselects 50 %, the middle item, so a share is chosen before the user touches the group.
    k.RadioGroupVatZaliczony->setItemIndex(1);
    k.DBEditVatZalProcent =
        page.edit("DBEditVatZalProcent", "VatZaliczonyProcent", QStringLiteral("% Vat zal."), 4, 0);
    // lastLabel has to be read directly after the edit it belongs to; building another control in
    // between would store the wrong label, and the visibility switches would then hide the wrong
    // text.
    k.LabelVatZalProcent = page.lastLabel();
    k.DBWartoscKosztu = page.edit("DBWartoscKosztu", "Wartosc", QStringLiteral("Wartość(zł):"), 5, 0);
    k.DBWartoscKosztu->setToolTip(QStringLiteral("Wartość netto zaliczona w koszty"));
    k.LabelWartoscKosztu = page.lastLabel();
    k.EditWartoscZaliczona =
        page.plainEdit("EditWartoscZaliczona", QStringLiteral("Wartość zaliczona"), 5, 2);
    k.EditVatNiezaliczony =
        page.plainEdit("EditVatNiezaliczony", QStringLiteral("VAT niezaliczony[zł]:"), 6, 0);
    k.EditVatNiezaliczony->setToolTip(QStringLiteral("Część Vat-u lub całość niezaliczona w koszty"));
    k.LabelVatNiezaliczony = page.lastLabel();
    // Bound to Pom2, the same field the grid lists as "Vat zal."; it is read-only, so the user
    // sees the counted VAT but cannot type it.
    k.DBEditVat = page.edit("DBEditVat", "Pom2", QStringLiteral("VAT zalicz."), 6, 2);
    k.DBEditVat->setReadOnly(true);
    k.LabelWartoscVat = page.lastLabel();
    k.LabelWartoscVat->setToolTip(QStringLiteral("Część Vat-u lub całość zaliczona w koszty"));
    k.DBEditWartoscBrutto =
        page.edit("DBEditWartoscBrutto", "WartBrutto", QStringLiteral("Wartość brutto[zł]:"), 7, 0);
    k.DBEditWartoscBrutto->setReadOnly(true);
    k.LabelWartoscBrutto = page.lastLabel();
    k.LabelWartoscBrutto->setToolTip(QStringLiteral("Całkowita wartość zaliczona w koszty"));
    k.DBIloscPaliwa = page.edit("DBIloscPaliwa", "IloscPaliwa", QStringLiteral("Ilość paliwa[dm3]:"), 8, 0);
    k.LabelIloscPaliwa = page.lastLabel();
    k.RadioGroupCoPodajemy =
        page.radioGroup("RadioGroupCoPodajemy", QStringLiteral("Co podajemy"),
                        {QStringLiteral("Stan licznika"), QStringLiteral("ilość km")}, 8, 2, 3);
    // The kilometres live in the field Pom1 and, further down, the end reading in Uwagi; the field
    // names do not tell this, so keep the bindings together with any change to the table.
    k.DBIloscPrzejechanychKm =
        page.edit("DBIloscPrzejechanychKm", "Pom1", QStringLiteral("Ilość przejechanych km:"), 9, 0);
    k.LabelIloscPrzejechanychKm = page.lastLabel();
    k.DBEditStanLicznikaPrzed = page.edit("DBEditStanLicznikaPrzed", "StanLicznikaPrzed",
                                          QStringLiteral("Stan licznika pocz.[km]:"), 10, 0);
    k.LabelStanLicznikaPrzed = page.lastLabel();
    k.DBEditStanLicznika =
        page.edit("DBEditStanLicznika", "Uwagi", QStringLiteral("Stan licznika końcowy [km]:"), 11, 0);
    k.LabelStanLicznika = page.lastLabel();
    k.EditSpalanie = page.plainEdit("EditSpalanie", QStringLiteral("SPALANIE     aktualne"), 12, 0);
    k.EditSpalanie->setToolTip(QStringLiteral("Spalamie pojazdu dm3 na 100 km"));
    k.Edit1SrednieSpalanie = page.plainEdit("Edit1SrednieSpalanie", QStringLiteral("średnie"), 12, 2);

    k.DBGridKoszty = page.grid("DBGridKoszty", QStringLiteral("Koszty pojazdu"),
                               {{QStringLiteral("Data"), {}},
                                {QStringLiteral("Nr_Rachunku"), QStringLiteral("Nr dokumentu")},
                                {QStringLiteral("Rodzaj_Wyd"), QStringLiteral("Rodzaj wydatku")},
                                {QStringLiteral("Wartosc"), QStringLiteral("Wartość")},
                                {QStringLiteral("Pom2"), QStringLiteral("Vat zal.")},
                                {QStringLiteral("Wartosc_Narastajaca"), QStringLiteral("Wart.nar.mc")},
                                {QStringLiteral("Wartosc_NarastajacaRok"), QStringLiteral("Wart.nar.rok")},
                                {QStringLiteral("IloscPaliwa"), QStringLiteral("Paliwo il.")},
                                {QStringLiteral("SumaIloscPaliwo"), QStringLiteral("Paliwo sum.")}},
                               13);
    // Costs are changed through the bound edits and the buttons; the grid only chooses the current
    // record.
    k.DBGridKoszty->setReadOnly(true);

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
    k.Pomoc_koszty = page.rowButton(buttons, "Pomoc_koszty", QStringLiteral("Pomoc"),
                                    QStringLiteral("Pomoc dla zakładki KOSZTY"));

    k.StringGridKoszty = page.totals("StringGridKoszty", {QStringLiteral("WARTOŚĆ")}, 15, 1);
    k.StringGridVat = page.totals("StringGridVat", {QStringLiteral("VAT")}, 15, 2);
    // The three labels come back as a tuple, so the order of the pointers in std::tie must match
    // the order of the names passed in.
    std::tie(k.LabelKosztyDoMiesiaca, k.LabelKosztyZaMiesiac, k.LabelKosztyRazem) =
        page.totalLabels("LabelKosztyDoMiesiaca", "LabelKosztyZaMiesiac", "LabelKosztyRazem", 15);

    connect(k.Kart_Wydatki, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { emit expenseKindsAsked(true); }); });
    connect(k.Pomoc_koszty, &QPushButton::clicked, this,
            [this] { m_context.help.showTopic(ui::kHelpFile, 2); });
    connect(k.RadioGroupCoPodajemy, &ui::RadioGroup::clicked, this, [this] { RadioGroupCoPodajemyClick(); });
    connect(k.RadioGroupPrzeliczanieVat, &ui::RadioGroup::clicked, this,
            [this] { RadioGroupPrzeliczanieVatClick(); });
    // Starting state: no cost is chosen yet, so the fuel controls are hidden, and the VAT controls
    // are brought in line with the selected mode without waiting for a click.
    UstawKontrolkiPaliwa(false);
    RadioGroupPrzeliczanieVatClick();
    connectKosztyPage();
}

void TEwidencja_przejazdow::connectKosztyPage() {
    // Turns a member function into a slot that runs under ui::guarded with the window's prompter.
    // The inner lambda copies this and the member pointer, so it stays valid after
    // connectKosztyPage has returned.
    const auto handler = [this](void (TEwidencja_przejazdow::*click)()) {
        return [this, click] { ui::guarded(m_context.prompter, [this, click] { (this->*click)(); }); };
    };
    connect(koszty.DodajKoszt, &QPushButton::clicked, this, handler(&TEwidencja_przejazdow::DodajKosztClick));
    connect(koszty.ZapiszKoszt, &QPushButton::clicked, this,
            handler(&TEwidencja_przejazdow::ZapiszKosztClick));
    connect(koszty.AnulujKoszt, &QPushButton::clicked, this,
            handler(&TEwidencja_przejazdow::AnulujKosztClick));
    connect(koszty.EdytujKoszt, &QPushButton::clicked, this,
            handler(&TEwidencja_przejazdow::EdytujKosztClick));
    connect(koszty.UsunKoszt, &QPushButton::clicked, this, handler(&TEwidencja_przejazdow::UsunKosztClick));
    // Whether the choice came by key is fixed when the signal is connected, as the signals
    // themselves do not pass it on.
    const auto chosen = [this](bool byKey) {
        return [this, byKey] { ui::guarded(m_context.prompter, [this, byKey] { showChosenCost(byKey); }); };
    };
    connect(koszty.DBGridKoszty, &QAbstractItemView::clicked, this, chosen(false));
    connect(koszty.DBGridKoszty, &bind::DBGrid::keyPressed, this, chosen(true));
    // Press and release both refresh the page, so one keystroke can run showChosenCost twice; the
    // second run only shows the then current cost again.
    connect(koszty.DBGridKoszty, &bind::DBGrid::keyReleased, this, chosen(true));
}

// ---- Entry ----

int TEwidencja_przejazdow::chosenMonth() const {
    // Only a text that names no month falls back to the current month. "Wszystko" is a value of
    // its own, 0, and goes through to the totals as 0.
    return NumerMiesiaca().value_or(m_context.today().month());
}

// With an empty selector there is no period to fit, so today is taken. On false the date picker
// keeps its old date and DodajKosztClick adds no record.
bool TEwidencja_przejazdow::pickNewCostDate() {
    const QDate today = m_context.today();
    if (m_comboBoxRok->currentText().isEmpty() || m_comboBoxMiesiac->currentText().isEmpty()) {
        koszty.DataKosztu->setDate(today);
        return true;
    }
    // Today's day is carried into the chosen period: on the 30th, February gives an invalid date
    // and the method returns false. "Wszystko" and a text naming no month both give month 0, which
    // is never valid either.
    const QDate date(chosenYear(*this), NumerMiesiaca().value_or(0), today.day());
    if (!date.isValid())
        return false;
    koszty.DataKosztu->setDate(date);
    return true;
}

void TEwidencja_przejazdow::DodajKosztClick() {
    // Tested first because the next check reads a field of the current vehicle, which needs a row
    // to exist.
    if (m_pojazdy->isEmpty()) {
        m_context.prompter.information(
            QStringLiteral("Wprowadź najpierw jakiś pojazd - przycisk \"Pojazdy\""));
        return;
    }
    if (!m_pojazdy->field(QStringLiteral("Uzywany")).asBoolean()) {
        m_context.prompter.information(kPojazdNieUzywany);
        return;
    }
    // A pending cost is never stored unchecked by starting the next one.
    if (!m_koszty->isEditing() && pickNewCostDate()) {
        // The date is already in the picker at this point; it is not a bound control, so it
        // reaches the record only through costEntry when the cost is saved.
        m_koszty->append();
        NowyKosztRozpoczety = true;
        koszty.DBNazwaWydatku->setFocus();
    } else {
        m_context.prompter.information(QStringLiteral("Prosze najpierw zapisać koszt - przycisk \"Zapisz\""));
    }
    // These two edits are not bound to a field, so a new record does not empty them and the
    // figures of the previous cost would stay visible.
    koszty.EditWartoscZaliczona->clear();
    koszty.EditVatNiezaliczony->clear();
}

// Starts only from the browse state, so a record already being added or edited is left alone. The
// flag is raised for an existing cost too: it marks any pending entry, not just a new one, and the
// save receives it as entry.started.
void TEwidencja_przejazdow::EdytujKosztClick() {
    if (m_koszty->state() != db::TableState::Browse)
        return;
    m_koszty->edit();
    NowyKosztRozpoczety = true;
}

// The table's pending record and the flag are dropped together; a flag left up would tell the next
// save that an entry had been started.
void TEwidencja_przejazdow::AnulujKosztClick() {
    m_koszty->cancel();
    NowyKosztRozpoczety = false;
}

// Collects the entry, lets the store save it, then shows either the refusal or the notices, the
// VAT split and the new totals.
void TEwidencja_przejazdow::ZapiszKosztClick() {
    CostEntry entry = costEntry(*this);
    entry.extended = parametryFlag(m_context, QStringLiteral("RozszerzonoTabKoszty"));
    const auto outcome = costStore(*this).save(entry);
    // Cleared only when the save has run: a number that cannot be read ends the handler above with
    // the cost still pending, for the user to correct and save again.
    NowyKosztRozpoczety = false;
    // A refusal ends here, so the totals, the VAT edits and the consumption keep what they showed
    // before.
    if (const auto* refused = std::get_if<CostRefused>(&outcome)) {
        m_context.prompter.information(refused->text, refused->caption);
        return;
    }
    const CostSaved& saved = std::get<CostSaved>(outcome);
    for (const QString& notice : saved.notices)
        m_context.prompter.information(notice);
    // The VAT split is optional in the result; without it the two unbound edits and the value
    // label are left unchanged.
    if (saved.vat)
        showSavedVat(koszty, *saved.vat, saved.sharePercent, entry.vatMode);
    // The totals follow the month selector, not the date of the saved cost, so a cost dated in
    // another month does not switch the view.
    const int month = chosenMonth();
    SumyKosztow(month);
    SumyVat(month);
    SpalanieSrednie();
}

void TEwidencja_przejazdow::UsunKosztClick() {
    if (m_koszty->isEmpty()) {
        m_context.prompter.information(QStringLiteral("Brak Kosztu do USUNIĘCIA"),
                                       QStringLiteral("Informacja"));
        return;
    }
    // Both answers end with the flag down: yes removes the record and recounts the totals, no
    // cancels whatever edit was pending.
    if (m_context.prompter.question(kCzyUsunacPozycje, QStringLiteral("WYBIERZ"))) {
        costStore(*this).remove();
        const int month = chosenMonth();
        SumyKosztow(month);
        SumyVat(month);
    } else {
        m_koszty->cancel();
    }
    NowyKosztRozpoczety = false;
    koszty.EditWartoscZaliczona->clear();
}

// Reads the current record into the controls that are not bound to it: visibility, date,
// consumption and the VAT split. Without a current cost the fuel controls are hidden and the date
// stays as it was.
void TEwidencja_przejazdow::showChosenCost(bool byKey) {
    const std::optional<CostRow> cost = costStore(*this).current();
    UstawKontrolkiPaliwa(cost && cost->fuel);
    // Also takes back the net caption that an earlier save may have put on the value label.
    PokazKontrolkiVat();
    if (cost && cost->date.isValid())
        koszty.DataKosztu->setDate(cost->date);
    SpalanieAktualne();
    koszty.EditWartoscZaliczona->setText(m_koszty->field(QStringLiteral("Wartosc")).asString());
    // Pom3 serves as the VAT rate. The uncounted VAT is worked out again from the value, the
    // counted VAT and this rate; with a rate of 0 there is nothing to split and the edit is
    // cleared.
    const int vatRate = m_koszty->field(QStringLiteral("Pom3")).asInteger();
    if (cost && vatRate != 0)
        koszty.EditVatNiezaliczony->setText(
            text::floatToText(savedCostVat(cost->value, cost->countedVat, vatRate).notCountedVat));
    else
        koszty.EditVatNiezaliczony->clear();
    // Only moving by key applies the odometer or kilometre mode again; a mouse click leaves the
    // typing state of those edits alone.
    if (byKey)
        RadioGroupCoPodajemyClick();
}

// ---- Recomputations and totals ----

void TEwidencja_przejazdow::PrzeliczKosztyMiesiac() {
    costStore(*this).recomputeMonth();
}

void TEwidencja_przejazdow::PrzeliczKosztyRok() {
    costStore(*this).recomputeYear();
}

void TEwidencja_przejazdow::PrzeliczPaliwo() {
    costStore(*this).recomputeFuel();
}

void TEwidencja_przejazdow::SumyKosztow(int month) {
    fillTotals(koszty.StringGridKoszty,
               valueTotalsRows(costStore(*this).monthTotals(chosenYear(*this)), month));
}

// Besides the grid, this refreshes VatMiesiace, which the summary reads, so it must run after a
// change to the costs.
void TEwidencja_przejazdow::SumyVat(int month) {
    const std::array<double, 12> vat = costStore(*this).countedVat(chosenYear(*this), month);
    VatMiesiace.fill(0);
    // The store counts months from 0 and VatMiesiace from 1, hence the shift: March is vat[2] and
    // becomes VatMiesiace[3]. The twelve values fill 1..12 and index 0 stays 0.
    std::copy(vat.begin(), vat.end(), VatMiesiace.begin() + 1);
    fillTotals(koszty.StringGridVat, valueTotalsRows(vat, month));
}

// Counts straight from the cost rows for the given year, without using or changing VatMiesiace or
// the grid.
double TEwidencja_przejazdow::VatMiesiaca(int year, int month) {
    // Keeps the index month - 1 within the array: month 3 reads element 2, while 0 for "Wszystko"
    // would read element -1.
    if (month < 1 || month > 12)
        return 0;
    return countedVatByMonth(costStore(*this).rows(), year, month)[month - 1];
}

// Sets the captions only; the figures beside them come from SumyKosztow and SumyVat, which should
// be given the same month.
void TEwidencja_przejazdow::OpisySumKosztow(int month) {
    setTotalsCaptions(koszty.LabelKosztyDoMiesiaca, koszty.LabelKosztyZaMiesiac, koszty.LabelKosztyRazem,
                      month);
}

// ---- Fuel consumption ----

void TEwidencja_przejazdow::SpalanieAktualne() {
    // Either step can yield nothing: no current cost, or a cost from which no consumption follows.
    // Both leave the edit empty instead of showing 0.
    const std::optional<CostRow> cost = costStore(*this).current();
    const std::optional<double> consumption = cost ? currentConsumption(*cost) : std::nullopt;
    koszty.EditSpalanie->setText(consumption ? text::floatToText(*consumption) : QString());
}

void TEwidencja_przejazdow::SpalanieSrednie() {
    // Cleared first, so that an old average does not remain when the rows give none.
    koszty.Edit1SrednieSpalanie->clear();
    SpalanieAktualne();
    if (const std::optional<double> average = averageConsumption(costStore(*this).rows()))
        koszty.Edit1SrednieSpalanie->setText(text::floatToText(*average));
}

// The year comes from the selector and only the month from the caller, so the result changes with
// the chosen year.
double TEwidencja_przejazdow::SpalanieMiesiaca(int month) {
    return monthConsumption(costStore(*this).rows(), chosenYear(*this), month);
}

// Item 0 opens the start reading and closes the kilometres, item 1 does the reverse. The end
// reading is not switched in either mode.
void TEwidencja_przejazdow::RadioGroupCoPodajemyClick() {
    const bool odometer = koszty.RadioGroupCoPodajemy->itemIndex() == 0;
    setTyping(koszty.DBIloscPrzejechanychKm, !odometer);
    setTyping(koszty.DBEditStanLicznikaPrzed, odometer);
}

// Changes visibility only: the hidden control keeps its value and costEntry still reads both, so
// the save has to go by the VAT mode to know which one counts.
void TEwidencja_przejazdow::RadioGroupPrzeliczanieVatClick() {
    const bool automatic = koszty.RadioGroupPrzeliczanieVat->itemIndex() == 0;
    koszty.RadioGroupVatZaliczony->setVisible(automatic);
    koszty.DBEditVatZalProcent->setVisible(!automatic);
    koszty.LabelVatZalProcent->setVisible(!automatic);
}

void TEwidencja_przejazdow::UstawKontrolkiPaliwa(bool paliwo) {
    // The list type is spelled out because the controls have different pointer types, from which
    // no common element type could be deduced. The two consumption edits are not in the list and
    // stay visible for every cost.
    for (QWidget* control : std::initializer_list<QWidget*>{
             koszty.RadioGroupCoPodajemy, koszty.LabelIloscPaliwa, koszty.DBIloscPaliwa,
             koszty.LabelIloscPrzejechanychKm, koszty.DBIloscPrzejechanychKm, koszty.LabelStanLicznika,
             koszty.DBEditStanLicznika, koszty.LabelStanLicznikaPrzed, koszty.DBEditStanLicznikaPrzed})
        control->setVisible(paliwo);
}

void TEwidencja_przejazdow::PokazKontrolkiVat() {
    koszty.LabelWartoscKosztu->setText(kWartoscZl);
    for (QWidget* control : std::initializer_list<QWidget*>{
             koszty.LabelWartoscVat, koszty.DBEditVat, koszty.LabelWartoscBrutto, koszty.DBEditWartoscBrutto})
        control->show();
}

} // namespace kilostan::reg

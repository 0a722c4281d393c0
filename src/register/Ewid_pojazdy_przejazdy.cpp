// The PRZEJAZDY page of the register window.
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Prompter.h"
#include "register/Ewid_pojazdy.h"
#include "register/PageControls.h"
#include "register/ParametryFlag.h"
#include "register/core/CostRules.h"
#include "register/core/RegisterData.h"
#include "register/core/TotalsRules.h"
#include "register/core/TripStore.h"
#include "shell/core/Routines.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <algorithm>

namespace kilostan::reg {
namespace {

const QString kSaveFirst = QStringLiteral("Prosze najpierw zapisać przejazd - przycisk \"Zapisz\"");

// A store is made for each operation and works on the window's current tables. Its callback holds
// a reference to the window's RegisterData, not a copy, so a store must not be kept longer than
// that object.
TripStore tripStore(TEwidencja_przejazdow& window) {
    RegisterData& data = window.data();
    return TripStore(data.TablePrzejazdy(), data.TableKoszty(), data.TablePojazdy(),
                     [&data](bool widen) { data.setFromJanuary(widen); });
}

// Missing choices become zeros instead of an error: year text that is no number converts to 0, and
// an absent month gives 0. Callers pass such a period on unchanged, so whatever receives it must
// cope with a zero.
TripPeriod chosenPeriod(TEwidencja_przejazdow& window) {
    return {window.ComboBoxRok().currentText().toInt(), window.NumerMiesiaca().value_or(0)};
}

// Today's day in the chosen month and year; a day that the month lacks (the 31st in a month of
// 30 days) becomes the month's last day. Today itself while the selectors name no month of a year.
QDate proposedTripDate(const QString& yearText, std::optional<int> month, const QDate& today) {
    bool isYear = false;
    const int year = yearText.toInt(&isYear);
    // The parse flag is tested as well as the month, because toInt() gives 0 for text that is no
    // number and that 0 would otherwise be taken for a year. Month 0 counts as no month.
    if (!isYear || !month || *month < 1)
        return today;
    // With today on the 31st and month 4 chosen, min(31, 30) gives 30, so the proposal is 30
    // April; on the 12th it would be 12 April. A month above 12 makes the date invalid, and the
    // next line then falls back to today.
    const QDate date(year, *month, std::min(today.day(), shell::DniWMiesiacu(year, *month)));
    return date.isValid() ? date : today;
}

// Without a caption the one-argument call is used, so the message box keeps the prompter's own
// title instead of showing a blank one.
void showRefusal(ui::Prompter& prompter, const TripRefusal& refusal) {
    if (refusal.caption.isEmpty())
        prompter.information(refusal.text);
    else
        prompter.information(refusal.text, refusal.caption);
}

// Runs an action when the watched widget is clicked.
class ClickWatcher : public QObject {
public:
    // The watched widget becomes the parent and deletes the watcher along with itself. That is why
    // callers can create one with new and keep no pointer to it.
    ClickWatcher(QWidget* watched, std::function<void()> action)
        : QObject(watched), m_action(std::move(action)) {
        watched->installEventFilter(this);
    }

protected:
    // An event filter runs before the widget handles the event, so the action comes first.
    // Returning false lets the click go on to the widget, which still places its cursor. The
    // release of any mouse button counts, not just the left one.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

// Order matters here. The edits, the radio group and the buttons must exist before
// RadioGroup1CoPodajemyClick and connectPrzejazdyPage run, since both use the pointers stored in
// the page structure. Each edit is tied to a record field by the name in its second argument, so
// those names must match the trip table.
void TEwidencja_przejazdow::buildPrzejazdyPage() {
    PrzejazdyPage& p = przejazdy;
    PageBuilder page(p.page, m_przejazdySource);
    p.DataPrzejazdu = page.datePicker("DataPrzejazdu", QStringLiteral("Data:"), 0, 0);
    p.DBTrasa = page.edit("DBTrasa", "Trasa", QStringLiteral("Trasa:"), 1, 0);
    p.Kartoteka_Tras = page.button("Kartoteka_Tras", QStringLiteral("Kartoteka tras"),
                                   QStringLiteral("Wejście do tabeli tras w celu pobrania TRASY"), 1, 2);
    p.DBCelWyjazdu = page.edit("DBCelWyjazdu", "Cel_Wyj", QStringLiteral("Cel wyjazdu:"), 2, 0);
    p.Kartoteka_Celow =
        page.button("Kartoteka_Celow", QStringLiteral("Kartoteka celów wyj."),
                    QStringLiteral("Wejście do tabeli celów wyjazdu w celu pobrania CELU WYJAZDU"), 2, 2);
    p.DBEditImie = page.edit("DBEditImie", "Imie", QStringLiteral("Kierujący pojazdem:"), 3, 0);
    p.DBEditNazwisko = page.edit("DBEditNazwisko", "Nazwisko", QStringLiteral("Nazwisko:"), 4, 0);
    p.KartotekaKierowcow = page.button("KartotekaKierowcow", QStringLiteral("Kartoteka kierowców"), {}, 3, 2);
    p.RadioGroup1CoPodajemy =
        page.radioGroup("RadioGroup1CoPodajemy", QStringLiteral("Co podajemy"),
                        {QStringLiteral("Stan licznika"), QStringLiteral("Ilość km")}, 5, 2, 3);
    p.DBEditStanLIcznikaPoczatkowy = page.edit("DBEditStanLIcznikaPoczatkowy", "StanLicznikaPrzed",
                                               QStringLiteral("Stan licznika pocz.[km]"), 5, 0);
    p.DBEditStanLicznikaKoncowy = page.edit("DBEditStanLicznikaKoncowy", "StanLicznikaPo",
                                            QStringLiteral("Stan licznika końcowy[km]"), 6, 0);
    p.DBIloscKm = page.edit("DBIloscKm", "Kilometry", QStringLiteral("Ilość km:"), 7, 0);
    p.DBStawka_km = page.edit("DBStawka_km", "Stawka", QStringLiteral("Stawka zł/km:"), 8, 0);
    p.DBWartoscPrzejazdu = page.edit("DBWartoscPrzejazdu", "Wartosc", QStringLiteral("Wartość(zł):"), 9, 0);
    // The value is worked out, not typed: previewTripValue fills it from rate and kilometres.
    // Read-only and frameless, it looks like a figure instead of an input.
    p.DBWartoscPrzejazdu->setReadOnly(true);
    p.DBWartoscPrzejazdu->setFrame(false);
    p.DBUwagi_do_Przejazdu = page.edit("DBUwagi_do_Przejazdu", "Uwagi", QStringLiteral("Uwagi:"), 10, 0);

    p.DBGridPrzejazdy =
        page.grid("DBGridPrzejazdy", QStringLiteral("Przejazdy pojazdu"),
                  {{QStringLiteral("Data"), {}},
                   {QStringLiteral("Trasa"), {}},
                   {QStringLiteral("Cel_Wyj"), QStringLiteral("Cel wyjazdu")},
                   {QStringLiteral("Kilometry"), QStringLiteral("Km")},
                   {QStringLiteral("Kilometry_Narastajaca"), QStringLiteral("Km nar. mc")},
                   {QStringLiteral("Wartosc"), QStringLiteral("Wartość")},
                   {QStringLiteral("Wartosc_Narastajaco"), QStringLiteral("Wart. nar. mc")},
                   {QStringLiteral("Kilometry_NarastajacaRok"), QStringLiteral("Km nar. rok")},
                   {QStringLiteral("Wartosc_NarastajacoRok"), QStringLiteral("Wart. nar. rok")},
                   {QStringLiteral("StanLicznikaPo"), QStringLiteral("Licznik ")},
                   {QStringLiteral("Nazwisko"), QStringLiteral("Nazwisko kierowcy")}},
                  11);
    p.DBGridPrzejazdy->setPrompter(&m_context.prompter);

    auto* buttons = page.buttonRow(12);
    p.DodajPrzejazd = page.rowButton(buttons, "DodajPrzejazd", QStringLiteral("Nowy przejazd"),
                                     QStringLiteral("Dodanie nowego przejazdu "));
    p.ZapiszPrzejazd = page.rowButton(buttons, "ZapiszPrzejazd", QStringLiteral("Zapisz"),
                                      QStringLiteral("Zapisanie wprowadzonego przejazdu"));
    p.EdytujPrzejazd =
        page.rowButton(buttons, "EdytujPrzejazd", QStringLiteral("&Edytuj przejazd"),
                       QStringLiteral("Edytowanie istniejącego zapisu w celu poprawy (np. daty)"));
    p.AnulujPrzejazd = page.rowButton(buttons, "AnulujPrzejazd", QStringLiteral("Anuluj"),
                                      QStringLiteral("Anulowanie wprowadzanego przejazdu (przed zapisem)"));
    p.UsunPrzejazd = page.rowButton(buttons, "UsunPrzejazd", QStringLiteral("Usuń przejazd"),
                                    QStringLiteral("Usunięcie zaznaczonego przejazdu"));
    p.DrukujPrzejazdy = page.rowButton(buttons, "DrukujPrzejazdy", QStringLiteral("Drukuj"));
    p.Pomoc = page.rowButton(buttons, "Pomoc", QStringLiteral("Pomoc"),
                             QStringLiteral("Pomoc dla zakładki PRZEJAZDY"));
    p.UsunNiepoprwaneRekordy =
        page.rowButton(buttons, "UsunNiepoprwaneRekordy", QStringLiteral("Usuń niepoprawne zapisy"),
                       QStringLiteral("Usuwanie niepoprawnych zapisów przejazdów"));
    p.UsunNiepoprwaneRekordy->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

    p.StringGridPrzejazdy =
        page.totals("StringGridPrzejazdy", {QStringLiteral("KILOMETRY"), QStringLiteral("WARTOŚĆ")}, 13, 1);
    std::tie(p.LabelDoMiesiaca, p.LabelZaMiesiac, p.LabelRazem) =
        page.totalLabels("LabelDoMiesiaca", "LabelZaMiesiac", "LabelRazem", 13);

    connect(p.RadioGroup1CoPodajemy, &ui::RadioGroup::clicked, this,
            [this] { RadioGroup1CoPodajemyClick(); });
    // Called once by hand so that the enabled edits match the group's starting choice before the
    // first click arrives.
    RadioGroup1CoPodajemyClick();
    connectPrzejazdyPage();

    // Turns a signal of the window into a slot that emits it with true. The captures are by value
    // because the slot runs long after this method has returned, when a reference to the parameter
    // would dangle.
    const auto choose = [this](void (TEwidencja_przejazdow::*dictionary)(bool)) {
        return [this, dictionary] {
            ui::guarded(m_context.prompter, [this, dictionary] { emit(this->*dictionary)(true); });
        };
    };
    connect(p.Kartoteka_Tras, &QPushButton::clicked, this, choose(&TEwidencja_przejazdow::routesAsked));
    connect(p.Kartoteka_Celow, &QPushButton::clicked, this, choose(&TEwidencja_przejazdow::purposesAsked));
    connect(p.KartotekaKierowcow, &QPushButton::clicked, this, choose(&TEwidencja_przejazdow::driversAsked));
    connect(p.Pomoc, &QPushButton::clicked, this, [this] { m_context.help.showTopic(ui::kHelpFile, 3); });
}

// Needs the page's widgets to be built already, as it connects through their stored pointers.
void TEwidencja_przejazdow::connectPrzejazdyPage() {
    const PrzejazdyPage& p = przejazdy;
    // Wraps a handler so that it runs under ui::guarded with the window's prompter. The resulting
    // slot takes no arguments, which lets the same wrapper serve signals that carry an index or a
    // date; Qt drops the extra arguments.
    const auto run = [this](void (TEwidencja_przejazdow::*handler)()) {
        return [this, handler] { ui::guarded(m_context.prompter, [this, handler] { (this->*handler)(); }); };
    };
    const std::pair<QPushButton*, void (TEwidencja_przejazdow::*)()> buttons[] = {
        {p.DodajPrzejazd, &TEwidencja_przejazdow::DodajPrzejazdClick},
        {p.ZapiszPrzejazd, &TEwidencja_przejazdow::ZapiszPrzejazdClick},
        {p.EdytujPrzejazd, &TEwidencja_przejazdow::EdytujPrzejazdClick},
        {p.AnulujPrzejazd, &TEwidencja_przejazdow::AnulujPrzejazdClick},
        {p.UsunPrzejazd, &TEwidencja_przejazdow::UsunPrzejazdClick},
        {p.UsunNiepoprwaneRekordy, &TEwidencja_przejazdow::UsunNiepoprwaneRekordyClick}};
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, run(handler));
    // "Anuluj" is the window's Escape button while its page is showing.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this, cancel = run(&TEwidencja_przejazdow::AnulujPrzejazdClick)] {
                // The shortcut belongs to the whole window and fires on its other pages too. There
                // the button is not visible, so the key cancels nothing.
                if (przejazdy.AnulujPrzejazd->isVisible() && przejazdy.AnulujPrzejazd->isEnabled())
                    cancel();
            });

    connect(p.DBGridPrzejazdy, &QAbstractItemView::clicked, this,
            run(&TEwidencja_przejazdow::tripGridClicked));
    connect(p.DBGridPrzejazdy, &QAbstractItemView::doubleClicked, this,
            run(&TEwidencja_przejazdow::showTripDate));
    connect(p.DBGridPrzejazdy, &bind::DBGrid::keyPressed, this, run(&TEwidencja_przejazdow::showTripDate));
    connect(p.DBGridPrzejazdy, &bind::DBGrid::keyReleased, this, run(&TEwidencja_przejazdow::showTripDate));
    connect(p.DataPrzejazdu, &QDateEdit::dateChanged, this, run(&TEwidencja_przejazdow::tripDatePicked));

    new ClickWatcher(p.DBIloscKm, run(&TEwidencja_przejazdow::previewTripValue));
    // Focus changes are announced after the edit has handed its typed kilometres to the record.
    // The window's destructor ends the link, before the closing window moves the focus.
    connect(qApp, &QApplication::focusChanged, this,
            [this, left = run(&TEwidencja_przejazdow::kilometresLeft)](QWidget* old, QWidget*) {
                // Only the widget losing the focus matters. Switching to another window also
                // counts as leaving the edit.
                if (old == przejazdy.DBIloscKm)
                    left();
            });
}

// Three checks come before anything changes: a vehicle must exist, it must be in use, and no trip
// may be pending. The new record is then prepared in steps that depend on each other: start
// reading, insert, rate, date, focus. Database errors are answered here and do not reach the guard
// around the handler; other exceptions do.
void TEwidencja_przejazdow::DodajPrzejazdClick() {
    try {
        if (m_pojazdy->isEmpty()) {
            m_context.prompter.information(QStringLiteral("Wprowadź najpierw jakiś pojazd"));
            return;
        }
        if (!m_pojazdy->field(QStringLiteral("Uzywany")).asBoolean()) {
            m_context.prompter.information(kPojazdNieUzywany);
            return;
        }
        // A new record would store the pending trip without its checks.
        if (m_przejazdy->isEditing()) {
            m_context.prompter.information(kSaveFirst);
            return;
        }
        // Read before insert(), because afterwards the current record is the new one and the
        // previous trip's reading is no longer at hand.
        const int start = proposedStartReading();
        m_przejazdy->insert();
        // ZapiszPrzejazdClick hands this flag to the store as newTripStarted and lowers it once a
        // save succeeds. A refused save leaves it raised, so the next attempt still counts as a
        // new trip.
        NowyPrzejazdRozpoczety = true;
        m_przejazdy->setValue(QStringLiteral("StanLicznikaPrzed"), start);
        WybierzStawke();
        // The bound rate edit shows its field again whenever the record changes, so the chosen rate
        // goes into the new record to stay in view until the save reads it.
        m_przejazdy->setValue(QStringLiteral("Stawka"), przejazdy.DBStawka_km->text());
        // Setting the picker fires tripDatePicked, which does nothing here because the record is
        // being inserted and the table is no longer in Browse state.
        przejazdy.DataPrzejazdu->setDate(
            proposedTripDate(m_comboBoxRok->currentText(), NumerMiesiaca(), m_context.today()));
        przejazdy.DBTrasa->setFocus();
    } catch (const db::DbError&) {
        m_context.prompter.information(kSaveFirst);
    }
}

// A new trip starts where the last one ended. If the current trip has an end reading, the table
// moves to its last record and that record's reading is used: a last trip ending at 12500 proposes
// 12500. If it is null, the vehicle's initial reading serves. The move changes the current record,
// so the caller must not rely on the earlier position.
int TEwidencja_przejazdow::proposedStartReading() {
    if (!m_przejazdy->field(QStringLiteral("StanLicznikaPo")).isNull()) {
        m_przejazdy->last();
        return m_przejazdy->field(QStringLiteral("StanLicznikaPo")).asInteger();
    }
    return m_pojazdy->field(QStringLiteral("StanPoczLIcznika")).asInteger();
}

// Collects what the bound record does not settle by itself: the period, the picker's date, the
// rate as typed, the way of entry and two flags. The store does the checking and saving; this
// method only reports a refusal or refreshes the page.
void TEwidencja_przejazdow::ZapiszPrzejazdClick() {
    TripEntryInput input;
    OkresZWyboru(input.period.year, input.period.month);
    input.date = przejazdy.DataPrzejazdu->date();
    input.rateText = przejazdy.DBStawka_km->text();
    // Index 0 means odometer readings, the same test as in RadioGroup1CoPodajemyClick. Any other
    // index, including none selected, is treated as kilometres, so the order of the group's
    // captions must not change alone.
    input.entry =
        przejazdy.RadioGroup1CoPodajemy->itemIndex() == 0 ? TripEntry::Odometer : TripEntry::Kilometres;
    input.newTripStarted = NowyPrzejazdRozpoczety;
    input.extended = tripsExtended();
    const auto outcome = tripStore(*this).save(input);
    // A refusal returns before the totals and the flag are touched, so the user can correct the
    // entry and save again.
    if (const auto* refusal = std::get_if<TripRefusal>(&outcome)) {
        showRefusal(m_context.prompter, *refusal);
        return;
    }
    SumyPrzejazdow(chosenPeriod(*this).month);
    NowyPrzejazdRozpoczety = false;
}

void TEwidencja_przejazdow::EdytujPrzejazdClick() {
    // Only a table at rest is put into editing; a trip already being added or edited is left as it
    // is, with its pending values.
    if (m_przejazdy->state() == db::TableState::Browse)
        m_przejazdy->edit();
}

void TEwidencja_przejazdow::AnulujPrzejazdClick() {
    m_przejazdy->cancel();
}

void TEwidencja_przejazdow::UsunPrzejazdClick() {
    if (m_przejazdy->isEmpty()) {
        m_context.prompter.information(QStringLiteral("Brak Przejazdu do USUNIĘCIA"),
                                       QStringLiteral("Informacja"));
        return;
    }
    if (!m_context.prompter.question(kCzyUsunacPozycje, QStringLiteral("WYBIERZ"))) {
        // Answering no also drops any changes pending in the current trip.
        m_przejazdy->cancel();
        return;
    }
    // Taken once, so the removal and the totals shown after it refer to the same month.
    const TripPeriod period = chosenPeriod(*this);
    tripStore(*this).removeCurrent(period, tripsExtended());
    SumyPrzejazdow(period.month);
}

void TEwidencja_przejazdow::UsunNiepoprwaneRekordyClick() {
    // Both answers lead through the cancel and the closing message. A refusal skips removeDamaged
    // and reports 0 removed.
    const bool check = m_context.prompter.question(
        QStringLiteral("Czy sprawdzamy i usuwamy niepoprawnie zapisane pozycje"), QStringLiteral("WYBIERZ"));
    // Dropped rather than stored unchecked when the view is read again.
    m_przejazdy->cancel();
    const int removed = check ? tripStore(*this).removeDamaged() : 0;
    m_context.prompter.information(QStringLiteral("Liczba usunętych Zapisów ") + QString::number(removed));
}

// Uses the month and year in the selectors, with zeros where they name none; PrzeliczPrzejazdyRok
// hands the store no period at all.
void TEwidencja_przejazdow::PrzeliczPrzejazdyMiesiac() {
    tripStore(*this).recomputeMonth(chosenPeriod(*this), tripsExtended());
}

void TEwidencja_przejazdow::PrzeliczPrzejazdyRok() {
    tripStore(*this).recomputeYear();
}

// Kilometres and values come from one reading of the year, so the two columns agree with each
// other. The month decides how the helpers split that year over the three rows. The cells must
// already hold items, because item() gives null for a cell without one and the result is used
// unchecked.
void TEwidencja_przejazdow::SumyPrzejazdow(int month) {
    const TripYearTotals totals = tripStore(*this).yearTotals(m_comboBoxRok->currentText().toInt());
    const std::array<QString, 3> km = kilometreTotalsRows(totals.km, month);
    const std::array<QString, 3> value = valueTotalsRows(totals.value, month);
    for (int row = 0; row < 3; ++row) {
        przejazdy.StringGridPrzejazdy->item(row, 0)->setText(km[row]);
        przejazdy.StringGridPrzejazdy->item(row, 1)->setText(value[row]);
    }
}

void TEwidencja_przejazdow::OpisySumPrzejazdow(int month) {
    setTotalsCaptions(przejazdy.LabelDoMiesiaca, przejazdy.LabelZaMiesiac, przejazdy.LabelRazem, month);
}

// Asked again for every save, removal and month recomputation, so a changed flag takes effect at
// the next of them without reopening the window.
bool TEwidencja_przejazdow::tripsExtended() const {
    return parametryFlag(m_context, QStringLiteral("RozszerzonoTabPrzejazdy"));
}

// The picker is not bound to the record, so it has to be brought into line whenever the grid moves
// to another trip. A trip without a valid date shows today, and with no trip the picker keeps its
// date.
void TEwidencja_przejazdow::showTripDate() {
    if (!m_przejazdy->isOpen() || m_przejazdy->isEmpty())
        return;
    const QDate date = m_przejazdy->field(QStringLiteral("Data")).asDate();
    przejazdy.DataPrzejazdu->setDate(date.isValid() ? date : m_context.today());
}

void TEwidencja_przejazdow::tripGridClicked() {
    showTripDate();
    // The fuel controls follow the current cost record, not the trip that was clicked, so they are
    // touched only while the cost table is open.
    if (m_koszty->isOpen())
        UstawKontrolkiPaliwa(m_koszty->field(QStringLiteral("CzyPaliwo")).asBoolean());
}

void TEwidencja_przejazdow::tripDatePicked() {
    // The program sets the picker too (grid, selectors, new trip); only the user's own change,
    // typed or picked from the calendar, opens the trip for editing.
    const bool byUser =
        przejazdy.DataPrzejazdu->hasFocus() || przejazdy.DataPrzejazdu->calendarWidget()->isVisible();
    // The picked date is not written to the record here; ZapiszPrzejazdClick reads it from the
    // picker. A pending trip needs no second edit(), and an empty table has no record to open.
    if (byUser && m_przejazdy->state() == db::TableState::Browse && !m_przejazdy->isEmpty())
        m_przejazdy->edit();
}

// A rate of 0.5 and 120 km show 60. The product goes into the edit's text, and this method neither
// rounds it nor sets the record's value field. Kilometres must be a whole number, otherwise the
// earlier figure stays in view.
void TEwidencja_przejazdow::previewTripValue() {
    bool isRate = false;
    const double rate = text::textToFloat(przejazdy.DBStawka_km->text(), &isRate);
    const std::optional<int> km = integerOfText(przejazdy.DBIloscKm->text());
    // Figures that are no numbers yet leave the preview alone; the save reports them.
    if (isRate && km)
        przejazdy.DBWartoscPrzejazdu->setText(text::floatToText(rate * *km));
}

// Does nothing unless the record is being edited, since moving through the edit while browsing
// must not change a stored trip.
void TEwidencja_przejazdow::kilometresLeft() {
    if (!m_przejazdy->isEditing())
        return;
    // A provisional running figure, until the save recomputes the month.
    const int running = m_przejazdy->field(QStringLiteral("Kilometry_Narastajaca")).asInteger() +
                        m_przejazdy->field(QStringLiteral("Kilometry")).asInteger();
    // Both addends come from the record, so a running figure of 300 and a trip of 50 km give 350.
    m_przejazdy->setValue(QStringLiteral("Kilometry_Narastajaca"), running);
    previewTripValue();
}

// Just one of end reading and kilometres can be typed at a time. Index 0 opens the end reading and
// locks the kilometres, any other index does the reverse; the start reading stays open in both
// cases.
void TEwidencja_przejazdow::RadioGroup1CoPodajemyClick() {
    const bool odometer = przejazdy.RadioGroup1CoPodajemy->itemIndex() == 0;
    przejazdy.DBEditStanLicznikaKoncowy->setEnabled(odometer);
    setTyping(przejazdy.DBEditStanLicznikaKoncowy, odometer);
    przejazdy.DBIloscKm->setEnabled(!odometer);
    setTyping(przejazdy.DBIloscKm, !odometer);
}

} // namespace kilostan::reg

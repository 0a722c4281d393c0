/*
 * Lets the user enter, correct, delete and total the trips of a vehicle. The edits and the grid
 * are bound through m_source to TablePrzejazdy, while the date picker and the entry mode live
 * outside the record, so typedTrip collects both sides into one TripValues. TripStore then accepts
 * it or returns a refusal, which saveEntry shows. Changes of vehicle and period arrive as signals
 * of RegisterData and renew the rate, the totals and the buttons. Two flags carry state between
 * calls: NowyPrzejazdRozpoczety for a new trip begun, and m_storedTripOpen for a stored one
 * opened.
 */
#include "register/TripsPage.h"

#include "common/PageTexts.h"
#include "common/core/Routines.h"
#include "data/Fields.h"
#include "data/ParametryFlags.h"
#include "document/RegisterData.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/db/Values.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Context.h"
#include "platform/ui/ExportButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Keys.h"
#include "platform/ui/PageControls.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/WindowParts.h"
#include "reference/core/RateChoice.h"
#include "reference/core/StatutoryRates.h"
#include "register/FieldFocus.h"
#include "register/core/CostRules.h"
#include "register/core/TotalsRules.h"
#include "register/core/TripStore.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

// Shown by DodajPrzejazdClick in two cases: when a trip is still pending, and when the database
// refuses one of the steps of starting a new one.
const QString kSaveFirst = QStringLiteral("Prosze najpierw zapisać przejazd - przycisk \"Zapisz\"");

// Made anew for each operation, so that its bounds come from the period chosen at that moment.
// Keeping one store across a change of period would leave it with the old bounds.
TripStore tripStore(doc::RegisterData& data) {
    return TripStore(data.TablePrzejazdy(), data.TableKoszty(), data.TablePojazdy(),
                     doc::tripBounds(data.period(), true));
}

// The month may be 0, which this page treats as the whole year.
TripPeriod chosenPeriod(const doc::RegisterData& data) {
    return {data.period().year, data.period().month};
}

// A refusal without a caption is shown under the prompter's own one.
void showRefusal(ui::Prompter& prompter, const TripRefusal& refusal) {
    if (refusal.caption.isEmpty())
        prompter.information(refusal.text);
    else
        prompter.information(refusal.text, refusal.caption);
}

// Runs an action when the watched widget is clicked.
class ClickWatcher : public QObject {
public:
    // The watched widget is also the parent, so the watcher is deleted with it and nobody has to
    // keep its pointer.
    ClickWatcher(QWidget* watched, std::function<void()> action)
        : QObject(watched), m_action(std::move(action)) {
        watched->installEventFilter(this);
    }

protected:
    // Runs the action before the widget itself handles the release, and returns false so that the
    // widget still gets the event and the caret works as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

TripsPage::TripsPage(ui::Context& context, doc::RegisterData& data, QWidget* parent)
    : QWidget(parent), m_context(context), m_data(data) {
    setObjectName(QStringLiteral("Przejazdy"));
    m_source = new bind::DataSource(&data.TablePrzejazdy(), this);
    m_source->setPrompter(&context.prompter);
    // Comes after m_source, which the page builder binds the controls to, and before the
    // connections below, whose handlers use those controls.
    buildPage();
    connect(&data, &doc::RegisterData::tripSaved, this, [this] { SumyPrzejazdow(m_data.period().month); });
    connect(&data, &doc::RegisterData::vehicleActivated, this,
            [this] { ui::guarded(m_context.prompter, [this] { followVehicle(); }); });
    connect(&data, &doc::RegisterData::periodChanged, this, [this](const doc::RegisterPeriod& before) {
        ui::guarded(m_context.prompter, [&] { followPeriod(before); });
    });
}

// Handles a change of period in whichever view it was made. The date picker may follow even when
// another view is shown, but the totals are renewed only when the trips are the current view.
void TripsPage::followPeriod(const doc::RegisterPeriod& before) {
    // Whoever changes the period settles a pending trip first; one still pending stays as typed,
    // its date included.
    if (m_data.TablePrzejazdy().isEditing())
        return;
    if (const auto date = m_data.dateAfterPeriodChange(doc::PeriodView::Trips, before, m_context.today()))
        showDate(*date);
    const doc::RegisterPeriod& now = m_data.period();
    if (now.view != doc::PeriodView::Trips)
        return;
    // Coming from another view sets the whole page up again, while a change within the trips only
    // moves the period. From April to May on this page followMonth(5) runs; arriving from another
    // view at May, showAsPage(5) does.
    if (before.view != doc::PeriodView::Trips)
        showAsPage(now.month);
    else
        followMonth(now.month);
}

// The rate depends on the vehicle's engine capacity, so it is chosen anew even when the trips are
// not the view shown.
void TripsPage::followVehicle() {
    WybierzStawke();
    // A trip being entered keeps the totals it is typed against until it is settled.
    if (m_data.period().view == doc::PeriodView::Trips && !m_data.TablePrzejazdy().isEditing())
        SumyPrzejazdow(m_data.period().month);
}

// The base class deletes the child controls after this class's part is gone, and QObject would cut
// the connection only after that. Until cut here, the focus handler could run on a page already
// taken apart.
TripsPage::~TripsPage() {
    // The kilometres edit loses its focus while the window is taken apart.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Lays the page out by rows: the entry fields in 0 to 10, the grid in 11, the buttons in 12 and
// the totals in 13. The control names are passed as text as well, and a refusal from the store
// names the field to correct by text, so a control should be renamed with care.
void TripsPage::buildPage() {
    TripsPage& p = *this;
    ui::PageBuilder page(this, m_source);
    p.DataPrzejazdu = page.datePicker("DataPrzejazdu", QStringLiteral("Data:"), 0, 0);
    p.DBTrasa = page.edit("DBTrasa", field::Trasa, QStringLiteral("Trasa:"), 1, 0);
    p.Kartoteka_Tras = page.button("Kartoteka_Tras", QStringLiteral("Kartoteka tras"),
                                   QStringLiteral("Wejście do tabeli tras w celu pobrania TRASY"), 1, 2);
    p.DBCelWyjazdu = page.edit("DBCelWyjazdu", field::Cel_Wyj, QStringLiteral("Cel wyjazdu:"), 2, 0);
    p.Kartoteka_Celow =
        page.button("Kartoteka_Celow", QStringLiteral("Kartoteka celów wyj."),
                    QStringLiteral("Wejście do tabeli celów wyjazdu w celu pobrania CELU WYJAZDU"), 2, 2);
    p.DBEditImie = page.edit("DBEditImie", field::Imie, QStringLiteral("Kierujący pojazdem:"), 3, 0);
    p.DBEditNazwisko = page.edit("DBEditNazwisko", field::Nazwisko, QStringLiteral("Nazwisko:"), 4, 0);
    p.KartotekaKierowcow = page.button("KartotekaKierowcow", QStringLiteral("Kartoteka kierowców"), {}, 3, 2);
    p.RadioGroup1CoPodajemy =
        page.radioGroup("RadioGroup1CoPodajemy", QStringLiteral("Co podajemy"),
                        {QStringLiteral("Stan licznika"), QStringLiteral("Ilość km")}, 5, 2, 3);
    p.DBEditStanLIcznikaPoczatkowy = page.edit("DBEditStanLIcznikaPoczatkowy", field::StanLicznikaPrzed,
                                               QStringLiteral("Stan licznika pocz.[km]"), 5, 0);
    p.DBEditStanLicznikaKoncowy = page.edit("DBEditStanLicznikaKoncowy", field::StanLicznikaPo,
                                            QStringLiteral("Stan licznika końcowy[km]"), 6, 0);
    p.DBIloscKm = page.edit("DBIloscKm", field::Kilometry, QStringLiteral("Ilość km:"), 7, 0);
    p.DBStawka_km = page.edit("DBStawka_km", field::Stawka, QStringLiteral("Stawka zł/km:"), 8, 0);
    p.DBWartoscPrzejazdu =
        page.edit("DBWartoscPrzejazdu", field::Wartosc, QStringLiteral("Wartość(zł):"), 9, 0);
    // The value follows from the rate and the kilometres, so it is shown and not typed.
    p.DBWartoscPrzejazdu->setReadOnly(true);
    p.DBStawka_km->setDisplayText(text::rateFieldText);
    p.DBWartoscPrzejazdu->setDisplayText(text::moneyFieldText);
    p.DBWartoscPrzejazdu->setFrame(false);
    p.DBUwagi_do_Przejazdu = page.edit("DBUwagi_do_Przejazdu", field::Uwagi, QStringLiteral("Uwagi:"), 10, 0);

    p.DBGridPrzejazdy = page.grid("DBGridPrzejazdy", QStringLiteral("Przejazdy pojazdu"),
                                  {{field::Data, {}},
                                   {field::Trasa, {}},
                                   {field::Cel_Wyj, QStringLiteral("Cel wyjazdu")},
                                   {field::Kilometry, QStringLiteral("Km")},
                                   {field::Kilometry_Narastajaca, QStringLiteral("Km nar. mc")},
                                   {field::Wartosc, QStringLiteral("Wartość")},
                                   {field::Wartosc_Narastajaco, QStringLiteral("Wart. nar. mc")},
                                   {field::Kilometry_NarastajacaRok, QStringLiteral("Km nar. rok")},
                                   {field::Wartosc_NarastajacoRok, QStringLiteral("Wart. nar. rok")},
                                   {field::StanLicznikaPo, QStringLiteral("Licznik ")},
                                   {field::Nazwisko, QStringLiteral("Nazwisko kierowcy")}},
                                  11);
    p.DBGridPrzejazdy->setPrompter(&m_context.prompter);
    // The running values are amounts of money like the trip's value, shown to the grosz.
    for (const QString& amount : {field::Wartosc, field::Wartosc_Narastajaco, field::Wartosc_NarastajacoRok})
        p.DBGridPrzejazdy->setColumnDisplay(amount, text::moneyFieldText);
    for (const QString& km : {field::Kilometry, field::Kilometry_Narastajaca, field::Kilometry_NarastajacaRok,
                              field::StanLicznikaPo})
        p.DBGridPrzejazdy->setColumnDisplay(km, text::kilometresFieldText);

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
    p.EksportPrzejazdow = new ui::ExportButton(
        this, "EksportPrzejazdow",
        QStringLiteral("Zapisanie przejazdów okresu w pliku dla arkusza kalkulacyjnego"));
    buttons->addWidget(p.EksportPrzejazdow);
    p.ImportPrzejazdow = page.rowButton(buttons, "ImportPrzejazdow", QStringLiteral("Import"),
                                        QStringLiteral("Wczytanie przejazdów z pliku CSV"));
    p.Pomoc = page.rowButton(buttons, "Pomoc", QStringLiteral("Pomoc"),
                             QStringLiteral("Pomoc dla zakładki PRZEJAZDY"));
    p.UsunNiepoprwaneRekordy =
        page.rowButton(buttons, "UsunNiepoprwaneRekordy", QStringLiteral("Usuń niepoprawne zapisy"),
                       QStringLiteral("Usuwanie niepoprawnych zapisów przejazdów"));
    ui::setTextColor(p.UsunNiepoprwaneRekordy, QColor(0, 0, 128));

    p.StringGridPrzejazdy =
        page.totals("StringGridPrzejazdy", {QStringLiteral("KILOMETRY"), QStringLiteral("WARTOŚĆ")}, 13, 1);
    // std::tie assigns by position, so the members must stand in the same order as the names
    // passed.
    std::tie(p.LabelDoMiesiaca, p.LabelZaMiesiac, p.LabelRazem) =
        page.totalLabels("LabelDoMiesiaca", "LabelZaMiesiac", "LabelRazem", 13);

    connect(p.RadioGroup1CoPodajemy, &ui::RadioGroup::clicked, this,
            [this] { RadioGroup1CoPodajemyClick(); });
    // Called once by hand, because no click has happened yet and the boxes must already agree with
    // the initial choice.
    RadioGroup1CoPodajemyClick();
    // Has to wait until the controls exist, since it reads their pointers to connect them.
    connectPage();

    // Makes a slot out of a signal: given the pointer to one of the page's "asked" signals, it
    // returns a function that emits it with true. The three dictionary buttons differ only in the
    // signal.
    const auto choose = [this](void (TripsPage::*dictionary)(bool)) {
        return [this, dictionary] {
            ui::guarded(m_context.prompter, [this, dictionary] { emit(this->*dictionary)(true); });
        };
    };
    connect(p.Kartoteka_Tras, &QPushButton::clicked, this, choose(&TripsPage::routesAsked));
    connect(p.Kartoteka_Celow, &QPushButton::clicked, this, choose(&TripsPage::purposesAsked));
    connect(p.KartotekaKierowcow, &QPushButton::clicked, this, choose(&TripsPage::driversAsked));
    connect(p.Pomoc, &QPushButton::clicked, this, [this] { m_context.help.showTopic(ui::kHelpFile, 3); });
    connect(p.DrukujPrzejazdy, &QPushButton::clicked, this, &TripsPage::printAsked);
    connect(p.ImportPrzejazdow, &QPushButton::clicked, this, &TripsPage::importAsked);
}

// Connects the page's own handlers. Each goes through run, which wraps a member function in
// ui::guarded, so a new handler should be connected the same way and not directly.
void TripsPage::connectPage() {
    const TripsPage& p = *this;
    const auto run = [this](void (TripsPage::*handler)()) {
        return [this, handler] { ui::guarded(m_context.prompter, [this, handler] { (this->*handler)(); }); };
    };
    // Pairs each button with its handler. A button that only passes a request to the outside, such
    // as printing or import, is connected in buildPage instead.
    const std::pair<QPushButton*, void (TripsPage::*)()> buttons[] = {
        {p.DodajPrzejazd, &TripsPage::DodajPrzejazdClick},
        {p.ZapiszPrzejazd, &TripsPage::ZapiszPrzejazdClick},
        {p.EdytujPrzejazd, &TripsPage::EdytujPrzejazdClick},
        {p.AnulujPrzejazd, &TripsPage::AnulujPrzejazdClick},
        {p.UsunPrzejazd, &TripsPage::UsunPrzejazdClick},
        {p.UsunNiepoprwaneRekordy, &TripsPage::UsunNiepoprwaneRekordyClick}};
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, run(handler));
    ui::saveOnReturn(this, p.ZapiszPrzejazd);

    // A single click also emits tripClicked through tripGridClicked; a double click and the keys
    // only bring the date picker in line with the current trip.
    connect(p.DBGridPrzejazdy, &QAbstractItemView::clicked, this, run(&TripsPage::tripGridClicked));
    connect(p.DBGridPrzejazdy, &QAbstractItemView::doubleClicked, this, run(&TripsPage::showTripDate));
    connect(p.DBGridPrzejazdy, &bind::DBGrid::keyPressed, this, run(&TripsPage::showTripDate));
    connect(p.DBGridPrzejazdy, &bind::DBGrid::keyReleased, this, run(&TripsPage::showTripDate));
    // dateChanged is sent for changes made by the program too; tripDatePicked sorts those out.
    connect(p.DataPrzejazdu, &QDateEdit::dateChanged, this, run(&TripsPage::tripDatePicked));
    connect(m_source, &bind::DataSource::stateChanged, this, run(&TripsPage::tripStateChanged));

    // The preview of the value is renewed on a click in the kilometres box, not only when the
    // focus leaves it.
    new ClickWatcher(p.DBIloscKm, run(&TripsPage::previewTripValue));
    // Focus changes are announced after the edit has handed its typed kilometres to the record.
    // The window's destructor ends the link, before the closing window moves the focus.
    connect(qApp, &QApplication::focusChanged, this,
            [this, left = run(&TripsPage::kilometresLeft)](QWidget* old, QWidget*) {
                // The signal reports each change of focus in the whole program, so only the one
                // leaving the kilometres box is acted on. The old widget is null when the focus
                // comes from outside the program, and then nothing matches.
                if (old == DBIloscKm)
                    left();
            });
}

// Begins a new trip once there is a vehicle, it is in use and no other trip is pending. The steps
// then fill the record and the boxes in an order that matters: reading, insert, flag, rate, date.
// A database error in any of them ends in the message to save first.
void TripsPage::DodajPrzejazdClick() {
    try {
        if (m_data.TablePojazdy().isEmpty()) {
            m_context.prompter.information(QStringLiteral("Wprowadź najpierw jakiś pojazd"));
            return;
        }
        if (!m_data.TablePojazdy().field(field::Uzywany).asBoolean()) {
            m_context.prompter.information(common::kPojazdNieUzywany);
            return;
        }
        // A new record would store the pending trip without its checks.
        if (m_data.TablePrzejazdy().isEditing()) {
            m_context.prompter.information(kSaveFirst);
            return;
        }
        // Worked out while the table is still browsing stored trips; after insert() the store
        // would be working on a table with an unfinished record.
        const int start = proposedStartReading();
        m_data.TablePrzejazdy().last();
        m_data.TablePrzejazdy().insert();
        // Tells the later save, through typedTrip, that this is a new trip and not a correction of
        // a stored one.
        NowyPrzejazdRozpoczety = true;
        m_data.TablePrzejazdy().setValue(field::StanLicznikaPrzed, start);
        WybierzStawke();
        // The bound rate edit shows its field again whenever the record changes, so the chosen rate
        // goes into the new record to stay in view until the save reads it.
        m_data.TablePrzejazdy().setValue(field::Stawka, DBStawka_km->text());
        // Without a date proposed for the period, today is used. Setting the picker does not open
        // a stored trip for editing, because the table is no longer browsing by now.
        DataPrzejazdu->setDate(
            doc::proposedEntryDate(m_data.period(), m_context.today()).value_or(m_context.today()));
        DBTrasa->setFocus();
    } catch (const db::DbError&) {
        m_context.prompter.information(kSaveFirst);
    }
}

int TripsPage::proposedStartReading() {
    return tripStore(m_data).proposedStartReading(chosenPeriod(m_data));
}

// The button has no use for the result; saveEntry returns it for callers that must know whether
// they may go on.
void TripsPage::ZapiszPrzejazdClick() {
    saveEntry();
}

// Gathers the input in two parts. The period, date, rate text, entry mode and flags come from the
// page and are always filled. The rest comes from the record and is filled only while one is being
// edited, otherwise those members keep their defaults.
TripValues TripsPage::typedTrip() {
    TripValues trip;
    trip.period = chosenPeriod(m_data);
    trip.date = DataPrzejazdu->date();
    trip.rateText = DBStawka_km->text();
    // Item 0 of the radio group is "Stan licznika"; the other one means that the kilometres
    // themselves are typed.
    trip.entry = RadioGroup1CoPodajemy->itemIndex() == 0 ? TripEntry::Odometer : TripEntry::Kilometres;
    trip.newTripStarted = NowyPrzejazdRozpoczety;
    trip.extended = tripsExtended();
    db::Table& record = m_data.TablePrzejazdy();
    if (!record.isEditing())
        return trip;
    // What is still being typed in the boxes goes into the trip first.
    record.updateRecord();
    // The readings and the driver's names are added columns of the extended table.
    const auto value = [&record](const QString& name) {
        return record.fieldIndex(name) >= 0 ? record.value(name) : QVariant();
    };
    trip.route = value(field::Trasa).toString();
    trip.purpose = value(field::Cel_Wyj).toString();
    trip.firstName = value(field::Imie).toString();
    trip.surname = value(field::Nazwisko).toString();
    trip.remarks = value(field::Uwagi).toString();
    // The readings and kilometres stay QVariants, so that a box left empty can be told from a
    // typed 0.
    trip.startReading = value(field::StanLicznikaPrzed);
    trip.endReading = value(field::StanLicznikaPo);
    trip.kilometres = value(field::Kilometry);
    return trip;
}

// Returns true only when the trip was stored. On a refusal the message is shown, the focus goes to
// the field the store named, if it named one, and the flag of a new trip stays set, so the user
// can correct the entry and save again.
bool TripsPage::saveEntry() {
    const TripValues input = typedTrip();
    const auto outcome = tripStore(m_data).save(input);
    if (const auto* refusal = std::get_if<TripRefusal>(&outcome)) {
        showRefusal(m_context.prompter, *refusal);
        if (!refusal->fieldToCorrect.isEmpty())
            focusField(this, refusal->fieldToCorrect, DataPrzejazdu);
        return false;
    }
    m_data.announceTripSaved();
    NowyPrzejazdRozpoczety = false;
    // Emitted after each successful save, with an empty text when there is nothing to say, so a
    // receiver that shows it also clears the notice of the trip before.
    emit statusNotice(statutoryRateNotice(input));
    return true;
}

// Compares the rate as typed with the statutory one for the trip's date and the vehicle's engine
// capacity. It is only a notice: the trip is already stored when it is asked for. A rate that is
// no number gives an empty text.
QString TripsPage::statutoryRateNotice(const TripValues& input) {
    bool isRate = false;
    const double rate = text::textToFloat(input.rateText, &isRate);
    const int capacity = m_data.TablePojazdy().field(field::Pojemnosc).asInteger();
    return isRate ? ref::rateAboveStatutory(rate, input.date, capacity).value_or(QString()) : QString();
}

// Acts only on a table that is browsing, so pressing the button while a trip is being entered
// leaves that trip alone.
void TripsPage::EdytujPrzejazdClick() {
    if (m_data.TablePrzejazdy().state() == db::TableState::Browse)
        m_data.TablePrzejazdy().edit();
}

void TripsPage::AnulujPrzejazdClick() {
    m_data.TablePrzejazdy().cancel();
}

// Removes the current trip after a question. Answering no also cancels a pending change of the
// record.
void TripsPage::UsunPrzejazdClick() {
    if (m_data.TablePrzejazdy().isEmpty()) {
        m_context.prompter.information(QStringLiteral("Brak Przejazdu do USUNIĘCIA"),
                                       QStringLiteral("Informacja"));
        return;
    }
    if (!m_context.prompter.question(common::kCzyUsunacPozycje, QStringLiteral("WYBIERZ"))) {
        m_data.TablePrzejazdy().cancel();
        return;
    }
    // Read before the removal and used for both the store and the totals, so that both work on the
    // same period.
    const TripPeriod period = chosenPeriod(m_data);
    tripStore(m_data).removeCurrent(period, tripsExtended());
    // A removal does not go through saveEntry, so the totals have to be renewed here.
    SumyPrzejazdow(period.month);
}

// The pending trip is cancelled whatever the answer. The count is also reported after a no, and is
// then 0.
void TripsPage::UsunNiepoprwaneRekordyClick() {
    const bool check = m_context.prompter.question(
        QStringLiteral("Czy sprawdzamy i usuwamy niepoprawnie zapisane pozycje"), QStringLiteral("WYBIERZ"));
    // Dropped rather than stored unchecked when the view is read again.
    m_data.TablePrzejazdy().cancel();
    const int removed = check ? tripStore(m_data).removeDamaged() : 0;
    m_context.prompter.information(QStringLiteral("Liczba usunętych Zapisów ") + QString::number(removed));
}

void TripsPage::PrzeliczPrzejazdyMiesiac() {
    tripStore(m_data).recomputeMonth(chosenPeriod(m_data), tripsExtended());
}

void TripsPage::PrzeliczPrzejazdyRok() {
    tripStore(m_data).recomputeYear();
}

// Fills the totals grid from the sums of the register's year, split by the month given: three
// rows, with kilometres in column 0 and value in column 1. The month is a parameter, but the year
// is taken from the register's period. The cells must already hold items, since item() returns
// null for one that has none.
void TripsPage::SumyPrzejazdow(int month) {
    const TripYearTotals totals = tripStore(m_data).yearTotals(m_data.period().year);
    const std::array<QString, 3> km = kilometreTotalsRows(totals.km, month);
    const std::array<QString, 3> value = valueTotalsRows(totals.value, month);
    for (int row = 0; row < 3; ++row) {
        StringGridPrzejazdy->item(row, 0)->setText(km[row]);
        StringGridPrzejazdy->item(row, 1)->setText(value[row]);
    }
}

// Words the captions beside the three rows for the same month; followMonth and showAsPage call it
// together with SumyPrzejazdow so that captions and figures agree.
void TripsPage::OpisySumPrzejazdow(int month) {
    common::setTotalsCaptions(LabelDoMiesiaca, LabelZaMiesiac, LabelRazem, month);
}

// Read afresh at each call and not kept, so a save or a removal works by the flags as they stand
// at that moment.
bool TripsPage::tripsExtended() const {
    return data::readTableFlags(m_context.engine, m_context.dataFolder).tripsExtended;
}

// Brings the picker in line with the current trip, which is necessary because the picker is not
// bound to the record. A trip without a valid date shows today.
void TripsPage::showTripDate() {
    if (!m_data.TablePrzejazdy().isOpen() || m_data.TablePrzejazdy().isEmpty())
        return;
    const QDate date = m_data.TablePrzejazdy().field(field::Data).asDate();
    DataPrzejazdu->setDate(date.isValid() ? date : m_context.today());
}

// The date is set first, so whoever receives tripClicked finds the page already showing the trip.
void TripsPage::tripGridClicked() {
    showTripDate();
    emit tripClicked();
}

// While the calendar is dropped down the focus is not in the date box, so its visibility is
// checked as well. calendarWidget() returns null for a date edit without a pop-up calendar, so the
// picker has to be made with one.
bool TripsPage::datePickedByUser() const {
    return DataPrzejazdu->hasFocus() || DataPrzejazdu->calendarWidget()->isVisible();
}

// With a stored trip of the 12th in view, typing 13 in the picker starts editing that trip; the
// 13th itself reaches the store through typedTrip at the save.
void TripsPage::tripDatePicked() {
    // The program sets the picker too (grid, selectors, new trip); only the user's own change,
    // typed or picked from the calendar, opens the trip for editing.
    if (datePickedByUser() && m_data.TablePrzejazdy().state() == db::TableState::Browse &&
        !m_data.TablePrzejazdy().isEmpty())
        m_data.TablePrzejazdy().edit();
}

// Reacts to the moment a stored trip goes into editing, not to later changes within it, which is
// why the former state is kept. When the editing was started by picking a date, the picker is left
// alone, as showTripDate would put the stored date back over the user's choice. A new trip is not
// in the Edit state and has its date set by DodajPrzejazdClick.
void TripsPage::tripStateChanged() {
    const bool wasOpen = m_storedTripOpen;
    m_storedTripOpen = m_data.TablePrzejazdy().state() == db::TableState::Edit;
    if (m_storedTripOpen && !wasOpen && !datePickedByUser())
        showTripDate();
}

// Shows the rate times the kilometres before anything is saved: 120 km at half a zloty gives 60.
// It works from the texts in the boxes, so it also serves while the kilometres have not yet
// reached the record.
void TripsPage::previewTripValue() {
    bool isRate = false;
    const double rate = text::textToFloat(DBStawka_km->text(), &isRate);
    const std::optional<int> km = integerOfText(DBIloscKm->text());
    // Figures that are no numbers yet leave the preview alone; the save reports them.
    if (isRate && km)
        DBWartoscPrzejazdu->setText(text::moneyText(rate * *km));
}

// Runs when the focus leaves the kilometres box. With 300 in the running field and 45 typed, the
// field becomes 345. Without a trip being edited there is no record to write to, so it returns at
// once.
void TripsPage::kilometresLeft() {
    if (!m_data.TablePrzejazdy().isEditing())
        return;
    // A provisional running figure, until the save recomputes the month.
    const int running = m_data.TablePrzejazdy().field(field::Kilometry_Narastajaca).asInteger() +
                        m_data.TablePrzejazdy().field(field::Kilometry).asInteger();
    m_data.TablePrzejazdy().setValue(field::Kilometry_Narastajaca, running);
    previewTripValue();
}

// Keeps one way of giving the distance open at a time: with the odometer chosen the end reading
// can be typed and the kilometres cannot, and the other way round. The start reading is not
// touched by the choice.
void TripsPage::RadioGroup1CoPodajemyClick() {
    const bool odometer = RadioGroup1CoPodajemy->itemIndex() == 0;
    DBEditStanLicznikaKoncowy->setEnabled(odometer);
    ui::setTyping(DBEditStanLicznikaKoncowy, odometer);
    DBIloscKm->setEnabled(!odometer);
    ui::setTyping(DBIloscKm, !odometer);
}

// The capacity selects the field, not the record: the rate is read from the record TableStawki
// currently stands on.
QString rateTextFor(doc::RegisterData& data, int capacity) {
    return text::rateText(data.TableStawki().field(ref::rateFieldFor(capacity)).asFloat());
}

// Writes to the rate box only. For a new trip DodajPrzejazdClick copies the text into the record
// afterwards.
void TripsPage::WybierzStawke() {
    DBStawka_km->setText(rateTextFor(m_data, m_data.TablePojazdy().field(field::Pojemnosc).asInteger()));
}

// Cancels the pending record and also clears the mark of a new trip, so that a later save is not
// taken for the entry dropped here.
void TripsPage::dropEntry() {
    m_data.TablePrzejazdy().cancel();
    forgetNewTrip();
}

void TripsPage::forgetNewTrip() {
    NowyPrzejazdRozpoczety = false;
}

// Meant for changes made by the program; tripDatePicked ignores them as long as the user is not in
// the picker.
void TripsPage::showDate(const QDate& date) {
    DataPrzejazdu->setDate(date);
}

// The handler is called directly, so the boxes are switched together with the choice and do not
// wait for a click.
void TripsPage::enterReadings() {
    RadioGroup1CoPodajemy->setItemIndex(0);
    RadioGroup1CoPodajemyClick();
}

// Follows a change of month while the page stays in view. For the whole year the recomputation
// inside showTotals comes first, so the sums and the final refresh read its results. The list
// starts again at its first trip.
void TripsPage::followMonth(int month) {
    showTotals(month);
    OpisySumPrzejazdow(month);
    SumyPrzejazdow(month);
    db::Table& trips = m_data.TablePrzejazdy();
    trips.first();
    trips.refresh();
}

// Sets the page up when it comes into view. With the period views open it reads the trips again
// and renews the rate, captions and sums; otherwise only the buttons are set for the month. The
// rate is left as it was when there are no trips. In both cases no new trip counts as begun.
void TripsPage::showAsPage(int month) {
    db::Table& trips = m_data.TablePrzejazdy();
    if (m_data.periodViewsOpen()) {
        trips.refresh();
        showTotals(month);
        if (!trips.isEmpty())
            WybierzStawke();
        OpisySumPrzejazdow(month);
        SumyPrzejazdow(month);
    } else {
        enableEntry(month != 0);
    }
    forgetNewTrip();
}

// Returns false when there is nothing to cancel here: the button is hidden with its page, switched
// off, or no trip is being edited. The caller can then use the request for something else.
bool TripsPage::cancelTypedTrip() {
    if (!AnulujPrzejazd->isVisible() || !AnulujPrzejazd->isEnabled() || !m_data.TablePrzejazdy().isEditing())
        return false;
    // Guarded here because the call does not come through the button's own connection.
    ui::guarded(m_context.prompter, [this] { AnulujPrzejazdClick(); });
    return true;
}

// Covers adding, saving, cancelling and deleting. Editing, printing, export and import keep their
// state.
void TripsPage::enableEntry(bool enabled) {
    for (QPushButton* b : {DodajPrzejazd, ZapiszPrzejazd, AnulujPrzejazd, UsunPrzejazd})
        b->setEnabled(enabled);
}

// Month 0 stands for the whole year: the entry buttons go off and the year is recomputed. With
// month 5 the buttons are on and nothing is recomputed.
void TripsPage::showTotals(int month) {
    enableEntry(month != 0);
    if (month == 0)
        PrzeliczPrzejazdyRok();
}

} // namespace kilostan::reg

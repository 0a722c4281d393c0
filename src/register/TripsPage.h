#pragma once

#include <QWidget>

class QDate;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kilostan::doc {
class RegisterData;
struct RegisterPeriod;
} // namespace kilostan::doc
namespace kilostan::bind {
class BoundLineEdit;
class DataSource;
class DBGrid;
} // namespace kilostan::bind
namespace kilostan::ui {
struct Context;
class ExportButton;
class RadioGroup;
} // namespace kilostan::ui

namespace kilostan::reg {

struct TripValues;

// The per-km rate for an engine of this capacity in cm³, as the rate box shows it.
QString rateTextFor(doc::RegisterData& data, int capacity);

// The PRZEJAZDY page of the register: the trips of the active vehicle in the chosen period, their
// entry, save and delete, and the month and year totals. Trip rules live in TripRules and TripStore.
class TripsPage : public QWidget {
    Q_OBJECT
public:
    TripsPage(ui::Context& context, doc::RegisterData& data, QWidget* parent);
    ~TripsPage() override;

    void DodajPrzejazdClick();
    void ZapiszPrzejazdClick();
    // "Zapisz" with every check; false when the save refused the trip.
    bool saveEntry();
    void EdytujPrzejazdClick();
    void AnulujPrzejazdClick();
    // Escape while the page shows: "Anuluj" for the trip being typed; false when none is.
    bool cancelTypedTrip();
    void UsunPrzejazdClick();
    void UsunNiepoprwaneRekordyClick();
    // Running sums and month totals of the current vehicle's trips in the chosen month, the
    // month's km into its last trip, and the deductible value into the month's costs.
    void PrzeliczPrzejazdyMiesiac();
    void PrzeliczPrzejazdyRok();
    void SumyPrzejazdow(int month);
    void OpisySumPrzejazdow(int month);
    // The per-km rate of the current vehicle into the rate box.
    void WybierzStawke();
    // Entry modes of the odometer: item 0 the readings, item 1 the km.
    void RadioGroup1CoPodajemyClick();
    // The entry buttons work for a month, not for the whole year.
    void enableEntry(bool enabled);
    // The page's entry buttons for the month; "Wszystko" recomputes the year.
    void showTotals(int month);

    // "Nowy przejazd" began the trip being entered.
    bool newTripStarted() const { return NowyPrzejazdRozpoczety; }
    // The trip being entered is dropped, and with it the start of a new trip.
    void dropEntry();
    // The page's choices no longer follow a new trip started earlier.
    void forgetNewTrip();
    // "Co podajemy" goes back to the odometer readings.
    void enterReadings();
    ui::ExportButton& exportButton() { return *EksportPrzejazdow; }

signals:
    // "Drukuj".
    void printAsked();
    // "Import": trips from a CSV file.
    void importAsked();
    // The dictionaries, with their button that hands the choice over to the trip being entered.
    void routesAsked(bool handOver);
    void purposesAsked(bool handOver);
    void driversAsked(bool handOver);
    // A click in the trip grid.
    void tripClicked();
    // What the main window's status line should say after a trip was saved: a warning that its
    // rate is above the statutory one, or nothing (an empty text) to clear an earlier warning.
    void statusNotice(const QString& text);

private:
    // The vehicle made active: its rate, and the totals while the page shows.
    void followVehicle();
    // The register's period changed from before: the date for the month, and when the page shows,
    // its captions and totals.
    void followPeriod(const doc::RegisterPeriod& before);
    // The date picker shows the date.
    void showDate(const QDate& date);
    // Another month (or year) was chosen while the page shows: the totals of its trips.
    void followMonth(int month);
    // The page was chosen: its rate, captions and totals for the month, or only its entry buttons
    // while the tables are closed.
    void showAsPage(int month);
    bool NowyPrzejazdRozpoczety = false;
    QDateEdit* DataPrzejazdu = nullptr;
    bind::BoundLineEdit* DBTrasa = nullptr;
    QPushButton* Kartoteka_Tras = nullptr;
    bind::BoundLineEdit* DBCelWyjazdu = nullptr;
    QPushButton* Kartoteka_Celow = nullptr;
    bind::BoundLineEdit* DBEditImie = nullptr;
    bind::BoundLineEdit* DBEditNazwisko = nullptr;
    QPushButton* KartotekaKierowcow = nullptr;
    ui::RadioGroup* RadioGroup1CoPodajemy = nullptr;
    bind::BoundLineEdit* DBEditStanLIcznikaPoczatkowy = nullptr;
    bind::BoundLineEdit* DBEditStanLicznikaKoncowy = nullptr;
    bind::BoundLineEdit* DBIloscKm = nullptr;
    bind::BoundLineEdit* DBStawka_km = nullptr;
    bind::BoundLineEdit* DBWartoscPrzejazdu = nullptr;
    bind::BoundLineEdit* DBUwagi_do_Przejazdu = nullptr;
    bind::DBGrid* DBGridPrzejazdy = nullptr;
    QPushButton *DodajPrzejazd = nullptr, *ZapiszPrzejazd = nullptr, *EdytujPrzejazd = nullptr,
                *AnulujPrzejazd = nullptr, *UsunPrzejazd = nullptr, *DrukujPrzejazdy = nullptr,
                *Pomoc = nullptr, *UsunNiepoprwaneRekordy = nullptr;
    // The trips in view to a CSV or XLSX file.
    ui::ExportButton* EksportPrzejazdow = nullptr;
    QPushButton* ImportPrzejazdow = nullptr;
    QTableWidget* StringGridPrzejazdy = nullptr;
    QLabel *LabelDoMiesiaca = nullptr, *LabelZaMiesiac = nullptr, *LabelRazem = nullptr;

    void buildPage();
    void connectPage();
    // The start reading of a new trip: the end reading of the vehicle's latest trip up to the end
    // of the chosen month, whichever month or year it lies in; the vehicle's first reading when it
    // has no trip.
    int proposedStartReading();
    // Parametry.db says Przejazdy.db has its added columns.
    bool tripsExtended() const;
    // The date picker follows the trip that a click or a key in the trip grid has made current.
    void showTripDate();
    void tripGridClicked();
    void tripDatePicked();
    // The date in the picker is the user's own: typed there or picked from its calendar.
    bool datePickedByUser() const;
    // A stored trip opened for a correction, by a button or by typing, shows its own date, which
    // the save writes back: saved unchanged, it keeps its date.
    void tripStateChanged();
    // The warning of a saved trip's rate above the statutory rate for its day and the vehicle.
    QString statutoryRateNotice(const TripValues& input);
    // The trip as the page holds it, with what is still being typed.
    TripValues typedTrip();
    // The value edit shows rate × kilometres as typed, before the save rounds and stores it.
    void previewTripValue();
    void kilometresLeft();

    ui::Context& m_context;
    doc::RegisterData& m_data;
    bind::DataSource* m_source = nullptr;
    bool m_storedTripOpen = false; // the trip view was editing a stored trip when last heard of
};

} // namespace kilostan::reg

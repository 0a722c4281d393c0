#pragma once

#include "platform/db/Table.h"
#include "platform/ui/RadioGroup.h"

#include <QDialog>
#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class QWidget;

namespace kilostan::db {
class Table;
}
namespace kilostan::bind {
class BoundLineEdit;
class BoundText;
class DataSource;
class DBGrid;
} // namespace kilostan::bind
namespace kilostan::ui {
struct Context;
}

namespace kilostan::reg {

class RegisterData;

// The controls of the KOSZTY page that other windows reach.
struct KosztyPage {
    QWidget* page = nullptr;
    QDateEdit* DataKosztu = nullptr;
    bind::BoundLineEdit* DBNrDokKosztu = nullptr;
    bind::BoundLineEdit* DBNazwaWydatku = nullptr;
    QPushButton* Kart_Wydatki = nullptr;
    ui::RadioGroup* RadioGroupPrzeliczanieVat = nullptr;
    ui::RadioGroup* RadioGroupVatZaliczony = nullptr;
    QLabel* LabelVatZalProcent = nullptr;
    bind::BoundLineEdit* DBEditVatZalProcent = nullptr;
    QLabel* LabelWartoscKosztu = nullptr;
    bind::BoundLineEdit* DBWartoscKosztu = nullptr;
    QLineEdit* EditWartoscZaliczona = nullptr;
    QLabel* LabelVatNiezaliczony = nullptr;
    QLineEdit* EditVatNiezaliczony = nullptr;
    QLabel* LabelWartoscVat = nullptr;
    bind::BoundLineEdit* DBEditVat = nullptr;
    QLabel* LabelWartoscBrutto = nullptr;
    bind::BoundLineEdit* DBEditWartoscBrutto = nullptr;
    QLabel* LabelIloscPaliwa = nullptr;
    bind::BoundLineEdit* DBIloscPaliwa = nullptr;
    ui::RadioGroup* RadioGroupCoPodajemy = nullptr;
    QLabel* LabelIloscPrzejechanychKm = nullptr;
    bind::BoundLineEdit* DBIloscPrzejechanychKm = nullptr;
    QLabel* LabelStanLicznikaPrzed = nullptr;
    bind::BoundLineEdit* DBEditStanLicznikaPrzed = nullptr;
    QLabel* LabelStanLicznika = nullptr;
    bind::BoundLineEdit* DBEditStanLicznika = nullptr;
    QLineEdit* EditSpalanie = nullptr;
    QLineEdit* Edit1SrednieSpalanie = nullptr;
    bind::DBGrid* DBGridKoszty = nullptr;
    QPushButton *DodajKoszt = nullptr, *ZapiszKoszt = nullptr, *AnulujKoszt = nullptr, *EdytujKoszt = nullptr,
                *UsunKoszt = nullptr, *DrukujKoszty = nullptr, *Pomoc_koszty = nullptr;
    QTableWidget* StringGridKoszty = nullptr;
    QTableWidget* StringGridVat = nullptr;
    QLabel *LabelKosztyDoMiesiaca = nullptr, *LabelKosztyZaMiesiac = nullptr, *LabelKosztyRazem = nullptr;
};

// The controls of the PRZEJAZDY page that other windows reach.
struct PrzejazdyPage {
    QWidget* page = nullptr;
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
    QTableWidget* StringGridPrzejazdy = nullptr;
    QLabel *LabelDoMiesiaca = nullptr, *LabelZaMiesiac = nullptr, *LabelRazem = nullptr;
};

// The register window: the vehicles with their trips and costs for the chosen year and month,
// over the register's data; the current vehicle row is the current vehicle of the whole program.
class TEwidencja_przejazdow : public QDialog {
    Q_OBJECT
public:
    TEwidencja_przejazdow(ui::Context& context, RegisterData& data, QWidget* parent = nullptr);
    ~TEwidencja_przejazdow() override;

    RegisterData& data() { return m_data; }

    QComboBox& ComboBoxRok() { return *m_comboBoxRok; }
    QComboBox& ComboBoxMiesiac() { return *m_comboBoxMiesiac; }
    QDateEdit& DataKosztu() { return *koszty.DataKosztu; }
    QDateEdit& DataPrzejazdu() { return *przejazdy.DataPrzejazdu; }
    QTabWidget& PageControl1() { return *m_pageControl; }
    QWidget& Koszty() { return *koszty.page; }
    QWidget& Przejazdy() { return *przejazdy.page; }
    QWidget& Zestawienia() { return *m_pageZestawienia; }
    bind::DBGrid& DBGridPojazdy() { return *m_gridPojazdy; }
    QCheckBox& CheckBoxOdblokuj() { return *m_odblokuj; }
    QCheckBox& CheckBoxSpalanie() { return *m_spalanie; }

    KosztyPage koszty;
    PrzejazdyPage przejazdy;

    // The month chosen in the month selector: 1..12, 0 for "Wszystko"; none for any other text
    // (the caller keeps its value).
    std::optional<int> NumerMiesiaca() const;
    // Year and month chosen in this window's selectors; the month stays as given for "Wszystko".
    void OkresZWyboru(int& year, int& month) const;

    void AktywujPojazd(bool withWaitingNotice = true);
    void UstawDostepnoscZakladek();
    // The per-km rate of the current vehicle into the trip page's rate box.
    void WybierzStawke();
    void ComboBoxRokChange();
    void ComboBoxMiesiacChange();
    void PageControl1Change();
    void NowyOkresClick();
    void zamknijClick();

    // Entry modes of the trip and fuel odometers: item 0 the odometer readings, item 1 the km.
    void RadioGroup1CoPodajemyClick();
    void RadioGroupCoPodajemyClick();
    // The manual VAT percent instead of the choice of shares, or the reverse.
    void RadioGroupPrzeliczanieVatClick();

    // ---- PRZEJAZDY page (Ewid_pojazdy_przejazdy.cpp, trip rules in TripRules) ----
    void DodajPrzejazdClick();
    void ZapiszPrzejazdClick();
    void EdytujPrzejazdClick();
    void AnulujPrzejazdClick();
    void UsunPrzejazdClick();
    void UsunNiepoprwaneRekordyClick();
    // Running sums and month totals of the current vehicle's trips in the chosen month, the
    // month's km into its last trip, and the deductible value into the month's costs.
    void PrzeliczPrzejazdyMiesiac();
    void PrzeliczPrzejazdyRok();
    void SumyPrzejazdow(int month);
    void OpisySumPrzejazdow(int month);

    // ---- KOSZTY page (Ewid_pojazdy_koszty.cpp, cost rules in CostRules and FuelRules) ----
    void DodajKosztClick();
    void ZapiszKosztClick();
    void AnulujKosztClick();
    void EdytujKosztClick();
    void UsunKosztClick();
    void PrzeliczKosztyMiesiac();
    void PrzeliczKosztyRok();
    void PrzeliczPaliwo();
    void SumyKosztow(int month);
    void SumyVat(int month);
    double VatMiesiaca(int year, int month);
    void OpisySumKosztow(int month);
    void SpalanieAktualne();
    void SpalanieSrednie();
    double SpalanieMiesiaca(int month);
    // Counted VAT of each month (index 1..12), filled by the cost routines, read by the summary.
    std::array<double, 13> VatMiesiace{};

    // ---- ZESTAWIENIA page (Ewid_pojazdy_zestawienia.cpp, summary rules in SummaryRules) ----
    void NaglowkiZestawienia();
    void LiczZestawienie();

    // Shows the KOSZTY page's fuel controls exactly for a fuel cost.
    void UstawKontrolkiPaliwa(bool paliwo);
    // The value label reads "Wartość[zł]" and the VAT value and gross value are shown.
    void PokazKontrolkiVat();

    bool NowyPrzejazdRozpoczety = false;
    // "Nowy koszt" was pressed and the new cost is not yet saved.
    bool NowyKosztRozpoczety = false;
signals:
    // The windows the register's buttons open; handOver: with their button that hands the choice
    // over to the trip or cost being entered.
    void vehiclesAsked();
    void ratesAsked();
    void newPeriodAsked();
    void routesAsked(bool handOver);
    void expenseKindsAsked(bool handOver);
    void purposesAsked(bool handOver);
    void driversAsked(bool handOver);

private:
    // Private helpers of the pages go in these three groups, one per page file.
    // -- PRZEJAZDY page helpers --
    void connectPrzejazdyPage();
    // The start reading of a new trip: the end reading of the last trip in view, or the vehicle's
    // first reading.
    int proposedStartReading();
    // Parametry.db says Przejazdy.db has its added columns.
    bool tripsExtended() const;
    // The date picker follows the trip that a click or a key in the trip grid has made current.
    void showTripDate();
    void tripGridClicked();
    void tripDatePicked();
    // The value edit shows rate × kilometres as typed, before the save rounds and stores it.
    void previewTripValue();
    void kilometresLeft();
    // -- KOSZTY page helpers --
    void connectKosztyPage();
    // The page follows the cost that a click or a key in the cost grid has made current.
    void showChosenCost(bool byKey);
    // Sets the cost date to today's day in the chosen month and year; false when that month has
    // no such day.
    bool pickNewCostDate();
    int chosenMonth() const;
    // -- ZESTAWIENIA page helpers --
    void buildZestawieniaPage();
    QTableWidget* m_stringGridZestawienie = nullptr;
    QPushButton* m_drukujZestawienie = nullptr;

    void buildWindow();
    QWidget* buildTopPanel();
    QWidget* buildBottomPanel();
    void buildKosztyPage();
    void buildPrzejazdyPage();
    void connectVehicleGrid();
    // The selectors and the page as the register's period; an empty year selector stands for the
    // current year, a month selector naming no month for the current month.
    void choosePeriod();
    void vehiclePosted();
    void enablePageButtons(QWidget* page, int month);
    // The page's entry buttons for the month and its totals; "Wszystko" recomputes the year.
    void showCostTotals(int month);
    void showTripTotals(int month);
    void computeSummary(bool withWaitingNotice);
    void setDatePickersToMonth();

    ui::Context& m_context;
    RegisterData& m_data;
    db::Table *m_koszty, *m_okresy, *m_przejazdy, *m_stawki, *m_pojazdy;
    bind::DataSource *m_pojazdySource = nullptr, *m_przejazdySource = nullptr, *m_kosztySource = nullptr;
    QComboBox* m_comboBoxRok = nullptr;
    QComboBox* m_comboBoxMiesiac = nullptr;
    QTabWidget* m_pageControl = nullptr;
    QWidget* m_pageZestawienia = nullptr;
    bind::DBGrid* m_gridPojazdy = nullptr;
    bind::BoundText* m_nazwaPojazdu = nullptr;
    QCheckBox* m_odblokuj = nullptr;
    QCheckBox* m_spalanie = nullptr;
    QPushButton* m_proszeCzekac = nullptr;
};

} // namespace kilostan::reg

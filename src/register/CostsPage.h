#pragma once

#include <QWidget>
#include <array>

class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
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
namespace kilostan::data {
struct TableFlags;
}
namespace kilostan::ui {
struct Context;
class ExportButton;
class RadioGroup;
} // namespace kilostan::ui

namespace kilostan::reg {

struct CostEntry;
struct CostVat;
enum class VatMode;

// The KOSZTY page of the register: the costs of the active vehicle in the chosen period with their
// VAT and fuel, their entry, save and delete, and the month and year totals. Cost rules live in
// CostRules, FuelRules and CostStore.
class CostsPage : public QWidget {
    Q_OBJECT
public:
    CostsPage(ui::Context& context, doc::RegisterData& data, QWidget* parent);

    void DodajKosztClick();
    void ZapiszKosztClick();
    // "Zapisz" with every check; false when the save refused the cost.
    bool saveEntry();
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

    // Entry modes of the fuel odometer: item 0 the readings, item 1 the km.
    void RadioGroupCoPodajemyClick();
    // The manual VAT percent instead of the choice of shares, or the reverse.
    void RadioGroupPrzeliczanieVatClick();
    // Shows the fuel controls exactly for a fuel cost.
    void UstawKontrolkiPaliwa(bool paliwo);
    // The fuel controls of the cost the view stands on.
    void showFuelControlsOfCurrentCost();
    // The value label reads "Wartość[zł]" and the VAT value and gross value are shown.
    void PokazKontrolkiVat();
    // The entry buttons work for a month, not for the whole year.
    void enableEntry(bool enabled);
    // The entry buttons and totals of the month; "Wszystko" recomputes the year.
    void showTotals(int month);
    // No cost is being entered: the flag and the computed VAT boxes are cleared.
    void resetEntry();

    // The date picker shows the date.
    void showDate(const QDate& date);
    // The consumption and VAT controls of the first cost, as the window opens.
    void showFirstCost();
    // The captions and totals of the month and its VAT.
    void showMonthFigures(int month);
    // The booked value of the cost the page stands on, or nothing.
    void showBookedValue(const QString& text);
    void clearBookedValue();
    // The value label reads "Wartość[zł]" again.
    void resetValueLabel();
    // The entry modes as the table steps left the tables: the fuel readings only where Koszty.db
    // has its added columns, the VAT worked out from the shares.
    void prepareEntryModes(const data::TableFlags& flags);
    ui::ExportButton& exportButton() { return *EksportKosztow; }

signals:
    // "Drukuj".
    void printAsked();
    // "Import": fuel bills from a CSV file.
    void importAsked();
    // The expense kinds, with their button that hands the choice over to the cost being entered.
    void expenseKindsAsked(bool handOver);

private:
    // "Nowy koszt" was pressed and the new cost is not yet saved.
    bool NowyKosztRozpoczety = false;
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
    // The costs in view to a CSV or XLSX file.
    ui::ExportButton* EksportKosztow = nullptr;
    QPushButton* ImportKosztow = nullptr;
    QTableWidget* StringGridKoszty = nullptr;
    QTableWidget* StringGridVat = nullptr;
    QLabel *LabelKosztyDoMiesiaca = nullptr, *LabelKosztyZaMiesiac = nullptr, *LabelKosztyRazem = nullptr;

    void buildPage();
    // The vehicle made active: its totals while the page shows, and the months' VAT.
    void followVehicle();
    // A new year: the months' VAT kept in the document are that year's.
    void followYear();
    // The register's period changed from before: the date for the month, and when the page shows,
    // its totals and consumption.
    void followPeriod(const doc::RegisterPeriod& before);
    // Another month (or year) was chosen while the page shows: its totals and consumption, and the
    // first cost of the month.
    void followMonth(int month);
    // The page was chosen: its totals for the month, or only its entry buttons while the tables
    // are closed.
    void showAsPage(int month);
    // Works out the counted VAT of the months through the month (all for 0) and keeps it in the
    // document.
    std::array<double, 12> keepCountedVat(int month);
    // The totals, VAT and consumption after a saved cost.
    void showSavedCostFigures();
    // The cost as the page holds it, with what is still being typed.
    CostEntry typedCost();
    void showSavedVat(const CostVat& vat, int sharePercent, VatMode mode);
    void connectPage();
    // The page follows the cost that a click or a key in the cost grid has made current.
    void showChosenCost(bool byKey);
    // The share of the VAT of the cost being edited, in the automatic choice or typed by hand.
    void showShare(int sharePercent);
    // Sets the cost date to today's day in the chosen month and year, or the month's last day when
    // the month is shorter; false for the whole year.
    bool pickNewCostDate();

    ui::Context& m_context;
    doc::RegisterData& m_data;
    bind::DataSource* m_source = nullptr;
    // The year whose months' VAT the document keeps.
    int m_followedYear = 0;
};

} // namespace kilostan::reg

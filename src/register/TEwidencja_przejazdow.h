#pragma once

#include "platform/export/Sheet.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QTabWidget;

namespace kilostan::doc {
class RegisterData;
struct RegisterPeriod;
} // namespace kilostan::doc
namespace kilostan::bind {
class BoundText;
class DataSource;
class DBGrid;
} // namespace kilostan::bind
namespace kilostan::data {
struct TableFlags;
}
namespace kilostan::ui {
struct Context;
enum class SaveAnswer;
} // namespace kilostan::ui

namespace kilostan::reg {

class CostsPage;
class SummaryPage;
class TImportCsv;
class TripsPage;
enum class ImportKind;
struct FoundRecord;

// The register window: the vehicles with their trips and costs for the chosen year and month,
// over the register's data; the current vehicle row is the current vehicle of the whole program.
// It holds the year and month selectors, the vehicle grid, the three pages and the buttons.
class TEwidencja_przejazdow : public QDialog {
    Q_OBJECT
public:
    TEwidencja_przejazdow(ui::Context& context, doc::RegisterData& data, QWidget* parent = nullptr);
    ~TEwidencja_przejazdow() override;

    doc::RegisterData& data() { return m_data; }
    TripsPage& tripsPage() { return *m_trips; }
    CostsPage& costsPage() { return *m_costs; }
    SummaryPage& summaryPage() { return *m_summary; }
    // The import window, built when first asked for; none before.
    TImportCsv* importWindow() { return m_import; }

    QComboBox& ComboBoxRok() { return *m_comboBoxRok; }
    QComboBox& ComboBoxMiesiac() { return *m_comboBoxMiesiac; }
    QTabWidget& PageControl1() { return *m_pageControl; }
    bind::DBGrid& DBGridPojazdy() { return *m_gridPojazdy; }
    QCheckBox& CheckBoxOdblokuj() { return *m_odblokuj; }
    QCheckBox& CheckBoxSpalanie() { return *m_spalanie; }

    // The month chosen in the month selector: 1..12, 0 for "Wszystko"; none for any other text
    // (the caller keeps its value).
    std::optional<int> NumerMiesiaca() const;

    // Every opening from the main window: the core tables open, the selectors on the periods, the
    // KOSZTY page with the chosen month's totals; then the entry modes as the table steps left the
    // tables, and the window shows with the last period's date. An entry being typed is settled
    // first: false when the user stays with it, and the register stays as it is.
    bool openForWork();
    void prepareEntryModes(const data::TableFlags& flags);
    void showForWork();
    // No cost is being entered.
    void resetCostEntry();
    // The period after the latest one has been stored: the selectors choose it, and the pages
    // follow it; newYear: the year had no period before.
    void periodOpened(int year, int month, bool newYear);
    // The first period of a new data folder has been stored: the register opens on it.
    void firstPeriodChosen(const QString& monthText, int year);
    // A record found elsewhere: its vehicle active, its year and month chosen, its page shown and the
    // record current. An entry being typed is settled first; false when the user stays with it or the
    // record's vehicle is gone, and the register stays as it is.
    bool showRecord(const FoundRecord& record);

    // Asks the document to make the vehicle the grid stands on the active one; the pages and this
    // window follow its announcement.
    void AktywujPojazd(bool withWaitingNotice = true);
    void UstawDostepnoscZakladek();
    // The year typed or chosen: checked, with the months of its periods to choose from.
    void ComboBoxRokChange();
    // The month selector changed: a whole month name (or "Wszystko") becomes the register's month.
    void ComboBoxMiesiacChange();
    // The month selector works for the pages of a month.
    void PageControl1Change();
    void NowyOkresClick();
    // "Import" on the PRZEJAZDY or KOSZTY page: once an entry being typed is settled, the import window
    // for the kind and the active vehicle.
    void openImport(ImportKind kind);
    // Settles a pending trip or cost first; closes nothing when the user stays with it.
    void zamknijClick();
    // Before the program ends: a pending trip or cost is saved, dropped or kept, as the user says;
    // false when it is kept (or its save refused) and the program is to go on.
    bool settleBeforeClosingProgram();
    // Before another window takes the register's place: as before closing it; false when the user
    // stays with the entry.
    bool settleBeforeHiding();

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
    // "Formularz Wydruków", "Drukuj" on the PRZEJAZDY and KOSZTY pages, "Drukuj zestawienie".
    void printSelectionAsked();
    void tripsPrintAsked();
    void costsPrintAsked();
    void summaryPrintAsked();
    // "Do pliku PDF…" in a page's "Eksport": the same printouts straight to a PDF file.
    void tripsPdfAsked();
    void costsPdfAsked();
    void summaryPdfAsked();
    // "Eksport" on a page: its trips, costs or summary for the chosen vehicle and period, to a file
    // of the format chosen.
    void exportAsked(const kilostan::exporting::Sheet& sheet, kilostan::exporting::FileFormat format);

private:
    void buildWindow();
    QWidget* buildTopPanel();
    QWidget* buildBottomPanel();
    void connectVehicleGrid();
    void connectPages();
    // The period the selectors and the page show; an empty year selector stands for the current
    // year, a month selector naming no month keeps the month.
    doc::RegisterPeriod selectedPeriod() const;
    // Makes the period shown the register's, once a pending trip or cost is settled; false when
    // the user stays with it.
    bool choosePeriod();
    // As choosePeriod; when the user stays with a pending entry, the selectors show its period again.
    void takeSelectedPeriod();
    // Changes the selectors as one change of the period.
    void setSelectors(const std::function<void()>& change);
    // Fills the year and month selectors from the periods table: the listed years, the latest
    // period chosen, and "Wszystko" with the months of the latest period's year.
    void fillPeriodSelectors(int currentYear);
    // The month selector offers "Wszystko" and the months of the year's periods.
    void listMonthsOf(int year);
    void vehiclePosted();
    // What the user leaves a pending trip or cost for: another page or month (asked Yes/No), the
    // register window or the program (asked save, discard or stay).
    enum class Leaving { Period, Window, Program };
    // A trip or cost being entered is never stored past its page's checks: leaving it asks whether
    // to save it. Saving runs every check, discarding drops it; false when the save refused it or
    // the user chose to stay, and he stays where he is.
    bool settlePendingEntries(Leaving leaving);
    ui::SaveAnswer askAboutPending(const QString& unsaved, Leaving leaving);
    void pageChosen();
    // The file name of a sheet of the active vehicle's year and month (0: the whole year).
    QString sheetName(const QString& what, int month);
    void connectExports();
    // What an import stored shows on the pages, with its sums.
    void showImported(ImportKind kind);

    ui::Context& m_context;
    doc::RegisterData& m_data;
    bind::DataSource* m_pojazdySource = nullptr;
    QComboBox* m_comboBoxRok = nullptr;
    QComboBox* m_comboBoxMiesiac = nullptr;
    QTabWidget* m_pageControl = nullptr;
    CostsPage* m_costs = nullptr;
    TripsPage* m_trips = nullptr;
    SummaryPage* m_summary = nullptr;
    TImportCsv* m_import = nullptr;
    bind::DBGrid* m_gridPojazdy = nullptr;
    bind::BoundText* m_nazwaPojazdu = nullptr;
    QCheckBox* m_odblokuj = nullptr;
    QCheckBox* m_spalanie = nullptr;
    // The page the user last settled on, to return to when a pending entry is kept.
    QWidget* m_shownPage = nullptr;
};

} // namespace kilostan::reg

#pragma once

#include "lumpsum/SummaryPrintout.h"
#include "platform/export/Sheet.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace kilostan::bind {
class BoundLineEdit;
class DataSource;
class DBGrid;
} // namespace kilostan::bind
namespace kilostan::db {
class Table;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::lumpsum {

class LumpSumStore;

// The register's period lists as the window copies them when it opens.
struct RegisterPeriod {
    QStringList years;  // the register's year items, in its order
    QStringList months; // the register's month items after "Wszystko", in its order
    QString year;       // the chosen year and month texts
    QString month;
};

// "RYCZAŁT - PRZEJAZDY LOKALNE SAMOCHODAMI PRACOWNIKÓW": the monthly lump sums of employees'
// cars in Ryczalt.db, for the register's current vehicle, with their yearly summary.
class TRyczaltEwidencja : public QDialog {
    Q_OBJECT
public:
    // The register's open views: vehicles (its current record is the current vehicle; its filter,
    // switched on while this window is shown, admits only cars that are not the owner's own),
    // periods and rates.
    TRyczaltEwidencja(ui::Context& context, db::Table& vehicles, db::Table& periods, db::Table& rates,
                      QWidget* parent = nullptr);
    ~TRyczaltEwidencja() override;

    // "&Drukuj" on the summary page: the one landscape page drawn on the printer canvas.
    std::function<void(const ZestawienieDoDruku&)> drukuj;
    // "Eksport": the sheet of lump sums to be written into a file of the chosen format.
    std::function<void(const exporting::Sheet&, exporting::FileFormat)> eksport;

    // The opening from the main window's "RYCZAŁT" once a period is open: the window takes the
    // register's period lists and is shown modally.
    void pokaz(const RegisterPeriod& period);

    db::Table& TableRyczalt() { return *m_ryczalt; }

    void TworzTabRyczaltClick();
    void ComboBoxRokChange();
    void ComboBoxMiesiacChange();
    void ZapiszClick();
    void AnulujClick();
    void UsunClick();
    void PodsumowanieRoczneClick();
    void PageControl1Change();
    void PomocClick();
    void ZamknijClick();
    void DrukujClick();
    // The current car's lump sums of the chosen month (its year for "Wszystko" and on the summary
    // page) to a file of the chosen format.
    void exportLumpSums(exporting::FileFormat format);
    void ZmianaPojazdu();
    void PokazRekord();
    void OpisySum(int month);
    void SumyMiesieczne(int month);
    void NaglowekZestawienia();
    void WypelnijZestawienie();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildWindow();
    QWidget* buildLumpSumPage();
    QWidget* buildSummaryPage();
    QWidget* buildButtons();
    void connectHandlers();

    void PrzepiszOkresy();
    void PowiazPolaRyczaltu();
    void openTable();
    void showSetUp(bool withTable);
    void proposeLimitAndRate();
    void proposeRate();
    QDate statutoryDate() const;
    void showStatutoryLimit();
    void warnAboveStatutoryLimit(double limitKm);
    bool onLumpSumPage() const;
    std::optional<int> NumerMiesiaca() const;
    int chosenYear() const;
    int currentVehicle() const;
    void setDeclarationDate(const QDate& date);
    bool TableRyczaltFilterRecord(db::Table& record);
    const LumpSumStore& store();

    ui::Context& m_context;
    db::Table& m_pojazdy;
    db::Table& m_okresy;
    db::Table& m_stawki;
    std::unique_ptr<db::Table> m_ryczalt;
    std::unique_ptr<LumpSumStore> m_store;
    bind::DataSource* m_ryczaltSource = nullptr;
    RegisterPeriod m_period;
    bool m_filling = false; // the lists are being filled by the program, not chosen by the user

    QComboBox* m_rok = nullptr;
    QComboBox* m_miesiac = nullptr;
    QWidget* m_panel1 = nullptr;
    QWidget* m_panel2 = nullptr;
    QWidget* m_panel3 = nullptr;
    QWidget* m_panel4 = nullptr;
    bind::DBGrid* m_gridPojazdy = nullptr;
    bind::DBGrid* m_grid = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_pageRyczalt = nullptr;
    QWidget* m_pageZestawienie = nullptr;
    QLineEdit* m_limit = nullptr;
    QLineEdit* m_stawka = nullptr;
    QLabel* m_przepisy = nullptr; // the statutory limit, rate and highest lump sum of the month
    QDateEdit* m_dataOswiadczenia = nullptr;
    QList<QLabel*> m_sumLabels; // before, during, together
    QList<QLineEdit*> m_sumEdits;
    QWidget* m_yearly = nullptr;
    QLineEdit* m_rocznyPojazd = nullptr;
    QLineEdit* m_rocznyPojazdy = nullptr;
    QTableWidget* m_zestawienie = nullptr;
    QPushButton* m_tworzTab = nullptr;
    QPushButton* m_zapisz = nullptr;
    QPushButton* m_anuluj = nullptr;
    QPushButton* m_usun = nullptr;
    QPushButton* m_drukuj = nullptr;
    QPushButton* m_podsumowanie = nullptr;
};

} // namespace kilostan::lumpsum

#pragma once

#include "deadlines/core/Reminders.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kilostan::bind {
class BoundCheckBox;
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

namespace kilostan::deadlines {

// "TERMINY I KOSZTY POJAZDÓW": one record of deadlines and costs per vehicle and tax year in
// Terminy.db, shown for the register's current vehicle, with the reminders by date and the
// service alarm by mileage.
class TOpcjeDlaTerminow : public QDialog {
    Q_OBJECT
public:
    // vehicles: the register's view of Pojazdy.db, whose current record is the current vehicle.
    // deadlinesExtended: whether Terminy.db has its added service columns (the start-up check's
    // flag RozszerzonoTabTerminy).
    TOpcjeDlaTerminow(ui::Context& context, db::Table& vehicles, std::function<bool()> deadlinesExtended,
                      QWidget* parent = nullptr);
    ~TOpcjeDlaTerminow() override;

    // What the other windows do for this one, set when the program ties its windows together.
    struct Links {
        // "&Informacja": the notes window shown modally, with the tax-year caption.
        std::function<void(const QString& rokPodatkowy)> informacja;
        // "&Drukuj": the deadline printouts, all vehicles or the current one.
        std::function<void(bool wszystkiePojazdy, bool wszystkieLata)> drukuj;
    } links;

    // The two ways in from the main window (a period is open): "&Ustawienie terminów" of the
    // System menu, and "&Terminy" or the speed button "TERMINY". Both show the window modally.
    void Opcje1Click();
    void OpcjeiTerminy1Click();
    // Before the window opens: makes a vehicle the current one, whose deadlines the opening then
    // shows (a vehicle the view does not hold leaves the current one). The main window's
    // reminders open the window on their vehicle.
    void wybierzPojazd(int nrKolPojazdu);

    db::Table& TableTerminy() { return *m_terminy; }
    db::Table& TablePojazdy() { return m_pojazdy; }

    void TworzTabTerminyClick();
    void DodajClick();
    void EdytujClick();
    void ZapiszClick();
    void AnulujClick();
    void UsunClick();
    void InformacjaClick();
    void PomocClick();
    void ZamknijClick();
    void DrukujClick();
    void CheckBoxWszystkieLataClick();
    void PrzekazAutoSerwisClick();

    void OdswiezPoZmianiePojazdu();
    void OdswiezPoZmianieTerminu();
    void PokazTermin();
    void KolorujTerminy();
    void KolorujDaty();
    void SumyUbezpieczen();
    void PokazLicznikiSerwisu();
    void SprawdzSerwis();

private:
    struct Kind;
    struct DateControls;

    void buildWindow();
    QWidget* buildVehicleGrid();
    QWidget* buildChecks();
    QWidget* buildServicePanel();
    QWidget* buildDates();
    QWidget* buildBottomPanel();
    QWidget* buildDeadlineGrid();
    void connectHandlers();

    enum class Opening { SystemMenu, Terminy };
    void open(Opening how);
    void showRegions(bool tablePresent);
    bool extended() const;
    void PowiazPolaTerminow();
    void PokazRodzajTerminu(const Kind& kind);
    void UstawDostepnoscTerminow();
    void applyYearFilter();
    void setPickersToToday(bool withSecondInstalments);
    void setAdditionalCostTyping(bool typing);
    void EditKosztDodatkowyChange();
    void TableTerminyBeforePost(db::Table& terminy);
    bool TableTerminyFilterRecord(db::Table& terminy);
    void gridRowStyle(const db::Table& terminy, int row, QColor& foreground) const;
    ReminderDays reminderDays() const;
    bool watched(const Kind& kind) const;
    void colourPicker(QDateEdit* picker, const QDate& date) const;
    void showServiceAlarm(const QColor& colour, std::optional<int> remaining);
    void showReadings();
    void loadServiceKm(bool withVehicleDefaults);
    void storeServiceFields();
    void setBoxNumber(QLineEdit* box, std::optional<int> value);

    ui::Context& m_context;
    db::Table& m_pojazdy;
    std::function<bool()> m_deadlinesExtended;
    std::unique_ptr<db::Table> m_terminy;
    bind::DataSource* m_terminySource = nullptr;
    bind::DataSource* m_pojazdySource = nullptr;

    QList<Kind> m_kinds;
    QList<DateControls> m_dates;

    bind::DBGrid* m_gridPojazdy = nullptr;
    bind::DBGrid* m_gridTerminy = nullptr;
    QGroupBox* m_sprawdzanie = nullptr;
    QWidget* m_serwisPanel = nullptr;
    QGroupBox* m_daty = nullptr;
    QWidget* m_dolnyPanel = nullptr;
    QPushButton* m_tworzTab = nullptr;

    QLineEdit* m_kosztDodatkowy = nullptr;
    QLabel* m_kosztDodatkowyLabel = nullptr;
    QLineEdit* m_kosztyCalkowiteOC = nullptr;
    QLineEdit* m_kosztyCalkowiteAC = nullptr;
    QLineEdit* m_rokPodatkowy = nullptr;
    QSpinBox* m_dniPrzed = nullptr;
    QSpinBox* m_dniPo = nullptr;
    QSpinBox* m_koncz = nullptr;
    QCheckBox* m_wszystkiePojazdy = nullptr;
    QCheckBox* m_wszystkieLata = nullptr;

    QLineEdit* m_licznikPoSerwisie = nullptr;
    QLineEdit* m_aktualnyLicznik = nullptr;
    QLineEdit* m_licznikDoSerwisu = nullptr;
    QList<QLabel*> m_pozostaloLabels; // "Do serwisowania pozostało:", the number, "km"
    QLabel* m_ileZostalo = nullptr;
    QLineEdit* m_alarmSerwis = nullptr;
    QPushButton* m_przekazAuto = nullptr;
    QSpinBox* m_przedSerwisem = nullptr;
    QSpinBox* m_poSerwisie = nullptr;
};

} // namespace kilostan::deadlines

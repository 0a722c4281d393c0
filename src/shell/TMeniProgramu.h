#pragma once

#include "shell/core/ProgramSettings.h"

#include <QMainWindow>
#include <memory>
#include <thread>

class QAction;
class QLabel;
class QStatusBar;
class QToolButton;

namespace kilostan::ui {
struct Context;
}

namespace kilostan::lumpsum {
struct RegisterPeriod;
}
namespace kilostan::reg {
struct FoundRecord;
}

namespace kilostan::shell {

class BusinessWindow;
class RemindersPanel;
class Windows;

// The main window: speed buttons and menu that reach every other window.
class TMeniProgramu : public QMainWindow {
    Q_OBJECT
public:
    TMeniProgramu(ui::Context& context, Windows& windows, QWidget* parent = nullptr);
    ~TMeniProgramu() override;

    // Opening the register (or choosing the first period on a new data folder).
    void SpeedEwidencjaClick();
    void SpeedPojazdyClick();
    void SpeedRyczaltClick();
    // "TERMINY" and "&Terminy"; "&Ustawienie terminów" of the System menu.
    void openDeadlines();
    void openDeadlineKinds();
    // "KOPIA": the backup window, without the message of an earlier backup.
    void openBackup();
    // "&Parametry": the table check, then the table-creation window.
    void openParameters();
    void SpeedOkresClick();
    // "PRZEGLĄD": the year of every vehicle in charts and a table, once a year has been opened.
    void openOverview();
    // "SZUKAJ" and "S&zukaj": the search over every vehicle and period.
    void SpeedSzukajClick();
    // A record chosen among the results: the register opened on it.
    void openFoundRecord(const reg::FoundRecord& record);
    // The deadlines due or overdue, listed under the speed buttons when the user wants them:
    // run once the window is up and again whenever the deadlines window closes.
    void showReminders();
    // The same at the start: read on another thread, with connections of its own, while the window
    // shows; the list fills in once read.
    void showRemindersWhenRead();
    // "Przypomnienia przy starcie" of the System menu.
    void setRemindersAtStart(bool on);
    // The business the program works on, by its alias, named in the caption.
    void setBusiness(const QString& alias);
    // "Firma" of the System menu: the registered businesses, a new one, the choice of another.
    void openBusinesses();
    // Another business chosen: its folder must be free; then the program ends as on closing (the
    // pending records settled first, the user may stay) and says which business to start on.
    void switchBusiness(const QString& alias);

signals:
    // The program has closed to go on with another business's data.
    void businessSwitch(const QString& alias);

protected:
    // Closing the main window ends the program: pending records are settled first (the user may
    // stay), then every window closes and the program ends.
    void closeEvent(QCloseEvent* event) override;
    // Polished just before it first shows: the speed buttons take their size, the status line comes.
    bool event(QEvent* event) override;

private:
    void buildSpeedButtons();
    void sizeSpeedButtons();
    void buildMenu();
    // Runs a handler so that engine errors end it with the standard error box.
    std::function<void()> guardedHandler(void (TMeniProgramu::*handler)());
    void showModal(QDialog& window);
    bool hasPeriod(const QString& name);
    // The views the deadlines window works on are open and a year has been opened.
    bool deadlinesReady();
    // The register's period and what it offers to choose from, as the document holds them.
    lumpsum::RegisterPeriod lumpSumPeriod();
    // A reminder chosen: the deadlines window on its vehicle.
    void openDeadlinesOfVehicle(int nrKolPojazdu);
    void enablePeriodButtons();
    RemindersPanel& remindersPanel();

    ui::Context& m_context;
    Windows& m_windows;
    QList<QToolButton*> m_speedButtons;
    QList<QToolButton*> m_periodButtons; // enabled by the first opening of the register
    ProgramSettings m_settings;
    RemindersPanel* m_przypomnienia = nullptr; // made with the first reminders read
    QStatusBar* m_statusLine = nullptr;        // made when the window is polished
    std::thread m_remindersReading;
    QString m_business;
    std::unique_ptr<BusinessWindow> m_firmy;
};

} // namespace kilostan::shell

#pragma once

#include "shell/core/ProgramSettings.h"

#include <QMainWindow>

class QAction;
class QLabel;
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

class RemindersPanel;
class Windows;

// The main window: speed buttons and menu that reach every other window.
class TMeniProgramu : public QMainWindow {
    Q_OBJECT
public:
    TMeniProgramu(ui::Context& context, Windows& windows, QWidget* parent = nullptr);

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
    // "SZUKAJ" and "S&zukaj": the search over every vehicle and period.
    void SpeedSzukajClick();
    // A record chosen among the results: the register opened on it.
    void openFoundRecord(const reg::FoundRecord& record);
    // The deadlines due or overdue, listed under the speed buttons when the user wants them:
    // run once the window is up and again whenever the deadlines window closes.
    void showReminders();
    // "Przypomnienia przy starcie" of the System menu.
    void setRemindersAtStart(bool on);

protected:
    // Closing the main window ends the program: pending records are settled first (the user may
    // stay), then every window closes and the program ends.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSpeedButtons();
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

    ui::Context& m_context;
    Windows& m_windows;
    QList<QToolButton*> m_periodButtons; // enabled by the first opening of the register
    ProgramSettings m_settings;
    RemindersPanel* m_przypomnienia = nullptr;
};

} // namespace kilostan::shell

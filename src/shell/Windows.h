#pragma once

#include "shell/OnDemand.h"

#include <QList>
#include <QObject>
#include <memory>

class QWidget;

namespace kilostan::doc {
class RegisterData;
} // namespace kilostan::doc
namespace kilostan::db {
class Table;
}
namespace kilostan::ui {
struct Context;
}
namespace kilostan::data {
class TParametry1;
}
namespace kilostan::files {
class FolderLock;
}
namespace kilostan::report {
class PrintDialogs;
class ReportOutput;
} // namespace kilostan::report
namespace kilostan::reports {
class Printouts;
class TFormularzWydrukow;
} // namespace kilostan::reports
namespace kilostan::backup {
class TKopiujProgram;
class TOdtwarzanieDanych;
} // namespace kilostan::backup
namespace kilostan::lumpsum {
class TRyczaltEwidencja;
}
namespace kilostan::deadlines {
class TOpcjeDlaTerminow;
class TInformacjeNotatki;
} // namespace kilostan::deadlines
namespace kilostan::reg {
class TEwidencja_przejazdow;
class TSzukaj;
} // namespace kilostan::reg
namespace kilostan::overview {
class TPrzeglad;
}
namespace kilostan::ref {
class TCel_Wyjazdu;
class TJaki_Wydatek;
class TKierowcy1;
class TPojazdy_firmy;
class TStawki_poj;
class TTrasy;
class TWlascicielPodatnik;
} // namespace kilostan::ref

namespace kilostan::shell {

class TMeniProgramu;
class TNowy_Okres;
class TWybor_okresu;
class TUstawieniaDrukarki;
class ProgramFolderUsers;

// Every window of the program over the register's data: the main window is built with the set,
// every other window the first time it is used, and each is kept until the program ends. Windows
// reach each other through this set.
class Windows {
public:
    // lock: the data folder's lock, held also while a backup or a restore works on the folder;
    // printDialogs: the preview and file dialogs of every printout, the real ones when none.
    Windows(ui::Context& context, doc::RegisterData& registerData, files::FolderLock& lock,
            report::PrintDialogs* printDialogs = nullptr);
    ~Windows();

    // Closes the program's open view of a table before its file is altered.
    void closeTableView(const QString& fileName);
    // The dictionaries; handOver: with their button that hands the choice over to the trip or
    // cost being entered in the register.
    void openRoutes(bool handOver);
    void openExpenseKinds(bool handOver);
    void openPurposes(bool handOver);
    void openDrivers(bool handOver);
    void openOwner();
    // Before the program ends: every pending record (a trip or cost being entered, a record typed
    // in any window) is saved with its window's checks, dropped or kept, as the user answers; false
    // when one is kept or its save refused, and the program goes on.
    bool settleBeforeClosing();
    // Closes every window but the main one, and the register's table views.
    void closeAll();
    // The register for work, after the table check; every opening forgets a cost being entered.
    // False when the user stays with an entry being typed there, and the register is shown as it is.
    bool openRegister();
    void resetRegisterCostEntry();

    doc::RegisterData& registerData;
    // The windows built so far, in the order they came into being.
    const QList<QObject*>& inCreationOrder() const { return m_order; }

private:
    ui::Context& m_context;
    QList<QObject*> m_order;

public:
    std::unique_ptr<TMeniProgramu> meniProgramu;
    // The printer every printout uses, and the printouts of the register's vehicles and periods.
    OnDemand<TUstawieniaDrukarki> ustawieniaDrukarki;

private:
    OnDemand<report::ReportOutput> m_output;

public:
    OnDemand<reports::Printouts> printouts;
    OnDemand<reports::TFormularzWydrukow> formularzWydrukow;
    OnDemand<reg::TEwidencja_przejazdow> ewidencja;
    OnDemand<ref::TCel_Wyjazdu> celWyjazdu;
    OnDemand<TNowy_Okres> nowyOkres;
    OnDemand<ref::TPojazdy_firmy> pojazdyFirmy;
    OnDemand<ref::TStawki_poj> stawkiPoj;
    OnDemand<ref::TTrasy> trasy;
    OnDemand<TWybor_okresu> wyborOkresu;
    OnDemand<ref::TJaki_Wydatek> jakiWydatek;
    OnDemand<backup::TKopiujProgram> kopiujProgram;
    OnDemand<backup::TOdtwarzanieDanych> odtwarzanieDanych;
    OnDemand<lumpsum::TRyczaltEwidencja> ryczaltEwidencja;
    // With its notes window.
    OnDemand<deadlines::TOpcjeDlaTerminow> opcjeDlaTerminow;
    OnDemand<data::TParametry1> parametry;
    OnDemand<ref::TKierowcy1> kierowcy;
    OnDemand<ref::TWlascicielPodatnik> wlascicielPodatnik;
    OnDemand<overview::TPrzeglad> przeglad;
    // "Szukaj": a record chosen there opens the register on it through the main window.
    OnDemand<reg::TSzukaj> szukaj;

private:
    // Ties the register's buttons to the windows they open.
    void linkRegister(reg::TEwidencja_przejazdow& window);
    void linkDeadlines(deadlines::TOpcjeDlaTerminow& terminy);
    // The register's print buttons, and "Do pliku PDF…" of its pages.
    enum class Destination { Printout, PdfFile };
    void openPrintSelection();
    // The vehicle the register's pages show: its current record, whether or not it was activated.
    int shownVehicle();
    void printRegisterPage(bool trips, Destination destination);
    void printSummary(Destination destination);
    bool kosztyRozszerzone();
    // The record a window's controls are editing in the table: saved by the window's "Zapisz",
    // dropped or kept; false when it is kept.
    bool settleWindowRecord(QWidget& window, db::Table& table);
    // A window made and recorded in the order of creation.
    template <class W, class... Args> std::shared_ptr<W> made(Args&&... args);

    std::unique_ptr<deadlines::TInformacjeNotatki> m_informacjeNotatki;
    std::unique_ptr<ProgramFolderUsers> m_folderUsers;
};

} // namespace kilostan::shell

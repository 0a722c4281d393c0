/*
 * Builds the program's windows on first use, ties their signals together and settles unsaved
 * records before the program ends. The constructor hands each on-demand member a factory, and some
 * a linking function as well; these reach the other windows through this set. Objects that come
 * from made() are recorded in m_order, the list that settling and closing walk through. The
 * register's requests arrive in linkRegister and lead to dictionaries, printouts or m_output.
 * settleBeforeClosing can still stop the exit by returning false, while closeAll cannot, so
 * settling belongs before closing.
 */
#include "shell/Windows.h"

#include "backup/TKopiujProgram.h"
#include "backup/TOdtwarzanieDanych.h"
#include "data/Fields.h"
#include "data/TParametry1.h"
#include "deadlines/DeadlinePrintouts.h"
#include "deadlines/TInformacjeNotatki.h"
#include "deadlines/TOpcjeDlaTerminow.h"
#include "document/RegisterData.h"
#include "document/TableSheets.h"
#include "lumpsum/SummaryPrintout.h"
#include "lumpsum/TRyczaltEwidencja.h"
#include "overview/TPrzeglad.h"
#include "platform/bind/BoundControl.h"
#include "platform/bind/DataSource.h"
#include "platform/db/Table.h"
#include "platform/files/Drive.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/WheelToArrows.h"
#include "reference/TCel_Wyjazdu.h"
#include "reference/TJaki_Wydatek.h"
#include "reference/TKierowcy1.h"
#include "reference/TPojazdy_firmy.h"
#include "reference/TStawki_poj.h"
#include "reference/TTrasy.h"
#include "reference/TWlascicielPodatnik.h"
#include "register/SummaryPage.h"
#include "register/SummaryPrintout.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TSzukaj.h"
#include "register/TripsPage.h"
#include "reports/Printouts.h"
#include "reports/TFormularzWydrukow.h"
#include "reports/core/PrintRequest.h"
#include "shell/ProgramFolderUsers.h"
#include "shell/TMeniProgramu.h"
#include "shell/TNowy_Okres.h"
#include "shell/TUstawieniaDrukarki.h"
#include "shell/TWybor_okresu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <type_traits>

namespace field = kilostan::data::field;

namespace kilostan::shell {
namespace {

// The tables whose current record the data-aware controls of a window are editing.
QList<db::Table*> editedTables(QWidget& window) {
    // Starts from the controls, not from the tables, so that a table being edited through another
    // window is not blamed on this one. Two fields bound to one table give one entry, because a
    // table already in the list is skipped.
    QList<db::Table*> tables;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A cross-cast: a widget that is not data-aware gives null and is passed over, as is a
        // control without a data source or table.
        const auto* control = dynamic_cast<bind::BoundControl*>(widget);
        db::Table* table = control && control->dataSource() ? control->dataSource()->table() : nullptr;
        if (table && table->isOpen() && table->isEditing() && !tables.contains(table))
            tables << table;
    }
    return tables;
}

// The prefix is copied into the returned function, which therefore does not depend on the context
// reference. The drives are listed anew at each call, so a disk attached after the window was
// built can appear.
files::DriveSource drives(const ui::Context& context) {
    return [prefix = context.drivePrefix] { return files::systemDrives(prefix); };
}

} // namespace

// The object enters m_order only after its constructor has finished, so a window built from within
// that constructor stands before it. m_order keeps bare pointers; the returned shared_ptr is the
// owner.
template <class W, class... Args> std::shared_ptr<W> Windows::made(Args&&... args) {
    auto window = std::make_shared<W>(std::forward<Args>(args)...);
    // Objects that are not widgets take no access keys but are still recorded, which is why loops
    // over m_order must cast each entry before using it as a window.
    if constexpr (std::is_base_of_v<QWidget, W>)
        ui::giveAccessKeys(window.get());
    m_order.append(window.get());
    return window;
}

// The factories below run on first use, not here. They may therefore name members that are
// initialised later, such as m_folderUsers or meniProgramu, as long as no on-demand member is used
// before the constructor body. They write this->registerData because the plain name would mean the
// constructor's parameter, which they do not capture.
Windows::Windows(ui::Context& context, doc::RegisterData& registerData, files::FolderLock& lock,
                 report::PrintDialogs* printDialogs)
    : registerData(registerData), m_context(context), ustawieniaDrukarki([this, printDialogs] {
          // The pointer is held until the printer is first needed, so dialogs passed in must live
          // at least that long.
          return printDialogs ? made<TUstawieniaDrukarki>(*printDialogs) : made<TUstawieniaDrukarki>();
      }),
      m_output([this] {
          // The first printout or export thus also builds the printer settings, whose printer and
          // dialogs the output works with.
          return std::make_unique<report::ReportOutput>(ustawieniaDrukarki->printer(),
                                                        ustawieniaDrukarki->dialogs(), m_context.prompter);
      }),
      printouts([this] { return std::make_unique<reports::Printouts>(m_context, *m_output); }),
      formularzWydrukow([this] { return made<reports::TFormularzWydrukow>(m_context, *printouts); }),
      ewidencja([this] { return made<reg::TEwidencja_przejazdow>(m_context, this->registerData); },
                [this](reg::TEwidencja_przejazdow& window) { linkRegister(window); }),
      celWyjazdu([this] { return made<ref::TCel_Wyjazdu>(m_context, this->registerData); }),
      nowyOkres([this] { return made<TNowy_Okres>(m_context, this->registerData); },
                [this](TNowy_Okres& window) {
                    // The receiver is the emitting window itself, so the connection ends with it.
                    // A new period reaches the register through the on-demand member, which builds
                    // the register if it was not used before.
                    QObject::connect(&window, &TNowy_Okres::periodOpened, &window,
                                     [this](int year, int month, bool newYear) {
                                         ewidencja->periodOpened(year, month, newYear);
                                     });
                }),
      pojazdyFirmy([this] {
          // Handed over as a function, so that building the vehicles window does not by itself
          // build the parameters window.
          return made<ref::TPojazdy_firmy>(m_context, this->registerData,
                                           [this]() -> data::TParametry1& { return *parametry; });
      }),
      stawkiPoj([this] { return made<ref::TStawki_poj>(m_context, this->registerData); }),
      trasy([this] { return made<ref::TTrasy>(m_context, this->registerData); }),
      wyborOkresu([this] { return made<TWybor_okresu>(m_context, this->registerData); },
                  [this](TWybor_okresu& window) {
                      // The signal also carries a date. Qt lets a slot take fewer arguments than
                      // the signal, and the register is told only the month's text and the year.
                      QObject::connect(&window, &TWybor_okresu::firstPeriodChosen, &window,
                                       [this](const QString& monthText, int year) {
                                           ewidencja->firstPeriodChosen(monthText, year);
                                       });
                  }),
      jakiWydatek([this] {
          // Asked through a function, so the window can get the setting as it is at that moment,
          // not as it was when the window was built.
          return made<ref::TJaki_Wydatek>(m_context, this->registerData,
                                          [this] { return kosztyRozszerzone(); });
      }),
      kopiujProgram(
          [this] { return made<backup::TKopiujProgram>(m_context, *m_folderUsers, drives(m_context)); }),
      odtwarzanieDanych(
          [this] { return made<backup::TOdtwarzanieDanych>(m_context, *m_folderUsers, drives(m_context)); }),
      ryczaltEwidencja(
          [this] {
              return made<lumpsum::TRyczaltEwidencja>(m_context, this->registerData.TablePojazdy(),
                                                      this->registerData.TableOkresy(),
                                                      this->registerData.TableStawki());
          },
          [this](lumpsum::TRyczaltEwidencja& window) {
              // The lump-sum window knows nothing of m_output; its summary printout and its export
              // are attached to it here.
              lumpsum::connectSummaryPrintout(window, *m_output);
              window.eksport = [this](const exporting::Sheet& sheet, exporting::FileFormat format) {
                  m_output->saveSheet(sheet, format);
              };
          }),
      opcjeDlaTerminow(
          [this] {
              // The table check comes before the flags are read, each time the window asks.
              return made<deadlines::TOpcjeDlaTerminow>(m_context, this->registerData.TablePojazdy(), [this] {
                  parametry->SprawdzTablice();
                  return parametry->flags().deadlinesExtended;
              });
          },
          [this](deadlines::TOpcjeDlaTerminow& window) { linkDeadlines(window); }),
      parametry([this] {
          // Receives closeTableView as a callback, so that it can have the program's own view of a
          // table closed before it alters the file.
          return made<data::TParametry1>(m_context,
                                         data::ParametryTables{this->registerData.TableParametry(),
                                                               this->registerData.TableKierowcy(),
                                                               this->registerData.TableWlasciciel()},
                                         [this](const QString& fileName) { closeTableView(fileName); });
      }),
      kierowcy([this] { return made<ref::TKierowcy1>(m_context, this->registerData); }),
      wlascicielPodatnik([this] { return made<ref::TWlascicielPodatnik>(m_context, this->registerData); }),
      przeglad([this] { return made<overview::TPrzeglad>(m_context, this->registerData, *m_output); }),
      szukaj([this] { return made<reg::TSzukaj>(m_context, this->registerData); },
             [this](reg::TSzukaj& window) {
                 QObject::connect(&window, &reg::TSzukaj::recordChosen, &window,
                                  [this](const reg::FoundRecord& record) {
                                      // The record is captured by reference: the call has to
                                      // finish within this slot. If it were ever queued, the
                                      // record would have to be copied.
                                      ui::guarded(m_context.prompter,
                                                  [this, &record] { meniProgramu->openFoundRecord(record); });
                                  });
             }),
      m_folderUsers(std::make_unique<ProgramFolderUsers>(*this, lock)) {
    // Built last, once the other members exist, because it is given the whole set. It is held by a
    // unique_ptr and so does not go through made(); the access keys and the entry in m_order are
    // added by hand.
    meniProgramu = std::make_unique<TMeniProgramu>(context, *this);
    ui::giveAccessKeys(meniProgramu.get());
    m_order.append(meniProgramu.get());
    // Every wheel turn anywhere in the program becomes an arrow key, so turning it over a grid
    // (the register's vehicles) moves and activates one record per notch.
    ui::installWheelToArrows(*qApp, meniProgramu.get());
}

void Windows::linkRegister(reg::TEwidencja_przejazdow& window) {
    // Wraps an action for a signal without arguments. The action is moved into the returned
    // lambda, since the connection outlives this method.
    const auto guarded = [this](std::function<void()> open) {
        return [this, open = std::move(open)] { ui::guarded(m_context.prompter, open); };
    };
    // The four dictionary openers share one signature, so a member pointer picks the opener and
    // the signal supplies handOver when it is emitted.
    const auto guardedDictionary = [this](void (Windows::*open)(bool)) {
        return [this, open](bool handOver) {
            ui::guarded(m_context.prompter, [this, open, handOver] { (this->*open)(handOver); });
        };
    };
    using Register = reg::TEwidencja_przejazdow;
    // Each request below looks up its window when the signal comes, so linking the register does
    // not build the windows it can open.
    QObject::connect(&window, &Register::vehiclesAsked, &window, guarded([this] {
        pojazdyFirmy->prepareAndShow(ref::TPojazdy_firmy::EmptyList::Modal);
    }));
    QObject::connect(&window, &Register::ratesAsked, &window,
                     guarded([this] { m_context.showModal(*stawkiPoj); }));
    QObject::connect(&window, &Register::newPeriodAsked, &window,
                     guarded([this] { nowyOkres->showNextPeriod(); }));
    QObject::connect(&window, &Register::routesAsked, &window, guardedDictionary(&Windows::openRoutes));
    QObject::connect(&window, &Register::expenseKindsAsked, &window,
                     guardedDictionary(&Windows::openExpenseKinds));
    QObject::connect(&window, &Register::purposesAsked, &window, guardedDictionary(&Windows::openPurposes));
    QObject::connect(&window, &Register::driversAsked, &window, guardedDictionary(&Windows::openDrivers));
    QObject::connect(&window, &Register::printSelectionAsked, &window,
                     guarded([this] { openPrintSelection(); }));
    QObject::connect(&window, &Register::tripsPrintAsked, &window,
                     guarded([this] { printRegisterPage(true, Destination::Printout); }));
    QObject::connect(&window, &Register::costsPrintAsked, &window,
                     guarded([this] { printRegisterPage(false, Destination::Printout); }));
    QObject::connect(&window, &Register::summaryPrintAsked, &window,
                     guarded([this] { printSummary(Destination::Printout); }));
    QObject::connect(&window, &Register::tripsPdfAsked, &window,
                     guarded([this] { printRegisterPage(true, Destination::PdfFile); }));
    QObject::connect(&window, &Register::costsPdfAsked, &window,
                     guarded([this] { printRegisterPage(false, Destination::PdfFile); }));
    QObject::connect(&window, &Register::summaryPdfAsked, &window,
                     guarded([this] { printSummary(Destination::PdfFile); }));
    QObject::connect(&window, &Register::exportAsked, &window,
                     [this](const exporting::Sheet& sheet, exporting::FileFormat format) {
                         m_output->saveSheet(sheet, format);
                     });
}

// The notes window comes with the deadlines window, which alone opens it.
void Windows::linkDeadlines(deadlines::TOpcjeDlaTerminow& terminy) {
    // Needs the deadlines window's own table, so it can be built only once that window exists.
    m_informacjeNotatki = std::make_unique<deadlines::TInformacjeNotatki>(m_context, terminy.TableTerminy(),
                                                                          registerData.TablePojazdy());
    // Not made by made(), so it is recorded by hand; without this, settling and closing at the end
    // would miss the notes window.
    m_order.append(m_informacjeNotatki.get());
    terminy.links.informacja = [this](const QString& rok) { m_informacjeNotatki->pokaz(rok); };
    deadlines::connectDeadlinePrintouts(terminy, *m_informacjeNotatki, *m_output, m_context.prompter);
    // What was just settled there is no longer to be reminded of.
    QObject::connect(&terminy, &QDialog::finished, meniProgramu.get(), &TMeniProgramu::showReminders);
}

// Gives 0 when the vehicle table is closed or empty, since there is then no current record to
// read.
int Windows::shownVehicle() {
    db::Table& vehicles = registerData.TablePojazdy();
    return vehicles.isOpen() && !vehicles.isEmpty() ? vehicles.field(field::NrKol_Pojazdu).asInteger() : 0;
}

void Windows::openPrintSelection() {
    parametry->SprawdzTablice();
    db::Table& vehicles = registerData.TablePojazdy();
    const bool withVehicle = vehicles.isOpen() && !vehicles.isEmpty();
    const doc::RegisterPeriod& period = registerData.period();
    // Without a vehicle the form gets number 0 and an empty description, while the period is
    // passed on all the same.
    formularzWydrukow->prepare({shownVehicle(),
                                withVehicle ? vehicles.field(field::Dane_Poj_Wszystko).asString() : QString(),
                                period.year, period.month, parametry->flags().parametryExists});
    m_context.showModal(*formularzWydrukow);
}

// The vehicle whose trips and costs the pages show, and the register's period.
void Windows::printRegisterPage(bool trips, Destination destination) {
    const doc::RegisterPeriod& period = registerData.period();
    // The request is fixed before the destination is looked at, so the PDF file and the printout
    // cover the same vehicle and period.
    const reports::PrintRequest request = printouts->request(shownVehicle(), period.year, period.month);
    const reports::Printouts::Zestawienie report =
        trips ? reports::Printouts::Ewidencja : reports::Printouts::Koszty;
    if (destination == Destination::PdfFile)
        printouts->savePdf(report, request);
    else
        printouts->print(report, request);
}

// Unlike the other two pages, the summary is laid out from what the register window holds: its
// month rows and the text of its cost label. The vehicle's details come from the current record,
// or stay empty when there is none.
void Windows::printSummary(Destination destination) {
    db::Table& vehicles = registerData.TablePojazdy();
    const bool withVehicle = vehicles.isOpen() && !vehicles.isEmpty();
    const reg::SummaryPrintoutInput input{
        ewidencja->summaryPage().monthRows(),
        withVehicle ? vehicles.field(field::Wlasciciel).asString() : QString(),
        withVehicle ? vehicles.field(field::Dane_Poj_Wszystko).asString() : QString(),
        ewidencja->summaryPage().LabelKosztyWgPrawa().text()};
    // The register waits while the printout is laid out and shown.
    ewidencja->setEnabled(false);
    // Runs on every way out of this method, also when the layout or the output throws; otherwise
    // the register would stay disabled.
    const auto enableAgain = qScopeGuard([this] { ewidencja->setEnabled(true); });
    const report::Pages pages = reg::summaryPages(
        doc::sheetFileName(QStringLiteral("Zestawienie"),
                           withVehicle ? vehicles.field(field::Nr_rej).asString() : QString(),
                           registerData.period().year, 0),
        input);
    if (destination == Destination::PdfFile)
        m_output->savePdf(pages);
    else
        m_output->preview(pages);
}

bool Windows::openRegister() {
    // An entry the user stays with is left as typed, in the register as it is.
    if (!ewidencja->openForWork()) {
        // Returns before the flags are applied, because preparing the entry modes could disturb
        // the entry the user chose to stay with.
        ewidencja->show();
        return false;
    }
    // The order matters: the check comes before the flags are read, and the entry modes are set
    // before the window appears.
    parametry->SprawdzTablice();
    ewidencja->prepareEntryModes(parametry->flags());
    ewidencja->showForWork();
    return true;
}

// Uses ifBuilt, since a register that was never opened has no cost entry to forget and should not
// be built for this.
void Windows::resetRegisterCostEntry() {
    if (reg::TEwidencja_przejazdow* window = ewidencja.ifBuilt())
        window->resetCostEntry();
}

// The hand-over button is set at each opening, because the same window is kept and may last have
// been opened in the other way. It comes before showModal, which can hold the call until the
// window closes.
void Windows::openRoutes(bool handOver) {
    trasy->showHandOver(handOver);
    m_context.showModal(*trasy);
}

void Windows::openExpenseKinds(bool handOver) {
    jakiWydatek->showHandOver(handOver);
    jakiWydatek->showVatSelector();
    m_context.showModal(*jakiWydatek);
}

void Windows::openPurposes(bool handOver) {
    celWyjazdu->showHandOver(handOver);
    celWyjazdu->applyGridMode();
    m_context.showModal(*celWyjazdu);
}

void Windows::openDrivers(bool handOver) {
    // The table is opened before the window shows. Unlike the other three dictionaries this one is
    // not modal, so the call returns while the window is still open.
    registerData.TableKierowcy().open();
    kierowcy->showHandOver(handOver);
    kierowcy->show();
}

void Windows::openOwner() {
    registerData.TableWlasciciel().open();
    wlascicielPodatnik->show();
}

bool Windows::kosztyRozszerzone() {
    parametry->SprawdzTablice();
    return parametry->flags().costsExtended;
}

// The register goes first, through its own routine, and is left out of the loop. The other windows
// follow in order of creation, and the first refusal ends the questions. Records settled before
// that refusal stay saved or dropped.
bool Windows::settleBeforeClosing() {
    if (reg::TEwidencja_przejazdow* window = ewidencja.ifBuilt();
        window && !window->settleBeforeClosingProgram())
        return false;
    for (QObject* object : std::as_const(m_order)) {
        // Gives null for recorded objects that are not widgets, such as the printer settings.
        auto* window = qobject_cast<QWidget*>(object);
        if (!window || window == ewidencja.ifBuilt())
            continue;
        // The list is taken before any question is asked, so saving one table may already have
        // settled the next; settleWindowRecord checks for that again.
        for (db::Table* table : editedTables(*window))
            if (!settleWindowRecord(*window, *table))
                return false;
    }
    return true;
}

// Returns true once the table is no longer being edited, whether the record was saved or dropped,
// and false when the program must go on.
bool Windows::settleWindowRecord(QWidget& window, db::Table& table) {
    // Windows share tables: a record settled for one is not asked about again.
    if (!table.isEditing())
        return true;
    const ui::SaveAnswer answer = m_context.prompter.saveQuestion(
        QStringLiteral(
            "Zmiany w oknie \"%1\" nie zostały zapisane - czy zapisać je przed zakończeniem programu?")
            .arg(window.windowTitle().trimmed()),
        QStringLiteral("WYBIERZ"));
    if (answer == ui::SaveAnswer::Stay)
        return false;
    // What remains after this branch is the answer to save.
    if (answer == ui::SaveAnswer::Discard) {
        table.cancel();
        return true;
    }
    // The window's own save runs its checks; a window without one stores what its controls hold.
    if (auto* save = window.findChild<QAbstractButton*>(QStringLiteral("Zapisz")))
        save->click();
    else
        ui::guarded(m_context.prompter, [&table] { table.post(); });
    // A click returns no result, so the table's state tells the outcome. If the window's checks
    // refuse the record, or the button is disabled and the click does nothing, the table is still
    // being edited and the answer is false.
    return !table.isEditing();
}

// The main window is left to its caller. The table views are closed last, after the windows whose
// controls show them.
void Windows::closeAll() {
    for (QObject* object : std::as_const(m_order)) {
        auto* window = qobject_cast<QWidget*>(object);
        if (window && window != meniProgramu.get())
            window->close();
    }
    registerData.closeTables();
}

// Defined here, where the types the header only declares are complete. Members go in reverse order
// of declaration: the notes window before the deadlines window whose table it uses, the printouts
// before m_output, and the main window after the on-demand ones.
Windows::~Windows() = default;

void Windows::closeTableView(const QString& fileName) {
    // A name for which there is no core table gives null, and nothing is closed.
    if (db::Table* view = registerData.coreTable(fileName))
        view->close();
}

} // namespace kilostan::shell

#include "shell/Windows.h"

#include "backup/TKopiujProgram.h"
#include "backup/TOdtwarzanieDanych.h"
#include "data/Fields.h"
#include "data/TParametry1.h"
#include "deadlines/DeadlinePrintouts.h"
#include "deadlines/TInformacjeNotatki.h"
#include "deadlines/TOpcjeDlaTerminow.h"
#include "document/RegisterData.h"
#include "lumpsum/SummaryPrintout.h"
#include "lumpsum/TRyczaltEwidencja.h"
#include "platform/bind/BoundControl.h"
#include "platform/bind/DataSource.h"
#include "platform/db/Table.h"
#include "platform/files/Drive.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompter.h"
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
#include "register/TripsPage.h"
#include "reports/TFormularzWydrukow.h"
#include "reports/core/PrintRequest.h"
#include "shell/ProgramFolderUsers.h"
#include "shell/TMeniProgramu.h"
#include "shell/TNowy_Okres.h"
#include "shell/TUstawieniaDrukarki.h"
#include "shell/TWybor_okresu.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QScopeGuard>
#include <QTabWidget>

namespace field = kilostan::data::field;

namespace kilostan::shell {
namespace {

// The tables whose current record the data-aware controls of a window are editing.
QList<db::Table*> editedTables(QWidget& window) {
    QList<db::Table*> tables;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const auto* control = dynamic_cast<bind::BoundControl*>(widget);
        db::Table* table = control && control->dataSource() ? control->dataSource()->table() : nullptr;
        if (table && table->isOpen() && table->isEditing() && !tables.contains(table))
            tables << table;
    }
    return tables;
}

QStringList itemTexts(const QComboBox& box, int from = 0) {
    QStringList texts;
    for (int i = from; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

} // namespace

template <class W> W* Windows::created(std::unique_ptr<W>& slot, std::unique_ptr<W> window) {
    slot = std::move(window);
    m_order.append(slot.get());
    return slot.get();
}

Windows::Windows(ui::Context& context, doc::RegisterData& registerData, files::FolderLock& lock,
                 report::PrintDialogs* printDialogs)
    : registerData(registerData), m_context(context),
      m_folderUsers(std::make_unique<ProgramFolderUsers>(*this, lock)) {
    // The printer and its dialogs exist before any window so that every printout can use them.
    ustawieniaDrukarki = printDialogs ? std::make_unique<TUstawieniaDrukarki>(*printDialogs)
                                      : std::make_unique<TUstawieniaDrukarki>();
    m_output = std::make_unique<report::ReportOutput>(ustawieniaDrukarki->printer(),
                                                      ustawieniaDrukarki->dialogs(), context.prompter);
    const files::DriveSource drives = [prefix = context.drivePrefix] { return files::systemDrives(prefix); };

    created(meniProgramu, std::make_unique<TMeniProgramu>(context, *this));
    created(formularzWydrukow, std::make_unique<reports::TFormularzWydrukow>(context, *m_output));
    created(ewidencja, std::make_unique<reg::TEwidencja_przejazdow>(context, registerData));
    created(celWyjazdu, std::make_unique<ref::TCel_Wyjazdu>(context, registerData));
    created(nowyOkres, std::make_unique<TNowy_Okres>(context, registerData));
    created(pojazdyFirmy, std::make_unique<ref::TPojazdy_firmy>(
                              context, registerData, [this]() -> data::TParametry1& { return *parametry; }));
    created(stawkiPoj, std::make_unique<ref::TStawki_poj>(context, registerData));
    created(trasy, std::make_unique<ref::TTrasy>(context, registerData));
    created(wyborOkresu, std::make_unique<TWybor_okresu>(context, registerData));
    created(jakiWydatek, std::make_unique<ref::TJaki_Wydatek>(context, registerData,
                                                              [this] { return kosztyRozszerzone(); }));
    created(kopiujProgram, std::make_unique<backup::TKopiujProgram>(context, *m_folderUsers, drives));
    created(odtwarzanieDanych, std::make_unique<backup::TOdtwarzanieDanych>(context, *m_folderUsers, drives));
    m_order.append(ustawieniaDrukarki.get());
    created(ryczaltEwidencja, std::make_unique<lumpsum::TRyczaltEwidencja>(
                                  context, registerData.TablePojazdy(), registerData.TableOkresy(),
                                  registerData.TableStawki()));
    created(opcjeDlaTerminow,
            std::make_unique<deadlines::TOpcjeDlaTerminow>(context, registerData.TablePojazdy(), [this] {
                parametry->SprawdzTablice();
                return parametry->flags().deadlinesExtended;
            }));
    created(informacjeNotatki, std::make_unique<deadlines::TInformacjeNotatki>(
                                   context, opcjeDlaTerminow->TableTerminy(), registerData.TablePojazdy()));
    created(parametry, std::make_unique<data::TParametry1>(
                           context,
                           data::ParametryTables{registerData.TableParametry(), registerData.TableKierowcy(),
                                                 registerData.TableWlasciciel()},
                           [this](const QString& fileName) { closeTableView(fileName); }));
    created(kierowcy, std::make_unique<ref::TKierowcy1>(context, registerData));
    created(wlascicielPodatnik, std::make_unique<ref::TWlascicielPodatnik>(context, registerData));
    linkRegister();
    linkPrintouts();
    linkDeadlinesAndLumpSums();
}

void Windows::linkRegister() {
    reg::TEwidencja_przejazdow* window = ewidencja.get();
    const auto guarded = [this](std::function<void()> open) {
        return [this, open = std::move(open)] { ui::guarded(m_context.prompter, open); };
    };
    const auto guardedDictionary = [this](void (Windows::*open)(bool)) {
        return [this, open](bool handOver) {
            ui::guarded(m_context.prompter, [this, open, handOver] { (this->*open)(handOver); });
        };
    };
    QObject::connect(window, &reg::TEwidencja_przejazdow::vehiclesAsked, window, guarded([this] {
                         pojazdyFirmy->prepareAndShow(ref::TPojazdy_firmy::EmptyList::Modal);
                     }));
    QObject::connect(window, &reg::TEwidencja_przejazdow::ratesAsked, window,
                     guarded([this] { m_context.showModal(*stawkiPoj); }));
    QObject::connect(window, &reg::TEwidencja_przejazdow::newPeriodAsked, window,
                     guarded([this] { nowyOkres->PrzygotujNowyOkres(); }));
    QObject::connect(window, &reg::TEwidencja_przejazdow::routesAsked, window,
                     guardedDictionary(&Windows::openRoutes));
    QObject::connect(window, &reg::TEwidencja_przejazdow::expenseKindsAsked, window,
                     guardedDictionary(&Windows::openExpenseKinds));
    QObject::connect(window, &reg::TEwidencja_przejazdow::purposesAsked, window,
                     guardedDictionary(&Windows::openPurposes));
    QObject::connect(window, &reg::TEwidencja_przejazdow::driversAsked, window,
                     guardedDictionary(&Windows::openDrivers));
    QObject::connect(nowyOkres.get(), &TNowy_Okres::periodOpened, window,
                     &reg::TEwidencja_przejazdow::periodOpened);
    QObject::connect(wyborOkresu.get(), &TWybor_okresu::firstPeriodChosen, window,
                     &reg::TEwidencja_przejazdow::firstPeriodChosen);
    QObject::connect(window, &reg::TEwidencja_przejazdow::printSelectionAsked, window,
                     guarded([this] { openPrintSelection(); }));
    QObject::connect(window, &reg::TEwidencja_przejazdow::tripsPrintAsked, window,
                     guarded([this] { printRegisterPage(true, Destination::Printout); }));
    QObject::connect(window, &reg::TEwidencja_przejazdow::costsPrintAsked, window,
                     guarded([this] { printRegisterPage(false, Destination::Printout); }));
    QObject::connect(window, &reg::TEwidencja_przejazdow::summaryPrintAsked, window,
                     guarded([this] { printSummary(Destination::Printout); }));
    QObject::connect(window, &reg::TEwidencja_przejazdow::tripsPdfAsked, window,
                     guarded([this] { printRegisterPage(true, Destination::PdfFile); }));
    QObject::connect(window, &reg::TEwidencja_przejazdow::costsPdfAsked, window,
                     guarded([this] { printRegisterPage(false, Destination::PdfFile); }));
    QObject::connect(window, &reg::TEwidencja_przejazdow::summaryPdfAsked, window,
                     guarded([this] { printSummary(Destination::PdfFile); }));
    QObject::connect(window, &reg::TEwidencja_przejazdow::exportAsked, window,
                     [this](const exporting::Sheet& sheet, exporting::FileFormat format) {
                         m_output->saveSheet(sheet, format);
                     });
    QObject::connect(&window->tripsPage(), &reg::TripsPage::statusNotice, meniProgramu.get(),
                     &TMeniProgramu::showStatusNotice);
}

void Windows::linkPrintouts() {
    formularzWydrukow->pokazPrzejazdy = [this] {
        ewidencja->PageControl1().setCurrentWidget(&ewidencja->tripsPage());
    };
    lumpsum::connectSummaryPrintout(*ryczaltEwidencja, *m_output);
    ryczaltEwidencja->eksport = [this](const exporting::Sheet& sheet, exporting::FileFormat format) {
        m_output->saveSheet(sheet, format);
    };
    deadlines::connectDeadlinePrintouts(*opcjeDlaTerminow, *informacjeNotatki, *m_output, m_context.prompter);
}

void Windows::linkDeadlinesAndLumpSums() {
    opcjeDlaTerminow->links.informacja = [this](const QString& rok) { informacjeNotatki->pokaz(rok); };
    // What was just settled there is no longer to be reminded of.
    QObject::connect(opcjeDlaTerminow.get(), &QDialog::finished, meniProgramu.get(),
                     &TMeniProgramu::PokazPrzypomnienia);
}

int Windows::shownVehicle() {
    db::Table& vehicles = registerData.TablePojazdy();
    return vehicles.isOpen() && !vehicles.isEmpty() ? vehicles.field(field::NrKol_Pojazdu).asInteger() : 0;
}

void Windows::openPrintSelection() {
    parametry->SprawdzTablice();
    db::Table& vehicles = registerData.TablePojazdy();
    const bool withVehicle = vehicles.isOpen() && !vehicles.isEmpty();
    formularzWydrukow->Przygotuj(
        {shownVehicle(), withVehicle ? vehicles.field(field::Dane_Poj_Wszystko).asString() : QString(),
         itemTexts(ewidencja->ComboBoxRok()), ewidencja->ComboBoxRok().currentText(),
         itemTexts(ewidencja->ComboBoxMiesiac()), ewidencja->ComboBoxMiesiac().currentText(),
         parametry->flags().parametryExists});
    m_context.showModal(*formularzWydrukow);
}

void Windows::printRegisterPage(bool trips, Destination destination) {
    // The vehicle whose trips and costs the pages show, and the register's period: a month
    // selector naming no month stands for the current month.
    const doc::RegisterPeriod& period = registerData.period();
    const reports::PrintRequest request =
        formularzWydrukow->requestFor(shownVehicle(), period.year, period.month);
    const report::Pages pages = trips ? formularzWydrukow->Wydruk_Ewidencja().layOut(request)
                                      : formularzWydrukow->Wydruk_Koszty().layOut(request);
    if (destination == Destination::PdfFile)
        m_output->savePdf(pages);
    else
        m_output->show(pages, formularzWydrukow->wydrukBezPrzegladu());
}

void Windows::printSummary(Destination destination) {
    db::Table& vehicles = registerData.TablePojazdy();
    const bool withVehicle = vehicles.isOpen() && !vehicles.isEmpty();
    const reg::SummaryPrintoutInput input{
        ewidencja->summaryPage().monthRows(),
        withVehicle ? vehicles.field(field::Wlasciciel).asString() : QString(),
        withVehicle ? vehicles.field(field::Dane_Poj_Wszystko).asString() : QString()};
    // The register waits while the printout is laid out and shown.
    ewidencja->setEnabled(false);
    const auto enableAgain = qScopeGuard([this] { ewidencja->setEnabled(true); });
    const report::Pages pages = reg::summaryPages(
        QStringLiteral("Zestawienie_") + QString::number(registerData.period().year), input);
    if (destination == Destination::PdfFile)
        m_output->savePdf(pages);
    else
        m_output->preview(pages);
}

void Windows::openRegister() {
    ewidencja->openForWork();
    parametry->SprawdzTablice();
    ewidencja->prepareEntryModes(parametry->flags());
    ewidencja->showForWork();
}

void Windows::resetRegisterCostEntry() {
    ewidencja->resetCostEntry();
}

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

bool Windows::settleBeforeClosing() {
    if (!ewidencja->settleBeforeClosingProgram())
        return false;
    for (QObject* object : std::as_const(m_order)) {
        auto* window = qobject_cast<QWidget*>(object);
        if (!window || window == ewidencja.get())
            continue;
        for (db::Table* table : editedTables(*window))
            if (!settleWindowRecord(*window, *table))
                return false;
    }
    return true;
}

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
    if (answer == ui::SaveAnswer::Discard) {
        table.cancel();
        return true;
    }
    // The window's own save runs its checks; a window without one stores what its controls hold.
    if (auto* save = window.findChild<QAbstractButton*>(QStringLiteral("Zapisz")))
        save->click();
    else
        ui::guarded(m_context.prompter, [&table] { table.post(); });
    return !table.isEditing();
}

void Windows::closeAll() {
    for (QObject* object : std::as_const(m_order)) {
        auto* window = qobject_cast<QWidget*>(object);
        if (window && window != meniProgramu.get())
            window->close();
    }
    registerData.closeTables();
}

Windows::~Windows() = default;

void Windows::closeTableView(const QString& fileName) {
    if (db::Table* view = registerData.coreTable(fileName))
        view->close();
}

} // namespace kilostan::shell

#include "shell/Windows.h"

#include "data/ParametryUnit.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "reference/CelWyjazdu.h"
#include "reference/KierowcyUnit.h"
#include "reference/Pojazdy.h"
#include "reference/Stawki_pojazdow.h"
#include "reference/Trasy_poj.h"
#include "reference/WlascicielPodatnikUnit.h"
#include "reference/Wydatki_firmy.h"
#include "register/Ewid_pojazdy.h"
#include "register/core/RegisterData.h"
#include "shell/MenuProgramu.h"
#include "shell/NowyOkres.h"
#include "shell/PlainWindow.h"
#include "shell/Ustawienia_Drukarka.h"
#include "shell/Wybierz_okres.h"

namespace kilostan::shell {
namespace {

std::unique_ptr<QDialog> plain(const char* className, const QString& caption) {
    return std::make_unique<PlainWindow>(QString::fromLatin1(className), caption);
}

} // namespace

template <class W> W* Windows::created(std::unique_ptr<W>& slot, std::unique_ptr<W> window) {
    slot = std::move(window);
    m_order.append(slot.get());
    return slot.get();
}

Windows::Windows(ui::Context& context, reg::RegisterData& registerData)
    : registerData(registerData), m_context(context) {
    created(meniProgramu, std::make_unique<TMeniProgramu>(context, *this));
    created(formularzWydrukow, plain("TFormularzWydrukow", QStringLiteral("FormularzWydrukow")));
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
    created(wydrukEwidencja, plain("TWydruk_Ewidencja", QStringLiteral("EWIDENCJA PRZEBIEGU POJAZDU")));
    created(wydrukRachunkow,
            plain("TWydruk_Rachunkow", QStringLiteral("ZESTAWIENIE RACHUNKÓW - KOSZTY ZALICZONE")));
    created(wydrukKoszty, plain("TWydruk_Koszty", QStringLiteral("ZESTAWIENIE WYDATKÓW(KOSZTÓW) FIRMY")));
    created(kopiujProgram, plain("TKopiujProgram", QStringLiteral("KOPIA DANYCH PROGRAMU KILOSTAN")));
    created(odtwarzanieDanych,
            plain("TOdtwarzanieDanych", QStringLiteral("ODTWARZANIE DANYCH PROGRAMU KILOSTAN")));
    created(ustawieniaDrukarki, std::make_unique<TUstawieniaDrukarki>());
    created(ryczaltEwidencja, plain("TRyczaltEwidencja",
                                    QStringLiteral("RYCZAŁT - PRZEJAZDY LOKALNE SAMOCHODAMI PRACOWNIKÓW")));
    created(opcjeDlaTerminow, plain("TOpcjeDlaTerminow", QStringLiteral("TERMINY I KOSZTY POJAZDÓW")));
    created(informacjeNotatki, plain("TInformacjeNotatki", QStringLiteral("INFORMACJE I NOTATKI")));
    created(informacjeNotatkiDruk, plain("TInformacjeNotatkiDruk", QStringLiteral("INFORMACJE I NOTATKI")));
    created(terminyDruk, plain("TTerminyDruk", QStringLiteral("TERMINY I KOSZTY POJAZDÓW")));
    created(terminyDruk1, plain("TTerminyDruk1", QStringLiteral("TERMINY I KOSZTY POJAZDÓW")));
    created(parametry, std::make_unique<data::TParametry1>(
                           context,
                           data::ParametryTables{registerData.TableParametry(), registerData.TableKierowcy(),
                                                 registerData.TableWlasciciel()},
                           [this](const QString& fileName) { closeTableView(fileName); }));
    created(kierowcy, std::make_unique<ref::TKierowcy1>(context, registerData));
    created(wlascicielPodatnik, std::make_unique<ref::TWlascicielPodatnik>(context, registerData));
    created(wydrukEwidencjaVat,
            plain("TWydruk_EwidencjaPrzebieguDlaVat", QStringLiteral("EWIDENCJA PRZEBIEGU VAT")));
    linkRegister();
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

QDialog& Windows::registerWindow() {
    return *ewidencja;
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

Windows::~Windows() = default;

void Windows::closeTableView(const QString& fileName) {
    if (db::Table* view = registerData.coreTable(fileName))
        view->close();
}

} // namespace kilostan::shell

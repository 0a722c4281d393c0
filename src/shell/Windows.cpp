#include "shell/Windows.h"

#include "data/ParametryUnit.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "reference/CelWyjazdu.h"
#include "reference/KierowcyUnit.h"
#include "reference/Pojazdy.h"
#include "reference/Stawki_pojazdow.h"
#include "reference/Trasy_poj.h"
#include "reference/WlascicielPodatnikUnit.h"
#include "reference/Wydatki_firmy.h"
#include "register/Ewid_pojazdy.h"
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

Windows::Windows(ui::Context& context) {
    created(meniProgramu, std::make_unique<TMeniProgramu>(context, *this));
    created(formularzWydrukow, plain("TFormularzWydrukow", QStringLiteral("FormularzWydrukow")));
    created(ewidencja, std::make_unique<reg::TEwidencja_przejazdow>(context));
    created(celWyjazdu, std::make_unique<ref::TCel_Wyjazdu>(context, *ewidencja));
    created(nowyOkres, std::make_unique<TNowy_Okres>(context, *ewidencja));
    created(pojazdyFirmy, std::make_unique<ref::TPojazdy_firmy>(
                              context, *ewidencja, [this]() -> data::TParametry1& { return *parametry; }));
    created(stawkiPoj, std::make_unique<ref::TStawki_poj>(context, *ewidencja));
    created(trasy, std::make_unique<ref::TTrasy>(context, *ewidencja));
    created(wyborOkresu, std::make_unique<TWybor_okresu>(context, *ewidencja));
    created(jakiWydatek, std::make_unique<ref::TJaki_Wydatek>(context, *ewidencja,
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
                           context, [this](const QString& fileName) { closeTableView(fileName); }));
    created(kierowcy, std::make_unique<ref::TKierowcy1>(context, *ewidencja, *parametry));
    created(wlascicielPodatnik, std::make_unique<ref::TWlascicielPodatnik>(context, *parametry));
    created(wydrukEwidencjaVat,
            plain("TWydruk_EwidencjaPrzebieguDlaVat", QStringLiteral("EWIDENCJA PRZEBIEGU VAT")));
    linkRegister(context);
}

void Windows::linkRegister(ui::Context& context) {
    auto& links = ewidencja->links;
    links.otworzPojazdy = [this] { pojazdyFirmy->prepareAndShow(ref::TPojazdy_firmy::EmptyList::Modal); };
    links.pojazdPoZapisie = [this] { pojazdyFirmy->UstawCzyjPojazd(); };
    links.otworzStawki = [this, &context] { context.showModal(*stawkiPoj); };
    links.nowyOkres = [this] { nowyOkres->PrzygotujNowyOkres(); };
    links.otworzTrasy = [this, &context](bool handOver) {
        trasy->showHandOver(handOver);
        context.showModal(*trasy);
    };
    links.otworzWydatki = [this, &context](bool handOver) {
        jakiWydatek->showHandOver(handOver);
        jakiWydatek->showVatSelector();
        context.showModal(*jakiWydatek);
    };
    links.otworzCele = [this, &context](bool handOver) {
        celWyjazdu->showHandOver(handOver);
        celWyjazdu->applyGridMode();
        context.showModal(*celWyjazdu);
    };
    links.otworzKierowcow = [this](bool handOver) {
        parametry->TableKierowcy().open();
        kierowcy->showHandOver(handOver);
        kierowcy->show();
    };
}

bool Windows::kosztyRozszerzone() {
    parametry->SprawdzTablice();
    return parametry->flags().costsExtended;
}

Windows::~Windows() = default;

void Windows::closeTableView(const QString& fileName) {
    if (db::Table* view = ewidencja->coreTable(fileName))
        view->close();
}

} // namespace kilostan::shell

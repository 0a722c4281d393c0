#include "shell/Windows.h"

#include "data/ParametryUnit.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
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

template <class W>
W* Windows::created(std::unique_ptr<W>& slot, std::unique_ptr<W> window) {
    slot = std::move(window);
    m_order.append(slot.get());
    return slot.get();
}

Windows::Windows(ui::Context& context) {
    created(meniProgramu, std::make_unique<TMeniProgramu>(context, *this));
    created(formularzWydrukow, plain("TFormularzWydrukow", QStringLiteral("FormularzWydrukow")));
    created(ewidencja, std::make_unique<reg::TEwidencja_przejazdow>(context));
    created(celWyjazdu, plain("TCel_Wyjazdu", QStringLiteral("CEL WYJAZDU")));
    created(nowyOkres, std::make_unique<TNowy_Okres>(context, *ewidencja));
    created(pojazdyFirmy, plain("TPojazdy_firmy", QStringLiteral("POJAZDY")));
    created(stawkiPoj, plain("TStawki_poj", QStringLiteral("STAWKI POJAZDÓW")));
    created(trasy, plain("TTrasy", QStringLiteral("TRASY ")));
    created(wyborOkresu, std::make_unique<TWybor_okresu>(context, *ewidencja));
    created(jakiWydatek, plain("TJaki_Wydatek", QStringLiteral("KOSZTY  (WYDATKI FIRMY)")));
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
    created(kierowcy, plain("TKierowcy1", QStringLiteral("KIEROWCY POJAZDÓW")));
    created(wlascicielPodatnik, plain("TWlascicielPodatnik", QStringLiteral("WŁAŚCICIEL")));
    created(wydrukEwidencjaVat,
            plain("TWydruk_EwidencjaPrzebieguDlaVat", QStringLiteral("EWIDENCJA PRZEBIEGU VAT")));
    linkRegister(context);
}

void Windows::linkRegister(ui::Context& context) {
    auto& links = ewidencja->links;
    const auto modal = [&context](QDialog* window) { return [&context, window] { context.showModal(*window); }; };
    const auto dictionary = [&context](QDialog* window) {
        return [&context, window](bool) { context.showModal(*window); };
    };
    links.otworzPojazdy = [this] { pojazdyFirmy->show(); };
    links.otworzStawki = modal(stawkiPoj.get());
    links.nowyOkres = [this] { nowyOkres->PrzygotujNowyOkres(); };
    links.otworzTrasy = dictionary(trasy.get());
    links.otworzWydatki = dictionary(jakiWydatek.get());
    links.otworzCele = dictionary(celWyjazdu.get());
    links.otworzKierowcow = [this](bool) {
        parametry->TableKierowcy().open();
        kierowcy->show();
    };
}

Windows::~Windows() = default;

void Windows::closeTableView(const QString& fileName) {
    if (db::Table* view = ewidencja->coreTable(fileName))
        view->close();
}

} // namespace kilostan::shell

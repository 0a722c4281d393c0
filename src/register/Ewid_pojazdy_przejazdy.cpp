// The PRZEJAZDY page of the register window.
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HelpViewer.h"
#include "register/Ewid_pojazdy.h"
#include "register/PageControls.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kilostan::reg {

void TEwidencja_przejazdow::buildPrzejazdyPage() {
    PrzejazdyPage& p = przejazdy;
    PageBuilder page(p.page, m_przejazdySource);
    p.DataPrzejazdu = page.datePicker("DataPrzejazdu", QStringLiteral("Data:"), 0, 0);
    p.DBTrasa = page.edit("DBTrasa", "Trasa", QStringLiteral("Trasa:"), 1, 0);
    p.Kartoteka_Tras = page.button("Kartoteka_Tras", QStringLiteral("Kartoteka tras"),
                                   QStringLiteral("Wejście do tabeli tras w celu pobrania TRASY"), 1, 2);
    p.DBCelWyjazdu = page.edit("DBCelWyjazdu", "Cel_Wyj", QStringLiteral("Cel wyjazdu:"), 2, 0);
    p.Kartoteka_Celow =
        page.button("Kartoteka_Celow", QStringLiteral("Kartoteka celów wyj."),
                    QStringLiteral("Wejście do tabeli celów wyjazdu w celu pobrania CELU WYJAZDU"), 2, 2);
    p.DBEditImie = page.edit("DBEditImie", "Imie", QStringLiteral("Kierujący pojazdem:"), 3, 0);
    p.DBEditNazwisko = page.edit("DBEditNazwisko", "Nazwisko", QStringLiteral("Nazwisko:"), 4, 0);
    p.KartotekaKierowcow = page.button("KartotekaKierowcow", QStringLiteral("Kartoteka kierowców"), {}, 3, 2);
    p.RadioGroup1CoPodajemy =
        page.radioGroup("RadioGroup1CoPodajemy", QStringLiteral("Co podajemy"),
                        {QStringLiteral("Stan licznika"), QStringLiteral("Ilość km")}, 5, 2);
    p.DBEditStanLIcznikaPoczatkowy = page.edit("DBEditStanLIcznikaPoczatkowy", "StanLicznikaPrzed",
                                               QStringLiteral("Stan licznika pocz.[km]"), 5, 0);
    p.DBEditStanLicznikaKoncowy = page.edit("DBEditStanLicznikaKoncowy", "StanLicznikaPo",
                                            QStringLiteral("Stan licznika końcowy[km]"), 6, 0);
    p.DBIloscKm = page.edit("DBIloscKm", "Kilometry", QStringLiteral("Ilość km:"), 7, 0);
    p.DBStawka_km = page.edit("DBStawka_km", "Stawka", QStringLiteral("Stawka zł/km:"), 8, 0);
    p.DBWartoscPrzejazdu = page.edit("DBWartoscPrzejazdu", "Wartosc", QStringLiteral("Wartość(zł):"), 9, 0);
    p.DBWartoscPrzejazdu->setReadOnly(true);
    p.DBWartoscPrzejazdu->setFrame(false);
    p.DBUwagi_do_Przejazdu = page.edit("DBUwagi_do_Przejazdu", "Uwagi", QStringLiteral("Uwagi:"), 10, 0);

    p.DBGridPrzejazdy =
        page.grid("DBGridPrzejazdy", QStringLiteral("Przejazdy pojazdu"),
                  {{QStringLiteral("Data"), {}},
                   {QStringLiteral("Trasa"), {}},
                   {QStringLiteral("Cel_Wyj"), QStringLiteral("Cel wyjazdu")},
                   {QStringLiteral("Kilometry"), QStringLiteral("Km")},
                   {QStringLiteral("Kilometry_Narastajaca"), QStringLiteral("Km nar. mc")},
                   {QStringLiteral("Wartosc"), QStringLiteral("Wartość")},
                   {QStringLiteral("Wartosc_Narastajaco"), QStringLiteral("Wart. nar. mc")},
                   {QStringLiteral("Kilometry_NarastajacaRok"), QStringLiteral("Km nar. rok")},
                   {QStringLiteral("Wartosc_NarastajacoRok"), QStringLiteral("Wart. nar. rok")},
                   {QStringLiteral("StanLicznikaPo"), QStringLiteral("Licznik ")},
                   {QStringLiteral("Nazwisko"), QStringLiteral("Nazwisko kierowcy")}},
                  11);
    p.DBGridPrzejazdy->setPrompter(&m_context.prompter);

    auto* buttons = page.buttonRow(12);
    p.DodajPrzejazd = page.rowButton(buttons, "DodajPrzejazd", QStringLiteral("Nowy przejazd"),
                                     QStringLiteral("Dodanie nowego przejazdu "));
    p.ZapiszPrzejazd = page.rowButton(buttons, "ZapiszPrzejazd", QStringLiteral("Zapisz"),
                                      QStringLiteral("Zapisanie wprowadzonego przejazdu"));
    p.EdytujPrzejazd =
        page.rowButton(buttons, "EdytujPrzejazd", QStringLiteral("&Edytuj przejazd"),
                       QStringLiteral("Edytowanie istniejącego zapisu w celu poprawy (np. daty)"));
    p.AnulujPrzejazd = page.rowButton(buttons, "AnulujPrzejazd", QStringLiteral("Anuluj"),
                                      QStringLiteral("Anulowanie wprowadzanego przejazdu (przed zapisem)"));
    p.UsunPrzejazd = page.rowButton(buttons, "UsunPrzejazd", QStringLiteral("Usuń przejazd"),
                                    QStringLiteral("Usunięcie zaznaczonego przejazdu"));
    p.DrukujPrzejazdy = page.rowButton(buttons, "DrukujPrzejazdy", QStringLiteral("Drukuj"));
    p.Pomoc = page.rowButton(buttons, "Pomoc", QStringLiteral("Pomoc"),
                             QStringLiteral("Pomoc dla zakładki PRZEJAZDY"));
    p.UsunNiepoprwaneRekordy =
        page.rowButton(buttons, "UsunNiepoprwaneRekordy", QStringLiteral("Usuń niepoprawne zapisy"),
                       QStringLiteral("Usuwanie niepoprawnych zapisów przejazdów"));
    p.UsunNiepoprwaneRekordy->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

    p.StringGridPrzejazdy =
        page.totals("StringGridPrzejazdy", {QStringLiteral("KILOMETRY"), QStringLiteral("WARTOŚĆ")}, 13, 1);
    std::tie(p.LabelDoMiesiaca, p.LabelZaMiesiac, p.LabelRazem) =
        page.totalLabels("LabelDoMiesiaca", "LabelZaMiesiac", "LabelRazem", 13);

    connect(p.RadioGroup1CoPodajemy, &RadioGroup::clicked, this, [this] { RadioGroup1CoPodajemyClick(); });
    RadioGroup1CoPodajemyClick();

    const auto choose = [this](const std::function<void(bool)>& link) {
        return [this, &link] { ui::guarded(m_context.prompter, [&link] { link(true); }); };
    };
    connect(p.Kartoteka_Tras, &QPushButton::clicked, this, choose(links.otworzTrasy));
    connect(p.Kartoteka_Celow, &QPushButton::clicked, this, choose(links.otworzCele));
    connect(p.KartotekaKierowcow, &QPushButton::clicked, this, choose(links.otworzKierowcow));
    connect(p.Pomoc, &QPushButton::clicked, this,
            [this] { m_context.help.showTopic(QStringLiteral("Kilostan.HLP"), 3); });
}

void TEwidencja_przejazdow::RadioGroup1CoPodajemyClick() {
    const bool odometer = przejazdy.RadioGroup1CoPodajemy->itemIndex() == 0;
    przejazdy.DBEditStanLicznikaKoncowy->setEnabled(odometer);
    setTyping(przejazdy.DBEditStanLicznikaKoncowy, odometer);
    przejazdy.DBIloscKm->setEnabled(!odometer);
    setTyping(przejazdy.DBIloscKm, !odometer);
}

} // namespace kilostan::reg

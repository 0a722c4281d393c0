// The KOSZTY page of the register window.
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/bind/DataSource.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HelpViewer.h"
#include "register/Ewid_pojazdy.h"
#include "register/PageControls.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kilostan::reg {

void TEwidencja_przejazdow::buildKosztyPage() {
    KosztyPage& k = koszty;
    PageBuilder page(k.page, m_kosztySource);
    k.DataKosztu = page.datePicker("DataKosztu", QStringLiteral("Data:"), 0, 0);
    k.DBNrDokKosztu = page.edit("DBNrDokKosztu", "Nr_Rachunku", QStringLiteral("Nr dokumentu:"), 1, 0);
    k.DBNazwaWydatku = page.edit("DBNazwaWydatku", "Rodzaj_Wyd", QStringLiteral("Nazwa wydatku:"), 2, 0);
    k.Kart_Wydatki = page.button("Kart_Wydatki", QStringLiteral("Kartoteka wydatków"),
                                 QStringLiteral("Wprowadzenie wydatku z kartoteki wydatków"), 2, 2);
    k.RadioGroupPrzeliczanieVat =
        page.radioGroup("RadioGroupPrzeliczanieVat", QStringLiteral("Przeliczanie VAT-u"),
                        {QStringLiteral("automatyczne"), QStringLiteral("ręczne")}, 3, 0);
    k.RadioGroupPrzeliczanieVat->setToolTip(QStringLiteral(
        "Dla ustawienia ręcznego VAT wpisujemy z klawiatury, dla automatycznego zaznaczamy 0, 50  lub 100%"));
    k.RadioGroupVatZaliczony =
        page.radioGroup("RadioGroupVatZaliczony", QStringLiteral("Vat zaliczony w koszty"),
                        {QStringLiteral("0%"), QStringLiteral("50 %"), QStringLiteral("100%")}, 3, 2);
    k.RadioGroupVatZaliczony->setItemIndex(1);
    k.DBEditVatZalProcent =
        page.edit("DBEditVatZalProcent", "VatZaliczonyProcent", QStringLiteral("% Vat zal."), 4, 0);
    k.LabelVatZalProcent = page.lastLabel();
    k.DBWartoscKosztu = page.edit("DBWartoscKosztu", "Wartosc", QStringLiteral("Wartość(zł):"), 5, 0);
    k.DBWartoscKosztu->setToolTip(QStringLiteral("Wartość netto zaliczona w koszty"));
    k.LabelWartoscKosztu = page.lastLabel();
    k.EditWartoscZaliczona =
        page.plainEdit("EditWartoscZaliczona", QStringLiteral("Wartość zaliczona"), 5, 2);
    k.EditVatNiezaliczony =
        page.plainEdit("EditVatNiezaliczony", QStringLiteral("VAT niezaliczony[zł]:"), 6, 0);
    k.EditVatNiezaliczony->setToolTip(QStringLiteral("Część Vat-u lub całość niezaliczona w koszty"));
    k.LabelVatNiezaliczony = page.lastLabel();
    k.DBEditVat = page.edit("DBEditVat", "Pom2", QStringLiteral("VAT zalicz."), 6, 2);
    k.DBEditVat->setReadOnly(true);
    k.LabelWartoscVat = page.lastLabel();
    k.LabelWartoscVat->setToolTip(QStringLiteral("Część Vat-u lub całość zaliczona w koszty"));
    k.DBEditWartoscBrutto =
        page.edit("DBEditWartoscBrutto", "WartBrutto", QStringLiteral("Wartość brutto[zł]:"), 7, 0);
    k.DBEditWartoscBrutto->setReadOnly(true);
    k.LabelWartoscBrutto = page.lastLabel();
    k.LabelWartoscBrutto->setToolTip(QStringLiteral("Całkowita wartość zaliczona w koszty"));
    k.DBIloscPaliwa = page.edit("DBIloscPaliwa", "IloscPaliwa", QStringLiteral("Ilość paliwa[dm3]:"), 8, 0);
    k.LabelIloscPaliwa = page.lastLabel();
    k.RadioGroupCoPodajemy =
        page.radioGroup("RadioGroupCoPodajemy", QStringLiteral("Co podajemy"),
                        {QStringLiteral("Stan licznika"), QStringLiteral("ilość km")}, 8, 2);
    k.DBIloscPrzejechanychKm =
        page.edit("DBIloscPrzejechanychKm", "Pom1", QStringLiteral("Ilość przejechanych km:"), 9, 0);
    k.LabelIloscPrzejechanychKm = page.lastLabel();
    k.DBEditStanLicznikaPrzed = page.edit("DBEditStanLicznikaPrzed", "StanLicznikaPrzed",
                                          QStringLiteral("Stan licznika pocz.[km]:"), 10, 0);
    k.LabelStanLicznikaPrzed = page.lastLabel();
    k.DBEditStanLicznika =
        page.edit("DBEditStanLicznika", "Uwagi", QStringLiteral("Stan licznika końcowy [km]:"), 11, 0);
    k.LabelStanLicznika = page.lastLabel();
    k.EditSpalanie = page.plainEdit("EditSpalanie", QStringLiteral("SPALANIE     aktualne"), 12, 0);
    k.EditSpalanie->setToolTip(QStringLiteral("Spalamie pojazdu dm3 na 100 km"));
    k.Edit1SrednieSpalanie = page.plainEdit("Edit1SrednieSpalanie", QStringLiteral("średnie"), 12, 2);

    k.DBGridKoszty = page.grid("DBGridKoszty", QStringLiteral("Koszty pojazdu"),
                               {{QStringLiteral("Data"), {}},
                                {QStringLiteral("Nr_Rachunku"), QStringLiteral("Nr dokumentu")},
                                {QStringLiteral("Rodzaj_Wyd"), QStringLiteral("Rodzaj wydatku")},
                                {QStringLiteral("Wartosc"), QStringLiteral("Wartość")},
                                {QStringLiteral("Pom2"), QStringLiteral("Vat zal.")},
                                {QStringLiteral("Wartosc_Narastajaca"), QStringLiteral("Wart.nar.mc")},
                                {QStringLiteral("Wartosc_NarastajacaRok"), QStringLiteral("Wart.nar.rok")},
                                {QStringLiteral("IloscPaliwa"), QStringLiteral("Paliwo il.")},
                                {QStringLiteral("SumaIloscPaliwo"), QStringLiteral("Paliwo sum.")}},
                               13);
    k.DBGridKoszty->setReadOnly(true);

    auto* buttons = page.buttonRow(14);
    k.DodajKoszt = page.rowButton(buttons, "DodajKoszt", QStringLiteral("Nowy koszt"),
                                  QStringLiteral("Dodanie nowego kosztu "));
    k.ZapiszKoszt = page.rowButton(buttons, "ZapiszKoszt", QStringLiteral("Zapisz"),
                                   QStringLiteral("Zapisanie wprowadzonego kosztu"));
    k.AnulujKoszt = page.rowButton(buttons, "AnulujKoszt", QStringLiteral("Anulij"),
                                   QStringLiteral("Anulowanie wprowadzanego kosztu (przed zapisem)"));
    k.EdytujKoszt =
        page.rowButton(buttons, "EdytujKoszt", QStringLiteral("&Edytuj koszt"),
                       QStringLiteral("Edytowanie istniejącego zapisu w celu poprawy (np. daty)"));
    k.UsunKoszt = page.rowButton(buttons, "UsunKoszt", QStringLiteral("Usuń koszt"),
                                 QStringLiteral("Usunięcie zaznaczonej pozycji kosztu"));
    k.DrukujKoszty = page.rowButton(buttons, "DrukujKoszty", QStringLiteral("Drukuj"));
    k.Pomoc_koszty = page.rowButton(buttons, "Pomoc_koszty", QStringLiteral("Pomoc"),
                                    QStringLiteral("Pomoc dla zakładki KOSZTY"));

    k.StringGridKoszty = page.totals("StringGridKoszty", {QStringLiteral("WARTOŚĆ")}, 15, 1);
    k.StringGridVat = page.totals("StringGridVat", {QStringLiteral("VAT")}, 15, 2);
    std::tie(k.LabelKosztyDoMiesiaca, k.LabelKosztyZaMiesiac, k.LabelKosztyRazem) =
        page.totalLabels("LabelKosztyDoMiesiaca", "LabelKosztyZaMiesiac", "LabelKosztyRazem", 15);

    connect(k.Kart_Wydatki, &QPushButton::clicked, this,
            [this] { ui::guarded(m_context.prompter, [this] { links.otworzWydatki(true); }); });
    connect(k.Pomoc_koszty, &QPushButton::clicked, this,
            [this] { m_context.help.showTopic(QStringLiteral("Kilostan.HLP"), 2); });
    connect(k.RadioGroupCoPodajemy, &RadioGroup::clicked, this, [this] { RadioGroupCoPodajemyClick(); });
    connect(k.RadioGroupPrzeliczanieVat, &RadioGroup::clicked, this,
            [this] { RadioGroupPrzeliczanieVatClick(); });
    UstawKontrolkiPaliwa(false);
    RadioGroupPrzeliczanieVatClick();
}

void TEwidencja_przejazdow::RadioGroupCoPodajemyClick() {
    const bool odometer = koszty.RadioGroupCoPodajemy->itemIndex() == 0;
    setTyping(koszty.DBIloscPrzejechanychKm, !odometer);
    setTyping(koszty.DBEditStanLicznikaPrzed, odometer);
}

void TEwidencja_przejazdow::RadioGroupPrzeliczanieVatClick() {
    const bool automatic = koszty.RadioGroupPrzeliczanieVat->itemIndex() == 0;
    koszty.RadioGroupVatZaliczony->setVisible(automatic);
    koszty.DBEditVatZalProcent->setVisible(!automatic);
    koszty.LabelVatZalProcent->setVisible(!automatic);
}

void TEwidencja_przejazdow::UstawKontrolkiPaliwa(bool paliwo) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             koszty.RadioGroupCoPodajemy, koszty.LabelIloscPaliwa, koszty.DBIloscPaliwa,
             koszty.LabelIloscPrzejechanychKm, koszty.DBIloscPrzejechanychKm, koszty.LabelStanLicznika,
             koszty.DBEditStanLicznika, koszty.LabelStanLicznikaPrzed, koszty.DBEditStanLicznikaPrzed})
        control->setVisible(paliwo);
}

void TEwidencja_przejazdow::PokazKontrolkiVat() {
    koszty.LabelWartoscKosztu->setText(kWartoscZl);
    for (QWidget* control : std::initializer_list<QWidget*>{
             koszty.LabelWartoscVat, koszty.DBEditVat, koszty.LabelWartoscBrutto, koszty.DBEditWartoscBrutto})
        control->show();
}

} // namespace kilostan::reg

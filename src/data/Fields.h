/*
 * Gives the code one shared set of field-name strings, so that a field is asked for by constant
 * and not by a literal typed at each call. Each identifier repeats its text letter for letter, odd
 * capitals and underscores included, so a rename has to change both and the table layout with
 * them. readTableFlags, for one, pairs several of these constants with the flags it fills and
 * hands them to the open table's field lookup. Being inline, a constant is one object for the
 * whole program, however many source files include it.
 */
#pragma once

#include <QString>

// The names of the tables' fields, one constant for each field the code names, spelt as the
// layouts in Catalogue.cpp declare them: a misspelt name fails the build instead of a run.
namespace kilostan::data::field {

inline const QString Adr_Wlasciciela = QStringLiteral("Adr_Wlasciciela");
inline const QString Adres = QStringLiteral("Adres");
inline const QString AdresFirmy = QStringLiteral("AdresFirmy");
// Cel_Wyj and Cel_Wyjazdu are two separate names; either one compiles in place of the other, so
// check which the table's layout declares.
inline const QString Cel_Wyj = QStringLiteral("Cel_Wyj");
inline const QString Cel_Wyjazdu = QStringLiteral("Cel_Wyjazdu");
inline const QString CoIleKmSerwis = QStringLiteral("CoIleKmSerwis");
inline const QString CzyPaliwo = QStringLiteral("CzyPaliwo");
inline const QString Dane_Poj_Wszystko = QStringLiteral("Dane_Poj_Wszystko");
inline const QString Data = QStringLiteral("Data");
inline const QString DataOstSerwisu = QStringLiteral("DataOstSerwisu");
inline const QString DataPrzyjecia = QStringLiteral("DataPrzyjecia");
inline const QString DataZwolnienia = QStringLiteral("DataZwolnienia");
inline const QString IloscKmDoInfPo = QStringLiteral("IloscKmDoInfPo");
inline const QString IloscKmDoInfPrzed = QStringLiteral("IloscKmDoInfPrzed");
inline const QString IloscPaliwa = QStringLiteral("IloscPaliwa");
inline const QString IloscPrzejKilometrow = QStringLiteral("IloscPrzejKilometrow");
inline const QString Imie = QStringLiteral("Imie");
// readTableFlags reads this name, JestTabWlasciciel and JestTabTerminy as booleans. For
// Parametry.db it tests the file itself instead, because the flags live inside that file.
inline const QString JestTabKierowcy = QStringLiteral("JestTabKierowcy");
inline const QString JestTabParametry = QStringLiteral("JestTabParametry");
inline const QString JestTabTerminy = QStringLiteral("JestTabTerminy");
inline const QString JestTabWlasciciel = QStringLiteral("JestTabWlasciciel");
inline const QString Kilometry = QStringLiteral("Kilometry");
inline const QString KilometrySuma = QStringLiteral("KilometrySuma");
inline const QString Kilometry_Narastajaca = QStringLiteral("Kilometry_Narastajaca");
inline const QString Kilometry_NarastajacaRok = QStringLiteral("Kilometry_NarastajacaRok");
inline const QString Marka_Poj = QStringLiteral("Marka_Poj");
inline const QString Miesiac = QStringLiteral("Miesiac");
inline const QString NazwaFirmySkrot = QStringLiteral("NazwaFirmySkrot");
inline const QString Nazwa_Poj = QStringLiteral("Nazwa_Poj");
inline const QString Nazwisko = QStringLiteral("Nazwisko");
inline const QString Nip = QStringLiteral("Nip");
inline const QString NrKol = QStringLiteral("NrKol");
inline const QString NrKol_Pojazdu = QStringLiteral("NrKol_Pojazdu");
inline const QString Nr_Rachunku = QStringLiteral("Nr_Rachunku");
inline const QString Nr_rej = QStringLiteral("Nr_rej");
inline const QString Pojazd = QStringLiteral("Pojazd");
inline const QString Pojazd_Wlasc = QStringLiteral("Pojazd_Wlasc");
inline const QString Pojemnosc = QStringLiteral("Pojemnosc");
inline const QString Pom1 = QStringLiteral("Pom1");
inline const QString Pom2 = QStringLiteral("Pom2");
inline const QString Pom3 = QStringLiteral("Pom3");
inline const QString Regon = QStringLiteral("Regon");
inline const QString Rodzaj_Wyd = QStringLiteral("Rodzaj_Wyd");
inline const QString Rok = QStringLiteral("Rok");
// Koszty, Pojazdy and Przejazdy must all read true before tableStepsPending can report that no
// work is left; the Terminy flag counts only while Terminy.db exists.
inline const QString RozszerzonoTabKoszty = QStringLiteral("RozszerzonoTabKoszty");
inline const QString RozszerzonoTabPojazdy = QStringLiteral("RozszerzonoTabPojazdy");
inline const QString RozszerzonoTabPrzejazdy = QStringLiteral("RozszerzonoTabPrzejazdy");
inline const QString RozszerzonoTabTerminy = QStringLiteral("RozszerzonoTabTerminy");
inline const QString StanAktLicznika = QStringLiteral("StanAktLicznika");
inline const QString StanLicznikaPo = QStringLiteral("StanLicznikaPo");
inline const QString StanLicznikaPrzed = QStringLiteral("StanLicznikaPrzed");
inline const QString StanPoczLIcznika = QStringLiteral("StanPoczLIcznika");
inline const QString Stawka = QStringLiteral("Stawka");
inline const QString Stawka_do_900 = QStringLiteral("Stawka_do_900");
inline const QString Stawka_inna = QStringLiteral("Stawka_inna");
inline const QString Stawka_po_900 = QStringLiteral("Stawka_po_900");
inline const QString SumaIloscPaliwo = QStringLiteral("SumaIloscPaliwo");
inline const QString SumaWartPaliwo = QStringLiteral("SumaWartPaliwo");
inline const QString Telefon = QStringLiteral("Telefon");
inline const QString Trasa = QStringLiteral("Trasa");
// readTableFlags learns of the drivers' table from JestTabKierowcy, not from this name, and of the
// owner's from JestTabWlasciciel, not from UtworzonoTabWlasciciel.
inline const QString UtworzonoTabKierowcy = QStringLiteral("UtworzonoTabKierowcy");
inline const QString UtworzonoTabWlasciciel = QStringLiteral("UtworzonoTabWlasciciel");
inline const QString Uwagi = QStringLiteral("Uwagi");
inline const QString Uzywany = QStringLiteral("Uzywany");
inline const QString VatNieZaliczony = QStringLiteral("VatNieZaliczony");
inline const QString VatProcent = QStringLiteral("VatProcent");
inline const QString VatWartosc = QStringLiteral("VatWartosc");
inline const QString VatZaliczony = QStringLiteral("VatZaliczony");
inline const QString VatZaliczonyProcent = QStringLiteral("VatZaliczonyProcent");
inline const QString WartBrutto = QStringLiteral("WartBrutto");
inline const QString Wartosc = QStringLiteral("Wartosc");
inline const QString WartoscSuma = QStringLiteral("WartoscSuma");
// Wartosc_Narastajaca and Wartosc_Narastajaco differ in one letter, and each has a Rok form as
// well. A wrong choice among the four still compiles.
inline const QString Wartosc_Narastajaca = QStringLiteral("Wartosc_Narastajaca");
inline const QString Wartosc_Zaliczona = QStringLiteral("Wartosc_Zaliczona");
inline const QString Wartosc_NarastajacaRok = QStringLiteral("Wartosc_NarastajacaRok");
inline const QString Wartosc_Narastajaco = QStringLiteral("Wartosc_Narastajaco");
inline const QString Wartosc_NarastajacoRok = QStringLiteral("Wartosc_NarastajacoRok");
inline const QString Wlasciciel = QStringLiteral("Wlasciciel");
inline const QString Wydatek = QStringLiteral("Wydatek");
// Lower case throughout, unlike the other names, to match the column's spelling.
inline const QString mail = QStringLiteral("mail");

// Calculated fields the register's views add to their records.
inline const QString Inform_samochod = QStringLiteral("Inform_samochod");
// Found only in records to which a view has added it; the tables' own field is Uzywany.
inline const QString UzywanyString = QStringLiteral("UzywanyString");
// Three letters longer than WartBrutto: this one is calculated by a view, while WartBrutto is a
// column of the layouts.
inline const QString WartoscBrutto = QStringLiteral("WartoscBrutto");

} // namespace kilostan::data::field

/*
 * Describes the program's thirteen tables as data: file name, base fields, indexes and the fields
 * that extensions add, with the statements that add them. One function per table builds its
 * TableInfo from shared helpers, and buildCatalogue collects the entries into a list that is built
 * once. tableInfo and coreTables hand out references and pointers into that list, so the order of
 * the entries counts. createMissingCoreTables is the step that works on the disk: it creates the
 * absent core tables with their base fields alone.
 */
#include "data/Catalogue.h"

#include "platform/db/DbError.h"
#include "platform/db/Engine.h"

#include <QDir>
#include <QTextStream>
#include <initializer_list>

namespace kilostan::data {

namespace {

using db::FieldDef;
using db::IndexDef;
using db::TableLayout;
using enum db::FieldType;

// Consecutive fields of one type; none of the program's fields is required.
struct Fields {
    QStringList names;
    db::FieldType type;
    // The String groups give the field's width here and the Memo groups give 1; the other types
    // leave it at 0.
    int size = 0;
};

// Flattens the groups into single fields in the order written, which becomes their order in the
// layout. A group {{"Uwagi", "Pom1"}, String, 50} gives two fields, each 50 wide.
QList<FieldDef> fields(std::initializer_list<Fields> groups) {
    QList<FieldDef> result;
    for (const Fields& group : groups)
        for (const QString& name : group.names)
            result.append(FieldDef{name, group.type, group.size, false});
    return result;
}

// "Pom7" to "Pom10" and the like.
QStringList numbered(const QString& prefix, int first, int last) {
    QStringList names;
    // Both ends count, so 7 to 10 gives four names; a first number above the last gives an empty
    // list.
    for (int n = first; n <= last; ++n)
        names.append(prefix + QString::number(n));
    return names;
}

// The reserve fields that close the drivers' and the owner's tables alike.
QList<FieldDef> personReserves() {
    // Twenty-one fields: Parametr1 to Parametr5 and Pom1 to Pom16. A change here alters the
    // layouts of Kierowcy and Wlasciciel together.
    return fields({{numbered("Parametr", 1, 5), Boolean},
                   {{"Pom1"}, String, 100},
                   {{"Pom2", "Pom3", "Pom4"}, String, 50},
                   {{"Pom5"}, String, 150},
                   {{"Pom6"}, String, 50},
                   {numbered("Pom", 7, 10), Date},
                   {numbered("Pom", 11, 14), Integer},
                   {{"Pom15", "Pom16"}, Float}});
}

// A primary key on the record number keeps the records in the order they were added.
IndexDef primaryOnNrKol() {
    // Needs a field named NrKol. Each table that uses this key lists NrKol first, as an AutoInc;
    // the tables without that field are given no index.
    return IndexDef{QString(), {QStringLiteral("NrKol")}, true, true, false};
}

// Clears the two flags that primaryOnNrKol sets and sets the last one instead. These are secondary
// indexes: several records may share a key, as two drivers with one Nazwisko do.
IndexDef caseInsensitive(const QString& name, const QStringList& keyFields) {
    return IndexDef{name, keyFields, false, false, true};
}

// The detail index through which trips and costs follow the current vehicle.
IndexDef vehicleDateIndex() {
    // The vehicle leads the key, so the records of one vehicle lie together, sorted by Data among
    // themselves. The flags not given here keep the defaults of IndexDef.
    return IndexDef{QStringLiteral("NrKol_Pojazdu_DataInd"),
                    {QStringLiteral("NrKol_Pojazdu"), QStringLiteral("Data")}};
}

// The register reads a vehicle's trips and costs one period at a time; without this index every
// such read walks all the vehicle's years.
IndexDef vehiclePeriodIndex() {
    // Rok stands before Miesiac, so month 3 of 2005 is one run of keys for a vehicle, and so is
    // the whole year, months 1 to 12. With Miesiac first, a year would fall apart into twelve
    // runs.
    return IndexDef{QStringLiteral("NrKol_Pojazdu_OkresInd"),
                    {QStringLiteral("NrKol_Pojazdu"), QStringLiteral("Rok"), QStringLiteral("Miesiac")}};
}

// The bare name is the part of the file name before the first dot: "Cel_Wyj.db" gives "Cel_Wyj".
// The restore appends ".db" to it when it matches archive files. The two empty members at the end
// are the law statement and its fields, which pojazdy and wlasciciel fill in afterwards.
TableInfo table(const QString& fileName, TableLayout baseLayout, const QString& alterStatement = QString(),
                QList<FieldDef> addedFields = {}) {
    return TableInfo{fileName,
                     fileName.section(QLatin1Char('.'), 0, 0),
                     std::move(baseLayout),
                     alterStatement,
                     std::move(addedFields),
                     {},
                     {}};
}

TableInfo pojazdy() {
    // A Pom number has no fixed type across the tables: Pom2 is a Float here, a String in Ryczalt
    // and an Integer in Parametry. Take the type from the layout of the table at hand, not from
    // the name.
    const QList<FieldDef> base = fields({{{"NrKol"}, AutoInc},
                                         {{"NrKol_Pojazdu"}, Integer},
                                         {{"Data"}, Date},
                                         {{"Nazwa_Poj", "Marka_Poj"}, String, 25},
                                         {{"Nr_rej"}, String, 15},
                                         {{"Dane_Poj_Wszystko"}, String, 70},
                                         {{"Wlasciciel"}, String, 40},
                                         {{"Pojemnosc"}, Integer},
                                         {{"Adr_Wlasciciela"}, String, 50},
                                         {{"Pojazd_Wlasc", "Uzywany"}, Boolean},
                                         {{"Uwagi", "Pom1"}, String, 50},
                                         {{"Pom2"}, Float},
                                         {{"Pom3"}, Integer}});
    // Names the same twenty fields as the list after it, in the same order, with Char(n) for a
    // String of size n and Numeric for a Float. The two must change together: fullLayout knows
    // only the list, so a field added to the statement alone would be absent from the full layout.
    const QString alter = QStringLiteral("Alter Table Pojazdy Add ImiePodatnika Char(20), "
                                         "Add NazwiskoPodatnika Char(35),Add StanPoczLIcznika Integer, "
                                         "Add StanAktLicznika Integer,Add StanLicznikaPo Integer, "
                                         "Add CoIleKmSerwis Integer, Add DataOstSerwisu Date,"
                                         "Add IloscPrzejKilometrow Integer, Add IloscKmDoInfPrzed Integer, "
                                         "Add IloscKmDoInfPo Integer,Add Pom4 Boolean, Add Pom5 Boolean, "
                                         "Add Pom6 Integer, Add Pom7 Integer,Add Pom8 Integer, "
                                         "Add Pom9 Char(100), Add Pom10 Char(70), Add Pom11 Numeric,"
                                         "Add Pom12 Numeric, Add pom13 Integer");
    const QList<FieldDef> added =
        fields({{{"ImiePodatnika"}, String, 20},
                {{"NazwiskoPodatnika"}, String, 35},
                {{"StanPoczLIcznika", "StanAktLicznika", "StanLicznikaPo", "CoIleKmSerwis"}, Integer},
                {{"DataOstSerwisu"}, Date},
                {{"IloscPrzejKilometrow", "IloscKmDoInfPrzed", "IloscKmDoInfPo"}, Integer},
                {{"Pom4", "Pom5"}, Boolean},
                {{"Pom6", "Pom7", "Pom8"}, Integer},
                {{"Pom9"}, String, 100},
                {{"Pom10"}, String, 70},
                {{"Pom11", "Pom12"}, Float},
                {{"pom13"}, Integer}});
    // The added fields stay out of the base layout, so a table created from it has sixteen fields
    // and the primary key.
    TableInfo info = table(QStringLiteral("Pojazdy.db"), {base, {primaryOnNrKol()}}, alter, added);
    // Held apart from the alter statement, so a table that already has the twenty added fields can
    // take these three alone.
    info.lawStatement = QStringLiteral(
        "Alter Table Pojazdy Add StatusPodatkowy Char(50), Add VatOdliczenie Integer, Add DataVat26 Date");
    // These come last in the full layout, which for Pojazdy makes 16 + 20 + 3 = 39 fields.
    info.lawFields =
        fields({{{"StatusPodatkowy"}, String, 50}, {{"VatOdliczenie"}, Integer}, {{"DataVat26"}, Date}});
    return info;
}

TableInfo przejazdy() {
    // The period index reads the stored Rok and Miesiac, not Data. Nothing in the layout ties the
    // three together, so whoever writes a record has to set them all.
    const QList<FieldDef> base = fields(
        {{{"NrKol"}, AutoInc},
         {{"NrKol_Pojazdu", "Rok", "Miesiac"}, Integer},
         {{"Data"}, Date},
         {{"Pojazd"}, String, 25},
         {{"Trasa"}, String, 40},
         {{"Cel_Wyj"}, String, 50},
         {{"Kilometry", "Kilometry_Narastajaca", "Kilometry_NarastajacaRok", "KilometrySuma"}, Integer},
         {{"Stawka", "Wartosc", "Wartosc_Narastajaco", "Wartosc_NarastajacoRok", "WartoscSuma"}, Float},
         {{"Uwagi", "Pom1"}, String, 50},
         {{"Pom2"}, Float},
         {{"Pom3"}, Integer}});
    // One statement for the seventeen fields listed next; a field added to one belongs in the
    // other at the same place.
    const QString alter =
        QStringLiteral("Alter Table Przejazdy Add Imie Char(20), Add Nazwisko Char(35),  "
                       "Add StanLicznika Integer,Add IloscPrzejKilometrow Integer, "
                       "Add StanLicznikaPrzed Integer,Add StanLicznikaPo Integer, "
                       "Add StanLicznikaSerwis Integer, Add Pom4 Boolean, Add Pom5 Boolean, "
                       "Add Pom6 Boolean, Add Pom7 Numeric, Add Pom8 Char(80),"
                       "Add Pom9 Char(100), Add Pom10 Char(70), Add Pom11 Numeric, "
                       "Add Pom12 Char(150),Add pom13 Integer");
    // The counter fields stand in another order than in Koszty, where StanLicznikaPrzed leads.
    // Code that serves both tables should reach them by name, not by position.
    const QList<FieldDef> added = fields({{{"Imie"}, String, 20},
                                          {{"Nazwisko"}, String, 35},
                                          {{"StanLicznika", "IloscPrzejKilometrow", "StanLicznikaPrzed",
                                            "StanLicznikaPo", "StanLicznikaSerwis"},
                                           Integer},
                                          {{"Pom4", "Pom5", "Pom6"}, Boolean},
                                          {{"Pom7"}, Float},
                                          {{"Pom8"}, String, 80},
                                          {{"Pom9"}, String, 100},
                                          {{"Pom10"}, String, 70},
                                          {{"Pom11"}, Float},
                                          {{"Pom12"}, String, 150},
                                          {{"pom13"}, Integer}});
    // Both detail indexes rest on base fields only, so they can be created with the table, before
    // the extension adds anything.
    return table(QStringLiteral("Przejazdy.db"),
                 {base, {primaryOnNrKol(), vehicleDateIndex(), vehiclePeriodIndex()}}, alter, added);
}

TableInfo koszty() {
    // The running totals are spelled Wartosc_Narastajaca and Wartosc_NarastajacaRok here, but
    // Wartosc_Narastajaco and Wartosc_NarastajacoRok in Przejazdy, so one field name does not
    // serve both tables.
    const QList<FieldDef> base =
        fields({{{"NrKol"}, AutoInc},
                {{"NrKol_Pojazdu", "Rok", "Miesiac"}, Integer},
                {{"Data"}, Date},
                {{"Pojazd"}, String, 25},
                {{"Nr_Rachunku"}, String, 20},
                {{"Rodzaj_Wyd"}, String, 25},
                {{"Wartosc", "Wartosc_Narastajaca", "Wartosc_NarastajacaRok", "WartoscSuma", "SumaWartPaliwo",
                  "SumaIloscPaliwo", "IloscPaliwa", "Wartosc_Zaliczona"},
                 Float},
                {{"CzyPaliwo"}, Boolean},
                {{"Uwagi", "Pom1"}, String, 50},
                {{"Pom2"}, Float},
                {{"Pom3"}, Integer}});
    // VatProcent and VatZaliczonyProcent are Integer, which suits the whole-number rate that
    // grossValue takes; the VAT amounts and WartBrutto are Numeric and can hold grosze.
    const QString alter = QStringLiteral("Alter Table Koszty Add Imie Char(20), Add Nazwisko Char(35),  "
                                         "Add StanLicznikaPrzed Integer,Add StanLicznikaPo Integer, "
                                         "Add StanLicznika Integer, Add VatProcent Integer,"
                                         "Add VatZaliczonyProcent Integer, Add VatNieZaliczony Numeric,"
                                         "Add VatWartosc Numeric, Add VatZaliczony Numeric, "
                                         "Add VatSumaryczny Numeric,Add IloscPrzejKilometrow Integer, "
                                         "Add WartBrutto Numeric, Add Pom4 Boolean,Add Pom5 Boolean, "
                                         "Add Pom6 Boolean, Add Pom7 Numeric, Add Pom8 Char(80),"
                                         "Add Pom9 Char(100), Add Pom10 Char(70), Add Pom11 Numeric, "
                                         "Add Pom12 Char(150),Add pom13 Integer");
    // The twenty-three fields of the statement. From Pom4 to pom13 they agree with Przejazdy in
    // type and size.
    const QList<FieldDef> added =
        fields({{{"Imie"}, String, 20},
                {{"Nazwisko"}, String, 35},
                {{"StanLicznikaPrzed", "StanLicznikaPo", "StanLicznika", "VatProcent", "VatZaliczonyProcent"},
                 Integer},
                {{"VatNieZaliczony", "VatWartosc", "VatZaliczony", "VatSumaryczny"}, Float},
                {{"IloscPrzejKilometrow"}, Integer},
                {{"WartBrutto"}, Float},
                {{"Pom4", "Pom5", "Pom6"}, Boolean},
                {{"Pom7"}, Float},
                {{"Pom8"}, String, 80},
                {{"Pom9"}, String, 100},
                {{"Pom10"}, String, 70},
                {{"Pom11"}, Float},
                {{"Pom12"}, String, 150},
                {{"pom13"}, Integer}});
    // The same three indexes as Przejazdy, so a vehicle's month can be looked up alike in both
    // tables.
    return table(QStringLiteral("Koszty.db"),
                 {base, {primaryOnNrKol(), vehicleDateIndex(), vehiclePeriodIndex()}}, alter, added);
}

TableInfo okresy() {
    // There is no vehicle number here: a record belongs to a Rok and Miesiac as a whole. The only
    // key is NrKol, so the layout itself does not keep two records from naming the same month.
    const QList<FieldDef> base = fields({{{"NrKol"}, AutoInc},
                                         {{"Rok", "Miesiac"}, Integer},
                                         {{"Data"}, Date},
                                         {{"Koszty_Wartosc", "Przejazd_Wartosc"}, Float},
                                         {{"Przejazd_Kilometry"}, Integer},
                                         {{"Pom1"}, String, 50},
                                         {{"Pom2"}, Float},
                                         {{"Pom3"}, Integer}});
    return table(QStringLiteral("Okresy.db"), {base, {primaryOnNrKol()}});
}

TableInfo stawki() {
    // Data is an ordinary field without an index, so the layout neither sorts the rates by date
    // nor keeps a date from appearing twice.
    const QList<FieldDef> base = fields({{{"Data"}, Date},
                                         {{"Stawka_do_900", "Stawka_po_900", "Stawka_inna"}, Float},
                                         {{"Uwagi", "Pom1"}, String, 50},
                                         {{"Pom2"}, Float},
                                         {{"Pom3"}, Integer}});
    return table(QStringLiteral("Stawki.db"), {base, {}});
}

TableInfo trasy() {
    // Without NrKol there is no record number to refer to; a route is told apart by its contents
    // alone.
    const QList<FieldDef> base = fields({{{"Trasa"}, String, 50},
                                         {{"Kilometry"}, Integer},
                                         {{"Uwagi", "Pom1"}, String, 50},
                                         {{"Pom2"}, Float},
                                         {{"Pom3"}, Integer}});
    return table(QStringLiteral("Trasy.db"), {base, {}});
}

TableInfo celeWyjazdu() {
    // The file is Cel_Wyj.db, so tableInfo finds this table as "Cel_Wyj"; the field name
    // Cel_Wyjazdu is not a table name and would make it throw.
    const QList<FieldDef> base =
        fields({{{"Cel_Wyjazdu", "Pom1"}, String, 50}, {{"Pom2"}, Float}, {{"Pom3"}, Integer}});
    return table(QStringLiteral("Cel_Wyj.db"), {base, {}});
}

TableInfo wydatki() {
    // Data is a DateTime, the only field of that type in the catalogue. In the other tables that
    // have a Data field it is a plain Date, so comparing the two has to allow for the time of day.
    const QList<FieldDef> base = fields({{{"Data"}, DateTime},
                                         {{"Wydatek"}, String, 50},
                                         {{"CzyPaliwo"}, Boolean},
                                         {{"Pom1"}, String, 50},
                                         {{"Pom2"}, Float},
                                         {{"Pom3"}, Integer}});
    return table(QStringLiteral("Wydatki.db"), {base, {}});
}

TableInfo kierowcy() {
    // ImieNazwisko has room for a full Imie, a space and a full Nazwisko: 20 + 1 + 30 = 51 of its
    // 55. The reserves are appended after mail, so a new field of this table put in the braces
    // moves all of them.
    const QList<FieldDef> base = fields({
                                     {{"NrKol"}, AutoInc},
                                     {{"NrKol_Pojazdu"}, Integer},
                                     {{"DataPrzyjecia", "DataZwolnienia"}, Date},
                                     {{"Imie"}, String, 20},
                                     {{"Nazwisko"}, String, 30},
                                     {{"IloscPrzejKm"}, Integer},
                                     {{"ImieNazwisko"}, String, 55},
                                     {{"Adres"}, String, 100},
                                     {{"Telefon"}, String, 25},
                                     {{"mail"}, String, 40},
                                 }) +
                                 personReserves();
    // Each key names a field of the base list above; renaming a field there means renaming it here
    // too.
    const QList<IndexDef> indexes = {primaryOnNrKol(), caseInsensitive("NrKolInd", {"NrKol"}),
                                     caseInsensitive("NrKol_PojazduInd", {"NrKol_Pojazdu"}),
                                     caseInsensitive("NazwiskoInd", {"Nazwisko"})};
    // The extension is in capitals in this file name. Lookups ignore letter case, so "Kierowcy.db"
    // finds the entry as well.
    return table(QStringLiteral("Kierowcy.DB"), {base, indexes});
}

TableInfo wlasciciel() {
    // The second bank account is Konto1 with a capital, the first is konto without one, so neither
    // name can be formed from the other by adding or dropping the digit.
    const QList<FieldDef> base = fields({
                                     {{"NrKol"}, AutoInc},
                                     {{"Imie"}, String, 20},
                                     {{"Nazwisko"}, String, 30},
                                     {{"DataPowstania"}, Date},
                                     {{"NazwaFirmy"}, String, 100},
                                     {{"NazwaFirmySkrot"}, String, 35},
                                     {{"AdresFirmy"}, String, 100},
                                     {{"Nip", "Nip1"}, String, 20},
                                     {{"Regon"}, String, 30},
                                     {{"WWW"}, String, 80},
                                     {{"mail"}, String, 100},
                                     {{"Fax"}, String, 30},
                                     {{"Telefon", "Telefon1"}, String, 25},
                                     {{"mail1"}, String, 40},
                                     {{"Bank"}, String, 100},
                                     {{"konto"}, String, 50},
                                     {{"Bank1"}, String, 100},
                                     {{"Konto1"}, String, 50},
                                 }) +
                                 personReserves();
    // The alter statement and the added fields stay empty: the only extension of this table is the
    // law field set next.
    TableInfo info = table(QStringLiteral("Wlasciciel.DB"),
                           {base, {primaryOnNrKol(), caseInsensitive("NrKolInd", {"NrKol"})}});
    info.lawStatement = QStringLiteral("Alter Table Wlasciciel Add KlasaGminy Char(50)");
    // In the full layout KlasaGminy follows the reserves, as the very last field.
    info.lawFields = fields({{{"KlasaGminy"}, String, 50}});
    return info;
}

TableInfo parametry() {
    // The first three groups are all Boolean, 14 + 13 + 16 = 43 fields. Splitting them changes
    // nothing in the result, since the groups are flattened in order; a flag moved between groups
    // does change its position.
    const QList<FieldDef> base = fields(
        {{{"JestTabParametry", "RozszerzonoTabPrzejazdy", "RozszerzonoTabKoszty", "RozszerzonoTabTerminy",
           "UtworzonoTabKierowcy", "UtworzonoTabWlasciciel", "RozszerzonoTabStawki", "RozszerzonoTabTrasy",
           "RozszerzonoTabPojazdy", "RozszerzonoTabCele", "RozszerzonoTabRyczalt", "JestTabKierowcy",
           "JestTabWlasciciel", "JestTabTerminy"},
          Boolean},
         {{"PokazOC", "PokazAC", "PokazPrzegTech", "PokazPrzegGwar", "PokazNapPojazdu", "PokazWymOlejuWyp",
           "PokazWaznoscDok", "PokazInne", "PokazStanLicznika", "PokazIloscKm", "PokazPlynySerwisowe",
           "PokazKlimatyzacja", "PokazAutoSerwis"},
          Boolean},
         {numbered("Parametr", 1, 16), Boolean},
         {numbered("Data", 1, 6), Date},
         {{"InformujPrzed", "InformujPo", "KoniecInformacji"}, Integer},
         {{"Informacje"}, Memo, 1},
         {{"KosztyCalkowite", "KosztyCalkowite1", "KosztyCalkowite2"}, Float},
         {{"Pom1", "Pom2"}, Integer},
         {numbered("Pom", 3, 10), Float},
         {{"Pom11"}, String, 100},
         {{"Pom12"}, String, 50},
         {{"Pom13"}, Float},
         {{"Pom14"}, Integer},
         {{"Pom15"}, String, 150},
         {{"Pom16"}, String, 50},
         {{"Pom17"}, Float},
         {{"Pom18"}, Integer}});
    return table(QStringLiteral("Parametry.db"), {base, {}});
}

TableInfo terminy() {
    // The eight dates from TerminOC on and the eight flags from SprawdzOC on are listed in the
    // same order, so each flag stands eight places after its date. The cost fields do not follow
    // that order: they begin with KosztAC.
    const QList<FieldDef> base = fields(
        {{{"NrKol"}, AutoInc},
         {{"NrKol_Pojazdu", "Rok"}, Integer},
         {{"Miesiac"}, SmallInt},
         {{"TerminOC", "TerminAC", "TerminPrzegTechnicznego", "TerminPrzegGwarancyjnego", "TerminNaprawy",
           "TerminWymianyWyposazenia", "TerminWaznosciDokumentu", "TerminWaznosciInny"},
          Date},
         {{"SprawdzOC", "SprawdzAC", "SprawdzPrzegTechniczny", "SprawdzPrzegGwarancyjny",
           "SprawdzTermNaprawy", "SprawdzTermWymiany", "SprawdzTermWazDokumentu", "SprawdzTermWazInny"},
          Boolean},
         {{"KosztAC", "KosztOC", "KosztPrzegTech", "KosztPrzegGwar", "KosztNapraw"}, Float},
         {{"InformujPrzed", "InformujPo", "KoniecInformacji"}, Integer},
         {{"Informacje"}, Memo, 1},
         {{"KosztyCalkowite", "KosztyCalkowite1", "KosztyCalkowite2"}, Float},
         {numbered("Termin", 1, 5), Date},
         {numbered("Parametr", 1, 5), Boolean},
         {{"Pom1"}, String, 100},
         {{"Pom2"}, String, 50},
         {{"Pom3"}, Float},
         {{"Pom4"}, Integer},
         {{"Pom5"}, String, 150},
         {{"Pom6"}, String, 50},
         {{"Pom7"}, Float},
         {{"Pom8"}, Integer}});
    // NrKol_PojRokInd sorts by vehicle and then by year, which puts one vehicle's records for a
    // year side by side. Miesiac is not part of the key, unlike in Ryczalt.
    const QList<IndexDef> indexes = {primaryOnNrKol(), caseInsensitive("NrKolInd", {"NrKol"}),
                                     caseInsensitive("NrKol_PojazduInd", {"NrKol_Pojazdu"}),
                                     caseInsensitive("NrKol_PojRokInd", {"NrKol_Pojazdu", "Rok"})};
    // The base list ends at Pom8, and the reserves added here go on from Pom9 to pom14.
    const QString alter = QStringLiteral("Alter Table Terminy Add CoIlecKmSerwis Integer, "
                                         "Add IleKmDoInf Integer, Add StanLicznika Integer, "
                                         "Add IloscKmDoInfPrzed Integer, Add IloscKmDoInfPo Integer, "
                                         "Add StanLicznikaPo Integer, Add StanLicznikaSerwis Integer, "
                                         "Add CzyInformujemy Boolean, Add WylaczInform Boolean, "
                                         "Add WlaczInform Boolean, Add KosztySerwis Numeric, "
                                         "Add Pom9 Integer, Add Pom10 Numeric, Add Pom11 Integer, "
                                         "Add Pom12 Numeric, Add Pom13 Char(150), Add pom14 Integer");
    // The first field is CoIlecKmSerwis in both the statement and this list, while Pojazdy has
    // CoIleKmSerwis. A lookup by field name has to use the spelling of its own table.
    const QList<FieldDef> added =
        fields({{{"CoIlecKmSerwis", "IleKmDoInf", "StanLicznika", "IloscKmDoInfPrzed", "IloscKmDoInfPo",
                  "StanLicznikaPo", "StanLicznikaSerwis"},
                 Integer},
                {{"CzyInformujemy", "WylaczInform", "WlaczInform"}, Boolean},
                {{"KosztySerwis"}, Float},
                {{"Pom9"}, Integer},
                {{"Pom10"}, Float},
                {{"Pom11"}, Integer},
                {{"Pom12"}, Float},
                {{"Pom13"}, String, 150},
                {{"pom14"}, Integer}});
    return table(QStringLiteral("Terminy.db"), {base, indexes}, alter, added);
}

TableInfo ryczalt() {
    // Miesiac is a SmallInt here and in Terminy, but an Integer in Przejazdy, Koszty and Okresy.
    // From Pom7 to Pom14 the reserves alternate: odd numbers are Float, even ones Integer.
    const QList<FieldDef> base = fields({{{"NrKol"}, AutoInc},
                                         {{"NrKol_Pojazdu"}, Integer},
                                         {{"DataOswiadczenia", "DataWprowadzenia"}, Date},
                                         {{"Rok"}, Integer},
                                         {{"Miesiac"}, SmallInt},
                                         {{"Limit_km", "Ryczalt_zl", "Stawka_km"}, Float},
                                         {{"Dni_Urlopu", "Dni_Bez_Samochodu", "Inne_Nieobecnosci"}, SmallInt},
                                         {{"SumaPotracenia", "Naleznosc_Mc", "Naleznosc_Rok",
                                           "Naleznosc_wszyscy_Mc", "Naleznosc_Wszyscy_Rok"},
                                          Float},
                                         {numbered("Parametr", 1, 5), Boolean},
                                         {{"Pom1"}, String, 100},
                                         {{"Pom2"}, String, 50},
                                         {{"Pom3"}, Float},
                                         {{"Pom4"}, Integer},
                                         {{"Pom5"}, String, 150},
                                         {{"Pom6"}, String, 50},
                                         {{"Pom7"}, Float},
                                         {{"Pom8"}, Integer},
                                         {{"Pom9"}, Float},
                                         {{"Pom10"}, Integer},
                                         {{"Pom11"}, Float},
                                         {{"Pom12"}, Integer},
                                         {{"Pom13"}, Float},
                                         {{"Pom14"}, Integer}});
    // The three-part key leads to one vehicle's month, and its first two parts also gather the
    // vehicle's year. It is not a unique index, so it does not prevent a second record for the
    // same month.
    const QList<IndexDef> indexes = {
        primaryOnNrKol(), caseInsensitive("NrKolInd", {"NrKol"}),
        caseInsensitive("NrKol_PojazduInd", {"NrKol_Pojazdu"}),
        caseInsensitive("NrKol_PojRokMiesiacInd", {"NrKol_Pojazdu", "Rok", "Miesiac"})};
    return table(QStringLiteral("Ryczalt.db"), {base, indexes});
}

QList<TableInfo> buildCatalogue() {
    // The first eight entries, Pojazdy to Wydatki, are the ones coreTables takes by position. A
    // new table goes after them, unless coreTableCount grows with it.
    return {pojazdy(), przejazdy(), koszty(),     okresy(),    stawki(),  trasy(),  celeWyjazdu(),
            wydatki(), kierowcy(),  wlasciciel(), parametry(), terminy(), ryczalt()};
}

// The core tables lead the catalogue.
constexpr int coreTableCount = 8;

} // namespace

const QList<TableInfo>& catalogue() {
    // Built on the first call and kept until the program ends. Nothing changes the list
    // afterwards, which is what keeps references and pointers to its entries valid.
    static const QList<TableInfo> tables = buildCatalogue();
    return tables;
}

// Finds a table by file name or bare name in any letter case, so "POJAZDY.DB" and "pojazdy" give
// the same entry. The reference points into the catalogue and may be kept.
const TableInfo& tableInfo(const QString& name) {
    for (const TableInfo& table : catalogue()) {
        if (name.compare(table.fileName, Qt::CaseInsensitive) == 0 ||
            name.compare(table.bareName, Qt::CaseInsensitive) == 0)
            return table;
    }
    // A reference cannot stand for "not found", so an unknown name throws. The restore, which
    // meets foreign file names as a matter of course, searches the catalogue itself instead.
    throw db::DbError(QStringLiteral("Tablica %1 nie należy do danych programu").arg(name));
}

// The pointers lead to the catalogue's own entries, not to copies, so the caller must not delete
// them. coreTableCount must not exceed the length of the catalogue, as the entries are taken by
// index.
QList<const TableInfo*> coreTables() {
    QList<const TableInfo*> tables;
    for (int i = 0; i < coreTableCount; ++i)
        tables.append(&catalogue().at(i));
    return tables;
}

TableLayout fullLayout(const TableInfo& table) {
    // Works on a copy, so the catalogue entry keeps its base layout. Only fields are appended, in
    // the order base, added, law; the indexes stay those of the base. For a table without
    // extensions, such as Okresy, the result equals the base layout.
    TableLayout layout = table.baseLayout;
    layout.fields.append(table.addedFields);
    layout.fields.append(table.lawFields);
    return layout;
}

// Can be run again at any time: a table that exists is passed over, whatever its fields are.
// Returns the file names of the tables it created and reports each one to out.
QStringList createMissingCoreTables(db::Engine& engine, const QString& folder, QTextStream& out) {
    // mkpath also makes missing parent folders and succeeds when the folder is already there, so
    // this throws only when the folder cannot be made.
    if (!QDir().mkpath(folder))
        throw db::DbError(QStringLiteral("Nie można utworzyć folderu danych %1").arg(folder));
    QStringList created;
    for (const TableInfo* table : coreTables()) {
        // The try covers the existence check as well as the creation, so an error from either one
        // names the table and the folder. The first error ends the loop; tables created before it
        // stay, and the next run passes over them.
        try {
            if (engine.tableExists(folder, table->fileName))
                continue;
            // Only the base fields are created. The added and law fields are not in the new table
            // until their statements are run on it.
            engine.createTable(folder, table->fileName, table->baseLayout);
        } catch (const db::DbError& error) {
            // All three texts go into one arg call: with chained calls, a "%2" inside a folder
            // name would be taken for a placeholder.
            throw db::DbError(QStringLiteral("Błąd tworzenia tablicy %1 w folderze %2: %3")
                                  .arg(table->fileName, folder, error.message()));
        }
        // Qt::endl also flushes, so the line is out before the next table is tried, even if that
        // one fails.
        out << QStringLiteral("Utworzono tablicę %1 w %2").arg(table->fileName, folder) << Qt::endl;
        created.append(table->fileName);
    }
    // Reached only when no table failed, so an empty list means that all eight were there already.
    if (created.isEmpty())
        out << QStringLiteral("Wszystkie tablice podstawowe istnieją już w %1").arg(folder) << Qt::endl;
    return created;
}

} // namespace kilostan::data

/*
 * Builds a small folder of Paradox tables for tests and gives the values to expect from it. The
 * constructor fills records in memory, write() puts each entry on disk in the layout oldLayout()
 * picks, and tripRows() draws on the same memory, so expected sums come from the data that was
 * written. Rows refer to each other across tables, so a number changed in one may have to change
 * in another. folderDigest() stands apart: equal digests from before and after a step show that
 * the files' bytes stayed as they were.
 */
#pragma once

#include "data/Catalogue.h"
#include "register/core/TripRules.h"
#include "support/ParadoxWriter.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QVariantMap>

namespace kilostan::test {

// A data folder as an older installation left it, in Paradox tables: two vehicles, a month of
// their trips and costs, periods, rates and dictionaries, a driver, the owner and the flags
// table with a memo in Polish. Record numbers have gaps, as deletions leave them; the deadlines
// table never got its added columns.
struct OldFolder {
    // The key is the file's name on disk, the argument of data::tableInfo() and what oldLayout()
    // compares with Terminy.db, so keep its spelling down to the case of the extension.
    QMap<QString, QList<QVariantMap>> records; // by file name

    static QString memoText() {
        return QStringLiteral("Przegląd zaległy — zadzwonić do warsztatu w Łodzi, pytać o pana Źdźbło. "
                              "Zażółć gęślą jaźń.");
    }

    OldFolder() {
        const QDate march(2006, 3, 1);
        // Trips, costs and deadlines point to a vehicle by NrKol_Pojazdu (1, 2), not by NrKol (3,
        // 7); code that takes one for the other finds no vehicle. The first vehicle's counter goes
        // from 1000 to 1410, the sum of its trips: 120 + 250 + 40 = 410 km. Change a distance
        // below and the reading must follow.
        records["Pojazdy.db"] = {{{"NrKol", 3},
                                  {"NrKol_Pojazdu", 1},
                                  {"Data", march},
                                  {"Nazwa_Poj", "Łada"},
                                  {"Marka_Poj", "WAZ"},
                                  {"Nr_rej", "KR 1234"},
                                  {"Pojemnosc", 1500},
                                  {"Pojazd_Wlasc", true},
                                  {"Uzywany", true},
                                  {"Wlasciciel", "Zakład Usług Różnych"},
                                  {"StanPoczLIcznika", 1000},
                                  {"StanAktLicznika", 1410}},
                                 {{"NrKol", 7},
                                  {"NrKol_Pojazdu", 2},
                                  {"Data", march},
                                  {"Nazwa_Poj", "Fiat 126p"},
                                  {"Marka_Poj", "FSM"},
                                  {"Nr_rej", "KR 777"},
                                  {"Pojemnosc", 650},
                                  {"Pojazd_Wlasc", false},
                                  {"Uzywany", false},
                                  {"Pom2", -12.75}}};
        // The rate goes with Pojemnosc of the vehicle: 1500 takes 0.8358, the Stawka_po_900 of
        // Stawki.db, and 650 takes 0.5214, its Stawka_do_900.
        const QList<std::tuple<int, int, int, int, double>> trips = {// NrKol, vehicle, day, km, rate
                                                                     {1, 1, 2, 120, 0.8358},
                                                                     {2, 2, 3, 40, 0.5214},
                                                                     {4, 1, 9, 250, 0.8358},
                                                                     {5, 1, 20, 40, 0.8358},
                                                                     {9, 2, 28, 15, 0.5214}};
        // Wartosc is rounded to hundredths: 120 × 0.8358 = 100.296, scaled to 10029.6, rounded to
        // 10030, stored as 100.30.
        for (const auto& [nrKol, vehicle, day, km, rate] : trips)
            records["Przejazdy.db"].append({{"NrKol", nrKol},
                                            {"NrKol_Pojazdu", vehicle},
                                            {"Rok", 2006},
                                            {"Miesiac", 3},
                                            {"Data", QDate(2006, 3, day)},
                                            {"Pojazd", vehicle == 1 ? "Łada" : "Fiat 126p"},
                                            {"Trasa", "Kraków - Wieliczka"},
                                            {"Cel_Wyj", "Spotkanie z klientem"},
                                            {"Kilometry", km},
                                            {"Stawka", rate},
                                            {"Wartosc", std::round(km * rate * 100) / 100},
                                            {"Imie", "Jan"},
                                            {"Nazwisko", "Kowalski"}});
        // Only the fuel row fills the quantity, VAT and gross columns; the other leaves them out
        // of its map, so a reader meets a full row and a sparse one.
        records["Koszty.db"] = {{{"NrKol", 2},
                                 {"NrKol_Pojazdu", 1},
                                 {"Rok", 2006},
                                 {"Miesiac", 3},
                                 {"Data", QDate(2006, 3, 5)},
                                 {"Nr_Rachunku", "FV 12/2006"},
                                 {"Rodzaj_Wyd", "Paliwo"},
                                 {"Wartosc", 180.33},
                                 {"CzyPaliwo", true},
                                 {"IloscPaliwa", 42.5},
                                 {"Pom2", 18.03},
                                 {"Pom3", 22},
                                 {"VatProcent", 22},
                                 {"WartBrutto", 219.99}},
                                {{"NrKol", 3},
                                 {"NrKol_Pojazdu", 2},
                                 {"Rok", 2006},
                                 {"Miesiac", 3},
                                 {"Data", QDate(2006, 3, 11)},
                                 {"Nr_Rachunku", "R/3"},
                                 {"Rodzaj_Wyd", "Myjnia"},
                                 {"Wartosc", 25.0},
                                 {"CzyPaliwo", false}}};
        // February has a period but no trips or costs; the entries are in March.
        records["Okresy.db"] = {{{"NrKol", 1}, {"Rok", 2006}, {"Miesiac", 2}, {"Data", QDate(2006, 2, 15)}},
                                {{"NrKol", 2}, {"Rok", 2006}, {"Miesiac", 3}, {"Data", QDate(2006, 3, 15)}}};
        records["Stawki.db"] = {{{"Data", march},
                                 {"Stawka_do_900", 0.5214},
                                 {"Stawka_po_900", 0.8358},
                                 {"Stawka_inna", 0.2302},
                                 {"Pom2", 300.0}}};
        records["Trasy.db"] = {{{"Trasa", "Kraków - Wieliczka"}, {"Kilometry", 15}}};
        records["Cel_Wyj.db"] = {{{"Cel_Wyjazdu", "Spotkanie z klientem"}, {"Pom1", "Umowa dostaw"}}};
        // Wydatek repeats the Rodzaj_Wyd of the two costs. Data is a QDateTime at midnight here,
        // while the other tables hold a plain QDate.
        records["Wydatki.db"] = {{{"Data", QDateTime(QDate(2006, 1, 2), QTime(0, 0))},
                                  {"Wydatek", "Paliwo"},
                                  {"CzyPaliwo", true},
                                  {"Pom3", 22}},
                                 {{"Data", QDateTime(QDate(2006, 1, 3), QTime(0, 0))},
                                  {"Wydatek", "Myjnia"},
                                  {"CzyPaliwo", false}}};
        // The name is the one written in each trip, as NazwaFirmy below is the Wlasciciel of the
        // first vehicle.
        records["Kierowcy.DB"] = {{{"NrKol", 4},
                                   {"NrKol_Pojazdu", 1},
                                   {"DataPrzyjecia", QDate(2001, 9, 1)},
                                   {"Imie", "Jan"},
                                   {"Nazwisko", "Kowalski"},
                                   {"ImieNazwisko", "Jan Kowalski"},
                                   {"Adres", "ul. Źródlana 5, Łódź"}}};
        records["Wlasciciel.DB"] = {{{"NrKol", 1},
                                     {"Imie", "Józef"},
                                     {"Nazwisko", "Żółtowski"},
                                     {"NazwaFirmy", "Zakład Usług Różnych"},
                                     {"Nip", "123-456-78-90"}}};
        // The flags must agree with oldLayout(): RozszerzonoTabTerminy is false because Terminy.db
        // is written in its base layout, and the other three extension flags are true because
        // those tables get the full one.
        records["Parametry.db"] = {{{"JestTabParametry", true},
                                    {"RozszerzonoTabPrzejazdy", true},
                                    {"RozszerzonoTabKoszty", true},
                                    {"RozszerzonoTabPojazdy", true},
                                    {"UtworzonoTabKierowcy", true},
                                    {"UtworzonoTabWlasciciel", true},
                                    {"JestTabKierowcy", true},
                                    {"JestTabWlasciciel", true},
                                    {"JestTabTerminy", true},
                                    {"RozszerzonoTabTerminy", false},
                                    {"Informacje", memoText()}}};
        records["Terminy.db"] = {{{"NrKol", 2},
                                  {"NrKol_Pojazdu", 1},
                                  {"Rok", 2006},
                                  {"TerminOC", QDate(2006, 6, 30)},
                                  {"KosztOC", 650.0},
                                  {"Informacje", memoText()}}};
    }

    // The layout each old table had: the deadlines table without its added columns.
    static db::TableLayout oldLayout(const QString& file) {
        // Each key of records passes through here, so a table added there must be one that
        // data::tableInfo() knows.
        const data::TableInfo& info = data::tableInfo(file);
        return file == u"Terminy.db" ? info.baseLayout : data::fullLayout(info);
    }

    void write(const QString& folder) const {
        // Comes first because the tables are written into this folder; missing parents are made
        // too, and a folder already there is accepted.
        QDir().mkpath(folder);
        for (auto it = records.begin(); it != records.end(); ++it)
            writeParadoxTable(QDir(folder).filePath(it.key()), oldLayout(it.key()), it.value());
    }

    // The trips of one vehicle in date order, as the register's sums read them.
    std::vector<reg::TripRow> tripRows(int vehicle) const {
        // Vehicle 1 gives 100.30, 208.95 and 33.43, together 342.68: the stored, already rounded
        // values, not km times rate worked out again. A vehicle without trips gives an empty
        // vector.
        std::vector<reg::TripRow> rows;
        for (const QVariantMap& trip : records["Przejazdy.db"])
            if (trip["NrKol_Pojazdu"].toInt() == vehicle)
                rows.push_back(
                    {trip["Data"].toDate(), trip["Kilometry"].toInt(), trip["Wartosc"].toDouble()});
        // std::sort promises no order between equal dates. The dates of each vehicle differ here;
        // two trips on one day would need a second key.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
        return rows;
    }
};

// Every file under a folder with a digest of its bytes, to tell a folder left exactly as it was.
inline QMap<QString, QByteArray> folderDigest(const QString& folder) {
    QMap<QString, QByteArray> digest;
    // Hidden and system files have to be asked for, or a change in one would go unnoticed. Only
    // files are listed, so an empty subfolder leaves no entry.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Relative paths let the digest of a folder equal that of its copy elsewhere.
        digest[QDir(folder).relativeFilePath(path)] =
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    }
    return digest;
}

} // namespace kilostan::test

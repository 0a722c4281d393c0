/*
 * Fills a temporary database with the vehicle, trips and bills that the report tests print. The
 * constructor brings three tables to their full layout and then writes the basic months; the other
 * add methods bring further data when a test asks for them. Trips and bills pass through one
 * writer each, which stores the month's total on every row of that month. The expected figures in
 * the PDF tests are worked out from these numbers, so a change here has to be carried over there.
 */
#pragma once

#include "data/Catalogue.h"
#include "platform/db/Table.h"
#include "platform/report/Pages.h"
#include "support/AppFixture.h"
#include "support/PrintoutChecks.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace kilostan::test {

// A data folder in the program's full layout with one vehicle of a business owner, its trips of
// February and March 2016 and its bills of January to March 2016, their month totals stored as
// the saves store them:
//   costs K = 500, 700, 300 and trip values P = 600, 400, 900 for January to March.
struct ReportData {
    // A second vehicle, number 3, also has a trip in March 2016. A report that mixed the two would
    // show it: its 100 km × 0.5 = 50 would turn March's 900,00 into 950,00.
    static constexpr int kVehicle = 7;
    AppFixture app;

    ReportData() {
        // The tables are altered before any row is written, because the rows set columns of the
        // full layout by name.
        for (const char* table : {"Pojazdy", "Przejazdy", "Koszty"})
            app.env.engine.executeSql(app.env.folder, data::tableInfo(table).alterStatement);
        addVehicle();
        addTrips();
        addCosts();
    }

    void addVehicle() {
        db::Table vehicles(app.env.engine);
        openInto(vehicles, "Pojazdy.db");
        // The tested vehicle is written second, so a report that simply took the first record
        // would print the Fiat. Owner, address, capacity and the combined description are the same
        // for both rows.
        for (int number : {3, kVehicle}) {
            vehicles.append();
            vehicles.setValue("NrKol_Pojazdu", number);
            vehicles.setValue("Marka_Poj", number == kVehicle ? "Skoda Octavia" : "Fiat");
            vehicles.setValue("Nazwa_Poj", number == kVehicle ? "Skoda" : "Fiat");
            vehicles.setValue("Nr_rej", number == kVehicle ? "WA 12345" : "KR 1111");
            vehicles.setValue("Dane_Poj_Wszystko", "Skoda Octavia WA 12345");
            vehicles.setValue("Wlasciciel", "Jan Kowalski");
            vehicles.setValue("Adr_Wlasciciela", "ul. Polna 5, 00-950 Warszawa");
            vehicles.setValue("Pojemnosc", 1896);
            vehicles.post();
        }
    }

    struct Trip {
        QDate date;
        const char* route;
        const char* purpose;
        // Odometer readings at the start and end of the trip. The distance is always their
        // difference, so after must not be below before.
        int before, after;
        double rate;
        // The defaults let a list entry stop after the rate when the description and the driver do
        // not matter to the test.
        const char* description = "Spotkanie"; // Pom1
        const char* surname = "Kowalski";
        const char* firstName = "Jan";
    };

    // The trips with their month totals, kilometres and values as the trip save leaves them.
    void writeTrips(int vehicle, const QList<Trip>& trips) {
        db::Table view(app.env.engine);
        openInto(view, "Przejazdy.db");
        for (const Trip& trip : trips) {
            // The totals cover just the trips passed in this call, so all trips of one month have
            // to come together. For February 2016 both rows get 250 + 250 = 500 km and 200 + 200 =
            // 400.
            int kmSum = 0;
            double valueSum = 0;
            for (const Trip& other : trips)
                if (other.date.year() == trip.date.year() && other.date.month() == trip.date.month()) {
                    // The trip itself is among the others, so a month with a single trip gets that
                    // trip's own distance and value as its total.
                    kmSum += other.after - other.before;
                    valueSum += monthValue(other);
                }
            view.append();
            view.setValue("NrKol_Pojazdu", vehicle);
            view.setValue("Rok", trip.date.year());
            view.setValue("Miesiac", trip.date.month());
            view.setValue("Data", trip.date);
            view.setValue("Trasa", trip.route);
            view.setValue("Cel_Wyj", trip.purpose);
            view.setValue("Pom1", trip.description);
            view.setValue("Kilometry", trip.after - trip.before);
            view.setValue("Stawka", trip.rate);
            view.setValue("Wartosc", monthValue(trip));
            view.setValue("KilometrySuma", kmSum);
            view.setValue("WartoscSuma", valueSum);
            view.setValue("StanLicznikaPrzed", trip.before);
            view.setValue("StanLicznikaPo", trip.after);
            view.setValue("Nazwisko", trip.surname);
            view.setValue("Imie", trip.firstName);
            view.post();
        }
    }

    // The value of a single trip, despite the name, and without rounding: 162 km × 0.8358 gives
    // 135.3996. writeTrips() adds these up for the month.
    static double monthValue(const Trip& trip) { return (trip.after - trip.before) * trip.rate; }

    // February 2016: values 400; March 2016: 900 (trip values P of the worked example).
    void addTrips() {
        // Two months can share one call because the totals are kept apart by year and month: 500
        // km and 400 for February, 1 000 km and 900 for March. January is appended last, so the
        // rows do not stand in date order.
        writeTrips(kVehicle, {
                                 {{2016, 2, 3}, "Warszawa - Radom", "Dostawa towaru", 10000, 10250, 0.8},
                                 {{2016, 2, 29}, "Radom - Warszawa", "Powrót", 10250, 10500, 0.8},
                                 {{2016, 3, 1}, "Warszawa - Łódź", "Spotkanie z klientem", 10500, 11000, 0.9},
                                 {{2016, 3, 15}, "Łódź - Warszawa", "Powrót", 11000, 11500, 0.9},
                             });
        // A call of its own, since the totals are not split by vehicle; in the list above this
        // trip would have been added to March's sums.
        writeTrips(3, {{{2016, 3, 2}, "Kraków - Tarnów", "Inny pojazd", 500, 600, 0.5}});
        // January's trip value 600 without a January trip printed in March: a trip of 750 km.
        writeTrips(kVehicle, {{{2016, 1, 20}, "Warszawa - Gdańsk", "Targi", 9000, 9750, 0.8}});
    }

    struct Bill {
        QDate date;
        const char* number;
        const char* kind;
        double value;
        // Given by hand, unlike the trips' totals, so each bill of a month must carry the same
        // full sum.
        double monthTotal;
        const char* remarks;
    };

    void addCosts() {
        // The February bills show the rule: 450.5 + 249.5 = 700, and both rows carry 700. The long
        // March remark gives the bills report a text to break over lines.
        writeBills({
            {{2016, 1, 10}, "FV 1/2016", "Paliwo", 500, 500, ""},
            {{2016, 2, 5}, "FV 12/2016", "Paliwo", 450.5, 700, "10 250"},
            {{2016, 2, 20}, "FV 20/2016", "Myjnia", 249.5, 700, ""},
            {{2016, 3, 8},
             "FV 31/2016",
             "Naprawa",
             300,
             300,
             "Wymiana klocków hamulcowych i tarcz przednich wraz z robocizną w autoryzowanym serwisie"},
        });
    }

    // Each bill is booked to the tested vehicle; there is no parameter for another. The month
    // total is stored as given, without being compared with the values.
    void writeBills(const QList<Bill>& bills) {
        db::Table costs(app.env.engine);
        openInto(costs, "Koszty.db");
        for (const Bill& bill : bills) {
            costs.append();
            costs.setValue("NrKol_Pojazdu", kVehicle);
            costs.setValue("Rok", bill.date.year());
            costs.setValue("Miesiac", bill.date.month());
            costs.setValue("Data", bill.date);
            costs.setValue("Nr_Rachunku", bill.number);
            costs.setValue("Rodzaj_Wyd", bill.kind);
            costs.setValue("Wartosc", bill.value);
            costs.setValue("WartoscSuma", bill.monthTotal);
            costs.setValue("Uwagi", bill.remarks);
            costs.post();
        }
    }

    // October 2016 with texts as long as their fields take (and the longest month name): routes,
    // purposes, descriptions, drivers' names, document numbers without a space, kinds and remarks;
    // the vehicle's owner, address and make as long too.
    void addLongTexts() {
        db::Table vehicles(app.env.engine);
        openInto(vehicles, "Pojazdy.db");
        // The constructor has already written this vehicle, so its row is found and edited in
        // place. Columns not set below, such as the registration number, keep their values.
        vehicles.locate("NrKol_Pojazdu", {kVehicle});
        vehicles.edit();
        vehicles.setValue("Wlasciciel", "Przedsiębiorstwo Handlowo-Usługowe Kowal");
        vehicles.setValue("Adr_Wlasciciela", "ul. Marszałkowska 100 m. 15, 00-950 Warszawa-Śród");
        vehicles.setValue("Marka_Poj", "Volkswagen Transporter T6");
        vehicles.post();
        // Both trips are 162 km, so October's total is 324 km. One has a description and the other
        // none, which covers both cases in one printout. The VAT test looks for pieces of the
        // first trip's texts.
        writeTrips(kVehicle, {{{2016, 10, 3},
                               "Radom - Warszawa ul. Marszałkowska 100 m",
                               "Dostawa towaru do klienta hurtowego w Warszawie",
                               20000,
                               20162,
                               0.8358,
                               "Odbiór reklamowanej partii towaru, podpisanie umów",
                               "Kowalska-Wiśniewska-Grzegorzewska",
                               "Maria Magdalena Anna"},
                              {{2016, 10, 4},
                               "Warszawa - Radom",
                               "Powrót",
                               20162,
                               20324,
                               0.8358,
                               "",
                               "Brzęczyszczykiewicz-Chrząszczewski",
                               "Konstantynopolitańcz"}});
        // The only bill of the month, so its value and the month total are equal.
        writeBills({{{2016, 10, 5},
                     "FV/2016/10/000123/KO",
                     "Naprawa układu hamulcowe",
                     1234.56,
                     1234.56,
                     "Wymiana klocków hamulcowych i tarcz, licznik 20100"}});
    }

    // The vehicle, with the tax columns added as at start-up, becomes a private car outside the
    // business's fixed assets, with March 2026: trips of 500 km at 0,89 zł (445,00 zł, the per-km
    // cap) and bills of 1 234,56 zł (20 % of them: 246,91 zł).
    void addPrivateCar2026() {
        // Runs before the table is opened, as the tax status set below is one of the columns it
        // brings.
        app.env.engine.executeSql(app.env.folder, data::tableInfo("Pojazdy").lawStatement);
        db::Table vehicles(app.env.engine);
        openInto(vehicles, "Pojazdy.db");
        vehicles.locate("NrKol_Pojazdu", {kVehicle});
        vehicles.edit();
        vehicles.setValue("StatusPodatkowy", "samochód prywatny poza środkami trwałymi");
        vehicles.post();
        // The trips are 250 km each, and 500 × 0.89 = 445, the amount the 2026 bills report is
        // expected to print.
        writeTrips(kVehicle, {{{2026, 3, 2}, "Warszawa - Kielce", "Dostawa towaru", 50000, 50250, 0.89},
                              {{2026, 3, 3}, "Kielce - Warszawa", "Powrót", 50250, 50500, 0.89}});
        // 1000 + 234.56 = 1234.56 stands on both rows. 20 % of it is 246.912, printed as 246,91.
        writeBills({{{2026, 3, 4}, "FV 7/2026", "Paliwo", 1000, 1234.56, ""},
                    {{2026, 3, 20}, "FV 9/2026", "Myjnia", 234.56, 1234.56, ""}});
    }

    // The owner table is not among those the constructor prepares, so it is created here in its
    // full layout. The tax number is left to the caller; the other details are fixed.
    void addOwner(const QString& nip) {
        const data::TableInfo& info = data::tableInfo("Wlasciciel.DB");
        // The table is created under the bare name from its description, yet opened below under
        // the name with its extension.
        app.env.engine.createTable(app.env.folder, info.bareName, data::fullLayout(info));
        db::Table owners(app.env.engine);
        openInto(owners, "Wlasciciel.DB");
        owners.append();
        owners.setValue("NazwaFirmySkrot", "KOWALSKI TRANS");
        owners.setValue("Nazwisko", "Kowalski");
        owners.setValue("Imie", "Jan");
        owners.setValue("AdresFirmy", "ul. Polna 5, Warszawa");
        owners.setValue("Nip", nip);
        owners.post();
    }

    // The database and table names are set before open(), which needs both. The writers of this
    // struct all come through here, so they work on the same database. The table stays open as
    // long as the caller's variable lives.
    void openInto(db::Table& table, const char* file) {
        table.setDatabaseName("dane_kil");
        table.setTableName(file);
        table.open();
    }
};

} // namespace kilostan::test

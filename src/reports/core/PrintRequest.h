#pragma once

#include <QString>

namespace kilostan::reports {

// What a printout is asked to print: a vehicle (its NrKol_Pojazdu and registration) and a period,
// with the options of the print selection window.
struct PrintRequest {
    int vehicleNumber = 0;
    QString registration; // Nr_rej, which names the printout's files
    int year = 0;
    int month = 0;                // 1..12; 0 for "Wszystko", the whole year
    bool enlargedFont = false;    // "Zwiększ czcionkę wydruku danych"
    bool hideVehicleData = false; // "Schowaj dane pojazdu"
};

// The month as the month selector names it: its Polish name or "Wszystko".
QString monthText(int month);
// "Za miesiąc Marzec 2006r.", the period line of the headings.
QString periodLine(const PrintRequest& request);
// The name a printout goes by, and its PDF and sheet files by default: the report, the vehicle's
// registration and the period, "<report>_<registration>_<year>_<month>" ("_<month>" left out for
// the whole year), so that no two vehicles' or periods' files replace each other.
QString printoutName(const QString& report, const PrintRequest& request);

} // namespace kilostan::reports

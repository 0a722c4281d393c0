#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace kilostan::reg {

// The VAT of a cost being saved, each figure rounded where the booking needs it.
struct CostVat {
    double gross = 0;         // WartBrutto
    double fullVat = 0;       // VatWartosc, not rounded
    double countedVat = 0;    // VatZaliczony and Pom2: the part of the VAT booked as cost
    double notCountedVat = 0; // VatNieZaliczony
    double booked = 0;        // Wartosc after the save: net plus the counted VAT
};

// The shares of the VAT counted into costs offered by the automatic choice, in the order of its items.
inline constexpr std::array<int, 3> kShareChoices = {0, 50, 100};

// net in zł, vatRate (Pom3) and sharePercent (0, 50, 100 or the typed percentage) in percent.
CostVat costVat(double net, int vatRate, int sharePercent);

struct SavedCostVat {
    double gross = 0;
    double notCountedVat = 0;
};

// The gross value and the uncounted VAT of a saved cost, from what its row keeps: the booked
// value (Wartosc), the counted VAT (Pom2) and the rate (Pom3). They hold whatever share the cost
// was saved with, whichever share the page shows now.
SavedCostVat savedCostVat(double booked, double countedVat, int vatRate);

// A saved cost as the user typed it: the net value and the share of the VAT counted into costs.
struct TypedCostVat {
    double net = 0;
    std::optional<int> sharePercent; // none when the VAT tells nothing of it (a rate of 0)
};

// Works a saved cost back to what was typed, so that saving it again unchanged books the same
// amounts: from the booked value (Wartosc), the counted VAT (Pom2), the rate (Pom3) and the share
// kept with it (VatZaliczonyProcent), or, where none is kept, the share the counted VAT makes.
TypedCostVat typedCostVat(double booked, double countedVat, int vatRate, std::optional<int> keptShare);

// One cost as the month, year, fuel and VAT sums and the fuel consumption read it, in the
// view's order (vehicle, date).
struct CostRow {
    QDate date;
    double value = 0;             // Wartosc
    double countedVat = 0;        // Pom2
    bool fuel = false;            // CzyPaliwo
    std::optional<double> litres; // IloscPaliwa
    QString kmText;               // Pom1: kilometres since the previous refuelling
};

struct CostTotals {
    double value = 0;      // WartoscSuma
    double fuelValue = 0;  // SumaWartPaliwo
    double fuelLitres = 0; // SumaIloscPaliwo
};

struct CostMonthSums {
    double running = 0; // Wartosc_Narastajaca
    CostTotals month;
};

// Per cost: the running sum within its month and the month's totals.
std::vector<CostMonthSums> costMonthSums(const std::vector<CostRow>& costs);
// Per cost: the running sum from January of its year (Wartosc_NarastajacaRok).
std::vector<double> costYearSums(const std::vector<CostRow>& costs);
// The counted VAT of each month of the year, January first, from January to throughMonth (all
// twelve for 0); later months hold 0.
std::array<double, 12> countedVatByMonth(const std::vector<CostRow>& costs, int year, int throughMonth);

// What the fuel part of the cost page takes from the user: the end reading or the kilometres.
enum class FuelEntry { Odometer, Kilometres };

struct FuelTyped {
    std::optional<int> start; // StanLicznikaPrzed
    QString endText;          // Uwagi
    QString kmText;           // Pom1
};

// The readings a save writes; an empty one is left as it is.
struct FuelReadings {
    std::optional<int> start; // StanLicznikaPrzed
    std::optional<int> end;   // StanLicznikaPo
    std::optional<int> km;    // IloscPrzejKilometrow, and its text into Pom1
};

struct Refusal {
    QString message;
};

inline const QString kEndReadingNotInteger = QStringLiteral("Stan licznika musi być liczbą całkowitą");
inline const QString kKilometresNotInteger = QStringLiteral("Ilość km musi być liczbą całkowitą");

// The readings derived in the entry mode, as far as the typed texts are present; a refusal with
// its message when a text needed is not an integer.
std::variant<FuelReadings, Refusal> fuelReadings(FuelEntry entry, const FuelTyped& typed);

// An odometer or kilometre text read as an integer (blanks around it allowed); none otherwise.
std::optional<int> integerOfText(const QString& text);

} // namespace kilostan::reg

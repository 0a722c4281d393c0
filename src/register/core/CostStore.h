#pragma once

#include "document/RegisterData.h"
#include "register/core/CostRules.h"
#include "register/core/ViewWalk.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace kilostan::db {
class Table;
}

namespace kilostan::reg {

enum class VatMode { Automatic, Manual };

// A cost as the page holds it, which the save checks, completes and stores into the pending cost
// (whose expense kind and VAT rate the expense dictionary has handed over).
struct CostEntry {
    bool started = false;   // "Nowy koszt" or "Edytuj koszt" began the change being saved
    QDate date;             // the cost's date picker
    QString documentNumber; // Nr_Rachunku
    QString expenseName;    // the text of the expense-name edit
    QVariant value;         // Wartosc as typed: the net value; null when empty
    QVariant litres;        // IloscPaliwa
    QVariant startReading;  // StanLicznikaPrzed, a field of the extended table only
    VatMode vatMode = VatMode::Automatic;
    int shareChoice = 1;       // automatic: 0 "0%", 1 "50 %", 2 "100%"
    QString typedSharePercent; // manual: the text of the percent edit
    FuelEntry fuelEntry = FuelEntry::Odometer;
    QString endReadingText; // the odometer box (Uwagi)
    QString kilometresText; // the kilometre box (Pom1)
    bool extended = false;  // Parametry.db says Koszty.db has its added columns
};

struct CostSaved {
    // The VAT worked out for the cost; none when it had no VAT rate or no value.
    std::optional<CostVat> vat;
    int sharePercent = 0;
    // Texts replaced by "0" because they were no integers, each with its message.
    QStringList notices;
};

// A refused save: its message and caption (empty for the program's own title), and the field the user is to
// correct, the cost staying pending as typed; none when the pending change was dropped or there was none.
struct CostRefused {
    QString text;
    QString caption;
    QString fieldToCorrect;
};

inline const QString kCostBrowsing =
    QStringLiteral("Jeżeli poprawiasz dane użyj najpierw przycisku \"Edytuj koszt\", a jeżeli wprowadzasz "
                   "nowy zapis użyj przycisku \"Nowy koszt\" ");
inline const QString kCostNotStarted = QStringLiteral("Użyj najpierw przycisku \"Nowy koszt\"");
inline const QString kCostIncomplete =
    QStringLiteral("Koszt musi posiadać datę, nazwę, nr dokumentu i wartość - Użyj przycisku \"Nowy koszt\"");

// The costs of one vehicle below the window: saving and deleting a cost with the recomputation of
// the month-cumulative, year-cumulative and fuel figures, and the figures the totals read. It
// works on the register's cost view (a detail of the vehicle view, filtered to the chosen period);
// the year's figures are read in a view of their own over yearBounds (January up to the chosen
// month). Each save or delete is committed to the cost file at once, recomputations included.
class CostStore {
public:
    CostStore(db::Table& costs, db::Table& vehicles, const doc::PeriodBounds& yearBounds);

    // Puts the entry into the pending cost, validates and derives it, posts it and recomputes its
    // month and year. An incomplete cost stays pending as typed; a change not started with "Nowy
    // koszt" or "Edytuj koszt" is dropped. Conversion errors of the typed numbers raise
    // db::ConversionError and leave the cost pending as typed, nothing derived.
    std::variant<CostSaved, CostRefused> save(const CostEntry& entry);
    // Puts the current cost into editing as it was typed: its net value back in Wartosc, so that
    // the save books its VAT once. Returns the share of the VAT it was booked with, when known.
    std::optional<int> edit();
    // Deletes the current cost and recomputes what it took part in.
    void remove();

    // Running sums and totals of the months in view (Wartosc_Narastajaca, WartoscSuma).
    void recomputeMonth();
    // Running sums from January (Wartosc_NarastajacaRok) over January..the chosen month.
    void recomputeYear();
    // Fuel value and litres of the months in view (SumaWartPaliwo, SumaIloscPaliwo).
    void recomputeFuel();

    // The stored total of each month of the year from January to the chosen month, January first.
    std::array<double, 12> monthTotals(int year);
    // The counted VAT of each month of the year from January to throughMonth (all for 0).
    std::array<double, 12> countedVat(int year, int throughMonth);

    // The costs in view, or only the current one (none in an empty view).
    std::vector<CostRow> rows() const;
    // The costs held by any view of the costs table.
    static std::vector<CostRow> rowsOf(const db::Table& costs);
    std::optional<CostRow> current() const;

private:
    // Writes the figures each cost in view takes from its month's sums.
    void writeMonthFigures(const std::function<FieldValues(const CostMonthSums&)>& figures);
    // Runs work on a view of the costs from January to the chosen month.
    void fromJanuary(const std::function<void(db::Table&)>& work);
    void recomputeAll();
    void writeValues(const CostEntry& entry);
    FuelTyped typedReadings(const CostEntry& entry);
    int sharePercent(const CostEntry& entry) const;
    // The first field that a complete cost needs and the pending one lacks.
    std::optional<QString> missingField(const CostEntry& entry, double value);
    void writeVat(const CostVat& vat, int vatRate, int sharePercent, bool extended);
    void writeReadings(const FuelReadings& readings, FuelTyped& typed);
    void fillRecord(const CostEntry& entry);
    QStringList replaceNonIntegers(const FuelTyped& typed);

    db::Table& m_costs;
    db::Table& m_vehicles;
    doc::PeriodBounds m_yearBounds;
};

} // namespace kilostan::reg

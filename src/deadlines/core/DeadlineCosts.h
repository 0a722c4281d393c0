#pragma once

#include <QString>
#include <optional>

namespace kilostan::deadlines {

// The costs of one deadline record in zł; an empty field counts as 0.
struct DeadlineCosts {
    double oc = 0;         // KosztOC, instalment I
    double ocSecond = 0;   // Pom3
    double ac = 0;         // KosztAC, instalment I
    double acSecond = 0;   // Pom7
    double nw = 0;         // Pom4, whole złoty
    double inspection = 0; // KosztPrzegTech
    double warranty = 0;   // KosztPrzegGwar
    double repairs = 0;    // KosztNapraw
};

// KosztyCalkowite: every cost of the record, not rounded.
double totalCost(const DeadlineCosts& costs);

// The text of an insurance total box: both instalments added, or the one present, with two
// decimals after rounding to five significant digits; "0.00" when neither is present.
QString insuranceTotalText(std::optional<double> first, std::optional<double> second);

// The additional-cost box as typed: nothing to add (empty, or a lone minus sign being typed),
// an amount, or a text that is not a number.
struct AdditionalCost {
    enum class Kind { Nothing, Amount, NotANumber } kind = Kind::Nothing;
    double amount = 0;
};
AdditionalCost additionalCost(const QString& typed);

} // namespace kilostan::deadlines

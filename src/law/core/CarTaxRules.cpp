/*
 * Answers what the tax acts allow for a vehicle's costs, VAT and lump sums on a given date. The
 * figures come from one table of dated provisions: a status or population class is mapped to a
 * subject, provisionOn picks the row in force, and the callers apply its value as its measure
 * says. Amounts are rounded to grosze at the end, and an empty optional means that no rule
 * applies. The same file turns statuses and classes into Polish texts and back. The table does not
 * change once built, so the functions can be called in any order.
 */
#include "law/core/CarTaxRules.h"

#include "common/core/Routines.h"
#include "platform/text/NumberText.h"
#include "reference/core/StatutoryRates.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kilostan::law {

namespace {

// These texts serve both ways, for showing a status and for recognising a stored one. Rewording
// one would make values saved with the old wording unreadable to vehicleStatusFromText. Unset has
// no row, which is why it gives an empty text.
const std::array<std::pair<VehicleStatus, QString>, 3> kStatusTexts = {{
    {VehicleStatus::PrivateOutsideAssets, QStringLiteral("samochód prywatny poza środkami trwałymi")},
    {VehicleStatus::CompanyMixedUse, QStringLiteral("samochód firmowy, użytek mieszany")},
    {VehicleStatus::CompanyBusinessOnly, QStringLiteral("samochód firmowy, wyłącznie do działalności")},
}};

// The order here is the order in which populationClassTexts lists the classes.
const std::array<std::pair<PopulationClass, QString>, 3> kPopulationTexts = {{
    {PopulationClass::UpTo100k, QStringLiteral("gmina do 100 000 mieszkańców")},
    {PopulationClass::UpTo500k, QStringLiteral("gmina od 100 001 do 500 000 mieszkańców")},
    {PopulationClass::Above500k, QStringLiteral("gmina powyżej 500 000 mieszkańców")},
}};

template <typename Enum, std::size_t N>
QString enumText(const std::array<std::pair<Enum, QString>, N>& texts, Enum value) {
    for (const auto& [each, text] : texts)
        if (each == value)
            return text;
    return {};
}

template <typename Enum, std::size_t N>
QStringList enumTexts(const std::array<std::pair<Enum, QString>, N>& texts) {
    QStringList all;
    for (const auto& pair : texts)
        all << pair.second;
    return all;
}

template <typename Enum, std::size_t N>
std::optional<Enum> enumFromText(const std::array<std::pair<Enum, QString>, N>& texts, const QString& text) {
    // A blank text is a valid answer, Unset, and must be told apart from an unknown text, which
    // gives nullopt below. Apart from spaces at the ends, the text must match exactly, including
    // case.
    if (text.trimmed().isEmpty())
        return Enum::Unset;
    for (const auto& [each, name] : texts)
        if (name == text.trimmed())
            return each;
    return std::nullopt;
}

// The income tax act as in force from 1992, the VAT act's car rules from 1 April 2014, and the
// regulation on the use of private cars of 25 March 2002.
const QDate kPitActInForce{1992, 1, 1};
// Each date is the first day on which the new rule holds, so the day before still falls under the
// older row, if there is one.
const QDate kCarCostsAmendment{2019, 1, 1};
const QDate kVatCarRules{2014, 4, 1};
const QDate kVat26Amendment{2021, 1, 1};
const QDate kCarUseRegulation{2002, 3, 25};

} // namespace

QString vehicleStatusText(VehicleStatus status) {
    return enumText(kStatusTexts, status);
}

QStringList vehicleStatusTexts() {
    return enumTexts(kStatusTexts);
}

std::optional<VehicleStatus> vehicleStatusFromText(const QString& text) {
    return enumFromText(kStatusTexts, text);
}

QString populationClassText(PopulationClass populationClass) {
    return enumText(kPopulationTexts, populationClass);
}

QStringList populationClassTexts() {
    return enumTexts(kPopulationTexts);
}

std::optional<PopulationClass> populationClassFromText(const QString& text) {
    return enumFromText(kPopulationTexts, text);
}

const QList<Provision>& provisionTable() {
    // Built on the first call and then shared, so the reference stays valid. An amended rule needs
    // a new row beside the old one, since documents with earlier dates still look up the old
    // figure. The 0 beside PerKmCap is a filler, as deductibleCosts does not read the value for
    // that measure.
    static const QList<Provision> table{
        {Subject::PrivateCarCosts, kPitActInForce, Measure::PerKmCap, 0,
         QStringLiteral("art. 23 ust. 1 pkt 36 ustawy o PIT (do 31.12.2018)")},
        {Subject::PrivateCarCosts, kCarCostsAmendment, Measure::Percent, 20,
         QStringLiteral("art. 23 ust. 1 pkt 46a ustawy o PIT")},
        {Subject::MixedUseCarCosts, kPitActInForce, Measure::Percent, 100,
         QStringLiteral("art. 22 ust. 1 ustawy o PIT (do 31.12.2018)")},
        {Subject::MixedUseCarCosts, kCarCostsAmendment, Measure::Percent, 75,
         QStringLiteral("art. 23 ust. 1 pkt 46 ustawy o PIT")},
        {Subject::BusinessOnlyCarCosts, kPitActInForce, Measure::Percent, 100,
         QStringLiteral("art. 22 ust. 1 ustawy o PIT (do 31.12.2018)")},
        {Subject::BusinessOnlyCarCosts, kCarCostsAmendment, Measure::Percent, 100,
         QStringLiteral("art. 23 ust. 1 pkt 46 i ust. 5a ustawy o PIT, ewidencja przebiegu pojazdu")},
        {Subject::VatPartialDeduction, kVatCarRules, Measure::Percent, 50,
         QStringLiteral("art. 86a ust. 1 ustawy o VAT")},
        {Subject::VatFullDeduction, kVatCarRules, Measure::Percent, 100,
         QStringLiteral("art. 86a ust. 3 pkt 1 ustawy o VAT, ewidencja przebiegu pojazdu i VAT-26")},
        {Subject::Vat26Deadline, kVatCarRules, Measure::DaysAfterFirstExpense, 7,
         QStringLiteral("art. 86a ust. 12 ustawy o VAT (do 31.12.2020)")},
        {Subject::Vat26Deadline, kVat26Amendment, Measure::DayOfNextMonth, 25,
         QStringLiteral("art. 86a ust. 12 ustawy o VAT")},
        {Subject::LumpSumLimitUpTo100k, kCarUseRegulation, Measure::KmPerMonth, 300,
         QStringLiteral("§ 3 rozporządzenia z dnia 25 marca 2002 r. (Dz.U. 2002 nr 27 poz. 271)")},
        {Subject::LumpSumLimitUpTo500k, kCarUseRegulation, Measure::KmPerMonth, 500,
         QStringLiteral("§ 3 rozporządzenia z dnia 25 marca 2002 r. (Dz.U. 2002 nr 27 poz. 271)")},
        {Subject::LumpSumLimitAbove500k, kCarUseRegulation, Measure::KmPerMonth, 700,
         QStringLiteral("§ 3 rozporządzenia z dnia 25 marca 2002 r. (Dz.U. 2002 nr 27 poz. 271)")},
    };
    return table;
}

std::optional<Provision> provisionOn(Subject subject, const QDate& date) {
    std::optional<Provision> inForce;
    // Keeps the latest start that is not after the date, so the result does not depend on the
    // order of the rows. For Vat26Deadline, 31 December 2020 gives the row of 2014 and 1 January
    // 2021 the row of 2021. An invalid date matches nothing.
    for (const Provision& provision : provisionTable())
        if (provision.subject == subject && date.isValid() && provision.inForceFrom <= date &&
            (!inForce || inForce->inForceFrom < provision.inForceFrom))
            inForce = provision;
    return inForce;
}

std::optional<Provision> costRule(VehicleStatus status, const QDate& date) {
    switch (status) {
    case VehicleStatus::PrivateOutsideAssets:
        return provisionOn(Subject::PrivateCarCosts, date);
    case VehicleStatus::CompanyMixedUse:
        return provisionOn(Subject::MixedUseCarCosts, date);
    case VehicleStatus::CompanyBusinessOnly:
        return provisionOn(Subject::BusinessOnlyCarCosts, date);
    // Unset leaves the switch for the empty result. With no default label, the compiler can warn
    // when a new status is not handled here.
    case VehicleStatus::Unset:
        break;
    }
    return std::nullopt;
}

double deductibleCosts(const Provision& rule, double costs, double perKmCap) {
    // With costs of 900 and a cap of 650 the result is 650; with costs of 500 it is 500.
    if (rule.measure == Measure::PerKmCap)
        return common::ZaokraglijDoGroszy(std::min(costs, perKmCap));
    // Any other measure is read as a percentage, so the rule should be one that costRule returns.
    // A share of 75 turns 1000 into 750.
    return common::ZaokraglijDoGroszy(costs * rule.value / 100.0);
}

std::optional<double> deductibleVat(double vat, int vatShare, const QDate& date) {
    for (const Subject subject : {Subject::VatPartialDeduction, Subject::VatFullDeduction}) {
        const std::optional<Provision> rule = provisionOn(subject, date);
        // The share picks the rule by its value: 50 matches the partial deduction and turns 230 of
        // VAT into 115, while 100 goes on to the full one.
        if (rule && rule->value == vatShare)
            return common::ZaokraglijDoGroszy(vat * rule->value / 100.0);
    }
    return std::nullopt;
}

std::optional<QDate> vat26Deadline(const QDate& firstExpense) {
    const std::optional<Provision> rule = provisionOn(Subject::Vat26Deadline, firstExpense);
    if (!rule)
        return std::nullopt;
    // The rule of the first expense's own day decides, even if the deadline falls under the next
    // one: 30 December 2020 gives 6 January 2021.
    if (rule->measure == Measure::DaysAfterFirstExpense)
        return firstExpense.addDays(rule->value);
    // Qt shortens the day to fit the month, so 31 January 2021 becomes 28 February and not a day
    // in March. Only the year and month are used, giving 25 February. An expense in December moves
    // into January of the next year.
    const QDate nextMonth = firstExpense.addMonths(1);
    return QDate(nextMonth.year(), nextMonth.month(), rule->value);
}

std::optional<Provision> lumpSumKmLimit(PopulationClass populationClass, const QDate& date) {
    switch (populationClass) {
    case PopulationClass::UpTo100k:
        return provisionOn(Subject::LumpSumLimitUpTo100k, date);
    case PopulationClass::UpTo500k:
        return provisionOn(Subject::LumpSumLimitUpTo500k, date);
    case PopulationClass::Above500k:
        return provisionOn(Subject::LumpSumLimitAbove500k, date);
    case PopulationClass::Unset:
        break;
    }
    return std::nullopt;
}

std::optional<double> lumpSumMaxAmount(PopulationClass populationClass, int capacity, const QDate& date) {
    const std::optional<Provision> limit = lumpSumKmLimit(populationClass, date);
    const std::optional<ref::StatutoryRates> rates = ref::statutoryRatesOn(date);
    if (!limit || !rates)
        return std::nullopt;
    // Rounding comes after the multiplication, so the rate enters with its full precision. A limit
    // of 300 km at 0.80 zł would give 240 zł.
    return common::ZaokraglijDoGroszy(limit->value * rates->carRate(capacity));
}

QString lumpSumStatutoryText(PopulationClass populationClass, int capacity, const QDate& date) {
    QStringList parts;
    // The three values go into one arg call, which fills the markers in a single pass, so a
    // percent sign inside an inserted text cannot be taken for a marker.
    if (const std::optional<Provision> limit = lumpSumKmLimit(populationClass, date))
        parts << QStringLiteral("Limit ustawowy: %1 km miesięcznie (%2, %3)")
                     .arg(QString::number(limit->value), populationClassText(populationClass),
                          limit->reference);
    else
        parts << QStringLiteral("Limit ustawowy: wpisz liczbę mieszkańców gminy w danych właściciela");
    if (const std::optional<ref::StatutoryRates> rates = ref::statutoryRatesOn(date))
        parts << QStringLiteral("stawka ustawowa: %1 zł/km (%2)")
                     .arg(text::rateText(rates->carRate(capacity)), rates->reference);
    // Present only when both the limit and the rate were found, so the text has from one to three
    // parts.
    if (const std::optional<double> highest = lumpSumMaxAmount(populationClass, capacity, date))
        parts << QStringLiteral("najwyższy ryczałt miesięczny: %1 zł").arg(text::moneyText(*highest));
    return parts.join(QStringLiteral("; "));
}

std::optional<QString> lumpSumLimitWarning(double limitKm, PopulationClass populationClass,
                                           const QDate& date) {
    const std::optional<Provision> limit = lumpSumKmLimit(populationClass, date);
    // A limit equal to the statutory one passes: for UpTo100k, 300 km gives no warning and 300.5
    // km does.
    if (!limit || limitKm <= limit->value)
        return std::nullopt;
    return QStringLiteral("Limit %1 km jest wyższy od ustawowego limitu %2 km miesięcznie (%3, %4). "
                          "Ryczałt ponad limit ustawowy nie jest kosztem ani nie jest wolny od podatku.")
        .arg(text::floatToText(limitKm), QString::number(limit->value), populationClassText(populationClass),
             limit->reference);
}

} // namespace kilostan::law

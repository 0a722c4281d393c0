/*
 * Small stateless helpers for months and money, used by the pages and by the period rules.
 */
#include "common/core/Routines.h"

#include <array>
#include <cmath>

namespace kilostan::common {
namespace {

const std::array<QString, 12> kMonthNames = {
    QStringLiteral("Styczeń"),     QStringLiteral("Luty"),     QStringLiteral("Marzec"),
    QStringLiteral("Kwiecień"),    QStringLiteral("Maj"),      QStringLiteral("Czerwiec"),
    QStringLiteral("Lipiec"),      QStringLiteral("Sierpień"), QStringLiteral("Wrzesień"),
    QStringLiteral("Październik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień")};

} // namespace

std::optional<QString> NazwaMiesiaca(int month) {
    if (month < 1 || month > 12)
        return std::nullopt;
    return kMonthNames[month - 1];
}

std::optional<int> numerNazwyMiesiaca(const QString& text) {
    if (text == kWszystko)
        return 0;
    for (int month = 1; month <= 12; ++month)
        if (kMonthNames[month - 1] == text)
            return month;
    return std::nullopt;
}

// Both ends belong to the range, so month 5 gives 5 to 5.
std::pair<int, int> ZakresMiesiecy(int month) {
    return month == 0 ? std::pair{1, 12} : std::pair{month, month};
}

double ZaokraglijDoGroszy(double amount) {
    // The whole part is split off first, so only the fraction is scaled: 0.125 gives 12.5, the
    // millionth lifts it past the half, and the result is 0.13.
    const double whole = std::trunc(amount);
    // nearbyint takes an exact half to the even neighbour; the added millionth makes an exact
    // half grosz of a positive amount go up instead.
    return whole + std::nearbyint((amount - whole) * 100 + 0.000001) * 0.01;
}

int DniWMiesiacu(int year, int month) {
    // A month outside 1 to 12 makes the date invalid, and the result is 0.
    return QDate(year, month, 1).daysInMonth();
}

// A net of 100 at rate 23 gives 123.
double grossValue(double net, int vatRate) {
    return ZaokraglijDoGroszy(net + net * vatRate / 100);
}

} // namespace kilostan::common

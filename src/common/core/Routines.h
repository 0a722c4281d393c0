#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

namespace kilostan::common {

// Periods dated on or before 30 December 1990 count as undated.
inline const QDate kEarliestPeriodDate{1990, 12, 30};

// The name shown for "the whole year" in the month selectors.
inline const QString kWszystko = QStringLiteral("Wszystko");

// The Polish name of month 1..12; none for any other number (the caller keeps its text).
std::optional<QString> NazwaMiesiaca(int month);
// The number of a month name, 0 for "Wszystko"; none for any other text.
std::optional<int> numerNazwyMiesiaca(const QString& text);
// First and last month of a filter range: the whole year for month 0.
std::pair<int, int> ZakresMiesiecy(int month);
// Rounds an amount in zł to grosze; an exact half grosz of a positive amount goes up.
double ZaokraglijDoGroszy(double amount);
// The gross of a net amount at a VAT rate in per cent, rounded to grosze.
double grossValue(double net, int vatRate);
int DniWMiesiacu(int year, int month);

} // namespace kilostan::common

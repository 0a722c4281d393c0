#pragma once

#include <QString>
#include <QVariant>

// Numbers as a Polish desktop shows them, whatever the system locale: decimal comma, digits
// grouped by a non-breaking space (U+00A0) from four-digit numbers on.
namespace kilostan::text {

// Default float-to-text: the shortest digits that read back to the same double, decimal comma;
// exponent form ("1,5E20", "1E-7") only below 0,00001 and from 16 integer digits on.
QString floatToText(double value);

// The value rounded to `precision` significant digits and to `decimals` decimals, shown with
// exactly `decimals` decimals and its integer part grouped; a value whose integer part has
// more digits than `precision` is shown in exponent form instead. 1234.567, 2, 5 → "1 234,60".
QString groupedText(double value, int decimals, int precision);

// The value rounded half away from zero to `decimals` decimals and shown with exactly that many,
// not grouped. 1.005, 2 → "1,01".
QString decimalsText(double value, int decimals);

// The display formats of the stored amounts: a per-km rate with four decimals ("0.0000") and
// money with two ("0.00"), rounded half away from zero, neither grouped. 1.15 → "1,1500".
QString rateText(double rate);
QString moneyText(double amount);
// The same for a field's value, as bound edits and grid columns show it: nothing for an empty field.
QString rateFieldText(const QVariant& value);
QString moneyFieldText(const QVariant& value);

// Reads a number as the two functions above write it, or with a decimal dot, a blank as group
// separator, a sign and an exponent; ok is false for anything else.
double textToFloat(const QString& text, bool* ok);

// A count with its noun in the form Polish gives it: "1 rekord", "3 rekordy", "5 rekordów",
// "22 rekordy", "12 rekordów".
struct NounForms {
    QString one, few, many;
};
QString countText(qint64 count, const NounForms& noun);
// The records of a table, as messages about tables count them.
inline const NounForms kRecords{QStringLiteral("rekord"), QStringLiteral("rekordy"),
                                QStringLiteral("rekordów")};

} // namespace kilostan::text

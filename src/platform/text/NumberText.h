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
// not grouped, as files read by other programs want it. 1.005, 2 → "1,01".
QString decimalsText(double value, int decimals);

// The kinds of number the program shows, each in one format wherever it appears: grids, edits,
// totals, printouts and exported sheets.
enum class NumberKind {
    Money,      // zł with two decimals: "1 500,75", "300,00"
    Kilometres, // kilometres and odometer readings, whole: "12 345"
    Rate,       // zł per km with four decimals: "0,8358"
    Litres,     // litres of fuel and litres per 100 km, with two decimals: "45,30"
};
int decimalsOf(NumberKind kind);

// The value rounded half away from zero to `decimals` decimals, shown with exactly that many and
// its integer part grouped; the rounding is the text's only, the value stays as it is.
// 1500.755, 2 → "1 500,76"; 92.30000000000001, 2 → "92,30".
QString roundedText(double value, int decimals);
// The value in its kind's format; for a field's value nothing when the field is empty.
QString numberText(double value, NumberKind kind);
QString numberText(const QVariant& value, NumberKind kind);

// The kinds the windows show most, as bound edits and grid columns take a formatter.
inline QString moneyText(double amount) {
    return numberText(amount, NumberKind::Money);
}
inline QString rateText(double rate) {
    return numberText(rate, NumberKind::Rate);
}
inline QString moneyFieldText(const QVariant& value) {
    return numberText(value, NumberKind::Money);
}
inline QString rateFieldText(const QVariant& value) {
    return numberText(value, NumberKind::Rate);
}
inline QString kilometresFieldText(const QVariant& value) {
    return numberText(value, NumberKind::Kilometres);
}
inline QString litresFieldText(const QVariant& value) {
    return numberText(value, NumberKind::Litres);
}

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

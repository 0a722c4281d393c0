/*
 * Writes doubles as Polish number text, reads such text back and puts counts with their nouns.
 * Formatting turns a finite value into its shortest round-trip decimal digits, rounds those digits
 * where a limit is asked for, and lays them out in fixed or exponent form. Rounding works on the
 * decimal digits and not on the binary value, so halves go the way a reader of the number expects.
 * NaN and the infinities have no such digits and are answered before that path starts.
 */
#include "platform/text/NumberText.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kilostan::text {
namespace {

const QChar kGroupSeparator(0x00A0);

// The default text keeps fixed form from 0,00001 up to fifteen integer digits.
constexpr int kSmallestFixedPoint = -4;
// The point counts the integer digits of a number from 1 up: 100000000000000 has 15 and stays
// fixed, 1E15 has 16 and gets an exponent.
constexpr int kLargestFixedPoint = 15;

// A finite number as decimal digits: ±0.d1d2d3… × 10^point, no trailing zeros, no digits for 0.
struct Digits {
    bool negative = false;
    std::string digits;
    // 1234.5 is "12345" with point 4, and 0.05 is "5" with point -1.
    int point = 0;
};

Digits shortestDigits(double value) {
    // Zero must leave here, since to_chars would give it a digit "0" where the other functions
    // expect none. Negative zero loses its sign too.
    if (value == 0)
        return {};
    // to_chars writes no terminator, so one byte is held back for the one atoi needs.
    char buffer[40];
    // The shortest scientific form "d.ddde±xx" carries exactly the round-trip digits.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific);
    *written.ptr = '\0';
    Digits number{std::signbit(value), {}, 0};
    const char* c = buffer;
    for (; *c != 'e'; ++c)
        if (*c != '.')
            number.digits += *c;
    // The form d.ddd × 10^x equals 0.dddd × 10^(x+1): 1234.567 comes as "1.234567e+03" and gives
    // point 4.
    number.point = std::atoi(c + 1) + 1;
    return number;
}

// Keeps the first `count` digits, an exact half going away from zero as a desk calculator does;
// the digits rounded are those shown by floatToText, so the two texts of one value agree.
Digits rounded(Digits number, int count) {
    if (count >= static_cast<int>(number.digits.size()))
        return number;
    // The value is below a tenth of the last place kept, as 0.0009 is with two decimals (point -3,
    // count -1), so it rounds to zero.
    if (count < 0)
        return {};
    const bool up = number.digits[count] >= '5';
    number.digits.resize(count);
    if (up) {
        // A nine that is raised becomes a trailing zero, so it is dropped and the carry moves
        // left. 9.996 to three digits loses all its nines and becomes "1" with point 2, which is
        // 10.
        while (!number.digits.empty() && number.digits.back() == '9')
            number.digits.pop_back();
        if (number.digits.empty()) {
            number.digits.push_back('1');
            ++number.point;
        } else {
            ++number.digits.back();
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    // A value rounded away to nothing also loses its minus: -0.004 with two decimals shows "0,00".
    return number.digits.empty() ? Digits{} : number;
}

// Positions outside the stored digits read as zero, which supplies both the zeros after the comma
// in 0,05 and the padding in 300,00.
char digitAt(const Digits& number, int index) {
    return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[index] : '0';
}

QString grouped(const QString& integerPart) {
    if (integerPart.size() < 4)
        return integerPart;
    QString text = integerPart;
    // Going from the right keeps the positions still to come valid: "1234567" gets separators at 4
    // and then at 1.
    for (qsizetype at = text.size() - 3; at > 0; at -= 3)
        text.insert(at, kGroupSeparator);
    return text;
}

QString fixedText(const Digits& number, int decimals, bool groupDigits) {
    QString integerPart;
    // A value below 1 has no integer digits, so one zero is written for it.
    for (int i = 0; i < std::max(number.point, 1); ++i)
        integerPart += QLatin1Char(i < number.point ? digitAt(number, i) : '0');
    QString text = (number.negative ? QStringLiteral("-") : QString()) +
                   (groupDigits ? grouped(integerPart) : integerPart);
    if (decimals > 0) {
        text += QLatin1Char(',');
        for (int i = 0; i < decimals; ++i)
            text += QLatin1Char(digitAt(number, number.point + i));
    }
    return text;
}

// The number must have at least one digit, so zero may not come here.
QString exponentText(const Digits& number) {
    QString text = number.negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(number.digits.front());
    if (number.digits.size() > 1)
        text += QLatin1Char(',') + QString::fromStdString(number.digits.substr(1));
    return text + QLatin1Char('E') + QString::number(number.point - 1);
}

QString nonFiniteText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QString floatToText(double value) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const Digits number = shortestDigits(value);
    if (number.digits.empty())
        return QStringLiteral("0");
    if (number.point < kSmallestFixedPoint || number.point > kLargestFixedPoint)
        return exponentText(number);
    const int decimals = std::max(0, static_cast<int>(number.digits.size()) - number.point);
    return fixedText(number, decimals, false);
}

QString groupedText(double value, int decimals, int precision) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    // For 1234.567 with 2 decimals and precision 5 the limits are 4 + 2 = 6 and 5 digits; five are
    // kept, "12346", shown as "1 234,60".
    const Digits exact = shortestDigits(value);
    // One rounding to whichever of the two limits keeps fewer digits, so no half is rounded twice.
    const Digits shown = rounded(exact, std::min(precision, exact.point + decimals));
    // The rounded point is tested because a carry can add an integer digit: 99999.6 with precision
    // 5 becomes 100000, which has six, and is shown as "1E5".
    if (shown.point > precision)
        return exponentText(rounded(exact, precision));
    return fixedText(shown, decimals, true);
}

namespace {

QString roundedFixedText(double value, int decimals, bool groupDigits) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const Digits exact = shortestDigits(value);
    // 1.005 has digits "1005" and point 1, so two decimals keep 1 + 2 = 3 digits and the dropped 5
    // raises them to "101", although the stored double lies slightly below 1.005.
    return fixedText(rounded(exact, exact.point + decimals), decimals, groupDigits);
}

} // namespace

QString decimalsText(double value, int decimals) {
    return roundedFixedText(value, decimals, false);
}

int decimalsOf(NumberKind kind) {
    switch (kind) {
    case NumberKind::Kilometres:
        return 0;
    case NumberKind::Rate:
        return 4;
    case NumberKind::Money:
    case NumberKind::Litres:
        break;
    }
    return 2;
}

QString roundedText(double value, int decimals) {
    return roundedFixedText(value, decimals, true);
}

QString numberText(double value, NumberKind kind) {
    return roundedText(value, decimalsOf(kind));
}

QString numberText(const QVariant& value, NumberKind kind) {
    // An empty field stays distinct from a zero, which shows its decimals.
    return value.isNull() ? QString() : numberText(value.toDouble(), kind);
}

double textToFloat(const QString& text, bool* ok) {
    // Group separators must stand before exactly three digits: "1 234,5" is read, "12 34" is
    // refused. The texts for NaN and the infinities do not match either. ok is written without a
    // check, so it must not be null.
    static const QRegularExpression number(QStringLiteral(
        R"(^[+-]?(\d{1,3}([\x{00A0} ]\d{3})+([.,]\d*)?|\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)?$)"));
    const QString trimmed = text.trimmed();
    *ok = number.match(trimmed).hasMatch();
    if (!*ok)
        return 0.0;
    QString plain = trimmed;
    // The pattern has left at most one comma or dot, and blanks only between groups, so "1 234,50"
    // becomes "1234.50".
    plain.remove(kGroupSeparator).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
    // The conversion can still fail on a well-formed number too large for a double, such as 1E999,
    // and then 0 is returned.
    const double value = plain.toDouble(ok);
    return *ok ? value : 0.0;
}

QString countText(qint64 count, const NounForms& noun) {
    const qint64 units = count % 10;
    const qint64 tens = count % 100;
    // The last digit picks the form, except that 12 to 14 take the "many" form in each hundred: 22
    // gives "few", 112 gives "many". Only exactly 1 takes "one", so 21 gives "many".
    const QString& form = count == 1                                             ? noun.one
                          : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? noun.few
                                                                                 : noun.many;
    return QStringLiteral("%1 %2").arg(count).arg(form);
}

} // namespace kilostan::text

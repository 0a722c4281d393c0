/*
 * Checks that doubles turn into Polish-style text, with a decimal comma and non-breaking group
 * separators, and that such text reads back as a number. Tables of values and expected texts go
 * through the formatters: the shortest text, the grouped text bounded by decimals and precision,
 * and the four number kinds. The reading tests hand the formatters' own output and hand-written
 * strings to textToFloat, and look at its success flag. The tests share no state, so their order
 * does not matter.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kilostan::text;

namespace {

// Expected texts write the non-breaking group separator as "_".
QString nb(const char* text) {
    // In the source a real non-breaking space would look like a plain one, and the two must not be
    // mixed up: the formatters have to write U+00A0.
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0));
}

// Compared as UTF-8, so that a failure prints the texts rather than their bytes.
std::string utf8(const QString& text) {
    return text.toStdString();
}

TEST(NumberText, DefaultTextIsTheShortestWithADecimalComma) {
    // Very large and very small values switch to exponent form: 123456789012345 is written out but
    // 1e15 becomes 1E15, and 0,00001 stays fixed but -1e-6 becomes -1E-6. Negative zero loses its
    // sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {{100.3, "100,3"},
                 {7.5, "7,5"},
                 {-2.5, "-2,5"},
                 {0.1 + 0.2, "0,30000000000000004"},
                 {0.0, "0"},
                 {-0.0, "0"},
                 // Round amounts stay in fixed form: "1e+05" is no way to show 100 000 zł.
                 {100000, "100000"},
                 {123456789012345, "123456789012345"},
                 {0.00001, "0,00001"},
                 {1e15, "1E15"},
                 {1.5e20, "1,5E20"},
                 {-1e-6, "-1E-6"},
                 {std::numeric_limits<double>::infinity(), "INF"}};
    for (const auto& c : cases)
        EXPECT_EQ(utf8(floatToText(c.value)), c.text) << c.value;
}

TEST(NumberText, GroupedTextRoundsToPrecisionAndDecimals) {
    const struct {
        double value;
        // Precision caps the significant digits and decimals sets how many digits follow the
        // comma. With 2 and 5, 1234.567 keeps five digits, 1234,6, and is then padded to 1_234,60;
        // with 2 and 12 the decimals are the tighter limit and give 1_234,57.
        int decimals, precision;
        const char* text;
    } cases[] = {
        {1234.567, 2, 5, "1_234,60"},
        {1234.567, 2, 12, "1_234,57"},
        {0.0, 2, 12, "0,00"},
        {-0.0, 2, 12, "0,00"},
        {-0.004, 2, 12, "0,00"},
        {-1234.5, 2, 12, "-1_234,50"},
        {999.0, 2, 12, "999,00"},
        {999.994, 2, 12, "999,99"},
        // Rounding carries into a fourth integer digit, which brings the group separator.
        {999.995, 2, 12, "1_000,00"},
        {999.995, 2, 5, "1_000,00"},
        {0.125, 2, 12, "0,13"},
        // One rounding, not two: 0,1449 is nearer 0,14 although it rounds to 0,145 first.
        {0.1449, 2, 3, "0,14"},
        {-0.125, 2, 12, "-0,13"},
        {0.1 + 0.2, 2, 12, "0,30"},
        {1234567.891, 2, 8, "1_234_567,90"},
        {12345678.9, 2, 12, "12_345_678,90"},
        {1e7, 2, 8, "10_000_000,00"},
        // More integer digits than the precision: exponent form with the precision's digits.
        {1e7, 2, 5, "1E7"},
        {12345678, 2, 5, "1,2346E7"},
        {-12345678, 2, 5, "-1,2346E7"},
        {99999.996, 2, 5, "1E5"},
        {60, 0, 12, "60"},
        {1234, 0, 12, "1_234"},
        {1234.5, 0, 12, "1_235"},
        {0.6, 0, 12, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8(groupedText(c.value, c.decimals, c.precision)), utf8(nb(c.text)))
            << c.value << " " << c.decimals << " " << c.precision;
}

TEST(NumberText, EveryKindHasOneFormatRoundedForTheTextOnly) {
    const struct {
        double value;
        // Money and litres show two decimals, kilometres none and rates four. The double nearest
        // 1.005 lies slightly below it, so rounding the binary value would give 1,00; the expected
        // 1,01 comes from rounding the digits 1.005. A minus sign goes only when no other digit
        // than zero is left: -0.004 is 0,00 as money but -0,0040 as a rate.
        const char *money, *kilometres, *rate, *litres;
    } cases[] = {
        {1500.75, "1_500,75", "1_501", "1_500,7500", "1_500,75"},
        {300, "300,00", "300", "300,0000", "300,00"},
        {243.9, "243,90", "244", "243,9000", "243,90"},
        // Sums of doubles carry binary noise that no text may show.
        {92.30000000000001, "92,30", "92", "92,3000", "92,30"},
        {0.1 + 0.2, "0,30", "0", "0,3000", "0,30"},
        {1312.15, "1_312,15", "1_312", "1_312,1500", "1_312,15"},
        {0.8358, "0,84", "1", "0,8358", "0,84"},
        {0.83585, "0,84", "1", "0,8359", "0,84"},
        // Halves go away from zero, on the decimal digits the value reads as.
        {1.005, "1,01", "1", "1,0050", "1,01"},
        {2.5, "2,50", "3", "2,5000", "2,50"},
        {-2.675, "-2,68", "-3", "-2,6750", "-2,68"},
        {-1234567.891, "-1_234_567,89", "-1_234_568", "-1_234_567,8910", "-1_234_567,89"},
        {-0.004, "0,00", "0", "-0,0040", "0,00"},
        {999.995, "1_000,00", "1_000", "999,9950", "1_000,00"},
        {0, "0,00", "0", "0,0000", "0,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8(numberText(c.value, NumberKind::Money)), utf8(nb(c.money))) << c.value;
        EXPECT_EQ(utf8(numberText(c.value, NumberKind::Kilometres)), utf8(nb(c.kilometres))) << c.value;
        EXPECT_EQ(utf8(numberText(c.value, NumberKind::Rate)), utf8(nb(c.rate))) << c.value;
        EXPECT_EQ(utf8(numberText(c.value, NumberKind::Litres)), utf8(nb(c.litres))) << c.value;
        EXPECT_EQ(utf8(moneyFieldText(QVariant(c.value))), utf8(nb(c.money))) << "a field shows its kind";
        EXPECT_EQ(utf8(rateText(c.value)), utf8(nb(c.rate)));
    }
    // An invalid QVariant means no value and must not turn into 0,00. QString treats null and
    // empty as equal, so either result passes.
    EXPECT_EQ(numberText(QVariant(), NumberKind::Money), QString()) << "an empty field shows nothing";
    EXPECT_EQ(kilometresFieldText(QVariant()), QString());
}

TEST(NumberText, DecimalsForAnotherProgramAreNotGrouped) {
    // These expected texts skip nb(), so a group separator of whatever kind in 1234,50 fails the
    // comparison.
    EXPECT_EQ(utf8(decimalsText(1234.5, 2)), "1234,50");
    EXPECT_EQ(utf8(decimalsText(92.30000000000001, 2)), "92,30");
    EXPECT_EQ(utf8(decimalsText(-0.8358, 4)), "-0,8358");
}

TEST(NumberText, ReadsEveryKindsTextBack) {
    for (const NumberKind kind :
         {NumberKind::Money, NumberKind::Kilometres, NumberKind::Rate, NumberKind::Litres})
        for (const double value : {1500.75, -1234567.0, 0.5}) {
            bool ok = false;
            const QString text = numberText(value, kind);
            // Only the flag is checked, because a kind may round the value away: 1500.75 in
            // kilometres is written 1_501 and cannot read back as 1500.75.
            textToFloat(text, &ok);
            EXPECT_TRUE(ok) << text.toStdString();
        }
}

TEST(NumberText, CountsTakeTheNounsPolishForm) {
    const NounForms records{QStringLiteral("rekord"), QStringLiteral("rekordy"), QStringLiteral("rekordów")};
    // The second form goes with numbers ending in 2 to 4, except those ending in 12 to 14: 22 and
    // 1024 take "rekordy", 12 and 112 "rekordów". The first form is for exactly 1, so 21 and 101
    // take the third.
    const struct {
        qint64 count;
        const char* text;
    } cases[] = {{0, "0 rekordów"},  {1, "1 rekord"},       {2, "2 rekordy"},      {4, "4 rekordy"},
                 {5, "5 rekordów"},  {12, "12 rekordów"},   {14, "14 rekordów"},   {21, "21 rekordów"},
                 {22, "22 rekordy"}, {101, "101 rekordów"}, {112, "112 rekordów"}, {1024, "1024 rekordy"}};
    for (const auto& c : cases)
        EXPECT_EQ(utf8(countText(c.count, records)), c.text) << c.count;
}

TEST(NumberText, ReadsWhatItWritesToTheSameDouble) {
    // The comparison is exact on purpose: the shortest text must still identify one double, even
    // for the smallest denormal, 5e-324, and the largest finite value.
    for (const double value : {100.3, 0.1 + 0.2, -2.5, 0.0, 100000.0, 1e15, 1.5e20, -1e-6, 5e-324,
                               std::numeric_limits<double>::max()}) {
        bool ok = false;
        EXPECT_EQ(textToFloat(floatToText(value), &ok), value) << value;
        EXPECT_TRUE(ok) << value;
    }
    // Each value fits in two decimals and twelve digits, so grouping it loses nothing and an exact
    // comparison is fair.
    for (const double value : {1234.57, -1234567.5, 12345678.0}) {
        bool ok = false;
        const QString text = groupedText(value, 2, 12);
        EXPECT_EQ(textToFloat(text, &ok), value) << text.toStdString();
        EXPECT_TRUE(ok) << text.toStdString();
    }
}

TEST(NumberText, ReadsDotsBlanksAndExponentsAndRefusesTheRest) {
    const struct {
        const char* text;
        double value;
    } accepted[] = {{"1.5", 1.5},
                    {"-0,5", -0.5},
                    {" 7,5 ", 7.5},
                    {"1_234,60", 1234.6},
                    {"1 234 567", 1234567},
                    {"1,2346E7", 12346000},
                    {"1e+05", 100000},
                    {",5", 0.5},
                    {"+3", 3},
                    {"12.", 12}};
    for (const auto& c : accepted) {
        bool ok = false;
        EXPECT_EQ(textToFloat(nb(c.text), &ok), c.value) << c.text;
        EXPECT_TRUE(ok) << c.text;
    }
    // Refused are, among others, groups of the wrong size (12_34), doubled separators, a second
    // decimal mark, an exponent without digits and a value too large for a double. INF is refused
    // too, although floatToText writes it for infinity.
    for (const char* text :
         {"", "abc", "1,2,3", "12_34", "1__234", "1.5.", "e5", "1e", "1e999", "INF", "- 1"}) {
        // The flag starts as true, so a reader that leaves it untouched fails. It matters because
        // a refused text returns 0.0, the same number as a valid "0".
        bool ok = true;
        EXPECT_EQ(textToFloat(nb(text), &ok), 0.0) << text;
        EXPECT_FALSE(ok) << text;
    }
}

} // namespace

// Writing numbers: 15 significant digits from the exact binary value, ties
// away from zero, fixed or scientific notation.

#include "separatorscope.h"
#include "numbertext/numbertext.h"

#include <limits>

#include <gtest/gtest.h>

namespace rdcalc {
namespace {

// Holds NumberText to tables of values and texts under several separators, then DigitsText to
// digit strings of other lengths. The tables store long double, which holds every double exactly,
// so one case type serves both widths. A SeparatorScope must be alive while texts with a separator
// are compared. The last check joins the two paths: the digits from ShownNumber, written by
// DigitsText, must give the text of NumberText.
struct TextCase {
    long double value;
    const char* text;
};

// The end is excluded, and a mismatch does not stop the rest of the table. The value is narrowed
// to double only for the failure message.
void ExpectTexts(const TextCase* begin, const TextCase* end)
{
    for (auto c = begin; c != end; ++c)
        EXPECT_EQ(NumberText(c->value), c->text) << static_cast<double>(c->value);
}

TEST(NumberTextFormat, DoublesWithCommaSeparator)
{
    test::SeparatorScope comma(U',');
    // Notation is chosen after rounding: 999999999999999.5 carries to 10^15 at 15 digits and so
    // becomes 1E15, while 999999999999999 stays fixed. Trailing zeros go too: 1.5707963267948966
    // rounds to 1.57079632679490 and loses its last 0. Negative zero is written without its sign.
    const TextCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {2.0, "2"},
        {-1.0, "-1"},
        {12.5, "12,5"},
        {100000.0, "100000"},
        {0.1, "0,1"},
        {1.0 / 3.0, "0,333333333333333"},
        {-2.0 / 3.0, "-0,666666666666667"},
        {3.141592653589793, "3,14159265358979"},
        {1.5707963267948966, "1,5707963267949"},
        {99999.99999999999, "100000"},
        {0.0001, "0,0001"},
        {0.00012345, "0,00012345"},
        {0.00001, "1E-5"},
        {-3.75e-7, "-3,75E-7"},
        {2.5e-10, "2,5E-10"},
        {123456.789, "123456,789"},
        {1e14, "100000000000000"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.5, "1E15"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {123456789012345678.0, "1,23456789012346E17"},
        {1234567890123445.0, "1,23456789012345E15"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(NumberTextFormat, TiesGoAwayFromZero)
{
    test::SeparatorScope comma(U',');
    // 12345678901234.25 is exact in binary, so its 15th digit is a true tie, and 2 becomes 3 where
    // rounding to even would keep 2. 1234567890123444.75 lies just below a tie and must round
    // once: going through 16 digits first would make it ...3445 and then wrongly ...345.
    const TextCase cases[] = {
        {12345678901234.25, "12345678901234,3"},       {-12345678901234.25, "-12345678901234,3"},
        {-1234567890123445.0, "-1,23456789012345E15"}, {1234567890123444.75, "1,23456789012344E15"},
        {0.000099999999999999995, "0,0001"},           {0.00009999999999999, "9,999999999999E-5"},
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(NumberTextFormat, ExtendedRange)
{
    test::SeparatorScope comma(U',');
    // Near the bottom of the range few bits are left: -1e-4950L is stored as three times the
    // smallest denormal, 3 x 3.645E-4951, and the text shows that stored value.
    const TextCase cases[] = {
        {1e311L, "1E311"},
        {-1e-4950L, "-1,09355985956474E-4950"},
        {std::numeric_limits<long double>::max(), "1,18973149535723E4932"},
        {std::numeric_limits<long double>::denorm_min(), "3,64519953188247E-4951"},
        {1.0L / 3.0L, "0,333333333333333"},
        {1.0L + 0x1p-60L, "1"},
        {123456789012345.5L, "123456789012346"},
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(NumberTextFormat, SpecialValues)
{
    EXPECT_EQ(NumberText(std::numeric_limits<long double>::quiet_NaN()), "NAN");
    EXPECT_EQ(NumberText(std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(NumberText(-std::numeric_limits<long double>::infinity()), "-INF");
}

TEST(NumberTextFormat, OtherSeparators)
{
    {
        test::SeparatorScope fullStop(U'.');
        EXPECT_EQ(NumberText(-0.0625), "-0.0625");
        EXPECT_EQ(NumberText(1.5e-7), "1.5E-7");
    }
    test::SeparatorScope arabic(U'\u066B');
    EXPECT_EQ(NumberText(12.5), "12\u066B5");
}

// Digits known to more or fewer places than a result field shows, written
// by the same rule: trailing zeros dropped, fixed from 0.0001 to below 10^15.
TEST(NumberTextFormat, DigitsOfAnyCount)
{
    test::SeparatorScope comma(U',');
    // The exponent counts the digits before the separator, as in 0.DIGITS x 10^exponent. So "13"
    // with -27 is 0.13 x 10^-27, or 1,3E-28, and 17 digits with 15 leave two after the comma. With
    // 16 the value reaches 10^15 and turns scientific.
    const std::pair<TShownNumber, const char*> cases[] = {
        {{false, "84600661507386728", -1}, "0,084600661507386728"},
        {{true, "14703745266148421", 1}, "-1,4703745266148421"},
        {{false, "10000000000000000", 1}, "1"},
        {{false, "13", -27}, "1,3E-28"},
        {{false, "12345678901234567", 15}, "123456789012345,67"},
        {{false, "12345678901234567", 16}, "1,2345678901234567E15"},
        {{false, "5", -3}, "0,0005"},
        {{false, "0", 0}, "0"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(DigitsText(number), text) << number.Digits << " e" << number.Exponent;
    // The digits of a shown number give its text.
    for (const long double value : {0.0846006615073976L, -1.05392710617741e-11L, 123456.789L})
        EXPECT_EQ(DigitsText(ShownNumber(value)), NumberText(value));
}

}  // namespace
}  // namespace rdcalc

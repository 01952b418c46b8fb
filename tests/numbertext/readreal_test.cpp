// Reading reals: the form of the text, the exact value rounded to double,
// and the ends of the extended and double ranges.

#include "bits.h"
#include "separatorscope.h"
#include "numbertext/numbertext.h"

#include "foundation/failures.h"
#include "foundation/numericenvironment.h"

#include <charconv>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace rdcalc {
namespace {

using test::Bits;

// The double nearest a short decimal text in plain "C" notation.
double Nearest(const char* text)
{
    double v = 0;
    std::from_chars(text, text + std::char_traits<char>::length(text), v);
    return v;
}

void ExpectNotAReal(const std::string& text)
{
    try {
        ReadReal(text);
        ADD_FAILURE() << "read as a real: " << text.substr(0, 80);
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
    }
}

struct ValueCase {
    const char* text;
    std::uint64_t bits;
};

TEST(ReadRealValue, CommaSeparatorTexts)
{
    test::SeparatorScope comma(U',');
    const ValueCase cases[] = {
        {"  1,5  ", Bits(1.5)},
        {"-1,5e3", Bits(-1500.0)},
        {"+,5", Bits(0.5)},
        {",", Bits(0.0)},
        {"-,", Bits(-0.0)},
        {"1,", Bits(1.0)},
        {"1e", Bits(1.0)},
        {"1E+", Bits(1.0)},
        {"1e-", Bits(1.0)},
        {",5E1", Bits(5.0)},
        {"0007,25", Bits(7.25)},
        {"-0", Bits(-0.0)},
        {"0e4999", Bits(0.0)},
        {"-0,000e-4999", Bits(-0.0)},
        {"0,1", Bits(0.1)},
        {"1,5707963267948966", Bits(1.5707963267948966)},
        {"1,5707963267948968", Bits(1.5707963267948968)},
        {"123456789012345678901234567890", Bits(Nearest("123456789012345678901234567890"))},
        {"1,7976931348623157e308", Bits(1.7976931348623157e308)},
        // The last digits below the double limit (2^1024 - 2^970) round down.
        {"179769313486231580793728971405303e276", Bits(1.7976931348623157e308)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bits(ReadReal(c.text)), c.bits) << c.text;
}

TEST(ReadRealValue, FullStopSeparator)
{
    test::SeparatorScope fullStop(U'.');
    EXPECT_EQ(ReadReal(" -2.5e-1 "), -0.25);
    EXPECT_EQ(Bits(ReadReal(".")), Bits(0.0));
    ExpectNotAReal("2,5");
}

TEST(ReadRealValue, NonAsciiSeparatorIsItsUtf8Bytes)
{
    test::SeparatorScope arabic(U'\u066B');
    EXPECT_EQ(ReadReal("2\u066B5"), 2.5);
    ExpectNotAReal("2\xD9");  // the separator's first byte alone
    ExpectNotAReal(
        "2\xD9"
        "5");
    ExpectNotAReal("2,5");
}

TEST(ReadRealValue, BelowNormalRangeGivesDenormalOrZero)
{
    test::SeparatorScope comma(U',');
    const ValueCase cases[] = {
        {"1e-400", Bits(0.0)},
        {"-1e-400", Bits(-0.0)},
        {"1e-320", 0x7E8},
        {"4,9406564584124654e-324", 1},
        // Half the smallest denormal is 2,4703282292062327208...e-324.
        {"2,4703282292062327e-324", Bits(0.0)},
        {"2,4703282292062328e-324", 1},
        {"-2,4703282292062328e-324", Bits(-std::numeric_limits<double>::denorm_min())},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bits(ReadReal(c.text)), c.bits) << c.text;
}

TEST(ReadRealValue, EveryMantissaDigitCounts)
{
    test::SeparatorScope comma(U',');
    // 1 + 2^-53 exactly: the tie between 1 and the next double goes to even;
    // a non-zero digit a thousand places further on decides it upwards.
    const std::string tie = "1,00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(ReadReal(tie), 1.0);
    EXPECT_EQ(ReadReal(tie + std::string(1000, '0') + "1"), 1.0 + 0x1p-52);
    EXPECT_EQ(ReadReal(tie + std::string(1000, '0')), 1.0);
}

TEST(ReadRealForm, NotAReal)
{
    test::SeparatorScope comma(U',');
    const char* const texts[] = {
        "",    "   ",  "+",    "-",   "+-1",    "- 5",     "1.5",     "1,2,3",  "1 000",
        "e5",  "1e 5", "\t1",  "1\t", "1,5x",   "1e5,",    "1ee1",    "1e--1",  "0x10",
        "$10", "INF",  "-inf", "NAN", "1e5000", "1e-5000", "1e49999", "1e4999",
    };
    for (const char* text : texts)
        ExpectNotAReal(text);
}

TEST(ReadRealForm, ExponentDigitsStopAtFiveHundred)
{
    test::SeparatorScope comma(U',');
    // 500 is taken whole and overflows the double; 4999 is taken whole and
    // lies beyond the extended range; after 500 no digit may follow.
    EXPECT_THROW(ReadReal("1e500"), EOverflow);
    EXPECT_EQ(ReadReal("1e-500"), 0.0);
    EXPECT_EQ(ReadReal("1e-4999"), 0.0);
    ExpectNotAReal("1e5000");
    ExpectNotAReal("1e-5000");
    // Leading zeros leave the value at 0 and are all taken.
    EXPECT_EQ(ReadReal("1e" + std::string(4999, '0') + "7"), 1e7);
    EXPECT_EQ(ReadReal("1e-" + std::string(4999, '0') + "1"), 0.1);
    ExpectNotAReal("1e" + std::string(5000, '1'));
}

TEST(ReadRealRange, DoubleOverflowRaisesEOverflowWithUnitReset)
{
    test::SeparatorScope comma(U',');
    const char* const texts[] = {
        "1e400",
        "-1e400",
        "1e309",
        "179769313486231580793728971405304e276",
        // Just below the extended limit (2^65 - 1) x 2^16319.
        "1189731495357231765053511589829488667966e4893",
    };
    ApplyNumericEnvironment();
    const unsigned short environment = x87::ControlWord();
    for (const char* text : texts) {
        x87::LoadControlWord(0x037F);  // another environment, to see it reset
        try {
            ReadReal(text);
            ADD_FAILURE() << "no overflow: " << text;
        } catch (const EOverflow& e) {
            EXPECT_EQ(e.Message(), "Floating point overflow");
            EXPECT_EQ(x87::ControlWord(), environment) << text;
            EXPECT_EQ(x87::StatusWord() & x87::kTrappedFaults, 0) << text;
        }
    }
    ApplyNumericEnvironment();
}

TEST(ReadRealRange, BeyondExtendedIsNotAReal)
{
    test::SeparatorScope comma(U',');
    ExpectNotAReal("1189731495357231765053511589829488667967e4893");
    ExpectNotAReal("-1,2e4932");
    // Digits that read as one integer beyond the extended limit make no
    // real, whatever the separator and the exponent say of the value.
    const std::string zeros(4893, '0');
    EXPECT_EQ(ReadReal("1189731495357231765053511589829488667966" + zeros + "e-4900"),
              Nearest("1189731495357231765053511589829488667966e-7"));
    ExpectNotAReal("1189731495357231765053511589829488667967" + zeros + "e-4900");
    ExpectNotAReal("1,189731495357231765053511589829488667967" + zeros);
    // Leading zeros are no part of that integer.
    EXPECT_EQ(ReadReal(std::string(10000, '0') + "1,5"), 1.5);
}

TEST(ReadRealRange, HugeTextsGetTheirValueOrMessage)
{
    test::SeparatorScope comma(U',');
    const std::string megabyte(1 << 20, '0');
    EXPECT_EQ(Bits(ReadReal("0," + megabyte + "1")), Bits(0.0));
    EXPECT_EQ(ReadReal(megabyte + "2,5" + std::string(1 << 20, ' ')), 2.5);
    EXPECT_EQ(ReadReal(std::string(1 << 20, ' ') + "-2,5"), -2.5);
    ExpectNotAReal(std::string(1 << 20, '9'));
    ExpectNotAReal("1," + megabyte + "e5");
    ExpectNotAReal(std::string(10000, '1'));
    ExpectNotAReal("1," + megabyte + " 1");
}

}  // namespace
}  // namespace rdcalc

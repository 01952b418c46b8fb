// Reading integers: decimal and hexadecimal forms and the 32-bit range.

#include "numbertext/numbertext.h"

#include "foundation/failures.h"

#include <string>

#include <gtest/gtest.h>

namespace rdcalc {
namespace {

// Holds ReadInteger to a table of accepted texts and a table of refused ones. An accepted text is
// optional spaces, an optional sign, then decimal digits or a $, x or 0x prefix with hexadecimal
// digits.
struct IntegerCase {
    const char* text;
    std::int32_t value;
};

TEST(ReadIntegerValue, DecimalAndHexadecimal)
{
    // Hexadecimal digits give a 32-bit pattern, and a minus sign then negates it: $FFFFFFFF is -1,
    // so -$FFFFFFFF is 1, and -$80000000 stays the lowest value. Leading zeros do not count
    // towards the range.
    const IntegerCase cases[] = {
        {"   100000", 100000},
        {"+7", 7},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-000000000002147483648", -2147483647 - 1},
        {"$186A0", 100000},
        {"x186a0", 100000},
        {"X186A0", 100000},
        {"0x186a0", 100000},
        {"0X186A0", 100000},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
        {"-$80000000", -2147483647 - 1},
        {"-$1", -1},
        {"-$FFFFFFFF", 1},
        {"+0x7fffffff", 2147483647},
        {"$000000000FFFFFFFF", -1},
        {"  -x10", -16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInteger(c.text), c.value) << c.text;
}

TEST(ReadIntegerValue, NotAnInteger)
{
    // Spaces may stand only in front, and a tab is not a space here. $100000000 needs 33 bits.
    const char* const texts[] = {
        "",           "   ",        "+",          "-",           "$",
        "x",          "0x",         "-0X",        "100000 ",     "1e3",
        "1,5",        "1.5",        "2147483648", "-2147483649", "99999999999999999999",
        "$100000000", "$1FFFFFFFF", "- 1",        "+-1",         "$ 1",
        "$G",         "0x1g",       "\t1",        "$-1",         "0$1",
        "00x1",       "1x1",
    };
    for (const char* text : texts) {
        // Caught by hand because the message, which must quote the text unchanged, is checked too.
        try {
            ReadInteger(text);
            ADD_FAILURE() << "read as an integer: " << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

}  // namespace
}  // namespace rdcalc

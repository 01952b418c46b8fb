// The decimal separator: the rule for a locale's text, and its UTF-8.

#include "numbertext/decimalseparator.h"

#include <string>

#include <gtest/gtest.h>

namespace rdcalc {
namespace {

// Anything other than exactly one well-formed UTF-8 character gives the full stop, whether it is
// empty, too long or malformed. The zero byte needs an explicit length, or it would be read as the
// empty text.
TEST(SeparatorFromLocaleText, OneCharacterOrFullStop)
{
    const struct {
        std::string_view text;
        char32_t separator;
    } cases[] = {
        {",", U','},
        {".", U'.'},
        {"'", U'\''},
        {"\u066B", U'\u066B'},
        {"\u2396", U'\u2396'},
        {"\U0001F600", U'\U0001F600'},
        {"", U'.'},
        {",,", U'.'},
        {", ", U'.'},
        {"\u066B\u066B", U'.'},
        {std::string_view("\0", 1), U'.'},
        {"\xD9", U'.'},          // cut short
        {"\xC0\xAC", U'.'},      // overlong comma
        {"\xED\xA0\x80", U'.'},  // surrogate
        {"\xAB", U'.'},          // continuation byte alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeparatorFromLocaleText(c.text), c.separator) << c.text;
}

TEST(DecimalSeparatorText, Utf8OfTheSeparator)
{
    // The separator outlives the test, so it is put back at the end for those that follow.
    const char32_t saved = DecimalSeparator();
    SetDecimalSeparator(U',');
    EXPECT_EQ(DecimalSeparatorText(), ",");
    // U+066B is 11001 101011 in binary, which UTF-8 carries as the two bytes D9 and AB.
    SetDecimalSeparator(U'\u066B');
    EXPECT_EQ(DecimalSeparatorText(), "\xD9\xAB");
    SetDecimalSeparator(U'\U0001F600');
    EXPECT_EQ(DecimalSeparatorText(), "\xF0\x9F\x98\x80");
    SetDecimalSeparator(saved);
}

}  // namespace
}  // namespace rdcalc

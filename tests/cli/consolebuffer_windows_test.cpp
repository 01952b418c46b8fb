// The console's stream buffer writes whole characters only: a character
// whose bytes come in two writes is shown once they have all come.

#include "cli/consolebuffer_windows.h"

#include <gtest/gtest.h>

namespace rdcalc {
namespace {

TEST(WholeCharactersLength, HoldsBackACharacterCutShortAtTheEnd)
{
    const struct {
        std::string_view text;
        std::size_t whole;
    } cases[] = {
        {"", 0},
        {"abc\n", 4},
        {"\xD0\xBF", 2},                  // п
        {"a\xD0", 1},                     // п cut after its lead byte
        {"a\xE2\x88", 1},                 // − cut after two of three bytes
        {"\xE2\x88\x92", 3},              // −
        {"a\xF0\x9F\x98", 1},             // U+1F600 cut after three of four
        {"\xF0\x9F\x98\x80", 4},          // U+1F600
        {"a\x80", 2},                     // a continuation byte alone: ill-formed, written (as U+FFFD)
        {"a\xFF", 2},                     // a byte that starts nothing: likewise
        {"\xD0\xBF\xD0", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeCharactersLength(c.text), c.whole) << testing::PrintToString(std::string(c.text));
}

}  // namespace
}  // namespace rdcalc

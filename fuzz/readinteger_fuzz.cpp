// Reading an integer: a text that reads gives the same value when its
// decimal text is read again, and a short plain decimal text gives the value
// an independent reading gives; any other text gets its message.

#include <charconv>
#include <cstdint>
#include <string>

#include "fuzzcheck.h"
#include "numbertext/numbertext.h"

using namespace rdcalc;

namespace {

// Blanks, an optional sign and 1 to 18 decimal digits: read independently.
bool PlainDecimal(const std::string& text, std::int64_t& value)
{
    std::size_t p = text.find_first_not_of(' ');
    if (p == std::string::npos)
        return false;
    bool negative = false;
    if (text[p] == '+' || text[p] == '-')
        negative = text[p++] == '-';
    const std::size_t digits = text.size() - p;
    if (digits == 0 || digits > 18 || text.find_first_not_of("0123456789", p) != std::string::npos)
        return false;
    std::from_chars(text.data() + p, text.data() + text.size(), value);
    if (negative)
        value = -value;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const unsigned short controlWord = (ApplyNumericEnvironment(), x87::ControlWord());
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::int64_t expected = 0;
    const bool plain = PlainDecimal(text, expected);
    const bool inRange = expected >= INT32_MIN && expected <= INT32_MAX;
    try {
        const std::int32_t value = ReadInteger(text);
        fuzz::Require(!plain || (inRange && value == expected), "a plain decimal text reads as its value");
        fuzz::Require(ReadInteger(std::to_string(value)) == value, "the decimal text reads back to the same value");
    } catch (const EConvertError& e) {
        fuzz::Require(!(plain && inRange), "a plain decimal text in range reads");
        fuzz::Require(e.Message() == "'" + text + "' is not a valid integer value",
                      "the message quotes the whole text");
    }
    fuzz::RequireFreshUnit(controlWord);
    return 0;
}

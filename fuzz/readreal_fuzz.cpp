// Reading a real: the first byte picks the separator, the rest is the text.
// A text that reads as a number gives the same double when the shortest
// text of that double is read again; any other text gets its message.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzzcheck.h"
#include "numbertext/decimalseparator.h"
#include "numbertext/numbertext.h"

using namespace rdcalc;

namespace {

// The shortest round-trip text of v in the reader's syntax.
std::string CanonicalText(double v, char separator)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const unsigned short controlWord = (ApplyNumericEnvironment(), x87::ControlWord());
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    SetDecimalSeparator(static_cast<char32_t>(separator));
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    try {
        const double value = ReadReal(text);
        const double again = ReadReal(CanonicalText(value, separator));
        fuzz::Require(std::memcmp(&value, &again, sizeof value) == 0,
                      "the canonical text reads back to the same double");
    } catch (const EConvertError& e) {
        fuzz::Require(e.Message() == "'" + text + "' is not a valid floating point value",
                      "the message quotes the whole text");
    } catch (const EOverflow&) {
    }
    fuzz::RequireFreshUnit(controlWord);
    return 0;
}

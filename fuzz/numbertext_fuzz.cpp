// Writing a number from any 80-bit pattern: never a crash, at most 15
// significant digits; for a double, the text read back lands within half a
// unit of the 15th digit.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzzcheck.h"
#include "numbertext/decimalseparator.h"
#include "numbertext/numbertext.h"

using namespace rdcalc;

namespace {

int SignificantDigits(const std::string& text)
{
    const std::size_t end = text.find('E');
    int digits = 0;
    bool leading = true;
    for (std::size_t i = 0; i < text.size() && i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            continue;
        if (text[i] != '0')
            leading = false;
        digits += !leading;
    }
    return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const unsigned short controlWord = (ApplyNumericEnvironment(), x87::ControlWord());
    if (size < 10)
        return 0;
    SetDecimalSeparator(U',');

    long double extended = 0;
    std::memcpy(&extended, data, 10);
    const std::string extendedText = NumberText(extended);
    fuzz::Require(!extendedText.empty(), "a text for every pattern");
    fuzz::Require(SignificantDigits(extendedText) <= 15, "at most 15 significant digits");

    double value = 0;
    std::memcpy(&value, data, 8);
    if (std::isfinite(value) && value != 0) {
        const std::string text = NumberText(value);
        fuzz::Require(SignificantDigits(text) <= 15, "at most 15 significant digits");
        double back = 0;
        try {
            back = ReadReal(text);
        } catch (const EOverflow&) {
            // Only the largest doubles round up past the double range.
            fuzz::Require(std::fabs(value) > 1.797693134862315e308, "only values next to the largest double overflow");
            fuzz::RequireFreshUnit(controlWord);
            return 0;
        }
        // Half a unit of the 15th digit, and the rounding of the text to double.
        const long double exponent = std::floor(std::log10(std::fabs(static_cast<long double>(value))));
        const long double halfUnit = 0.5L * std::pow(10.0L, exponent - 14) * (1 + 1e-12L);
        const long double error = std::fabs(static_cast<long double>(back) - value);
        fuzz::Require(error <= halfUnit + std::fabs(back) * 0x1p-53L,
                      "the text reads back within half a unit of the 15th digit");
    }
    fuzz::RequireFreshUnit(controlWord);
    return 0;
}

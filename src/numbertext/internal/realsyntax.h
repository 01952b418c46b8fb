#pragma once
// The form of a real's text: blanks, a sign, a mantissa of digits with at
// most one decimal separator, an exponent, blanks.

#include <optional>
#include <string_view>

namespace rdcalc::numbertext {

// The parts of a text that has the form of a real. The views point into
// the text read.
struct TRealParts {
    bool negative = false;
    std::string_view integerDigits;   // before the separator
    std::string_view fractionDigits;  // after it
    int exponent = 0;                 // |exponent| < 5000
};

// The largest exponent digits may reach before the last one is taken.
constexpr int kExponentDigitStop = 500;

// The parts of the text, or nothing when it is not a real. `separator` is
// the decimal separator's UTF-8 text.
std::optional<TRealParts> ParseReal(std::string_view text, std::string_view separator);

}  // namespace rdcalc::numbertext

#pragma once
// The number text rules: which entry texts are numbers, with what value,
// and how a value is written into a result field. Texts are UTF-8. None of
// this depends on the C library's locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace rdcalc {

// Reads a real in plain decimal notation with the current separator and
// rounds it to the nearest double. Throws EConvertError
// "'<text>' is not a valid floating point value" for a text that is not a
// real, and EOverflow for a real that fits the extended range but not the
// double range.
double ReadReal(std::string_view text);

// Reads a 32-bit integer, decimal or hexadecimal ($, x, X, 0x, 0X). Throws
// EConvertError "'<text>' is not a valid integer value".
std::int32_t ReadInteger(std::string_view text);

// The number text of a value: 15 significant digits, ties away from zero,
// fixed notation from 0.0001 up to below 10^15, scientific outside.
std::string NumberText(long double value);

// The number NumberText writes for a finite nonzero value, as digits:
// |r| = 0.d1...dk x 10^Exponent, k from 1 to 15, d1 and dk not 0.
struct TShownNumber {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};
TShownNumber ShownNumber(long double value);

// The text of digits d1...dk (any k, d1 not 0, or "0") as NumberText writes
// a number: trailing zeros dropped, fixed notation for 0.0001 <= |r| <
// 10^15, scientific outside. For numbers known to more or fewer digits
// than a result field shows.
std::string DigitsText(const TShownNumber& number);

}  // namespace rdcalc

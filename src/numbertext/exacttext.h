#pragma once
// Numbers written exactly, for scripts rather than result fields: the
// shortest decimal text that reads back to the same value, or its
// hexadecimal form. Both with "." whatever the decimal separator, and
// whatever the C library's locale.

#include <string>

namespace rdcalc {

// The shortest decimal text that reads back to exactly this double (or
// this 80-bit value), in fixed or scientific notation, whichever is shorter.
std::string ShortestText(double value);
std::string ShortestText(long double value);

// The C99 hexadecimal floating constant printf("%a") gives for a double,
// and printf("%La") for an 80-bit value.
std::string HexText(double value);
std::string HexText(long double value);

}  // namespace rdcalc

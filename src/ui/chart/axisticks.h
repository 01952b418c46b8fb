#pragma once
// Where an axis gets its ticks and what they read: round steps of 1, 2 or
// 5 times a power of ten on a linear axis; on a logarithmic one, powers of
// ten whose exponents are whole multiples of a step of decades (and 2 and
// 5 times each power over a short span), all in one notation, fixed or as
// powers of ten with superscript exponents ("10⁻¹¹", "2·10⁻⁵"). Texts have
// the program's decimal separator.

#include <string>
#include <vector>

namespace rdcalc {

struct TAxisRange {
    double From = 0;
    double To = 1;
};

struct TTick {
    double Value = 0;
    std::string Text;
    bool Major = true;  // labelled; a minor tick only draws its grid line
};

// A range that shows the values from..to with a little room, widened
// around a single value; on a logarithmic axis whole decades or more.
// Both ends must be finite (and positive on a logarithmic axis).
TAxisRange FittedRange(double from, double to, bool logarithmic);

// Ticks inside the range, at most about maxTicks labelled ones.
std::vector<TTick> LinearTicks(TAxisRange range, int maxTicks);
std::vector<TTick> LogTicks(TAxisRange range, int maxTicks);

// A tick's text: the value rounded to the step's last decimal in fixed
// notation, or as "2,5E-7" where fixed notation would be long.
std::string TickText(double value, double step);

// A read-out of a value known to the step: to the step's last decimal in
// fixed notation from 0.0001 to below a million, else as "2,5E-7" with
// the digits the step tells.
std::string ReadoutText(double value, double step);

// A power of ten with its exponent in superscript digits: "10⁻¹¹", and with
// a multiple, "2·10⁻⁵".
std::string PowerOfTenText(int multiple, int exponent);

}  // namespace rdcalc

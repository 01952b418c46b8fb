#pragma once
// A figure: the digits of a number that an enclosure certifies (the exact
// layer's rounding.h says which), decimal and hexadecimal; and the one
// writer of numbers in scientific notation, figures and result fields
// alike, its notation a parameter: "-1.05393e-11" for scripts,
// "-1,05393E-11" in the window.

#include <cstdint>
#include <string>
#include <string_view>

namespace rdcalc {

struct TFigure {
    // None: the enclosure is too wide for a figure; OutOfRange: the
    // number lies beyond the magnitudes the exact layer computes with,
    // below 2^-(2^61) most often, where only a bound of it is known.
    enum class TKind { None, Zero, Rounded, OutOfRange };
    TKind Kind = TKind::None;
    bool Negative = false;
    std::string DecimalDigits;  // d1...dk, d1 != 0: |value| = d1.d2...dk x 10^DecimalExponent
    std::int64_t DecimalExponent = 0;
    std::uint64_t BinaryMantissa = 0;  // 1 + 4 HexDigits bits, the leading one set
    int HexDigits = 0;
    std::int64_t BinaryExponent = 0;  // |value| = BinaryMantissa 2^(BinaryExponent - 4 HexDigits)

    bool Given() const { return Kind == TKind::Zero || Kind == TKind::Rounded; }
};

// How a number d1.d2...dk x 10^e is written: the first digit, the
// separator and the others (where there are others), the letter, the
// exponent with at least ExponentDigits digits and its sign ('+' too
// where PlusSign).
struct TScientificNotation {
    char ExponentLetter = 'e';
    bool PlusSign = true;
    int ExponentDigits = 2;
    std::string Separator = ".";
};

// For scripts: "-1.05393e-11", "1.5e+00"; separator "." unless given.
TScientificNotation ScriptNotation(std::string_view separator = ".");
// As the result fields write numbers: "-1,05393E-11", "1E15", with the
// current decimal separator.
TScientificNotation WindowNotation();

std::string ScientificText(bool negative, std::string_view digits, std::int64_t exponent,
                           const TScientificNotation& notation);

// The figure's decimal digits in the notation; "0" for zero, "" for none.
std::string FigureText(const TFigure& figure, const TScientificNotation& notation);

// The same for scripts: "-1.05393e-11", with "." unless another separator
// is given.
std::string FigureDecimalText(const TFigure& figure, std::string_view separator = ".");

// "-0x1.6a09ep-37": the C99 hexadecimal constant of the binary digits, as
// printf's %a writes it but keeping every certified digit; "0x0p+0" for
// zero, "" for none.
std::string FigureHexText(const TFigure& figure);

}  // namespace rdcalc

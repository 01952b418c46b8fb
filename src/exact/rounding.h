#pragma once
// What an enclosure certifies about the number it holds: the double
// nearest to it, and its correct rounding to as many digits as every point
// of the enclosure agrees on.
//
// A figure is written with k significant digits only where every point of
// the enclosure rounds (to nearest, ties to even) to the same k-digit
// number: then each digit written is the digit of the number's correct
// rounding, whatever the number is within its enclosure. The decimal form
// takes the most such digits from 6 to 17, the hexadecimal form the most
// hexadecimal digits after the point from 5 to 13 (21 to 53 bits; with 13
// it is the nearest double in the double's normal range). A figure needs
// both forms; with fewer than 6 decimal or 5 hexadecimal digits certain
// there is none. An enclosure of exactly 0 is the figure 0.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ball.h"

namespace rdcalc {

struct TFigure {
    // None: the enclosure is too wide for a figure; OutOfRange: the
    // number lies beyond the magnitudes the layer computes with (ball.h),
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

// The double nearest to the number, where every point of the enclosure has
// the same nearest double (ties to even) and it is finite.
std::optional<double> CertifiedNearestDouble(const TBall& value);

TFigure CertifiedFigure(const TBall& value);

// log10 |value| rounded to nearest at `decimals` places after the point
// (0 to 15), where every point of the enclosure rounds to the same, as the
// double nearest to that rounding: a map's figure, which needs few digits.
// Nothing where the enclosure holds 0 or is not finite.
std::optional<double> CertifiedRoundedLog10(const TBall& value, int decimals);

// Whether some point of the enclosure can have the figure as its correct
// rounding (decimal and hexadecimal), or the double as its nearest: false
// says that the figure is wrong for every number the enclosure holds, as a
// check by a second, independent enclosure does.
bool FigureAgrees(const TFigure& figure, const TBall& value);
bool NearestDoubleAgrees(double nearest, const TBall& value);

// "-1.05393e-11": the decimal digits in scientific notation, "e", the
// exponent with its sign and at least two digits; "0" for zero, "" for none.
std::string FigureDecimalText(const TFigure& figure, std::string_view separator = ".");

// "-0x1.6a09ep-37": the C99 hexadecimal constant of the binary digits, as
// printf's %a writes it but keeping every certified digit; "0x0p+0" for
// zero, "" for none.
std::string FigureHexText(const TFigure& figure);

}  // namespace rdcalc

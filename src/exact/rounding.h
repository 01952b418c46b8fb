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

#include "ball.h"
#include "numbertext/figure.h"

namespace rdcalc {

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

}  // namespace rdcalc

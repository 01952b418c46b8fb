#pragma once
// The window's texts of an accuracy record, with the program's decimal
// separator: its figures, the true values by the digits they certainly
// have, the bounds of parts too small to tell, and, in Russian, why a
// value is missing (the tool keeps its English texts): the notes of the
// accuracy table and the map's shorter phrases, from one table.

#include <optional>
#include <string>

#include "command/accuracy.h"

namespace rdcalc {

// The rows of the quantities: "n(x, t)", "dn/dt", "dn/dx", "d²n/dx²".
extern const char* const kQuantityNames[kQuantityCount];

// Every digit the figure certifies, in scientific notation as the result
// fields write it ("-1,05283E-11"); "0" for zero, "" for none.
std::string FigureText(const TFigure& figure);

// The true value written as a result field writes numbers, with the digits
// that every number of its nearest double shares in its correct rounding
// (TQuantityAccuracy::SolutionDigits: "0,0846006615073867"); "0" for 0.
std::string TrueValueText(const TFigure& digits);

// A bound of a magnitude, rounded up to two significant digits and then
// one unit more, so that the bound's text is certainly above it ("1,3E-28").
std::string BoundText(double bound);

// The note in Russian, as the accuracy table writes it (for a missing
// module with the loader's reason).
std::string NoteText(TGap note);

// Why a point of the map has no size of its error: "при D < 0 точного
// решения нет"; for TGap::None, that it has not come yet.
const char* MapGapText(TGap gap);

}  // namespace rdcalc

#pragma once
// The window's texts of an accuracy record, with the program's decimal
// separator: its figures, the true values by the digits they certainly
// have, the bounds of parts too small to tell, and the notes in Russian
// (the tool keeps its English ones).

#include <optional>
#include <string>

#include "command/accuracy.h"

namespace rdcalc {

// The rows of the quantities: "n(x, t)", "dn/dt", "dn/dx", "d²n/dx²".
extern const char* const kQuantityNames[kQuantityCount];

// Every digit the figure certifies, in scientific notation as the result
// fields write it ("-1,05283E-11"); "0" for zero, "" for none.
std::string FigureText(const TFigure& figure);

// The true value whose nearest double is `nearest`, written as a result
// field writes numbers with the digits that every number of that nearest
// double shares in its correct rounding ("0,0846006615073867"); "0" for 0.
std::string TrueValueText(double nearest);

// A bound of a magnitude, rounded up to two significant digits and then
// one unit more, so that the bound's text is certainly above it ("1,3E-28").
std::string BoundText(double bound);

// The note in Russian.
const char* NoteText(TAccuracyNote note);

}  // namespace rdcalc

#pragma once
// The convergence's true errors: for n and d²n/dx², as chosen, the
// magnitudes of the error, of its truncation part and of its rounding part
// against the term count, from the accuracy records of the convergence's
// points, so that one sees where rounding takes over. A value the record
// does not give leaves a gap. Where it knows only a bound of the truncation
// part, that bound is drawn as a curve of its own, dash-dotted, named in
// the legend only where it has a value.

#include <string>
#include <vector>

#include "command/fields.h"
#include "ui/chart/plotcontent.h"
#include "plotdata.h"

namespace rdcalc {

// Which magnitude of a quantity's accuracy record a curve draws: its error,
// its truncation part, the bound of that part where only a bound is known,
// or its rounding part; in the order of a quantity's curves.
enum class TErrorPart { Error, Truncation, TruncationBound, Rounding };
constexpr TErrorPart kErrorParts[] = {TErrorPart::Error, TErrorPart::Truncation, TErrorPart::TruncationBound,
                                      TErrorPart::Rounding};

// The curve of the part of the field's accuracy (n or d²n/dx²).
TPlotCurve ErrorCurve(const TPlotData& data, TResultField field, TErrorPart part);
std::string ErrorCurveName(TResultField field, TErrorPart part);

// The magnitude the part's curve draws: NaN where the record does not give it.
double ErrorPartValue(const TQuantityAccuracy& quantity, TErrorPart part);

// The text for a sample of the curve: the point's inputs, the quantity's
// shown text, and its accuracy.
std::string ErrorSampleText(const TPlotData& data, TResultField field, int sample);

// The status line's remarks on the error curves of n and of d²n/dx², as
// chosen: why they have gaps.
std::vector<std::string> ErrorRemarks(const TPlotData& data, bool errorN, bool errorNxx);

}  // namespace rdcalc

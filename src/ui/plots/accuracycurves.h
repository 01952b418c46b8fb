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

#include "plotcurves.h"

namespace rdcalc {

// Appends the sources of the chosen error curves.
void AddErrorSources(TCurveChoice choice, std::vector<TCurveSource>& sources);

// The curve of a source with a part.
TPlotCurve ErrorCurve(const TPlotData& data, const TCurveSource& source);
std::string ErrorCurveName(const TCurveSource& source);

// The magnitude the part's curve draws: NaN where the record does not give it.
double ErrorPartValue(const TQuantityAccuracy& quantity, TErrorPart part);

// The text for a sample of the curve: the point's inputs, the quantity's
// shown text, and its accuracy.
std::string ErrorSampleText(const TPlotData& data, const TCurveSource& source, int sample);

// The status line's remarks on the chosen error curves: why they have gaps.
std::vector<std::string> ErrorRemarks(const TPlotData& data, TCurveChoice choice);

}  // namespace rdcalc

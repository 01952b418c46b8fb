#pragma once
// What the views say of their points in words: the text for the point
// under the mouse (which point of the grid it is, its inputs, the texts
// its result fields would show, and what the series does not define
// there), and the names files are offered under.

#include <string>

#include "plotcurves.h"

namespace rdcalc {

// The text for a sample of ViewContent(data, view, choice).
std::string SampleText(const TPlotData& data, TPlotView view, TCurveChoice choice, TSampleRef sample);

// The name a file of the view is offered under, without its suffix: the
// view (and what its map shows) and the inputs it is drawn for,
// "profile_D=1_terms=100000_t=0,5", "map-error_D=1_terms=100000".
std::string ViewFileName(const TPlotRequest& request, TPlotView view, TCurveChoice choice = {});

}  // namespace rdcalc

#pragma once
// What the views say in words: the text for the point under the mouse (its
// inputs and the texts its result fields would show), and the remarks of
// the status line on a view's faults and on curves it cannot draw.

#include <string>

#include "plotcurves.h"

namespace rdcalc {

// The text for a sample of ViewContent(data, view, choice).
std::string SampleText(const TPlotData& data, TPlotView view, TCurveChoice choice, TSampleRef sample);

// The name a file of the view is offered under, without its suffix: the
// view and the inputs it is drawn for, "profile_D=1_terms=100000_t=0,5".
std::string ViewFileName(const TPlotRequest& request, TPlotView view);

// The view's faults, with how many points of a curve they left without a
// value, and curves the view cannot draw. Empty when there is nothing to say.
std::string ViewRemarks(const TPlotData& data, TPlotView view, TCurveChoice choice);

}  // namespace rdcalc

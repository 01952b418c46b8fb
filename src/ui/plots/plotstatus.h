#pragma once
// What the status line says of a view, in short remarks that each name the
// field or the curve and the cause: entry texts that could not be read, an
// x outside the problem's interval, curves the view cannot draw, and the
// faults that left points without a value. The line shows them one after
// the other; its tool tip, each on a line of its own.

#include <string>
#include <vector>

#include "command/fields.h"
#include "foundation/failure.h"
#include "plotcurves.h"

namespace rdcalc {

// The remarks on the view, those that explain what cannot be drawn first;
// none when there is nothing to say.
std::vector<std::string> ViewRemarks(const TPlotData& data, TPlotView view, TCurveChoice choice);

// Which entry text could not be read and why ("Координата x: поле
// пустое."); empty when all four are read.
std::string ReadingRemark(const TEntryTexts& texts);

// A fault in words: "переполнение", "деление на ноль", ...
std::string FaultName(const TFailure& fault);

}  // namespace rdcalc

#pragma once
// The point sets that carry accuracy records, computed on the plot window's
// computing thread: the entered point, and the convergence's term counts,
// each point with how far its values are from the true solution. First
// the 80-bit sums (one pass over the terms), then the exact sums and the
// true solution.

#include <vector>

#include "command/accuracy.h"
#include "command/point.h"
#include "plotrequest.h"
#include "solver/runcontrol.h"

namespace rdcalc {

// The work of a point set with accuracy, in passes over the terms: the sums,
// and the exact sums at a few times a pass.
constexpr std::int64_t kAccuracyWork = 3;

struct TAccuracyPoints {
    std::vector<TPoint> Points;      // in the order of the point set's grid
    std::vector<TAccuracy> Records;  // one for each point
};

// Every point of the point set (one for which CarriesAccuracy holds) with its
// record; the progress counts the point set's work, kAccuracyWork passes.
TAccuracyPoints EvaluateAccuracyPoints(const TPlotRequest& request, TPointSet set, const TRunControl& control);

}  // namespace rdcalc

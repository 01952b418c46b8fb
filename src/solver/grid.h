#pragma once
// The points of an x list times a t list at one D and term count, in one
// pass over the terms. A term's coefficient, rate and quotients are shared
// by all points, its sine and cosine of h*x by all points of that x, its
// decay and factors by all points of that t. Each point's sums, fault and
// failure class are exactly those of SumSeries with that point's inputs,
// and a point that faults does not stop the others.

#include <cstddef>
#include <span>
#include <vector>

#include "pointoutcome.h"
#include "problem.h"
#include "runoptions.h"

namespace rdcalc {

// Where the point of xs[ix] and ts[it] stands among the grid's outcomes:
// t by t, each t's points in the order of the xs.
inline std::size_t GridIndex(std::size_t ix, std::size_t it, std::size_t xCount)
{
    return it * xCount + ix;
}

// The outcomes at the points params with x and t replaced by each pair of
// xs and ts, at GridIndex. Runs on a team of options.Run.Threads threads and
// reports progress by the options' rule. Besides the points' sums, the
// memory taken is one block of terms' shared parts, of about a megabyte
// (fewer terms a block the more points of x and t), whatever the term count.
std::vector<TPointOutcome> SumSeriesGrid(const TProblemParams& params, std::span<const double> xs,
                                         std::span<const double> ts, const TSeriesRunOptions& options = {});

}  // namespace rdcalc

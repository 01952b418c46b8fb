#pragma once
// The points the program evaluates: one point, points that differ only in
// x or only in t, and one point at several term counts. All run as the
// program runs them: on every processor, with the stand-ins this processor
// allows, reporting progress through the options (false cancels: EAbort).

#include <span>
#include <vector>

#include "fields.h"
#include "point.h"
#include "problemreading.h"
#include "solver/convergence.h"
#include "solver/grid.h"
#include "solver/parallelseries.h"
#include "solver/sweep.h"

namespace rdcalc {

// The options with the processor's stand-ins where the run uses them.
TSeriesRunOptions ProgramRunOptions(const TProblemParams& params, TSeriesRunOptions options = {});

TPoint EvaluatePoint(const TProblemParams& params, const TSeriesRunOptions& options = {});

// The point of a reading that ended with a failure: the inputs read
// before it, and the failure.
TPoint PointOfFailedReading(const TReading& reading, TFailure failure);

// The point of four entry texts read as the command reads them; a text
// that is not a number gives the point its failure, with the inputs read
// before it.
TPoint EvaluateEntryTexts(const TEntryTexts& texts, const TSeriesRunOptions& options = {});

// The points params with x (or t) replaced by each of the values.
std::vector<TPoint> EvaluateSweep(const TProblemParams& params, TSweepVariable variable, std::span<const double> values,
                                  const TSeriesRunOptions& options = {});

// The points params with x and t replaced by each pair of xs and ts, t by
// t (the point of xs[ix] and ts[it] at GridIndex(ix, it, xs.size())).
std::vector<TPoint> EvaluateGrid(const TProblemParams& params, std::span<const double> xs, std::span<const double> ts,
                                 const TSeriesRunOptions& options = {});

// The point params at each of the term counts (increasing).
std::vector<TPoint> EvaluateConvergence(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                        const TSeriesRunOptions& options = {});

}  // namespace rdcalc

#pragma once
// The points the program evaluates: one point, points that differ only in
// x or only in t, and one point at several term counts. All run as the
// program runs them: on every processor the run control allows, with the
// stand-ins this processor allows where a run is in blocks, reporting
// progress and stopping (EAbort) through the control.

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

// The options of a run of that many term evaluations (a term at one
// point): the control, and the processor's stand-ins where the run is in
// blocks, whose first one checks them (processorstandins.h).
TSeriesRunOptions ProgramRunOptions(const TRunControl& control, std::int64_t termEvaluations);

TPoint EvaluatePoint(const TProblemParams& params, const TRunControl& control = {});

// The point of a reading that ended with a failure: the inputs read
// before it, and the failure.
TPoint PointOfFailedReading(const TReading& reading, TFailure failure);

// The point of four entry texts read as the command reads them; a text
// that is not a number gives the point its failure, with the inputs read
// before it.
TPoint EvaluateEntryTexts(const TEntryTexts& texts, const TRunControl& control = {});

// The points params with x (or t) replaced by each of the values.
std::vector<TPoint> EvaluateSweep(const TProblemParams& params, TSweepVariable variable, std::span<const double> values,
                                  const TRunControl& control = {});

// The points params with x and t replaced by each pair of xs and ts, t by
// t (the point of xs[ix] and ts[it] at GridIndex(ix, it, xs.size())).
std::vector<TPoint> EvaluateGrid(const TProblemParams& params, std::span<const double> xs, std::span<const double> ts,
                                 const TRunControl& control = {});

// The point params at each of the term counts (increasing).
std::vector<TPoint> EvaluateConvergence(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                        const TRunControl& control = {});

}  // namespace rdcalc

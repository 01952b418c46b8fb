#pragma once
// Many points in one pass over the terms. Points that differ only in x
// share each term's coefficient, rate, decay and factors; points that
// differ only in t share its coefficient, rate, quotients, sine and
// cosine. Each point's sums, fault and failure class are exactly those of
// SumSeries with that point's inputs, and a point that faults does not
// stop the others.

#include <span>
#include <vector>

#include "parallelseries.h"
#include "pointoutcome.h"
#include "problem.h"

namespace rdcalc {

enum class TSweepVariable { X, T };

// The outcomes at the points params with its x (or t) replaced by each of
// the values in turn. Runs on options.Threads threads; options.Progress
// is called on the calling thread with the terms done so far (false ends
// the run with EAbort). The memory taken does not grow with the term count.
std::vector<TPointOutcome> SumSeriesSweep(const TProblemParams& params, TSweepVariable variable,
                                          std::span<const double> values, const TSeriesRunOptions& options = {});

}  // namespace rdcalc

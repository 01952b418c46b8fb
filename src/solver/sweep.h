#pragma once
// Many points in one pass over the terms. Points that differ only in x
// share each term's coefficient, rate, decay and factors; points that
// differ only in t share its coefficient, rate, quotients, sine and
// cosine. Each point's sums, fault and failure class are exactly those of
// SumSeries with that point's inputs, and a point that faults does not
// stop the others.

#include <span>
#include <vector>

#include "pointoutcome.h"
#include "problem.h"
#include "runoptions.h"

namespace rdcalc {

enum class TSweepVariable { X, T };

// The outcomes at the points params with its x (or t) replaced by each of
// the values in turn, on a team of options.Run.Threads threads, reporting
// progress by the options' rule. The memory taken does not grow with the
// term count.
std::vector<TPointOutcome> SumSeriesSweep(const TProblemParams& params, TSweepVariable variable,
                                          std::span<const double> values, const TSeriesRunOptions& options = {});

}  // namespace rdcalc

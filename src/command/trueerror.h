#pragma once
// How far a point's n is from the true solution, as a map shows it
// (exact/record.h: log10 |n - n_true| at two decimals, certified, or why
// there is none), computed by the accuracy module (accuracylayer.h). It
// needs the true solution alone, not the exact N-term sums, and few of its
// digits: the points of a map ask for fewer terms of the true solution's
// series than the accuracy record does.

#include <cstdint>
#include <span>
#include <vector>

#include "exact/exactvalues.h"
#include "exact/record.h"
#include "point.h"

namespace rdcalc {

// The work of a point's size of its error, about as much as this many
// terms of a series, for the progress of many.
constexpr std::int64_t kTrueErrorWork = 3000;

// The options of the true solutions of a map's points: a cap on the terms
// of the transient series and of the slow path in balls, so that no point
// takes more than about a millisecond; the threads run one point each.
TExactOptions MapTrueSolutionOptions(const TExactOptions& options = {});

TTrueErrorSize TrueErrorSize(const TPoint& point, const TExactOptions& options = {});

// The sizes at many points, spread over options.Run.Threads threads; the
// progress counts kTrueErrorWork for each point.
std::vector<TTrueErrorSize> EvaluateTrueErrorSizes(std::span<const TPoint> points, const TExactOptions& options = {});

}  // namespace rdcalc

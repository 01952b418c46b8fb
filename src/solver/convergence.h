#pragma once
// One point at several term counts, from one pass over the terms.

#include <cstdint>
#include <span>
#include <vector>

#include "pointoutcome.h"
#include "problem.h"
#include "runoptions.h"

namespace rdcalc {

// The outcomes of SumSeries at each of the term counts (increasing; the
// term count of params is not used): the x and the 1 are added to a copy
// of the sums at each count. A fault ends the outcomes of the counts past
// it with its failure.
std::vector<TPointOutcome> SumSeriesAtTermCounts(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                                 const TSeriesRunOptions& options = {});

}  // namespace rdcalc

#pragma once
// One point's series on several threads, with exactly the results of
// SumSeries.

#include "problem.h"
#include "runoptions.h"
#include "termsinorder.h"

namespace rdcalc {

// SumSeries, faster: same sums, same first fault and failure class.
TSeriesSums SumSeriesParallel(const TProblemParams& params, const TSeriesRunOptions& options = {});

}  // namespace rdcalc

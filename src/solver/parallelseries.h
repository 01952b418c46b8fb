#pragma once
// The series evaluated on several threads with exactly the results of
// SumSeries: the terms' products are formed in blocks on worker threads and
// added to the sums in order on the calling thread.

#include <cstdint>
#include <functional>

#include "numeric/failures.h"
#include "problem.h"

namespace rdcalc {

struct TSeriesRunOptions {
    int Threads = 0;                 // worker threads; 0: one per processor
    std::int64_t BlockTerms = 4096;  // terms per block
    // Term counts up to this are summed on the calling thread alone.
    std::int64_t SmallTermCount = 20000;
    // Called on the calling thread about every ProgressInterval terms with
    // the number of terms added so far; returning false ends the run with
    // EAbort. Runs summed on the calling thread alone report nothing.
    std::function<bool(std::int64_t termsDone)> Progress;
    std::int64_t ProgressInterval = 1 << 18;
    // Whether FSINCOS may stand in for FSIN and FCOS; checked at start-up.
    bool CombinedSinCos = true;
};

// SumSeries, faster: same sums, same first fault and failure class.
TSeriesSums SumSeriesParallel(const TProblemParams& params, const TSeriesRunOptions& options = {});

}  // namespace rdcalc

#pragma once
// The series evaluated on several threads with exactly the results of
// SumSeries: the terms' products are formed in blocks on worker threads and
// added to the sums in order on the calling thread, which computes blocks
// too while the next one to add is not ready.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "blockterms.h"
#include "foundation/failures.h"
#include "pointoutcome.h"
#include "problem.h"

namespace rdcalc {

struct TSeriesRunOptions {
    // Threads computing blocks, the calling one among them; 0: one per processor.
    int Threads = 0;
    std::int64_t BlockTerms = 4096;  // terms per block
    // Term counts up to this are summed on the calling thread alone.
    std::int64_t SmallTermCount = 20000;
    // Called on the calling thread about every ProgressInterval terms with
    // the number of terms added so far; returning false ends the run with
    // EAbort. Runs summed on the calling thread alone report nothing.
    std::function<bool(std::int64_t termsDone)> Progress;
    std::int64_t ProgressInterval = 1 << 18;
    // The checked stand-ins the blocks may use: those found to give their
    // bits on this processor. None unless the caller has checked them.
    TStandIns StandIns;
};

// Whether the run is evaluated in blocks, where the stand-ins matter; a
// smaller one is SumSeries on the calling thread.
bool RunsInBlocks(const TProblemParams& params, const TSeriesRunOptions& options);

// SumSeries, faster: same sums, same first fault and failure class.
TSeriesSums SumSeriesParallel(const TProblemParams& params, const TSeriesRunOptions& options = {});

// The outcomes of SumSeries at each of the term counts (increasing; the
// term count of params is not used), from one pass over the terms: the
// x and the 1 are added to a copy of the sums at each count. A fault ends
// the outcomes of the counts past it with its failure.
std::vector<TPointOutcome> SumSeriesAtTermCounts(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                                 const TSeriesRunOptions& options = {});

}  // namespace rdcalc

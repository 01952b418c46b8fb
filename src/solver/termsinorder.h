#pragma once
// The terms of one point added to its sums in order, with exactly the
// results of SumSeries, while a team of threads forms them in blocks
// (blockring.h): the calling thread adds them, adding a block nobody has
// claimed as it forms its terms, and forms blocks too while the next one
// to add is not ready.

#include <cstdint>
#include <functional>
#include <span>

#include "partialsums.h"
#include "problem.h"
#include "runoptions.h"
#include "sumsharing.h"

namespace rdcalc {

// Whether the run is evaluated in blocks, where the stand-ins matter; a
// smaller one is SumSeries on the calling thread.
bool RunsInBlocks(const TProblemParams& params, const TSeriesRunOptions& options);

// Called once the first checkpoints[k] terms are added, with k and the sums.
using TCheckpointReached = std::function<void(std::size_t k, const TPartialSums& sums)>;

// Adds the terms 1..params.TermCount to the sums in order, and calls
// reached(k, sums) once the first checkpoints[k] terms are added (the
// checkpoints do not decrease, none beyond the term count). Ends with the
// failure of the first fault, as SumSeries does, or with EAbort. The
// sharing says whether the blocks are also summed ahead.
void AddTermsInOrder(const TProblemParams& params, const TSeriesRunOptions& options,
                     std::span<const std::int64_t> checkpoints, const TCheckpointReached& reached, TPartialSums& sums,
                     const TSumSharing& sharing = {});

}  // namespace rdcalc

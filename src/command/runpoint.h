#pragma once
// The points of a run of the compute command as they come out, a bounded
// number at a time, each with its accuracy record where the run asks for
// it; and how their series run.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "accuracy.h"
#include "point.h"

namespace rdcalc {

// How the points' series run: on how many threads (0: as many as the
// evaluators choose), whether each point's accuracy record is computed,
// and whom they tell how far a long one has come (false cancels: EAbort).
// Progress is told the terms summed so far at every point of the run and
// the points' term count; with the accuracy, the exact sums count as a
// second pass over the terms, so that the total is twice the term count.
// The points of a batch report each against its own line's term count.
struct TRunSettings {
    int Threads = 0;
    bool Accuracy = false;
    std::function<bool(std::int64_t done, std::int64_t total)> Progress;
};

// A point of a run, with its accuracy record where the run asks for it.
struct TRunPoint {
    TPoint Point;
    std::optional<TAccuracy> Accuracy;
};

class TPointSource {
public:
    virtual ~TPointSource() = default;
    // The next points in order; none once all have been given.
    virtual std::vector<TRunPoint> Next() = 0;
};

}  // namespace rdcalc

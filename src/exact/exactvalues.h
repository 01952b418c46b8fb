#pragma once
// The certified values of a point: enclosures of n, dn/dt, dn/dx and
// d2n/dx2 (of the exact N-term sums or of the true solution), and the
// options of the computations (why a value is missing: gap.h).

#include <array>
#include <cstdint>
#include <functional>

#include "ball.h"
#include "gap.h"

namespace rdcalc {

// The four values in the order of TSeriesSums: n, dn/dt, dn/dx, d2n/dx2.
enum TQuantity { kQuantityN = 0, kQuantityNt = 1, kQuantityNx = 2, kQuantityNxx = 3 };
constexpr int kQuantityCount = 4;
using TExactValues = std::array<TBall, kQuantityCount>;

struct TExactOptions {
    // Threads, the calling one among them; 0: one per processor.
    int Threads = 0;
    // Called on the calling thread about every ProgressInterval terms with
    // the terms done so far (over all the passes of a computation);
    // returning false ends it with EAbort.
    std::function<bool(std::int64_t termsDone)> Progress;
    std::int64_t ProgressInterval = 1 << 18;
    // Fixed point where it holds the point; false: balls for every term.
    bool FixedPoint = true;
    // The most terms summed in balls (some ten microseconds a term), where
    // fixed point does not hold the point or gives too wide an enclosure.
    std::int64_t BallTermLimit = 1 << 17;
    // The most terms of the transient series of the true solution.
    std::int64_t TransientTermLimit = 1 << 24;
};

}  // namespace rdcalc

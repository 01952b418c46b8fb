#pragma once
// The certified values of a point: enclosures of n, dn/dt, dn/dx and
// d2n/dx2 (of the exact N-term sums or of the true solution), and the
// options of the computations (why a value is missing: gap.h).

#include <array>
#include <cstdint>

#include "ball.h"
#include "gap.h"
#include "solver/runcontrol.h"

namespace rdcalc {

// The four values in the order of TSeriesSums: n, dn/dt, dn/dx, d2n/dx2.
enum TQuantity { kQuantityN = 0, kQuantityNt = 1, kQuantityNx = 2, kQuantityNxx = 3 };
constexpr int kQuantityCount = 4;
using TExactValues = std::array<TBall, kQuantityCount>;

struct TExactOptions {
    // Threads, progress and cancel. Progress counts the terms of the pass
    // at hand, of that pass's terms; each pass after the first of a
    // computation (the exact sums again in balls, the true solution's
    // series) tells it as the end of the first, so that the count
    // never goes back.
    TRunControl Run;
    // Fixed point where it holds the point; false: balls for every term.
    bool FixedPoint = true;
    // The most terms summed in balls (some ten microseconds a term), where
    // fixed point does not hold the point or gives too wide an enclosure.
    std::int64_t BallTermLimit = 1 << 17;
    // The most terms of the transient series of the true solution.
    std::int64_t TransientTermLimit = 1 << 24;
};

}  // namespace rdcalc

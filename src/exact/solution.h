#pragma once
// The true solution of the problem at (x, t) and its three derivatives, as
// enclosures:
// - D > 0, t > 0: the steady state in closed form less the transient
//   series, summed until a bound of its tail is below 2^-110 min(1, x)
//   times the first term's decay;
// - D = 0, t > 0: n = e^-t x + (1 - e^-t)(sin 4x - sin 2x), where the
//   series of d2n/dx2 does not converge;
// - t = 0: the initial state;
// - no value for D < 0, t < 0 or x outside [0, pi/2], where there is no
//   solution to compare with, nor where D t is so small that the series
//   needs more terms than allowed.

#include <cstdint>
#include <optional>

#include "exactvalues.h"
#include "solver/problem.h"

namespace rdcalc {

struct TSolutionOutcome {
    std::optional<TExactValues> Values;
    TExactReason Reason = TExactReason::None;  // why there are none
    // D = 0 and t > 0: the sums of d2n/dx2 do not converge to the solution.
    bool XxSeriesDiverges = false;
    std::int64_t TransientTerms = 0;  // terms of the transient series summed
};

// The term count of params is not used.
TSolutionOutcome TrueSolution(const TProblemParams& params, const TExactOptions& options = {});

// The terms of the transient series that leave a tail below
// 2^-110 min(1, x) e^(-D t), for D > 0, t > 0 and x > 0; nothing above
// limit.
std::optional<std::int64_t> TransientTermsNeeded(double d, double t, double x, std::int64_t limit);

// A bound of the tail of each Transient sum after the first m terms
// (m >= 3, D > 0, t > 0): 16 eps_(m+1) / (1 - e^(-8 D t (m+1))).
TBall TransientTail(double d, double t, std::int64_t m);

}  // namespace rdcalc

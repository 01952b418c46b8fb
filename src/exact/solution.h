#pragma once
// The true solution of the problem at (x, t) and its three derivatives, as
// enclosures:
// - D > 0, t > 0: the steady state in closed form less the transient
//   series, summed until a bound of its tail is below 2^-110 times the
//   first term's decay (times min(1, x) for the sums of sines, whose
//   terms vanish with x);
// - D = 0, t > 0: n = e^-t x + (1 - e^-t)(sin 4x - sin 2x), where the
//   series of d2n/dx2 does not converge;
// - t = 0: the initial state;
// - no value for D < 0, t < 0 or x outside [0, pi/2], where there is no
//   solution to compare with, nor where D t is so small that the series
//   needs more terms than allowed.

#include <cstdint>
#include <optional>

#include "exactvalues.h"
#include "termsums.h"
#include "solver/problem.h"

namespace rdcalc {

struct TSolutionOutcome {
    std::optional<TExactValues> Values;
    TGap Reason = TGap::None;  // why there are none
    // D = 0 and t > 0: the sums of d2n/dx2 do not converge to the solution.
    bool XxSeriesDiverges = false;
    std::int64_t TransientTerms = 0;  // terms of the transient series summed
    // D > 0, t > 0: the transient series' sums (termsums.h), each widened
    // by its tail's bound, from which the values are formed.
    std::optional<std::array<TBall, kCoefficientCount>> Transient;
};

// The term count of params is not used.
TSolutionOutcome TrueSolution(const TProblemParams& params, const TExactOptions& options = {});

// The same outcome's values formed again at the calling thread's working
// precision (ball.h), from the transient sums it holds: narrower where the
// solution is a tiny correction of a large value (D = 1e300: n = x + ...).
TSolutionOutcome TrueSolutionAgain(const TProblemParams& params, const TSolutionOutcome& outcome);

// The terms of the transient series that leave tails below 2^-110 e^(-D t)
// (the cosine sum) and 2^-110 min(1, x) e^(-D t) (the sine sums), for
// D > 0, t > 0 and x >= 0; nothing above limit.
std::optional<std::int64_t> TransientTermsNeeded(double d, double t, double x, std::int64_t limit);

// Bounds of the tails of the Transient sums after the first m terms
// (m >= 3, D > 0, t > 0, x >= 0), e^(-D t) times
//   cosine: 16 eps_(m+1) / (1 - q),      q = e^(-8 D t (m+1)),
//   sines:  the smaller of that and 16 x h eps_(m+1) / (1 - q (h+2)/h),
// with h = 2m + 1 and eps_(m+1) = e^(-D t (h^2 - 1)).
struct TTransientTails {
    TBall Cosine, Sine;
};
TTransientTails TransientTails(double d, double t, double x, std::int64_t m);

}  // namespace rdcalc

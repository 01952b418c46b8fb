#pragma once
// The exact N-term sums: the same N terms that SumSeries adds, with the
// exact coefficients, rates, sines, cosines and exponentials and no
// rounding, as enclosures; and the residual of the equation for them,
//   D d2n_N/dx2 - n_N + 2 sin(x) cos(3x) - dn_N/dt,
// which is what the residual would be without rounding.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "exactvalues.h"
#include "termsums.h"
#include "solver/problem.h"

namespace rdcalc {

struct TExactSums {
    TExactValues Values;  // n_N, dn_N/dt, dn_N/dx, d2n_N/dx2
    TBall Residual;
};

struct TExactSumsOutcome {
    std::optional<TExactSums> Sums;
    TGap Reason = TGap::None;  // why there are none
    // What Sums is formed from (ExactSums alone keeps it).
    std::optional<TTermSums> Terms;
};

// The sums of the first params.TermCount terms (none for a count <= 0).
TExactSumsOutcome ExactSums(const TProblemParams& params, const TExactOptions& options = {});

// The same outcome's sums formed again from its Terms at the calling
// thread's working precision (ball.h): narrower where a sum is a tiny
// correction of a large value (x + 10^-300, at t = 1e-300 or D = 1e300).
TExactSumsOutcome ExactSumsAgain(const TProblemParams& params, const TExactSumsOutcome& outcome);

// The sums at each of the term counts (increasing; params.TermCount is not
// used), from one pass over the terms.
std::vector<TExactSumsOutcome> ExactSumsAtTermCounts(const TProblemParams& params,
                                                     std::span<const std::int32_t> termCounts,
                                                     const TExactOptions& options = {});

}  // namespace rdcalc

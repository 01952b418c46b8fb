#pragma once
// What one evaluation of the series gave, as bits: the sums' doubles, or
// the failure's class, for exact comparison of evaluations.

#include <ostream>
#include <string>

#include "bits.h"
#include "failureclass.h"
#include "solver/pointoutcome.h"

namespace rdcalc::test {

struct OutcomeBits {
    std::string failure;  // the class; empty for sums
    std::uint64_t n = 0, nt = 0, nx = 0, nxx = 0;
    bool operator==(const OutcomeBits&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const OutcomeBits& o)
{
    return os << (o.failure.empty() ? "sums" : o.failure) << " " << std::hex << o.n << " " << o.nt << " " << o.nx << " "
              << o.nxx << std::dec;
}

inline OutcomeBits BitsOf(const TPointOutcome& outcome)
{
    if (outcome.Failure)
        return {FailureClassName(*outcome.Failure)};
    const TSeriesSums& s = outcome.Sums;
    return {"", Bits(s.N), Bits(s.Nt), Bits(s.Nx), Bits(s.Nxx)};
}

// The outcome of an evaluation that returns the sums or throws.
template <class Evaluate>
OutcomeBits OutcomeBitsOf(Evaluate evaluate)
{
    return BitsOf(OutcomeOf(evaluate));
}

}  // namespace rdcalc::test

#pragma once
// The sums of the terms first..end for each of several increasing ends,
// from one pass over the terms spread over the processors: in fixed point
// or in balls.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "solver/problem.h"
#include "spread.h"
#include "termsums.h"

namespace rdcalc {

enum class TTermPath { FixedPoint, Balls };

// The sums of the terms first..ends[k] for each k (ends increasing, none
// below first - 1). Nothing where the fixed-point path does not hold the
// point (fixedterms.h); the ball path holds every point.
std::optional<std::vector<TTermSums>> SumTermsUpTo(const TProblemParams& params, std::int64_t first,
                                                   std::span<const std::int64_t> ends, TTermKinds kinds, TTermPath path,
                                                   const TRunControl& control);

}  // namespace rdcalc

#pragma once

#include "problem.h"

namespace rdcalc {

// Sums the truncated Fourier series of n(x, t) and of its derivatives at
// (X, T). Either returns all four sums or throws EZeroDivide, EOverflow or
// EInvalidOp for the first fault of the evaluation.
TSeriesSums SumSeries(const TProblemParams& params);

}  // namespace rdcalc

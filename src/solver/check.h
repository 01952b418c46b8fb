#pragma once

#include "problem.h"

namespace rdcalc {

// Puts the sums back into the equation: Rhs = D*Nxx - N + 2 sin(x) cos(3x),
// Residual = Rhs - Nt, both in extended. Does not fault for finite inputs.
TCheckValues CheckEquation(const TProblemParams& params, const TSeriesSums& sums);

// (Rhs - Nt) / Nt in extended. EZeroDivide when Nt is zero, EInvalidOp when
// the residual is zero as well.
long double RelativeResidual(const TProblemParams& params, const TSeriesSums& sums);

}  // namespace rdcalc

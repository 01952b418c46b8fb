#pragma once
// Values that the series does not define, which the views say as such
// rather than as faults: the relative residual of the steady state, whose
// dn/dt is 0, and d²n/dx² at D = 0, whose series does not converge for
// t > 0 (every term decays as e^-t, and the terms of d²n/dx² do not fall
// with their index).

#include <optional>

#include "command/point.h"
#include "plotrequest.h"

namespace rdcalc {

// Whether the point's relative residual is not defined: a point of the
// steady state, whose dn/dt is 0.
bool RelativeResidualUndefined(TPointSet set, const TPoint& point);

// The point's fault, if it has one: its failure, unless that is only the
// relative residual that is not defined.
std::optional<TFailure> PointFault(TPointSet set, const TPoint& point);

// Whether the series of d²n/dx² does not converge at these inputs, and
// what is said after its value or its curve's name then.
bool SecondDerivativeDiverges(const TProblemParams& params);
extern const char kDivergesNote[];

}  // namespace rdcalc

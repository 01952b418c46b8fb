/*
 * Tells values the series leaves undefined from real failures, by the point's set, sums and
 * inputs.
 */
#include "undefinedvalues.h"

namespace rdcalc {

const char kDivergesNote[] = " (ряд не сходится при D = 0)";

bool RelativeResidualUndefined(TPointSet set, const TPoint& point)
{
    // A point without Sums gives false here, so PointFault still passes on its failure.
    return IsSteadyState(set) && point.Sums && point.Sums->Nt == 0 && !point.RelativeResidual && point.Params.X > 0;
}

std::optional<TFailure> PointFault(TPointSet set, const TPoint& point)
{
    return RelativeResidualUndefined(set, point) ? std::nullopt : point.Failure;
}

bool SecondDerivativeDiverges(const TProblemParams& params)
{
    // At t = 0 every term is 0.
    return params.D == 0 && params.T > 0;
}

}  // namespace rdcalc

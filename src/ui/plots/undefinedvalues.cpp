#include "undefinedvalues.h"

namespace rdcalc {

const char kDivergesNote[] = " (ряд не сходится при D = 0)";

bool RelativeResidualUndefined(TPlotSeries series, const TPoint& point)
{
    return IsSteadyState(series) && point.Sums && point.Sums->Nt == 0 && !point.RelativeResidual && point.Params.X > 0;
}

std::optional<TFailure> PointFault(TPlotSeries series, const TPoint& point)
{
    return RelativeResidualUndefined(series, point) ? std::nullopt : point.Failure;
}

bool SecondDerivativeDiverges(const TProblemParams& params)
{
    // At t = 0 every term is 0.
    return params.D == 0 && params.T > 0;
}

}  // namespace rdcalc

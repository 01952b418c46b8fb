/*
 * Turns the outcome of a series into a finished point and tells when x is beyond pi/2.
 */
#include "point.h"

#include "solver/check.h"

namespace rdcalc {

// Negating <= makes NaN count as beyond, which a plain > would not.
bool BeyondHalfPi(double x)
{
    // There is no lower bound.
    return !(static_cast<long double>(x) <= kExtendedHalfPi);
}

bool WarnsOfRange(const TPoint& point)
{
    return point.InputsRead == 4 && BeyondHalfPi(point.Params.X);
}

TPoint CompletePoint(const TProblemParams& params, const TPointOutcome& series)
{
    TPoint point;
    point.Params = params;
    if (series.Failure) {
        point.Failure = series.Failure;
        return point;
    }
    point.Sums = series.Sums;
    point.Check = CheckEquation(params, series.Sums);
    if (params.X > 0) {
        // A failure here is stored rather than passed on, so the sums and check values set above
        // survive.
        try {
            point.RelativeResidual = RelativeResidual(params, series.Sums);
        } catch (...) {
            point.Failure = CurrentFailure();
        }
    }
    return point;
}

}  // namespace rdcalc

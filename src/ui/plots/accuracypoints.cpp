#include "accuracypoints.h"

#include <algorithm>

#include "command/evaluation.h"

namespace rdcalc {

TAccuracyPoints EvaluateAccuracyPoints(const TPlotRequest& request, TPointSet set, const TRunControl& control)
{
    // The 80-bit sums the first pass of the work, the exact sums (those of
    // the sums, then of the true solution's series) the rest.
    const std::int64_t terms = std::max<std::int64_t>(1, request.Params.TermCount);
    const TRunControl sums = control.Part(0, terms, kAccuracyWork * terms);
    TExactOptions exact;
    exact.Run = control.Part(terms, (kAccuracyWork - 1) * terms, kAccuracyWork * terms);
    TAccuracyPoints result;
    if (set == TPointSet::Accuracy) {
        result.Points.push_back(EvaluatePoint(request.Params, sums));
        result.Records.push_back(EvaluateAccuracy(result.Points[0], exact));
    } else {
        result.Points = EvaluateConvergence(request.Params, request.TermCounts, sums);
        result.Records = EvaluateConvergenceAccuracy(result.Points, exact);
    }
    return result;
}

}  // namespace rdcalc

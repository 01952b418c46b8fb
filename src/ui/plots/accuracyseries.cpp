#include "accuracyseries.h"

#include <algorithm>

#include "command/evaluation.h"

namespace rdcalc {

namespace {

// The share of the work that the 80-bit sums take.
constexpr double kSumsShare = 1 / kAccuracyWork;

double Terms(const TPlotRequest& request)
{
    return std::max(1.0, static_cast<double>(request.Params.TermCount));
}

TSeriesRunOptions SumsOptions(const TPlotRequest& request, const TShareProgress& progress)
{
    TSeriesRunOptions options;
    options.ProgressInterval = 1;  // every block: a cancel is seen at once
    options.Progress = [&progress, terms = Terms(request)](std::int64_t done) {
        return progress(kSumsShare * std::min(1.0, static_cast<double>(done) / terms));
    };
    return options;
}

// The exact sums' progress counts the terms of every pass they make: those
// of the sums, then of the true solution's series.
TExactOptions ExactOptions(const TPlotRequest& request, const TShareProgress& progress)
{
    TExactOptions options;
    options.ProgressInterval = 1;  // every chunk of terms
    options.Progress = [&progress, terms = Terms(request)](std::int64_t done) {
        return progress(kSumsShare + (1 - kSumsShare) * std::min(1.0, static_cast<double>(done) / terms));
    };
    return options;
}

}  // namespace

TAccuracySeries EvaluateAccuracySeries(const TPlotRequest& request, TPlotSeries series, const TShareProgress& progress)
{
    TAccuracySeries result;
    if (series == TPlotSeries::Accuracy) {
        result.Points.push_back(EvaluatePoint(request.Params, SumsOptions(request, progress)));
        result.Records.push_back(EvaluateAccuracy(result.Points[0], ExactOptions(request, progress)));
    } else {
        result.Points = EvaluateConvergence(request.Params, request.TermCounts, SumsOptions(request, progress));
        result.Records = EvaluateConvergenceAccuracy(result.Points, ExactOptions(request, progress));
    }
    return result;
}

}  // namespace rdcalc

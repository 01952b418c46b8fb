#include "evaluation.h"

#include <algorithm>

#include "processorstandins.h"

namespace rdcalc {

namespace {

// A negative count is no work. The 64-bit result keeps the products below from being formed in 32
// bits: 1,000,000 terms at 5,000 values are 5,000,000,000 evaluations.
std::int64_t Terms(const TProblemParams& params)
{
    return std::max<std::int64_t>(params.TermCount, 0);
}

}  // namespace

TSeriesRunOptions ProgramRunOptions(const TRunControl& control, std::int64_t termEvaluations)
{
    TSeriesRunOptions options;
    options.Run = control;
    if (termEvaluations > options.SmallTermCount)
        options.StandIns = ProcessorStandIns();
    return options;
}

TPoint EvaluatePoint(const TProblemParams& params, const TRunControl& control)
{
    const TSeriesRunOptions run = ProgramRunOptions(control, Terms(params));
    return CompletePoint(params, OutcomeOf([&] { return SumSeriesParallel(params, run); }));
}

TPoint PointOfFailedReading(const TReading& reading, TFailure failure)
{
    TPoint point;
    point.Params = reading.Params;
    point.InputsRead = reading.Read;
    point.Failure = std::move(failure);
    return point;
}

TPoint EvaluateEntryTexts(const TEntryTexts& texts, const TRunControl& control)
{
    const TReading reading = ReadEntryTexts(texts);
    if (reading.Failure)
        return PointOfFailedReading(reading, *reading.Failure);
    return EvaluatePoint(reading.Params, control);
}

std::vector<TPoint> EvaluateSweep(const TProblemParams& params, TSweepVariable variable, std::span<const double> values,
                                  const TRunControl& control)
{
    const TSeriesRunOptions run = ProgramRunOptions(control, Terms(params) * static_cast<std::int64_t>(values.size()));
    const std::vector<TPointOutcome> outcomes = SumSeriesSweep(params, variable, values, run);
    std::vector<TPoint> points;
    points.reserve(values.size());
    for (std::size_t j = 0; j < values.size(); ++j) {
        // CompletePoint computes the check values from these parameters, so they must hold the
        // same x or t that outcome j was summed at.
        TProblemParams p = params;
        (variable == TSweepVariable::X ? p.X : p.T) = values[j];
        points.push_back(CompletePoint(p, outcomes[j]));
    }
    return points;
}

std::vector<TPoint> EvaluateGrid(const TProblemParams& params, std::span<const double> xs, std::span<const double> ts,
                                 const TRunControl& control)
{
    const TSeriesRunOptions run =
        ProgramRunOptions(control, Terms(params) * static_cast<std::int64_t>(xs.size() * ts.size()));
    const std::vector<TPointOutcome> outcomes = SumSeriesGrid(params, xs, ts, run);
    std::vector<TPoint> points;
    points.reserve(outcomes.size());
    // t is the outer loop so that the points land in GridIndex order: with three xs, the point of
    // xs[2] and ts[1] is at 1 * 3 + 2 = 5.
    for (std::size_t it = 0; it < ts.size(); ++it) {
        for (std::size_t ix = 0; ix < xs.size(); ++ix) {
            TProblemParams p = params;
            p.X = xs[ix];
            p.T = ts[it];
            points.push_back(CompletePoint(p, outcomes[GridIndex(ix, it, xs.size())]));
        }
    }
    return points;
}

// The counts increase, so the last one sizes the run: 10, 100 and 1,000 cost 1,000 evaluations,
// not 1,110. An empty list is sized as 0, since back() needs an element.
std::vector<TPoint> EvaluateConvergence(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                        const TRunControl& control)
{
    // One pass over the terms of the last count.
    const TSeriesRunOptions run =
        ProgramRunOptions(control, termCounts.empty() ? 0 : std::max<std::int64_t>(termCounts.back(), 0));
    const std::vector<TPointOutcome> outcomes = SumSeriesAtTermCounts(params, termCounts, run);
    std::vector<TPoint> points;
    points.reserve(termCounts.size());
    for (std::size_t k = 0; k < termCounts.size(); ++k) {
        TProblemParams p = params;
        p.TermCount = termCounts[k];
        points.push_back(CompletePoint(p, outcomes[k]));
    }
    return points;
}

}  // namespace rdcalc

#include "evaluation.h"

#include "standins.h"

namespace rdcalc {

TSeriesRunOptions ProgramRunOptions(const TProblemParams& params, TSeriesRunOptions options)
{
    if (RunsInBlocks(params, options))
        options.StandIns = ProcessorStandIns();
    return options;
}

TPoint EvaluatePoint(const TProblemParams& params, const TSeriesRunOptions& options)
{
    const TSeriesRunOptions run = ProgramRunOptions(params, options);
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

TPoint EvaluateEntryTexts(const TEntryTexts& texts, const TSeriesRunOptions& options)
{
    const TReading reading = ReadEntryTexts(texts);
    if (reading.Failure)
        return PointOfFailedReading(reading, *reading.Failure);
    return EvaluatePoint(reading.Params, options);
}

std::vector<TPoint> EvaluateSweep(const TProblemParams& params, TSweepVariable variable, std::span<const double> values,
                                  const TSeriesRunOptions& options)
{
    TSeriesRunOptions run = options;
    run.StandIns = ProcessorStandIns();
    const std::vector<TPointOutcome> outcomes = SumSeriesSweep(params, variable, values, run);
    std::vector<TPoint> points;
    points.reserve(values.size());
    for (std::size_t j = 0; j < values.size(); ++j) {
        TProblemParams p = params;
        (variable == TSweepVariable::X ? p.X : p.T) = values[j];
        points.push_back(CompletePoint(p, outcomes[j]));
    }
    return points;
}

std::vector<TPoint> EvaluateGrid(const TProblemParams& params, std::span<const double> xs, std::span<const double> ts,
                                 const TSeriesRunOptions& options)
{
    TSeriesRunOptions run = options;
    run.StandIns = ProcessorStandIns();
    const std::vector<TPointOutcome> outcomes = SumSeriesGrid(params, xs, ts, run);
    std::vector<TPoint> points;
    points.reserve(outcomes.size());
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

std::vector<TPoint> EvaluateConvergence(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                        const TSeriesRunOptions& options)
{
    TSeriesRunOptions run = options;
    run.StandIns = ProcessorStandIns();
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

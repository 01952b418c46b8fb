#include "accuracy.h"

#include "accuracylayer.h"

#include <algorithm>

namespace rdcalc {

namespace {

TAccuracy NoteOnly(TGap gap)
{
    TAccuracy record;
    record.Notes.push_back(gap);
    return record;
}

std::vector<TShownPoint> ShownPoints(std::span<const TPoint> points)
{
    std::vector<TShownPoint> shown;
    shown.reserve(points.size());
    for (const TPoint& point : points)
        shown.push_back(ShownPoint(point));
    return shown;
}

// Without the module: a failed point's note, or the module's.
std::vector<TAccuracy> WithoutModule(std::span<const TPoint> points)
{
    std::vector<TAccuracy> records;
    for (const TPoint& point : points)
        records.push_back(NoteOnly(point.Sums ? TGap::NoModule : TGap::PointFailed));
    return records;
}

}  // namespace

TShownPoint ShownPoint(const TPoint& point)
{
    return {point.Params, point.Sums};
}

TAccuracy EvaluateAccuracy(const TPoint& point, const TExactOptions& options)
{
    return EvaluateAccuracies(std::span(&point, 1), options)[0];
}

std::vector<TAccuracy> EvaluateAccuracies(std::span<const TPoint> points, const TExactOptions& options)
{
    const bool anySums = std::any_of(points.begin(), points.end(), [](const TPoint& p) { return p.Sums.has_value(); });
    // A failed point needs no module: its note is its record.
    const TAccuracyModule* module = anySums ? AccuracyModule() : nullptr;
    if (!module)
        return WithoutModule(points);
    return module->Records(ShownPoints(points), options);
}

TConvergenceAccuracy::TConvergenceAccuracy(std::span<const TPoint> points, const TExactOptions& options)
    : points_(points)
{
    const TAccuracyModule* module = points.empty() ? nullptr : AccuracyModule();
    if (!module)
        return;
    std::vector<std::int32_t> counts;
    for (const TPoint& point : points)
        counts.push_back(point.Params.TermCount);
    pass_ = module->Convergence(points[0].Params, counts, options);
}

std::vector<TAccuracy> TConvergenceAccuracy::Records(std::size_t first, std::size_t count, int threads) const
{
    const std::span<const TPoint> points = points_.subspan(first, count);
    if (!pass_)
        return WithoutModule(points);
    return pass_->Records(first, ShownPoints(points), threads);
}

std::vector<TAccuracy> EvaluateConvergenceAccuracy(std::span<const TPoint> points, const TExactOptions& options)
{
    return TConvergenceAccuracy(points, options).Records(0, points.size());
}

const char* AccuracyNoteText(TGap note)
{
    switch (note) {
    case TGap::None: return "";
    case TGap::PointFailed: return "no sums to compare: the computation failed";
    case TGap::NegativeD: return "no solution to compare with: D < 0";
    case TGap::NegativeT: return "no solution to compare with: t < 0";
    case TGap::XOutside: return "no solution to compare with: x outside [0, pi/2]";
    case TGap::ZeroRate: return "no exact sums: a rate D*h^2 + 1 is zero";
    case TGap::TooManyBallTerms: return "no exact sums: too many terms for the slow exact path";
    case TGap::TransientTooLong: return "no solution: D*t too small for its series";
    case TGap::OutOfRange: return "no exact sums: a value beyond the range of the exact arithmetic";
    case TGap::XxSeriesDiverges: return "at D = 0 the series of d2n/dx2 does not converge";
    case TGap::TooWide: return "some enclosures too wide to certify every figure";
    case TGap::BeyondRange:
        return "some values lie outside 2^-(2^61) to 2^(2^61) in magnitude: their figures are not written";
    case TGap::RecordFailed: return "no accuracy record: its computation failed";
    case TGap::ErrorIsZero: return "the error is 0";
    case TGap::NoModule: return "no accuracy record: the accuracy module is not available";
    }
    return "";
}

std::string AccuracyNoteLine(const TAccuracy& accuracy)
{
    std::string line;
    for (const TGap note : accuracy.Notes) {
        if (!line.empty())
            line += "; ";
        line += AccuracyNoteText(note);
        if (note == TGap::NoModule)
            line += " (" + AccuracyModuleProblem() + ")";
    }
    return line;
}

}  // namespace rdcalc

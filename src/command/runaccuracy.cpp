#include "runaccuracy.h"

#include <algorithm>
#include <functional>

#include "fields.h"

namespace rdcalc {

namespace {

// Rows given at once with their records: at most this many, and those of
// about this many terms in all, so that rows follow each other soon
// however long a point's exact sums take.
constexpr std::size_t kChunkPoints = 4096;
constexpr std::int64_t kTermsInTurn = std::int64_t{1} << 24;

std::int64_t TermsOf(const TPoint& point)
{
    return std::max<std::int64_t>(point.Params.TermCount, 0);
}

// The control of the exact sums of a run's points of `terms` terms: its
// second pass over the terms.
TRunControl ExactControl(const TRunSettings& settings, std::int64_t terms)
{
    return settings.Control.Part(terms, terms, 2 * terms);
}

std::vector<TRunPoint> RunPoints(std::vector<TPoint> points)
{
    std::vector<TRunPoint> run(points.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        run[k].Point = std::move(points[k]);
    return run;
}

// The records of the points, which are points[before...] of `all` points
// for the progress: side by side where they have few terms (the module
// decides).
void AddRecords(std::span<TRunPoint> run, const TRunSettings& settings, std::size_t before, std::size_t all)
{
    if (run.empty())
        return;
    std::vector<TPoint> points;
    for (const TRunPoint& point : run)
        points.push_back(point.Point);
    const std::int64_t terms = TermsOf(run[0].Point);
    const auto count = static_cast<std::int64_t>(run.size());
    // The records of these points take their share of the exact sums of
    // all; the module makes them side by side where they have few terms.
    TExactOptions options;
    options.Run =
        ExactControl(settings, terms)
            .Part(static_cast<std::int64_t>(before) * terms, count * terms, static_cast<std::int64_t>(all) * terms);
    std::vector<TAccuracy> records = EvaluateAccuracies(points, options);
    for (std::size_t k = 0; k < run.size(); ++k)
        run[k].Accuracy = std::move(records[k]);
}

}  // namespace

TRunControl SumsControl(const TRunSettings& settings, std::int64_t termCount)
{
    if (!settings.Accuracy)
        return settings.Control;
    const std::int64_t terms = std::max<std::int64_t>(termCount, 0);
    return settings.Control.Part(0, terms, 2 * terms);
}

std::vector<TRunPoint> WithAccuracy(std::vector<TPoint> points, const TRunSettings& settings)
{
    std::vector<TRunPoint> run = RunPoints(std::move(points));
    if (settings.Accuracy)
        AddRecords(run, settings, 0, run.size());
    return run;
}

TRecordsInTurn::TRecordsInTurn(const TRunSettings& settings) : settings_(settings) {}

std::vector<TRunPoint> TRecordsInTurn::Next(const std::function<std::vector<TPoint>()>& compute)
{
    if (!settings_.Accuracy)
        return RunPoints(compute());
    if (next_ == held_.size()) {
        held_ = compute();
        next_ = 0;
    }
    if (held_.empty())
        return {};
    // The exact sums of about 2^24 terms at a time (a second or so).
    const std::int64_t terms = std::max<std::int64_t>(TermsOf(held_[0]), 1);
    const auto most = static_cast<std::size_t>(std::clamp<std::int64_t>(kTermsInTurn / terms, 1, kChunkPoints));
    const std::size_t count = std::min(most, held_.size() - next_);
    std::vector<TRunPoint> run = RunPoints(
        {std::make_move_iterator(held_.begin() + next_), std::make_move_iterator(held_.begin() + next_ + count)});
    AddRecords(run, settings_, next_, held_.size());
    next_ += count;
    return run;
}

TConvergenceRows::TConvergenceRows(std::vector<TPoint> points, const TRunSettings& settings)
    : points_(std::move(points)), settings_(settings)
{
    // A point whose texts could not be read has no term count to pass over.
    if (!settings.Accuracy || points_.empty() || points_[0].InputsRead < kEntryFieldCount)
        return;
    TExactOptions options;
    options.Run = ExactControl(settings, TermsOf(points_.back()));
    accuracy_.emplace(points_, options);
}

std::vector<TRunPoint> TConvergenceRows::Next()
{
    const std::size_t count = std::min(kChunkPoints, points_.size() - next_);
    std::vector<TRunPoint> run = RunPoints({points_.begin() + next_, points_.begin() + next_ + count});
    if (accuracy_) {
        std::vector<TAccuracy> records = accuracy_->Records(next_, count, settings_.Control.Threads);
        for (std::size_t k = 0; k < count; ++k)
            run[k].Accuracy = std::move(records[k]);
    } else if (settings_.Accuracy)
        for (TRunPoint& point : run)
            point.Accuracy = EvaluateAccuracy(point.Point);
    next_ += count;
    return run;
}

}  // namespace rdcalc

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

// The progress of the second pass over `all` points, told the terms done
// over the exact sums of those from `before` on.
std::function<bool(std::int64_t)> SecondPass(const TRunSettings& settings, std::int64_t terms, std::size_t all,
                                             std::size_t before = 0)
{
    if (!settings.Progress)
        return {};
    const auto count = static_cast<std::int64_t>(std::max<std::size_t>(all, 1));
    const std::int64_t doneBefore = static_cast<std::int64_t>(before) * terms;
    return [progress = settings.Progress, terms, count, doneBefore](std::int64_t done) {
        return progress(terms + std::min((doneBefore + done) / count, terms), 2 * terms);
    };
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
    TExactOptions options;
    options.Threads = settings.Threads;
    options.Progress = SecondPass(settings, TermsOf(run[0].Point), all, before);
    std::vector<TAccuracy> records = EvaluateAccuracies(points, options);
    for (std::size_t k = 0; k < run.size(); ++k)
        run[k].Accuracy = std::move(records[k]);
}

}  // namespace

TSeriesRunOptions SeriesRunOptions(const TRunSettings& settings, std::int64_t termCount)
{
    TSeriesRunOptions options;
    options.Threads = settings.Threads;
    if (settings.Progress) {
        const std::int64_t total = settings.Accuracy ? 2 * std::max<std::int64_t>(termCount, 0) : termCount;
        options.Progress = [progress = settings.Progress, total](std::int64_t done) { return progress(done, total); };
    }
    return options;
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
    options.Threads = settings.Threads;
    options.Progress = SecondPass(settings, TermsOf(points_.back()), 1);
    accuracy_.emplace(points_, options);
}

std::vector<TRunPoint> TConvergenceRows::Next()
{
    const std::size_t count = std::min(kChunkPoints, points_.size() - next_);
    std::vector<TRunPoint> run = RunPoints({points_.begin() + next_, points_.begin() + next_ + count});
    if (accuracy_) {
        std::vector<TAccuracy> records = accuracy_->Records(next_, count, settings_.Threads);
        for (std::size_t k = 0; k < count; ++k)
            run[k].Accuracy = std::move(records[k]);
    } else if (settings_.Accuracy)
        for (TRunPoint& point : run)
            point.Accuracy = EvaluateAccuracy(point.Point);
    next_ += count;
    return run;
}

}  // namespace rdcalc

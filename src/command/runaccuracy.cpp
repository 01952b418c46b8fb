#include "runaccuracy.h"

#include <algorithm>
#include <functional>
#include <span>

#include "fields.h"
#if RDCALC_ACCURACY
#include "exact/spread.h"
#endif

namespace rdcalc {

namespace {

// Below this many terms a point's exact sums leave threads idle (each takes
// some thousands of terms at a time, and a team takes time to start): the
// records of such points are made side by side. At 10^4 terms and 65 x 65
// points that takes two thirds of the time on two processors.
constexpr std::int64_t kSideBySideTerms = std::int64_t{1} << 20;
// Rows given at once with their records: at most this many, and those of
// about this many terms in all, so that rows follow each other soon
// however long a point's exact sums take.
constexpr std::size_t kChunkPoints = 4096;
constexpr std::int64_t kTermsInTurn = std::int64_t{1} << 24;

std::int64_t TermsOf(const TPoint& point)
{
    return std::max<std::int64_t>(point.Params.TermCount, 0);
}

#if RDCALC_ACCURACY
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

// work(k) for every k below count, side by side on the threads, with the
// progress told `terms` terms for each k done.
void SideBySide(std::size_t count, std::int64_t terms, int threads, std::function<bool(std::int64_t)> progress,
                const std::function<void(std::size_t k)>& work)
{
    TSpreadOptions spread;
    spread.Threads = threads;
    spread.Progress = std::move(progress);
    SpreadChunks(
        static_cast<std::int64_t>(count), [terms](std::int64_t) { return terms; },
        [&](int, std::int64_t k) { work(static_cast<std::size_t>(k)); }, spread);
}
#endif

std::vector<TRunPoint> RunPoints(std::vector<TPoint> points)
{
    std::vector<TRunPoint> run(points.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        run[k].Point = std::move(points[k]);
    return run;
}

// The records of the points, which are points[before...] of `all` points
// for the progress.
void AddRecords(std::span<TRunPoint> run, const TRunSettings& settings, std::size_t before, std::size_t all)
{
#if !RDCALC_ACCURACY
    // The tool refuses --accuracy in such a build: no run asks for records.
    (void)run, (void)settings, (void)before, (void)all;
#else
    if (run.empty())
        return;
    const std::int64_t terms = TermsOf(run[0].Point);
    const std::function<bool(std::int64_t)> progress = SecondPass(settings, terms, all, before);
    if (run.size() > 1 && terms < kSideBySideTerms) {
        SideBySide(run.size(), terms, settings.Threads, progress, [&run](std::size_t k) {
            TExactOptions alone;
            alone.Threads = 1;
            run[k].Accuracy = EvaluateAccuracy(run[k].Point, alone);
        });
        return;
    }
    for (std::size_t k = 0; k < run.size(); ++k) {
        TExactOptions options;
        options.Threads = settings.Threads;
        if (progress) {
            const std::int64_t done = static_cast<std::int64_t>(k) * terms;
            options.Progress = [&progress, done, terms](std::int64_t more) {
                return progress(done + std::min(more, terms));
            };
        }
        run[k].Accuracy = EvaluateAccuracy(run[k].Point, options);
    }
#endif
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
#if RDCALC_ACCURACY
    // A point whose texts could not be read has no term count to pass over.
    if (!settings.Accuracy || points_.empty() || points_[0].InputsRead < kEntryFieldCount)
        return;
    TExactOptions options;
    options.Threads = settings.Threads;
    options.Progress = SecondPass(settings, TermsOf(points_.back()), 1);
    accuracy_.emplace(points_, options);
#endif
}

std::vector<TRunPoint> TConvergenceRows::Next()
{
    const std::size_t count = std::min(kChunkPoints, points_.size() - next_);
    std::vector<TRunPoint> run = RunPoints({points_.begin() + next_, points_.begin() + next_ + count});
#if RDCALC_ACCURACY
    if (accuracy_)
        SideBySide(count, 0, settings_.Threads, {},
                   [&](std::size_t k) { run[k].Accuracy = accuracy_->Record(next_ + k); });
    else if (settings_.Accuracy)
        for (TRunPoint& point : run)
            point.Accuracy = EvaluateAccuracy(point.Point);
#endif
    next_ += count;
    return run;
}

}  // namespace rdcalc

/*
 * Chooses, by the run's mode, the source that hands out its points, and holds the sources for a
 * single point, a convergence and a batch. Callers ask a source for points until it gives none.
 * These three sources do their reading and computing inside Next, so a bad entry text becomes a
 * failed point there rather than an error on creation.
 */
#include "runtexts.h"

#include <utility>

#include "batchline.h"
#include "commandtexts.h"
#include "evaluation.h"
#include "runaccuracy.h"
#include "spacedpoints.h"
#include "spacing.h"

namespace rdcalc {

namespace {

// Points computed all at once when they are first asked for.
class TPointList : public TPointSource {
public:
    explicit TPointList(std::function<std::vector<TRunPoint>()> compute) : compute_(std::move(compute)) {}
    std::vector<TRunPoint> Next() override
    {
        // The function is taken out before it is called, so a second call gives no points, even if
        // the first one threw.
        return compute_ ? std::exchange(compute_, nullptr)() : std::vector<TRunPoint>{};
    }

private:
    std::function<std::vector<TRunPoint>()> compute_;
};

std::vector<TRunPoint> OnePoint(const TEntryTexts& texts, const TRunSettings& settings)
{
    const TReading reading = ReadEntryTexts(texts);
    if (reading.Failure)
        return WithAccuracy({PointOfFailedReading(reading, *reading.Failure)}, settings);
    // Told before EvaluatePoint starts, as the sums may take long.
    if (settings.RangeWarningAhead && BeyondHalfPi(reading.Params.X))
        settings.RangeWarningAhead(kRangeWarning);
    return WithAccuracy({EvaluatePoint(reading.Params, SumsControl(settings, reading.Params.TermCount))}, settings);
}

// The points of a convergence, from one pass; their rows a chunk at a time.
class TConvergencePoints : public TPointSource {
public:
    TConvergencePoints(const TRunTexts& texts, const TRunSettings& settings)
        : entries_(texts.Entries), count_(texts.ConvergenceCount), settings_(settings)
    {
    }

    std::vector<TRunPoint> Next() override
    {
        // The first call computes all the points in one pass; later calls only hand out the next
        // chunk of them.
        if (!rows_)
            rows_ = std::make_unique<TConvergenceRows>(Points(), settings_);
        return rows_->Next();
    }

private:
    std::vector<TPoint> Points() const
    {
        const TReading reading = ReadEntryTexts(entries_);
        // A failed reading gives a single point that carries the failure, whatever the count asked
        // for.
        if (reading.Failure)
            return {PointOfFailedReading(reading, *reading.Failure)};
        const TProblemParams& params = reading.Params;
        return EvaluateConvergence(params, LogSpacedTermCounts(params.TermCount, count_),
                                   SumsControl(settings_, params.TermCount));
    }

    TEntryTexts entries_;
    int count_;
    TRunSettings settings_;
    std::unique_ptr<TConvergenceRows> rows_;
};

// The points of a batch, a line at a time, each reporting its progress
// against its own term count.
class TBatchPoints : public TPointSource {
public:
    TBatchPoints(TLineSource lines, const TRunSettings& settings) : lines_(std::move(lines)), settings_(settings) {}

    std::vector<TRunPoint> Next() override
    {
        // An empty line is still a line and gives a point; only a missing value, or no line source
        // at all, ends the batch.
        const std::optional<std::string> line = lines_ ? lines_() : std::nullopt;
        if (!line)
            return {};
        return WithAccuracy({EvaluateBatchLine(*line, settings_.Control)}, settings_);
    }

private:
    // The line's term count where its texts give one; 0 otherwise.
    static std::int64_t TermCountOf(std::string_view line)
    {
        const auto split = SplitBatchLine(line);
        const auto* texts = std::get_if<TEntryTexts>(&split);
        const TReading reading = texts ? ReadEntryTexts(*texts) : TReading{};
        return texts && !reading.Failure ? reading.Params.TermCount : 0;
    }

    TLineSource lines_;
    TRunSettings settings_;
};

}  // namespace

std::unique_ptr<TPointSource> RunPointSource(const TRunTexts& texts, const TRunSettings& settings, TLineSource lines)
{
    switch (texts.Mode) {
    // The texts and settings are captured by copy, because the source is used after this call has
    // returned.
    case TRunMode::Point: return std::make_unique<TPointList>([=] { return OnePoint(texts.Entries, settings); });
    // The sweep and grid sources read their spacing texts on construction, so a failure there
    // leaves this function before any point is computed.
    case TRunMode::Sweep: return SweepPointSource(texts.SweepVariable, texts.Sweep, texts.Entries, settings);
    case TRunMode::Grid: return GridPointSource(texts.Grid, texts.Entries, settings);
    case TRunMode::Convergence: return std::make_unique<TConvergencePoints>(texts, settings);
    case TRunMode::Batch: return std::make_unique<TBatchPoints>(std::move(lines), settings);
    }
    // Reached only with a mode outside the enumeration: a source with no function, which gives no
    // points.
    return std::make_unique<TPointList>(nullptr);
}

}  // namespace rdcalc

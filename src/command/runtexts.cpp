#include "runtexts.h"

#include <utility>

#include "batchline.h"
#include "evaluation.h"
#include "spacing.h"

namespace rdcalc {

namespace {

TSeriesRunOptions SeriesRunOptions(const TRunSettings& settings, std::int64_t termCount)
{
    TSeriesRunOptions options;
    options.Threads = settings.Threads;
    if (settings.Progress)
        options.Progress = [progress = settings.Progress, termCount](std::int64_t done) {
            return progress(done, termCount);
        };
    return options;
}

// Points computed all at once when they are first asked for.
class TPointList : public TPointSource {
public:
    explicit TPointList(std::function<std::vector<TPoint>()> compute) : compute_(std::move(compute)) {}
    std::vector<TPoint> Next() override
    {
        return compute_ ? std::exchange(compute_, nullptr)() : std::vector<TPoint>{};
    }

private:
    std::function<std::vector<TPoint>()> compute_;
};

std::vector<TPoint> OnePoint(const TEntryTexts& texts, const TRunSettings& settings)
{
    const TReading reading = ReadEntryTexts(texts);
    if (reading.Failure)
        return {PointOfFailedReading(reading, reading.Failure)};
    return {EvaluatePoint(reading.Params, SeriesRunOptions(settings, reading.Params.TermCount))};
}

std::vector<TPoint> ConvergencePoints(const TEntryTexts& texts, int count, const TRunSettings& settings)
{
    const TReading reading = ReadEntryTexts(texts);
    if (reading.Failure)
        return {PointOfFailedReading(reading, reading.Failure)};
    const TProblemParams& params = reading.Params;
    return EvaluateConvergence(params, LogSpacedTermCounts(params.TermCount, count),
                               SeriesRunOptions(settings, params.TermCount));
}

// The points of a sweep, a chunk at a time.
class TSweepPoints : public TPointSource {
public:
    TSweepPoints(const TRunTexts& texts, const TRunSettings& settings)
        : variable_(texts.SweepVariable), spacing_(ReadSpacing(texts.Sweep))
    {
        // The swept variable's text is read as a number that can be read,
        // in its place in the order.
        TEntryTexts fixed = texts.Entries;
        fixed[FieldIndex(SweptField(variable_))] = std::string(1, '0');  // not "0": GCC 12 warns wrongly of an overlap
        reading_ = ReadEntryTexts(fixed);
        options_ = SeriesRunOptions(settings, reading_.Params.TermCount);
    }

    std::vector<TPoint> Next() override
    {
        constexpr std::size_t kChunk = 4096;
        std::vector<double> values;
        for (; next_ < spacing_.Count && values.size() < kChunk; ++next_)
            values.push_back(EvenlySpacedValue(spacing_.From, spacing_.To, spacing_.Count, next_));
        if (values.empty())
            return {};
        if (!reading_.Failure)
            return EvaluateSweep(reading_.Params, variable_, values, options_);
        std::vector<TPoint> points;
        for (const double value : values) {
            TReading point = reading_;
            (variable_ == TSweepVariable::X ? point.Params.X : point.Params.T) = value;
            points.push_back(PointOfFailedReading(point, reading_.Failure));
        }
        return points;
    }

private:
    TSweepVariable variable_;
    TSpacing spacing_;
    TReading reading_;
    TSeriesRunOptions options_;
    int next_ = 0;
};

// The points of a batch, a line at a time.
class TBatchPoints : public TPointSource {
public:
    TBatchPoints(TLineSource lines, const TRunSettings& settings) : lines_(std::move(lines))
    {
        options_.Threads = settings.Threads;
    }

    std::vector<TPoint> Next() override
    {
        const std::optional<std::string> line = lines_ ? lines_() : std::nullopt;
        if (!line)
            return {};
        return {EvaluateBatchLine(*line, options_)};
    }

private:
    TLineSource lines_;
    TSeriesRunOptions options_;
};

}  // namespace

TEntryField SweptField(TSweepVariable variable)
{
    return variable == TSweepVariable::X ? TEntryField::X : TEntryField::T;
}

std::unique_ptr<TPointSource> ReadRun(const TRunTexts& texts, const TRunSettings& settings, TLineSource lines)
{
    switch (texts.Mode) {
    case TRunMode::Point: return std::make_unique<TPointList>([=] { return OnePoint(texts.Entries, settings); });
    case TRunMode::Sweep: return std::make_unique<TSweepPoints>(texts, settings);
    case TRunMode::Convergence:
        return std::make_unique<TPointList>(
            [=] { return ConvergencePoints(texts.Entries, texts.ConvergenceCount, settings); });
    case TRunMode::Batch: return std::make_unique<TBatchPoints>(std::move(lines), settings);
    }
    return std::make_unique<TPointList>(nullptr);
}

}  // namespace rdcalc

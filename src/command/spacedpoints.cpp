#include "spacedpoints.h"

#include <algorithm>
#include <utility>

#include "evaluation.h"
#include "runaccuracy.h"
#include "spacing.h"

namespace rdcalc {

namespace {

// Points computed at once: a few megabytes of points and rows.
constexpr std::int64_t kChunkPoints = 4096;
// A grid's chunk holds whole t rows where they fit, so that the sines of
// each x are shared by as many t as may be.
constexpr std::int64_t kGridChunkPoints = 16384;

// The entry texts read with the varying ones (given as "-") read as 0, in
// their places in the order: what is read is each point's but its x or t.
TReading ReadFixed(TEntryTexts texts, std::initializer_list<TEntryField> varying)
{
    for (const TEntryField field : varying)
        texts[FieldIndex(field)] = std::string(1, '0');  // not "0": GCC 12 warns wrongly of an overlap
    return ReadEntryTexts(texts);
}

// The points of a reading that failed, at each of the x and t values.
std::vector<TPoint> FailedPoints(const TReading& reading, std::span<const double> xs, std::span<const double> ts)
{
    std::vector<TPoint> points;
    for (const double t : ts) {
        for (const double x : xs) {
            TReading point = reading;
            point.Params.X = x;
            point.Params.T = t;
            points.push_back(PointOfFailedReading(point, *reading.Failure));
        }
    }
    return points;
}

class TSweepPoints : public TPointSource {
public:
    TSweepPoints(TSweepVariable variable, const TSpacingTexts& values, const TEntryTexts& entries,
                 const TRunSettings& settings)
        : variable_(variable),
          spacing_(ReadSpacing(values)),
          reading_(ReadFixed(entries, {SweptField(variable_)})),
          records_(settings),
          sums_(SumsControl(settings, reading_.Params.TermCount))
    {
    }

    std::vector<TRunPoint> Next() override
    {
        return records_.Next([this] { return NextChunk(); });
    }

private:
    std::vector<TPoint> NextChunk()
    {
        std::vector<double> values;
        for (; next_ < spacing_.Count && std::ssize(values) < kChunkPoints; ++next_)
            values.push_back(EvenlySpacedValue(spacing_.From, spacing_.To, spacing_.Count, next_));
        if (values.empty())
            return {};
        if (!reading_.Failure)
            return EvaluateSweep(reading_.Params, variable_, values, sums_);
        const double fixed[] = {variable_ == TSweepVariable::X ? reading_.Params.T : reading_.Params.X};
        return variable_ == TSweepVariable::X ? FailedPoints(reading_, values, fixed)
                                              : FailedPoints(reading_, fixed, values);
    }

    TSweepVariable variable_;
    TSpacing spacing_;
    TReading reading_;
    TRecordsInTurn records_;
    TRunControl sums_;
    int next_ = 0;
};

// A grid's points, a chunk of whole t rows at a time, or of part of one
// t row where a row alone is more than a chunk.
class TGridPoints : public TPointSource {
public:
    TGridPoints(const TGridTexts& values, const TEntryTexts& entries, const TRunSettings& settings)
        : xs_(ReadSpacing(values.X)),
          ts_(ReadSpacing(values.T)),
          reading_(ReadFixed(entries, {TEntryField::X, TEntryField::T})),
          records_(settings),
          sums_(SumsControl(settings, reading_.Params.TermCount))
    {
    }

    std::vector<TRunPoint> Next() override
    {
        return records_.Next([this] { return NextChunk(); });
    }

private:
    std::vector<TPoint> NextChunk()
    {
        if (nextT_ >= ts_.Count)
            return {};
        const std::int64_t rows = std::max<std::int64_t>(kGridChunkPoints / xs_.Count, 1);
        const int lastX = static_cast<int>(std::min<std::int64_t>(xs_.Count, nextX_ + kGridChunkPoints));
        const int lastT = nextX_ > 0 || lastX < xs_.Count
                              ? nextT_ + 1
                              : static_cast<int>(std::min<std::int64_t>(ts_.Count, nextT_ + rows));
        const std::vector<double> xs = Values(xs_, nextX_, lastX), ts = Values(ts_, nextT_, lastT);
        nextX_ = lastX < xs_.Count ? lastX : 0;
        nextT_ = nextX_ > 0 ? nextT_ : lastT;
        if (!reading_.Failure)
            return EvaluateGrid(reading_.Params, xs, ts, sums_);
        return FailedPoints(reading_, xs, ts);
    }

    static std::vector<double> Values(const TSpacing& spacing, int first, int last)
    {
        std::vector<double> values;
        for (int j = first; j < last; ++j)
            values.push_back(EvenlySpacedValue(spacing.From, spacing.To, spacing.Count, j));
        return values;
    }

    TSpacing xs_, ts_;
    TReading reading_;
    TRecordsInTurn records_;
    TRunControl sums_;
    int nextX_ = 0, nextT_ = 0;  // the first point not given yet
};

}  // namespace

TEntryField SweptField(TSweepVariable variable)
{
    return variable == TSweepVariable::X ? TEntryField::X : TEntryField::T;
}

std::unique_ptr<TPointSource> SweepPointSource(TSweepVariable variable, const TSpacingTexts& values,
                                               const TEntryTexts& entries, const TRunSettings& settings)
{
    return std::make_unique<TSweepPoints>(variable, values, entries, settings);
}

std::unique_ptr<TPointSource> GridPointSource(const TGridTexts& values, const TEntryTexts& entries,
                                              const TRunSettings& settings)
{
    return std::make_unique<TGridPoints>(values, entries, settings);
}

}  // namespace rdcalc

// The accuracy module's entry point and what it offers, made of the
// records (accuracyrecord.h) and the spread of work over the threads.

#include "accuracymodule.h"

#include <algorithm>
#include <exception>

#include "accuracyrecord.h"
#include "foundation/failures.h"
#include "spread.h"

namespace rdcalc {

namespace {

// Below this many terms a point's exact sums leave threads idle (each takes
// some thousands of terms at a time, and a team takes time to start): the
// records of such points are made side by side. At 10^4 terms and 65 x 65
// points that takes two thirds of the time on two processors.
constexpr std::int64_t kSideBySideTerms = std::int64_t{1} << 20;

TAccuracy NoteOnly(TGap gap)
{
    TAccuracy record;
    record.Notes.push_back(gap);
    return record;
}

// The record, or the note that its computation failed: a cancel ends the
// run, any other failure costs this record alone.
template <class Compute>
TAccuracy Guarded(const TShownPoint& point, Compute compute)
{
    if (!point.Sums)
        return NoteOnly(TGap::PointFailed);
    try {
        return compute(*point.Sums);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        return NoteOnly(TGap::RecordFailed);
    }
}

// work(k) for every k below count, side by side on the control's threads,
// with the progress told `terms` terms for each k done.
void SideBySide(std::size_t count, std::int64_t terms, const TRunControl& control,
                const std::function<void(std::size_t k)>& work)
{
    SpreadChunks(
        static_cast<std::int64_t>(count), [terms](std::int64_t) { return terms; },
        [&](int, std::int64_t k) { work(static_cast<std::size_t>(k)); }, control);
}

class TPass final : public TConvergencePass {
public:
    TPass(const TProblemParams& params, std::span<const std::int32_t> termCounts, const TExactOptions& options)
        : records_(params, termCounts, options)
    {
    }

    std::vector<TAccuracy> Records(std::size_t first, std::span<const TShownPoint> shown, int threads) const override
    {
        std::vector<TAccuracy> records(shown.size());
        // Some tens of microseconds each, told to nobody.
        TRunControl control;
        control.Threads = threads;
        SideBySide(shown.size(), 0, control, [&](std::size_t k) {
            records[k] = Guarded(shown[k], [&](const TSeriesSums& sums) { return records_.Record(first + k, sums); });
        });
        return records;
    }

private:
    TConvergenceRecords records_;
};

class TModule final : public TAccuracyModule {
public:
    std::vector<TAccuracy> Records(std::span<const TShownPoint> points, const TExactOptions& options) const override
    {
        std::vector<TAccuracy> records(points.size());
        if (points.empty())
            return records;
        const std::int64_t terms = std::max<std::int64_t>(points[0].Params.TermCount, 0);
        const auto record = [&](std::size_t k, const TExactOptions& o) {
            records[k] = Guarded(points[k], [&](const TSeriesSums& sums) {
                return AccuracyRecord(points[k].Params, sums, o);
            });
        };
        if (points.size() > 1 && terms < kSideBySideTerms) {
            TExactOptions alone = options;
            alone.Run = options.Run.Beside();
            SideBySide(points.size(), terms, options.Run, [&](std::size_t k) { record(k, alone); });
            return records;
        }
        const auto count = static_cast<std::int64_t>(points.size());
        for (std::int64_t k = 0; k < count; ++k) {
            TExactOptions o = options;
            o.Run = options.Run.Part(k * terms, terms, count * terms);
            record(static_cast<std::size_t>(k), o);
        }
        return records;
    }

    std::unique_ptr<TConvergencePass> Convergence(const TProblemParams& params,
                                                  std::span<const std::int32_t> termCounts,
                                                  const TExactOptions& options) const override
    {
        return std::make_unique<TPass>(params, termCounts, options);
    }

    std::vector<TTrueErrorSize> TrueErrorSizes(std::span<const TShownPoint> points,
                                               const TExactOptions& options) const override
    {
        std::vector<TTrueErrorSize> sizes(points.size());
        TExactOptions one = options;
        one.Run = options.Run.Beside();
        // A point's true error is some thousand terms' work: told each.
        TRunControl spread = options.Run;
        spread.ProgressInterval = 1;
        SpreadChunks(
            static_cast<std::int64_t>(points.size()), [](std::int64_t) { return 1; },
            [&](int, std::int64_t p) {
                const TShownPoint& point = points[static_cast<std::size_t>(p)];
                TTrueErrorSize& size = sizes[static_cast<std::size_t>(p)];
                if (!point.Sums) {
                    size.Gap = TGap::PointFailed;
                    return;
                }
                try {
                    size = TrueErrorSizeOf(point.Params, point.Sums->N, one);
                } catch (const EAbort&) {
                    throw;
                } catch (const std::exception&) {
                    size.Gap = TGap::RecordFailed;
                }
            },
            spread);
        return sizes;
    }

    void ReleaseThreadCaches() const override { rdcalc::ReleaseThreadCaches(); }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const TAccuracyModule* RdcalcAccuracyModule()
{
    static const TModule module;
    return &module;
}

}  // namespace rdcalc

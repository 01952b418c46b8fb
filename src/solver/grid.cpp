#include "grid.h"

#include <algorithm>
#include <array>
#include <memory>

#include "blockterms.h"
#include "pointsrun.h"

namespace rdcalc {

namespace {

// What one block's shared parts may take: about a megabyte, so that they
// stay in the processor's caches while every point adds them.
constexpr std::size_t kSharedBytes = std::size_t{1} << 20;
// Where the t are this few, the sines and cosines of each x are added to
// its points as they are formed, not stored for a pass over the points:
// the products of a stored sine cost more to load than to form again there
// (the profile and its steady state: two t).
constexpr std::size_t kFusedTs = 4;

bool Fused(std::size_t tCount)
{
    return tCount <= kFusedTs;
}

class TGrid {
public:
    TGrid(const TProblemParams& params, std::span<const double> xs, std::span<const double> ts,
          const TSeriesRunOptions& options)
        : params_(params),
          xs_(xs),
          ts_(ts),
          points_(xs.size() * ts.size()),
          run_(params, points_, static_cast<std::int64_t>(BlockTermsFor(xs.size(), ts.size(), options.BlockTerms)),
               options),
          blockTerms_(static_cast<std::size_t>(run_.BlockTerms())),
          terms_(new TTermOfD[blockTerms_]),
          factors_(new TTermFactors[blockTerms_ * ts.size()]),
          sinCos_(new TTermSinCos[Fused(ts.size()) ? 0 : blockTerms_ * xs.size()]),
          rowStatus_(ts.size() + xs.size())
    {
    }

    std::vector<TPointOutcome> Run()
    {
        run_.ForEachBlock([this](std::int64_t first, std::int64_t last) {
            ShareTerms(first, last);
            if (Fused(ts_.size()))
                run_.Team().Run([&](int member) { AddAtXs(member, first, last); });
            else
                run_.Team().Run([&](int member) { AddToPoints(member, first, last); });
        });
        return run_.Outcomes([this](std::size_t p) { return PointOf(p); });
    }

private:
    static std::size_t BlockTermsFor(std::size_t xCount, std::size_t tCount, std::int64_t blockTerms)
    {
        const std::size_t perTerm =
            sizeof(TTermOfD) + (Fused(tCount) ? 0 : xCount * sizeof(TTermSinCos)) + tCount * sizeof(TTermFactors);
        return std::clamp<std::size_t>(kSharedBytes / perTerm, 1,
                                       static_cast<std::size_t>(std::max<std::int64_t>(1, blockTerms)));
    }

    TProblemParams PointOf(std::size_t p) const
    {
        TProblemParams point = params_;
        point.X = xs_[p % xs_.size()];
        point.T = ts_[p / xs_.size()];
        return point;
    }

    TStandIns StandIns() const { return run_.Options().StandIns; }

    // The shared parts of the terms first..last, by the whole team: first
    // what all points share, then the factors of each t and the sines and
    // cosines of each x, with the fault flags each of them raised.
    void ShareTerms(std::int64_t first, std::int64_t last)
    {
        const std::int64_t count = last - first + 1;
        termsStatus_ = run_.FormShares(count, [&](std::int64_t from, std::int64_t to) {
            FormTermsOfD(first + from, first + to - 1, params_.D, StandIns(), terms_.get() + from);
        });
        const std::size_t rows = Fused(ts_.size()) ? ts_.size() : rowStatus_.size();
        run_.Team().Run([&](int member) {
            for (std::size_t row = static_cast<std::size_t>(member); row < rows;
                 row += static_cast<std::size_t>(run_.Members()))
                rowStatus_[row] = FaultFlagsOf([&] { ShareRow(row, first, last); });
        });
    }

    // Row r: the factors at ts[r], or past the ts the sines and cosines at
    // the x of the rest.
    void ShareRow(std::size_t row, std::int64_t first, std::int64_t last)
    {
        const std::int64_t count = last - first + 1;
        if (row < ts_.size()) {
            FormFactorsAtT(terms_.get(), count, ts_[row], factors_.get() + row * blockTerms_);
        } else {
            const std::size_t ix = row - ts_.size();
            FormSinCosAtX(first, last, xs_[ix], StandIns(), sinCos_.get() + ix * blockTerms_);
        }
    }

    // Adds the terms first..last to the sums of the member's points that
    // have not faulted, a run of points of one t at a time.
    void AddToPoints(int member, std::int64_t first, std::int64_t last)
    {
        const TShare share = ShareOf(static_cast<std::int64_t>(points_), member, run_.Members());
        const std::size_t end = static_cast<std::size_t>(share.last);
        for (std::size_t p = static_cast<std::size_t>(share.first); p < end;) {
            if (run_.Failed(p)) {
                ++p;
                continue;
            }
            std::size_t runEnd = p + 1;
            while (runEnd < end && runEnd % xs_.size() != 0 && !run_.Failed(runEnd))
                ++runEnd;
            AddToRun(p, runEnd, first, last);
            p = runEnd;
        }
    }

    // The fault flags the shared parts of point p's terms raised.
    unsigned short SharedStatus(std::size_t p) const
    {
        return termsStatus_ | rowStatus_[p / xs_.size()] | rowStatus_[ts_.size() + p % xs_.size()];
    }

    const TTermFactors* FactorsOf(std::size_t p) const { return factors_.get() + p / xs_.size() * blockTerms_; }
    const TTermSinCos* SinCosOf(std::size_t p) const { return sinCos_.get() + p % xs_.size() * blockTerms_; }

    // The sums of points from..end - 1, in order.
    std::vector<TPartialSums> SumsOf(std::size_t from, std::size_t end)
    {
        std::vector<TPartialSums> sums;
        for (std::size_t p = from; p < end; ++p)
            sums.push_back(run_.Sums(p));
        return sums;
    }

    // Points from..end - 1, of one t, together: each term's additions to
    // one point do not wait for its addition to the point before. Where
    // that raised a fault, each is added again alone.
    void AddToRun(std::size_t from, std::size_t end, std::int64_t first, std::int64_t last)
    {
        if (end - from == 1) {
            AddToPoint(from, first, last);
            return;
        }
        std::vector<TPartialSums> sums = SumsOf(from, end);
        FastThenChecked(
            sums,
            [&](std::vector<TPartialSums>& at) {
                unsigned short flags = FaultFlagsOf([&] {
                    AddProductsOfRow(FactorsOf(from), SinCosOf(from), blockTerms_, last - first + 1, at.data(),
                                     end - from);
                });
                for (std::size_t p = from; p < end; ++p)
                    flags |= SharedStatus(p);
                return flags;
            },
            [&](std::vector<TPartialSums>& at) {
                for (std::size_t p = from; p < end; ++p)
                    AddToPoint(p, first, last);
                at = SumsOf(from, end);
            });
        for (std::size_t p = from; p < end; ++p)
            run_.Sums(p) = sums[p - from];
    }

    // The points of the member's x, each x's as its sines and cosines are
    // formed.
    void AddAtXs(int member, std::int64_t first, std::int64_t last)
    {
        const TShare share = ShareOf(static_cast<std::int64_t>(xs_.size()), member, run_.Members());
        for (std::int64_t ix = share.first; ix < share.last; ++ix)
            AddAtX(static_cast<std::size_t>(ix), first, last);
    }

    // The points of xs[ix] at every t together. Where that raised a fault,
    // or a point of the x has faulted before, each is added alone.
    void AddAtX(std::size_t ix, std::int64_t first, std::int64_t last)
    {
        const std::size_t count = ts_.size();
        bool anyFailed = false;
        for (std::size_t r = 0; r < count; ++r)
            anyFailed = anyFailed || run_.Failed(r * xs_.size() + ix);
        const auto alone = [&](std::array<TPartialSums, kFusedTs>& at) {
            for (std::size_t r = 0; r < count; ++r) {
                AddAtXAlone(r * xs_.size() + ix, first, last);
                at[r] = run_.Sums(r * xs_.size() + ix);
            }
        };
        std::array<TPartialSums, kFusedTs> sums;
        for (std::size_t r = 0; r < count; ++r)
            sums[r] = run_.Sums(r * xs_.size() + ix);
        if (anyFailed) {
            alone(sums);
            return;
        }
        FastThenChecked(
            sums,
            [&](std::array<TPartialSums, kFusedTs>& at) {
                unsigned short flags = FaultFlagsOf([&] {
                    FormAndAddAtXForTs(first, last, xs_[ix], StandIns(), factors_.get(), blockTerms_, at.data(), count);
                });
                for (std::size_t r = 0; r < count; ++r)
                    flags |= SharedStatus(r * xs_.size() + ix);
                return flags;
            },
            alone);
        for (std::size_t r = 0; r < count; ++r)
            run_.Sums(r * xs_.size() + ix) = sums[r];
    }

    // Point p alone, its sines and cosines formed as it is added. Where that
    // raised a fault, it is summed again one operation at a time, which ends
    // with its failure as SumSeries does.
    void AddAtXAlone(std::size_t p, std::int64_t first, std::int64_t last)
    {
        if (run_.Failed(p))
            return;
        FastThenChecked(
            run_.Sums(p),
            [&](TPartialSums& sums) {
                return FaultFlagsOf([&] {
                           FormAndAddAtXForTs(first, last, xs_[p % xs_.size()], StandIns(), FactorsOf(p), blockTerms_,
                                              &sums, 1);
                       }) |
                       SharedStatus(p);
            },
            [&](TPartialSums&) { SumAlone(p, first, last); });
    }

    // Point p one operation at a time, which ends with its failure as
    // SumSeries does.
    void SumAlone(std::size_t p, std::int64_t first, std::int64_t last)
    {
        try {
            SumTerms(PointOf(p), first, last, run_.Sums(p));
        } catch (...) {
            run_.Failure(p) = CurrentFailure();
        }
    }

    // Point p alone. Where its additions or its shared parts raised a
    // fault, it is summed again one operation at a time.
    void AddToPoint(std::size_t p, std::int64_t first, std::int64_t last)
    {
        if (run_.Failed(p))
            return;
        FastThenChecked(
            run_.Sums(p),
            [&](TPartialSums& sums) {
                return FaultFlagsOf([&] { AddProductsOfFactors(FactorsOf(p), SinCosOf(p), last - first + 1, sums); }) |
                       SharedStatus(p);
            },
            [&](TPartialSums&) { SumAlone(p, first, last); });
    }

    const TProblemParams params_;
    const std::span<const double> xs_, ts_;
    const std::size_t points_;
    TPointsRun run_;
    const std::size_t blockTerms_;
    std::unique_ptr<TTermOfD[]> terms_;
    std::unique_ptr<TTermFactors[]> factors_;  // a row of blockTerms_ for each t
    std::unique_ptr<TTermSinCos[]> sinCos_;    // a row of blockTerms_ for each x
    unsigned short termsStatus_ = 0;
    std::vector<unsigned short> rowStatus_;  // of the factors of each t, then the sines and cosines of each x
};

}  // namespace

std::vector<TPointOutcome> SumSeriesGrid(const TProblemParams& params, std::span<const double> xs,
                                         std::span<const double> ts, const TSeriesRunOptions& options)
{
    if (xs.empty() || ts.empty())
        return {};
    return TGrid(params, xs, ts, options).Run();
}

}  // namespace rdcalc

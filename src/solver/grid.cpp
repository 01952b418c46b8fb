#include "grid.h"

#include <algorithm>
#include <memory>

#include "blockterms.h"
#include "foundation/numericenvironment.h"
#include "partialsums.h"
#include "team.h"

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
          options_(options),
          points_(xs.size() * ts.size()),
          blockTerms_(BlockTermsFor(xs.size(), ts.size(), options.BlockTerms)),
          team_(static_cast<std::int64_t>(params.TermCount) * static_cast<std::int64_t>(points_) <=
                        options.SmallTermCount
                    ? 1
                    : options.Run.Threads),
          terms_(new TTermForD[blockTerms_]),
          factors_(new TTermFactors[blockTerms_ * ts.size()]),
          sinCos_(new TTermSinCos[Fused(ts.size()) ? 0 : blockTerms_ * xs.size()]),
          rowStatus_(ts.size() + xs.size()),
          memberStatus_(static_cast<std::size_t>(team_.Members())),
          sums_(points_),
          failures_(points_)
    {
    }

    std::vector<TPointOutcome> Run()
    {
        TProgressReports progress(options_.Run, params_.TermCount, static_cast<std::int64_t>(points_));
        for (std::int64_t first = 1; first <= params_.TermCount; first += static_cast<std::int64_t>(blockTerms_)) {
            const std::int64_t last =
                std::min<std::int64_t>(first + static_cast<std::int64_t>(blockTerms_) - 1, params_.TermCount);
            ShareTerms(first, last);
            if (Fused(ts_.size()))
                team_.Run([&](int member) { AddAtXs(member, first, last); });
            else
                team_.Run([&](int member) { AddToPoints(member, first, last); });
            progress.Reached(last);
        }
        std::vector<TPointOutcome> outcomes(points_);
        for (std::size_t p = 0; p < points_; ++p) {
            if (failures_[p])
                outcomes[p].Failure = failures_[p];
            else
                outcomes[p] = OutcomeOf([&] { return FinishSums(PointOf(p), sums_[p]); });
        }
        return outcomes;
    }

private:
    static std::size_t BlockTermsFor(std::size_t xCount, std::size_t tCount, std::int64_t blockTerms)
    {
        const std::size_t perTerm =
            sizeof(TTermForD) + (Fused(tCount) ? 0 : xCount * sizeof(TTermSinCos)) + tCount * sizeof(TTermFactors);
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

    // The shared parts of the terms first..last, by the whole team: first
    // what all points share, then the factors of each t and the sines and
    // cosines of each x, with the fault flags each of them raised.
    void ShareTerms(std::int64_t first, std::int64_t last)
    {
        const std::int64_t count = last - first + 1;
        team_.Run([&](int member) {
            const TShare share = ShareOf(count, member, team_.Members());
            long double guard = 0;
            BeginFaultWatch(guard);
            if (share.last > share.first)
                FastBlockTermsForD(first + share.first, first + share.last - 1, params_.D, options_.StandIns,
                                   terms_.get() + share.first);
            memberStatus_[static_cast<std::size_t>(member)] = StatusWordAfterStores();
        });
        termsStatus_ = 0;
        for (const unsigned short s : memberStatus_)
            termsStatus_ |= s;
        const std::size_t rows = Fused(ts_.size()) ? ts_.size() : rowStatus_.size();
        team_.Run([&](int member) {
            for (std::size_t row = static_cast<std::size_t>(member); row < rows;
                 row += static_cast<std::size_t>(team_.Members()))
                rowStatus_[row] = ShareRow(row, first, last);
        });
    }

    // Row r: the factors at ts[r], or past the ts the sines and cosines at
    // the x of the rest; the fault flags it raised.
    unsigned short ShareRow(std::size_t row, std::int64_t first, std::int64_t last)
    {
        const std::int64_t count = last - first + 1;
        long double guard = 0;
        BeginFaultWatch(guard);
        if (row < ts_.size()) {
            FastBlockFactorsAtT(terms_.get(), count, ts_[row], factors_.get() + row * blockTerms_);
        } else {
            const std::size_t ix = row - ts_.size();
            FastBlockSinCos(first, last, xs_[ix], options_.StandIns, sinCos_.get() + ix * blockTerms_);
        }
        return StatusWordAfterStores();
    }

    // Adds the terms first..last to the sums of the member's points that
    // have not faulted, a run of points of one t at a time.
    void AddToPoints(int member, std::int64_t first, std::int64_t last)
    {
        const TShare share = ShareOf(static_cast<std::int64_t>(points_), member, team_.Members());
        const std::size_t end = static_cast<std::size_t>(share.last);
        for (std::size_t p = static_cast<std::size_t>(share.first); p < end;) {
            if (failures_[p]) {
                ++p;
                continue;
            }
            std::size_t runEnd = p + 1;
            while (runEnd < end && runEnd % xs_.size() != 0 && !failures_[runEnd])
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

    // Points from..end - 1, of one t, together: each term's additions to
    // one point do not wait for its addition to the point before. Where
    // that raised a fault, each is added again alone.
    void AddToRun(std::size_t from, std::size_t end, std::int64_t first, std::int64_t last)
    {
        if (end - from == 1) {
            AddToPoint(from, first, last);
            return;
        }
        const std::vector<TPartialSums> before(sums_.begin() + static_cast<std::ptrdiff_t>(from),
                                               sums_.begin() + static_cast<std::ptrdiff_t>(end));
        long double guard = 0;
        BeginFaultWatch(guard);
        FastBlockAddProductsOfRow(FactorsOf(from), SinCosOf(from), blockTerms_, last - first + 1, &sums_[from],
                                  end - from);
        unsigned short status = StatusWordAfterStores();
        for (std::size_t p = from; p < end; ++p)
            status |= SharedStatus(p);
        if (!HasTrappedFault(status))
            return;
        std::copy(before.begin(), before.end(), sums_.begin() + static_cast<std::ptrdiff_t>(from));
        for (std::size_t p = from; p < end; ++p)
            AddToPoint(p, first, last);
    }

    // The points of the member's x, each x's as its sines and cosines are
    // formed.
    void AddAtXs(int member, std::int64_t first, std::int64_t last)
    {
        const TShare share = ShareOf(static_cast<std::int64_t>(xs_.size()), member, team_.Members());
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
            anyFailed = anyFailed || failures_[r * xs_.size() + ix];
        if (!anyFailed) {
            TPartialSums at[kFusedTs];
            for (std::size_t r = 0; r < count; ++r)
                at[r] = sums_[r * xs_.size() + ix];
            long double guard = 0;
            BeginFaultWatch(guard);
            FastBlockAddAtXForTs(first, last, xs_[ix], options_.StandIns, factors_.get(), blockTerms_, at, count);
            unsigned short status = StatusWordAfterStores();
            for (std::size_t r = 0; r < count; ++r)
                status |= SharedStatus(r * xs_.size() + ix);
            if (!HasTrappedFault(status)) {
                for (std::size_t r = 0; r < count; ++r)
                    sums_[r * xs_.size() + ix] = at[r];
                return;
            }
        }
        for (std::size_t r = 0; r < count; ++r)
            AddAtXAlone(r * xs_.size() + ix, first, last);
    }

    // Point p alone, its sines and cosines formed as it is added. Where that
    // raised a fault, it is summed again one operation at a time, which ends
    // with its failure as SumSeries does.
    void AddAtXAlone(std::size_t p, std::int64_t first, std::int64_t last)
    {
        if (failures_[p])
            return;
        TPartialSums at = sums_[p];
        long double guard = 0;
        BeginFaultWatch(guard);
        FastBlockAddAtXForTs(first, last, xs_[p % xs_.size()], options_.StandIns, FactorsOf(p), blockTerms_, &at, 1);
        if (!HasTrappedFault(StatusWordAfterStores() | SharedStatus(p))) {
            sums_[p] = at;
            return;
        }
        SumAlone(p, first, last);
    }

    void SumAlone(std::size_t p, std::int64_t first, std::int64_t last)
    {
        try {
            SumTerms(PointOf(p), first, last, sums_[p]);
        } catch (...) {
            failures_[p] = CurrentFailure();
        }
    }

    // Point p alone. Where its additions or its shared parts raised a
    // fault, it is summed again one operation at a time, which ends with its
    // failure as SumSeries does.
    void AddToPoint(std::size_t p, std::int64_t first, std::int64_t last)
    {
        if (failures_[p])
            return;
        TPartialSums& sums = sums_[p];
        const TPartialSums before = sums;
        long double guard = 0;
        BeginFaultWatch(guard);
        FastBlockAddProductsOf(FactorsOf(p), SinCosOf(p), last - first + 1, sums);
        if (!HasTrappedFault(StatusWordAfter(sums.N, sums.Nt, sums.Nx, sums.Nxx) | SharedStatus(p)))
            return;
        sums = before;
        SumAlone(p, first, last);
    }

    const TProblemParams params_;
    const std::span<const double> xs_, ts_;
    const TSeriesRunOptions& options_;
    const std::size_t points_;
    const std::size_t blockTerms_;
    TTeam team_;
    std::unique_ptr<TTermForD[]> terms_;
    std::unique_ptr<TTermFactors[]> factors_;  // a row of blockTerms_ for each t
    std::unique_ptr<TTermSinCos[]> sinCos_;    // a row of blockTerms_ for each x
    unsigned short termsStatus_ = 0;
    std::vector<unsigned short> rowStatus_;  // of the factors of each t, then the sines and cosines of each x
    std::vector<unsigned short> memberStatus_;
    std::vector<TPartialSums> sums_;
    std::vector<std::optional<TFailure>> failures_;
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

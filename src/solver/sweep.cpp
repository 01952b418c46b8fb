#include "sweep.h"

#include <algorithm>
#include <memory>

#include "blockterms.h"
#include "foundation/numericenvironment.h"
#include "partialsums.h"
#include "team.h"

namespace rdcalc {

namespace {

// Points that differ in x: what they share of a term, and the rest.
struct TAcrossX {
    using TShared = TTermForX;

    static void Shared(std::int64_t first, std::int64_t last, const TProblemParams& p, TStandIns standIns, TShared* out)
    {
        FastBlockTermsForX(first, last, p.D, p.T, standIns, out);
    }
    static TShared SharedOneByOne(std::int64_t i, const TProblemParams& p)
    {
        return TermForX<kInstructionSteps>(i, p.D, p.T, ReciprocalsOf(i));
    }
    static void Add(const TShared* terms, std::int64_t count, double x, TStandIns standIns, TPartialSums& sums)
    {
        FastBlockAddAtX(terms, count, x, standIns, sums);
    }
    static TTermProducts ProductsOneByOne(const TShared& term, double x)
    {
        return ProductsAtX<kInstructionSteps>(term, x);
    }
    static TProblemParams PointOf(TProblemParams p, double x)
    {
        p.X = x;
        return p;
    }
};

// Points that differ in t.
struct TAcrossT {
    using TShared = TTermForT;

    static void Shared(std::int64_t first, std::int64_t last, const TProblemParams& p, TStandIns standIns, TShared* out)
    {
        FastBlockTermsForT(first, last, p.D, p.X, standIns, out);
    }
    static TShared SharedOneByOne(std::int64_t i, const TProblemParams& p)
    {
        return TermForT<kInstructionSteps>(i, p.D, p.X, ReciprocalsOf(i));
    }
    static void Add(const TShared* terms, std::int64_t count, double t, TStandIns, TPartialSums& sums)
    {
        FastBlockAddAtT(terms, count, t, sums);
    }
    static TTermProducts ProductsOneByOne(const TShared& term, double t)
    {
        return ProductsAtT<kInstructionSteps>(term, t);
    }
    static TProblemParams PointOf(TProblemParams p, double t)
    {
        p.T = t;
        return p;
    }
};

template <class Across>
class TSweep {
public:
    using TShared = typename Across::TShared;

    TSweep(const TProblemParams& params, std::span<const double> values, const TSeriesRunOptions& options)
        : params_(params),
          values_(values),
          options_(options),
          blockTerms_(std::max<std::int64_t>(1, options.BlockTerms)),
          team_(static_cast<std::int64_t>(params.TermCount) * static_cast<std::int64_t>(values.size()) <=
                        options.SmallTermCount
                    ? 1
                    : options.Run.Threads),
          shared_(new TShared[static_cast<std::size_t>(blockTerms_)]),
          sharedStatus_(static_cast<std::size_t>(blockTerms_)),
          memberStatus_(static_cast<std::size_t>(team_.Members())),
          sums_(values.size()),
          failures_(values.size())
    {
    }

    std::vector<TPointOutcome> Run()
    {
        TProgressReports progress(options_.Run, params_.TermCount, static_cast<std::int64_t>(values_.size()));
        for (std::int64_t first = 1; first <= params_.TermCount; first += blockTerms_) {
            const std::int64_t last = std::min<std::int64_t>(first + blockTerms_ - 1, params_.TermCount);
            ShareTerms(first, last);
            team_.Run([&](int member) { AddToPoints(member, last - first + 1); });
            progress.Reached(last);
        }
        std::vector<TPointOutcome> outcomes(values_.size());
        for (std::size_t j = 0; j < values_.size(); ++j) {
            if (failures_[j])
                outcomes[j].Failure = failures_[j];
            else
                outcomes[j] = OutcomeOf([&] { return FinishSums(Across::PointOf(params_, values_[j]), sums_[j]); });
        }
        return outcomes;
    }

private:
    // The shared parts of the terms first..last, by the whole team, and the
    // fault flags they raised: term by term where they raised a fault.
    void ShareTerms(std::int64_t first, std::int64_t last)
    {
        const std::int64_t count = last - first + 1;
        blockFaulted_ = false;
        team_.Run([&](int member) {
            const TShare share = ShareOf(count, member, team_.Members());
            long double guard = 0;
            BeginFaultWatch(guard);
            if (share.last > share.first)
                Across::Shared(first + share.first, first + share.last - 1, params_, options_.StandIns,
                               shared_.get() + share.first);
            memberStatus_[static_cast<std::size_t>(member)] = StatusWordAfterStores();
        });
        unsigned short status = 0;
        for (const unsigned short s : memberStatus_)
            status |= s;
        std::fill_n(sharedStatus_.begin(), count, 0);
        if (!HasTrappedFault(status))
            return;
        for (std::int64_t k = 0; k < count; ++k) {
            long double guard = 0;
            BeginFaultWatch(guard);
            shared_[static_cast<std::size_t>(k)] = Across::SharedOneByOne(first + k, params_);
            sharedStatus_[static_cast<std::size_t>(k)] = StatusWordAfterStores();
        }
        blockFaulted_ = true;
    }

    // Adds the count shared terms to the sums of the member's points that
    // have not faulted.
    void AddToPoints(int member, std::int64_t count)
    {
        const TShare share = ShareOf(static_cast<std::int64_t>(values_.size()), member, team_.Members());
        for (std::int64_t j = share.first; j < share.last; ++j) {
            if (failures_[static_cast<std::size_t>(j)])
                continue;
            TPartialSums& sums = sums_[static_cast<std::size_t>(j)];
            const TPartialSums before = sums;
            double value = values_[static_cast<std::size_t>(j)];
            BeginFaultWatch(value);
            Across::Add(shared_.get(), count, value, options_.StandIns, sums);
            const unsigned short status = StatusWordAfter(sums.N, sums.Nt, sums.Nx, sums.Nxx);
            if (!HasTrappedFault(status) && !blockFaulted_)
                continue;
            sums = before;
            AddOneByOne(count, value, sums, failures_[static_cast<std::size_t>(j)]);
        }
    }

    // The terms added one by one, each with its own fault flags and those
    // of its shared part: the first fault is the point's failure.
    void AddOneByOne(std::int64_t count, double value, TPartialSums& sums, std::optional<TFailure>& failure)
    {
        for (std::int64_t k = 0; k < count; ++k) {
            BeginFaultWatch(value);
            AddTerm(sums, Across::ProductsOneByOne(shared_[static_cast<std::size_t>(k)], value));
            const unsigned short status =
                StatusWordAfter(sums.N, sums.Nt, sums.Nx, sums.Nxx) | sharedStatus_[static_cast<std::size_t>(k)];
            if (HasTrappedFault(status)) {
                failure = FaultFailure(status);
                return;
            }
        }
    }

    const TProblemParams params_;
    const std::span<const double> values_;
    const TSeriesRunOptions& options_;
    const std::int64_t blockTerms_;
    TTeam team_;
    std::unique_ptr<TShared[]> shared_;
    std::vector<unsigned short> sharedStatus_;  // of each shared term, where the block's faulted
    std::vector<unsigned short> memberStatus_;
    bool blockFaulted_ = false;
    std::vector<TPartialSums> sums_;
    std::vector<std::optional<TFailure>> failures_;
};

}  // namespace

std::vector<TPointOutcome> SumSeriesSweep(const TProblemParams& params, TSweepVariable variable,
                                          std::span<const double> values, const TSeriesRunOptions& options)
{
    if (variable == TSweepVariable::X)
        return TSweep<TAcrossX>(params, values, options).Run();
    return TSweep<TAcrossT>(params, values, options).Run();
}

}  // namespace rdcalc

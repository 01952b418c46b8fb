#include "sweep.h"

#include <algorithm>
#include <memory>

#include "blockterms.h"
#include "pointsrun.h"

namespace rdcalc {

namespace {

// Points that differ in x: what they share of a term, and the rest.
struct TAcrossX {
    using TShared = TTermAcrossX;

    static void Shared(std::int64_t first, std::int64_t last, const TProblemParams& p, TStandIns standIns, TShared* out)
    {
        FormTermsAcrossX(first, last, p.D, p.T, standIns, out);
    }
    static TShared SharedOneByOne(std::int64_t i, const TProblemParams& p)
    {
        return TermAcrossX<kInstructionSteps>(i, p.D, p.T, ReciprocalsOf(i));
    }
    static void Add(const TShared* terms, std::int64_t count, double x, TStandIns standIns, TPartialSums& sums)
    {
        AddProductsAtX(terms, count, x, standIns, sums);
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
    using TShared = TTermAcrossT;

    static void Shared(std::int64_t first, std::int64_t last, const TProblemParams& p, TStandIns standIns, TShared* out)
    {
        FormTermsAcrossT(first, last, p.D, p.X, standIns, out);
    }
    static TShared SharedOneByOne(std::int64_t i, const TProblemParams& p)
    {
        return TermAcrossT<kInstructionSteps>(i, p.D, p.X, ReciprocalsOf(i));
    }
    static void Add(const TShared* terms, std::int64_t count, double t, TStandIns, TPartialSums& sums)
    {
        AddProductsAtT(terms, count, t, sums);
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
          run_(params, values.size(), options.BlockTerms, options),
          shared_(new TShared[static_cast<std::size_t>(run_.BlockTerms())]),
          sharedStatus_(static_cast<std::size_t>(run_.BlockTerms()))
    {
    }

    std::vector<TPointOutcome> Run()
    {
        run_.ForEachBlock([this](std::int64_t first, std::int64_t last) {
            ShareTerms(first, last);
            run_.Team().Run([&](int member) { AddToPoints(member, last - first + 1); });
        });
        return run_.Outcomes([this](std::size_t j) { return Across::PointOf(params_, values_[j]); });
    }

private:
    TStandIns StandIns() const { return run_.Options().StandIns; }

    // The shared parts of the terms first..last, by the whole team, and the
    // fault flags they raised: term by term where they raised a fault.
    void ShareTerms(std::int64_t first, std::int64_t last)
    {
        const std::int64_t count = last - first + 1;
        const unsigned short flags = run_.FormShares(count, [&](std::int64_t from, std::int64_t to) {
            Across::Shared(first + from, first + to - 1, params_, StandIns(), shared_.get() + from);
        });
        std::fill_n(sharedStatus_.begin(), count, 0);
        blockFaulted_ = HasTrappedFault(flags);
        if (!blockFaulted_)
            return;
        for (std::int64_t k = 0; k < count; ++k) {
            const auto at = static_cast<std::size_t>(k);
            sharedStatus_[at] = FaultFlagsOf([&] { shared_[at] = Across::SharedOneByOne(first + k, params_); });
        }
    }

    // Adds the count shared terms to the sums of the member's points that
    // have not faulted: term by term where the block's shared parts or the
    // additions raised a fault.
    void AddToPoints(int member, std::int64_t count)
    {
        const TShare share = ShareOf(static_cast<std::int64_t>(values_.size()), member, run_.Members());
        for (std::int64_t j = share.first; j < share.last; ++j) {
            const auto p = static_cast<std::size_t>(j);
            if (run_.Failed(p))
                continue;
            const auto oneByOne = [&](TPartialSums& sums) { AddOneByOne(count, values_[p], sums, run_.Failure(p)); };
            if (blockFaulted_) {
                oneByOne(run_.Sums(p));
                continue;
            }
            FastThenChecked(
                run_.Sums(p),
                [&](TPartialSums& sums) {
                    double value = values_[p];
                    return FaultFlagsOf(value, [&] { Across::Add(shared_.get(), count, value, StandIns(), sums); });
                },
                oneByOne);
        }
    }

    // The terms added one by one, each with its own fault flags and those
    // of its shared part: the first fault is the point's failure.
    void AddOneByOne(std::int64_t count, double value, TPartialSums& sums, std::optional<TFailure>& failure)
    {
        for (std::int64_t k = 0; k < count; ++k) {
            const auto at = static_cast<std::size_t>(k);
            const unsigned short flags =
                FaultFlagsOf(value, [&] { AddTerm(sums, Across::ProductsOneByOne(shared_[at], value)); }) |
                sharedStatus_[at];
            if (HasTrappedFault(flags)) {
                failure = FaultFailure(flags);
                return;
            }
        }
    }

    const TProblemParams params_;
    const std::span<const double> values_;
    TPointsRun run_;
    std::unique_ptr<TShared[]> shared_;
    std::vector<unsigned short> sharedStatus_;  // of each shared term, where the block's faulted
    bool blockFaulted_ = false;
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

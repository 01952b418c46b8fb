#include "termsinorder.h"

#include "blockring.h"
#include "blockterms.h"
#include "foundation/numericenvironment.h"
#include "team.h"

namespace rdcalc {

namespace {

// The terms first..last added to the sums as they are formed. The fault
// flags are read once; where they show a fault, the terms are summed again
// one by one from the sums as they stood.
void AddTermsAsFormed(const TProblemParams& params, TStandIns standIns, std::int64_t first, std::int64_t last,
                      TPartialSums& sums)
{
    const TPartialSums before = sums;
    long double D = params.D, X = params.X, T = params.T;
    BeginFaultWatch(D, X, T);
    FastBlockAddTerms(first, last, D, X, T, standIns, sums);
    if (!HasTrappedFault(StatusWordAfter(sums.N, sums.Nt, sums.Nx, sums.Nxx)))
        return;
    sums = before;
    SumTerms(params, first, last, sums);
}

// Where many members form blocks, each block hands over its terms'
// products, and the adder only adds them.
struct TProductsHandOff {
    using TItem = TTermProducts;

    static void Form(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                     TStandIns standIns, TItem* out)
    {
        FastBlockTermProducts(first, last, D, X, T, standIns, out);
    }

    static void Add(const TProblemParams&, TStandIns, const TItem* items, std::int64_t first, std::int64_t last,
                    TPartialSums& sums)
    {
        AddProducts(items, last - first + 1, sums);
    }
};

// Where few members form blocks, each hands over what a term is at the
// point's x before D and t come in: its coefficient, a double, and the sine
// and cosine of h*x, most of a term's time (FSINCOS, with the divisions of
// the coefficient in its shadow). The adder forms the rest of each term as
// it adds it: less work in all than storing and reloading four products a
// term. The fault flags are read once for the block; where they show a
// fault, the terms are summed again one by one.
struct TTermAtXHandOff {
    using TItem = TTermAtX;

    static void Form(std::int64_t first, std::int64_t last, long double, long double X, long double, TStandIns standIns,
                     TItem* out)
    {
        FastBlockTermsAtX(first, last, X, standIns, out);
    }

    static void Add(const TProblemParams& params, TStandIns, const TItem* items, std::int64_t first, std::int64_t last,
                    TPartialSums& sums)
    {
        const TPartialSums before = sums;
        long double D = params.D, T = params.T, guard = 0;
        BeginFaultWatch(D, T, guard);
        FastBlockAddTermsAtX(items, first, last, D, T, sums);
        if (!HasTrappedFault(StatusWordAfter(sums.N, sums.Nt, sums.Nx, sums.Nxx)))
            return;
        sums = before;
        SumTerms(params, first, last, sums);
    }
};

// Members up to which blocks hand over what a term is at x: with more, the
// adder's share of each term (about a fifth of its time) would hold the
// others back, and handing over the products is faster.
constexpr int kMembersForTermsAtX = 5;

// Adds the terms first..last to the sums, as the block's slot gives them:
// from what the block handed over where forming it raised no fault, one by
// one where it did, which ends with the failure of the first fault, as
// SumSeries does; where there is no slot, as the adder forms them.
template <class THandOff>
void AddTerms(const TProblemParams& params, TStandIns standIns, const typename TBlockRing<THandOff>::TSlot* slot,
              std::int64_t blockFirst, std::int64_t first, std::int64_t last, TPartialSums& sums)
{
    if (!slot)
        AddTermsAsFormed(params, standIns, first, last, sums);
    else if (HasTrappedFault(slot->statusWord))
        SumTerms(params, first, last, sums);
    else
        THandOff::Add(params, standIns, slot->items.get() + (first - blockFirst), first, last, sums);
}

// The adder's part: the blocks added in order, the checkpoints reached
// on the way.
template <class THandOff>
void AddBlocks(TBlockRing<THandOff>& ring, const TProblemParams& params, const TSeriesRunOptions& options,
               std::span<const std::int64_t> checkpoints, std::size_t next, const TCheckpointReached& reached,
               TPartialSums& sums)
{
    TProgress progress(options, 1);
    for (std::int64_t b = 0; b < ring.BlockCount(); ++b) {
        const auto* slot = ring.Take(b);
        const std::int64_t blockFirst = ring.FirstTerm(b), last = ring.LastTerm(b);
        std::int64_t first = blockFirst;
        for (; next < checkpoints.size() && checkpoints[next] <= last; ++next) {
            AddTerms<THandOff>(params, options.StandIns, slot, blockFirst, first, checkpoints[next], sums);
            first = checkpoints[next] + 1;
            reached(next, sums);
        }
        AddTerms<THandOff>(params, options.StandIns, slot, blockFirst, first, last, sums);
        ring.Release(b);
        progress.Reached(last);
    }
}

// The run in blocks on the team: member 0 adds, the others form blocks.
template <class THandOff>
void AddBlocksOnTeam(TTeam& team, const TProblemParams& params, const TSeriesRunOptions& options,
                     std::span<const std::int64_t> checkpoints, std::size_t next, const TCheckpointReached& reached,
                     TPartialSums& sums)
{
    TBlockRing<THandOff> ring(params, options, team.Members());
    team.Run([&](int member) {
        if (member != 0) {
            ring.Work();
            return;
        }
        try {
            AddBlocks(ring, params, options, checkpoints, next, reached, sums);
        } catch (...) {
            ring.Stop();
            throw;
        }
    });
}

// The terms one by one on the calling thread.
void SumTermsInOrder(const TProblemParams& params, std::span<const std::int64_t> checkpoints, std::size_t next,
                     const TCheckpointReached& reached, TPartialSums& sums)
{
    std::int64_t first = 1;
    for (; next < checkpoints.size(); ++next) {
        SumTerms(params, first, checkpoints[next], sums);
        first = checkpoints[next] + 1;
        reached(next, sums);
    }
    SumTerms(params, first, params.TermCount, sums);
}

}  // namespace

bool RunsInBlocks(const TProblemParams& params, const TSeriesRunOptions& options)
{
    return params.TermCount > options.SmallTermCount;
}

void AddTermsInOrder(const TProblemParams& params, const TSeriesRunOptions& options,
                     std::span<const std::int64_t> checkpoints, const TCheckpointReached& reached, TPartialSums& sums)
{
    std::size_t next = 0;
    while (next < checkpoints.size() && checkpoints[next] < 1)
        reached(next++, sums);
    if (!RunsInBlocks(params, options)) {
        SumTermsInOrder(params, checkpoints, next, reached, sums);
        return;
    }
    TTeam team(options.Threads);
    if (team.Members() <= kMembersForTermsAtX)
        AddBlocksOnTeam<TTermAtXHandOff>(team, params, options, checkpoints, next, reached, sums);
    else
        AddBlocksOnTeam<TProductsHandOff>(team, params, options, checkpoints, next, reached, sums);
}

}  // namespace rdcalc

#include "termsinorder.h"

#include <algorithm>

#include "blockring.h"
#include "blockterms.h"
#include "foundation/assert.h"
#include "foundation/numericenvironment.h"
#include "presummedhandoff.h"
#include "processors.h"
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
    double D = params.D, X = params.X, T = params.T;
    BeginFaultWatch(D, X, T);
    FormAndAddTerms(first, last, D, X, T, standIns, sums);
    if (!HasTrappedFault(StatusWordAfter(sums.N, sums.Nt, sums.Nx, sums.Nxx)))
        return;
    sums = before;
    SumTerms(params, first, last, sums);
}

// A block hands over its terms' products, split into doubles, and the
// adder only adds them: about a seventh of a term's time, so that one
// adder keeps up with several members.
struct TProductsHandOff {
    using TItem = TSplitProducts;
    struct TPiece {};

    void Form(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns, TItem* out,
              TPiece&)
    {
        FormSplitProducts(first, last, D, X, T, standIns, out);
    }

    void Add(const TItem* items, const TPiece*, std::int64_t blockFirst, std::int64_t first, std::int64_t last,
             TNtForm nt, TPartialSums& sums, const TFormAgain&)
    {
        AddProducts(items + (first - blockFirst), last - first + 1, nt, sums);
    }

    void Reached(const TPartialSums&) {}
};

// Where the members sum their blocks ahead as well (presummedhandoff.h):
// from three processors on, where the adder, not the forming, is what the
// run waits for.
bool SharesTheSums(const TSumSharing& sharing, int members)
{
    switch (sharing.Way) {
    case TSumSharing::TWay::HandOver: return false;
    case TSumSharing::TWay::PreSum: return true;
    case TSumSharing::TWay::ByProcessors: break;
    }
    const std::size_t processors = AllowedProcessors().size();
    return std::min<std::size_t>(static_cast<std::size_t>(members), processors) >= 3;
}

// Adds the terms first..last to the sums, as the block's slot gives them:
// from what the block handed over where forming it raised no fault, one by
// one where it did, which ends with the failure of the first fault, as
// SumSeries does; where there is no slot, as the adder forms them.
// A block whose products would not split exactly (some lie outside the
// range of doubles) is formed again by the adder.
template <class THandOff>
void AddTerms(THandOff& handOff, const TProblemParams& params, TStandIns standIns,
              const typename TBlockRing<THandOff>::TSlot* slot, std::int64_t blockFirst, std::int64_t first,
              std::int64_t last, TPartialSums& sums)
{
    if (slot && last >= blockFirst + slot->formed) {
        // Past what the block's member formed before the adder took it over.
        const std::int64_t formedLast = blockFirst + slot->formed - 1;
        if (first <= formedLast)
            AddTerms<THandOff>(handOff, params, standIns, slot, blockFirst, first, formedLast, sums);
        AddTermsAsFormed(params, standIns, std::max(first, formedLast + 1), last, sums);
        return;
    }
    if (!slot)
        AddTermsAsFormed(params, standIns, first, last, sums);
    else if (HasTrappedFault(slot->statusWord))
        SumTerms(params, first, last, sums);
    else if (!SplitsAreExact(slot->statusWord))
        AddTermsAsFormed(params, standIns, first, last, sums);
    else if (const TNtForm nt = NtFormFrom(blockFirst, params.D, params.T);
             nt != TNtForm::None || !IsNegativeZero(sums.Nt))
        handOff.Add(slot->items.get(), slot->pieces.get(), blockFirst, first, last, nt, sums,
                    [&params, standIns](std::int64_t from, std::int64_t to, TPartialSums& at) {
                        AddTermsAsFormed(params, standIns, from, to, at);
                    });
    else
        AddTermsAsFormed(params, standIns, first, last, sums);
}

// The adder's part: the blocks added in order, the checkpoints reached
// on the way.
template <class THandOff>
void AddBlocks(TBlockRing<THandOff>& ring, THandOff& handOff, const TProblemParams& params,
               const TSeriesRunOptions& options, std::span<const std::int64_t> checkpoints, std::size_t next,
               const TCheckpointReached& reached, TPartialSums& sums)
{
    TProgressReports progress(options.Run, params.TermCount);
    for (std::int64_t b = 0; b < ring.BlockCount(); ++b) {
        const auto* slot = ring.Take(b);
        const std::int64_t blockFirst = ring.FirstTerm(b), last = ring.LastTerm(b);
        std::int64_t first = blockFirst;
        for (; next < checkpoints.size() && checkpoints[next] <= last; ++next) {
            AddTerms<THandOff>(handOff, params, options.StandIns, slot, blockFirst, first, checkpoints[next], sums);
            first = checkpoints[next] + 1;
            reached(next, sums);
        }
        AddTerms<THandOff>(handOff, params, options.StandIns, slot, blockFirst, first, last, sums);
        ring.Release(b);
        handOff.Reached(sums);
        progress.Reached(last);
    }
}

// The run in blocks on the team: member 0 adds, the others form blocks.
template <class THandOff>
void AddBlocksOnTeam(TTeam& team, THandOff& handOff, const TProblemParams& params, const TSeriesRunOptions& options,
                     std::span<const std::int64_t> checkpoints, std::size_t next, const TCheckpointReached& reached,
                     TPartialSums& sums)
{
    TBlockRing<THandOff> ring(params, options, team.Members(), handOff);
    team.Run([&](int member) {
        if (member != 0) {
            ring.Work();
            return;
        }
        try {
            AddBlocks(ring, handOff, params, options, checkpoints, next, reached, sums);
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
                     std::span<const std::int64_t> checkpoints, const TCheckpointReached& reached, TPartialSums& sums,
                     const TSumSharing& sharing)
{
    RDCALC_ASSERT(std::is_sorted(checkpoints.begin(), checkpoints.end()));
    RDCALC_ASSERT(checkpoints.empty() || checkpoints.back() <= std::max<std::int64_t>(params.TermCount, 0));
    std::size_t next = 0;
    while (next < checkpoints.size() && checkpoints[next] < 1)
        reached(next++, sums);
    if (!RunsInBlocks(params, options)) {
        SumTermsInOrder(params, checkpoints, next, reached, sums);
        return;
    }
    TTeam team(options.Run.Threads, TTeam::TPlacement::ProcessorEach);
    if (SharesTheSums(sharing, team.Members())) {
        TPreSummedHandOff handOff(checkpoints, sharing.Counts);
        AddBlocksOnTeam(team, handOff, params, options, checkpoints, next, reached, sums);
    } else {
        TProductsHandOff handOff;
        AddBlocksOnTeam(team, handOff, params, options, checkpoints, next, reached, sums);
    }
}

}  // namespace rdcalc

#include "termsinorder.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "blockterms.h"
#include "foundation/numericenvironment.h"
#include "team.h"

namespace rdcalc {

namespace {

// One block of products in the ring between the members that compute
// blocks and the adder.
// state == 2b: free for block b; state == 2b + 1: block b is ready.
struct TBlockSlot {
    std::atomic<std::int64_t> state;
    unsigned short statusWord = 0;              // the fault flags of the block's products
    std::unique_ptr<TTermProducts[]> products;  // left unset until written
};

// The blocks of one run: any member computes them, member 0 adds them.
class TBlockRing {
public:
    TBlockRing(const TProblemParams& params, const TSeriesRunOptions& options, int members)
        : params_(params),
          blockTerms_(options.BlockTerms),
          blockCount_((params.TermCount + options.BlockTerms - 1) / options.BlockTerms),
          standIns_(options.StandIns),
          slots_(static_cast<std::size_t>(members) * 3)
    {
        for (std::size_t s = 0; s < slots_.size(); ++s) {
            slots_[s].state.store(2 * static_cast<std::int64_t>(s));
            slots_[s].products.reset(new TTermProducts[static_cast<std::size_t>(blockTerms_)]);
        }
    }

    std::int64_t BlockCount() const { return blockCount_; }
    std::int64_t FirstTerm(std::int64_t block) const { return block * blockTerms_ + 1; }
    std::int64_t LastTerm(std::int64_t block) const
    {
        return std::min<std::int64_t>(FirstTerm(block) + blockTerms_ - 1, params_.TermCount);
    }

    // The part of a member other than the adder: computes the blocks it
    // claims until none is left or the run stops.
    void Work()
    {
        for (;;) {
            const std::int64_t b = next_.fetch_add(1);
            if (b >= blockCount_ || stop_.load())
                return;
            TBlockSlot& slot = SlotOf(b);
            if (!WaitFor(slot, 2 * b))
                return;
            ComputeInto(b, slot);
        }
    }

    // Ends the run: no member waits for a slot any more.
    void Stop()
    {
        stop_.store(true);
        for (TBlockSlot& slot : slots_) {
            slot.state.fetch_or(std::int64_t{1} << 62);  // no state a member waits for
            slot.state.notify_all();
        }
    }

    // Waits for block b, computing blocks whose slots are free meanwhile
    // (b is the first block not yet added, so those are the blocks before
    // b + the ring's size); the slot stays taken until Release.
    TBlockSlot& Take(std::int64_t b)
    {
        TBlockSlot& slot = SlotOf(b);
        const std::int64_t ready = 2 * b + 1;
        for (std::int64_t seen = slot.state.load(); seen != ready; seen = slot.state.load()) {
            std::int64_t c = next_.load();
            if (c < blockCount_ && c < b + static_cast<std::int64_t>(slots_.size()) &&
                next_.compare_exchange_strong(c, c + 1)) {
                ComputeInto(c, SlotOf(c));
                continue;
            }
            slot.state.wait(seen);
        }
        return slot;
    }

    void Release(std::int64_t b)
    {
        TBlockSlot& slot = SlotOf(b);
        slot.state.store(2 * (b + static_cast<std::int64_t>(slots_.size())));
        slot.state.notify_all();
    }

private:
    TBlockSlot& SlotOf(std::int64_t b) { return slots_[static_cast<std::size_t>(b) % slots_.size()]; }

    bool WaitFor(TBlockSlot& slot, std::int64_t wanted)
    {
        for (;;) {
            const std::int64_t seen = slot.state.load();
            if (seen == wanted)
                return true;
            if (stop_.load())
                return false;
            slot.state.wait(seen);
        }
    }

    void ComputeInto(std::int64_t b, TBlockSlot& slot)
    {
        slot.statusWord = Compute(b, slot);
        slot.state.store(2 * b + 1);
        slot.state.notify_all();
    }

    unsigned short Compute(std::int64_t b, TBlockSlot& slot)
    {
        long double D = params_.D, X = params_.X, T = params_.T;
        BeginFaultWatch(D, X, T);
        // In pieces, so that a stopped run ends soon: nobody reads this
        // block any more.
        constexpr std::int64_t kPiece = 256;
        const std::int64_t last = LastTerm(b);
        TTermProducts* out = slot.products.get();
        for (std::int64_t first = FirstTerm(b); first <= last && !stop_.load(std::memory_order_relaxed);
             first += kPiece) {
            const std::int64_t pieceLast = std::min(first + kPiece - 1, last);
            FastBlockTermProducts(first, pieceLast, D, X, T, standIns_, out);
            out += pieceLast - first + 1;
        }
        return StatusWordAfterStores();
    }

    const TProblemParams params_;
    const std::int64_t blockTerms_;
    const std::int64_t blockCount_;
    const TStandIns standIns_;
    std::vector<TBlockSlot> slots_;
    std::atomic<std::int64_t> next_{0};
    std::atomic<bool> stop_{false};
};

// Adds the terms first..last to the sums, from their products when the
// block's products raised no fault, else one by one, which ends with the
// failure of the first fault, as SumSeries does.
void AddTerms(const TProblemParams& params, const TBlockSlot& slot, std::int64_t blockFirst, std::int64_t first,
              std::int64_t last, TPartialSums& sums)
{
    if (HasTrappedFault(slot.statusWord))
        SumTerms(params, first, last, sums);
    else
        AddProducts(slot.products.get() + (first - blockFirst), last - first + 1, sums);
}

// The adder's part: the blocks added in order, the checkpoints reached
// on the way.
void AddBlocks(TBlockRing& ring, const TProblemParams& params, const TSeriesRunOptions& options,
               std::span<const std::int64_t> checkpoints, std::size_t next, const TCheckpointReached& reached,
               TPartialSums& sums)
{
    TProgress progress(options, 1);
    for (std::int64_t b = 0; b < ring.BlockCount(); ++b) {
        const TBlockSlot& slot = ring.Take(b);
        const std::int64_t blockFirst = ring.FirstTerm(b), last = ring.LastTerm(b);
        std::int64_t first = blockFirst;
        for (; next < checkpoints.size() && checkpoints[next] <= last; ++next) {
            AddTerms(params, slot, blockFirst, first, checkpoints[next], sums);
            first = checkpoints[next] + 1;
            reached(next, sums);
        }
        AddTerms(params, slot, blockFirst, first, last, sums);
        ring.Release(b);
        progress.Reached(last);
    }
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
    TBlockRing ring(params, options, team.Members());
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

}  // namespace rdcalc

#include "parallelseries.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "blockterms.h"
#include "foundation/numericenvironment.h"
#include "partialsums.h"
#include "series.h"
#include "team.h"

namespace rdcalc {

namespace {

// One block of products in the ring between the threads that compute
// blocks and the adder.
// state == 2b: free for block b; state == 2b + 1: block b is ready.
struct TBlockSlot {
    std::atomic<std::int64_t> state;
    unsigned short statusWord = 0;              // the fault flags of the block's products
    std::unique_ptr<TTermProducts[]> products;  // left unset until written
};

class TParallelRun {
public:
    // threads: the threads that compute blocks, the calling one among them.
    TParallelRun(const TProblemParams& params, const TSeriesRunOptions& options, int threads)
        : params_(params),
          blockTerms_(options.BlockTerms),
          blockCount_((params.TermCount + options.BlockTerms - 1) / options.BlockTerms),
          standIns_(options.StandIns),
          slots_(static_cast<std::size_t>(threads) * 3)
    {
        for (std::size_t s = 0; s < slots_.size(); ++s) {
            slots_[s].state.store(2 * static_cast<std::int64_t>(s));
            slots_[s].products.reset(new TTermProducts[static_cast<std::size_t>(blockTerms_)]);
        }
        workers_.reserve(static_cast<std::size_t>(threads - 1));
        for (int t = 1; t < threads; ++t)
            workers_.emplace_back([this] { Work(); });
    }

    ~TParallelRun()
    {
        stop_.store(true);
        for (TBlockSlot& slot : slots_) {
            slot.state.fetch_or(std::int64_t{1} << 62);  // no state a worker waits for
            slot.state.notify_all();
        }
        for (std::thread& worker : workers_)
            worker.join();
    }

    std::int64_t BlockCount() const { return blockCount_; }
    std::int64_t FirstTerm(std::int64_t block) const { return block * blockTerms_ + 1; }
    std::int64_t LastTerm(std::int64_t block) const
    {
        return std::min<std::int64_t>(FirstTerm(block) + blockTerms_ - 1, params_.TermCount);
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

    void Work()
    {
        ApplyNumericEnvironment();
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
    std::vector<std::thread> workers_;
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

// Adds the terms 1..params.TermCount to the sums in order, and calls
// reached(k, sums) once the first checkpoints[k] terms are added (the
// checkpoints increase, none beyond the term count).
void AddTermsInOrder(const TProblemParams& params, const TSeriesRunOptions& options,
                     std::span<const std::int64_t> checkpoints,
                     const std::function<void(std::size_t, const TPartialSums&)>& reached, TPartialSums& sums)
{
    std::size_t next = 0;
    while (next < checkpoints.size() && checkpoints[next] < 1)
        reached(next++, sums);
    if (!RunsInBlocks(params, options)) {
        std::int64_t first = 1;
        for (; next < checkpoints.size(); ++next) {
            SumTerms(params, first, checkpoints[next], sums);
            first = checkpoints[next] + 1;
            reached(next, sums);
        }
        SumTerms(params, first, params.TermCount, sums);
        return;
    }

    TParallelRun run(params, options, TeamSize(options.Threads));
    std::int64_t nextReport = options.ProgressInterval;
    for (std::int64_t b = 0; b < run.BlockCount(); ++b) {
        const TBlockSlot& slot = run.Take(b);
        const std::int64_t blockFirst = run.FirstTerm(b), last = run.LastTerm(b);
        std::int64_t first = blockFirst;
        for (; next < checkpoints.size() && checkpoints[next] <= last; ++next) {
            AddTerms(params, slot, blockFirst, first, checkpoints[next], sums);
            first = checkpoints[next] + 1;
            reached(next, sums);
        }
        AddTerms(params, slot, blockFirst, first, last, sums);
        run.Release(b);
        if (options.Progress && last >= nextReport) {
            nextReport = last + options.ProgressInterval;
            if (!options.Progress(last))
                throw EAbort();
        }
    }
}

}  // namespace

bool RunsInBlocks(const TProblemParams& params, const TSeriesRunOptions& options)
{
    return params.TermCount > options.SmallTermCount;
}

TSeriesSums SumSeriesParallel(const TProblemParams& params, const TSeriesRunOptions& options)
{
    if (!RunsInBlocks(params, options))
        return SumSeries(params);
    TPartialSums sums;
    AddTermsInOrder(params, options, {}, {}, sums);
    return FinishSums(params, sums);
}

std::vector<TPointOutcome> SumSeriesAtTermCounts(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                                 const TSeriesRunOptions& options)
{
    std::vector<TPointOutcome> outcomes(termCounts.size());
    if (termCounts.empty())
        return outcomes;
    const std::vector<std::int64_t> checkpoints(termCounts.begin(), termCounts.end());
    TProblemParams run = params;
    run.TermCount = std::max(termCounts.back(), 0);
    TPartialSums sums;
    std::size_t reachedCount = 0;
    try {
        AddTermsInOrder(
            run, options, checkpoints,
            [&](std::size_t k, const TPartialSums& at) {
                reachedCount = k + 1;
                outcomes[k] = OutcomeOf([&] { return FinishSums(params, at); });
            },
            sums);
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        // The first fault ends every run that goes past it.
        for (std::size_t k = reachedCount; k < outcomes.size(); ++k)
            outcomes[k].Failure = std::current_exception();
    }
    return outcomes;
}

}  // namespace rdcalc

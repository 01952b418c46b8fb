#include "parallelseries.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "foundation/numericenvironment.h"
#include "blockterms.h"
#include "partialsums.h"
#include "series.h"

namespace rdcalc {

namespace {

// One block of products in the ring between the threads that compute
// blocks and the adder.
// state == 2b: free for block b; state == 2b + 1: block b is ready.
struct TBlockSlot {
    std::atomic<std::int64_t> state;
    unsigned short statusWord = 0;  // the fault flags of the block's products
    std::vector<TTermProducts> products;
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
            slots_[s].products.resize(static_cast<std::size_t>(blockTerms_));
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
        TTermProducts* out = slot.products.data();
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

int ThreadCount(const TSeriesRunOptions& options)
{
    if (options.Threads > 0)
        return options.Threads;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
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
    TParallelRun run(params, options, ThreadCount(options));
    std::int64_t nextReport = options.ProgressInterval;
    for (std::int64_t b = 0; b < run.BlockCount(); ++b) {
        TBlockSlot& slot = run.Take(b);
        const std::int64_t first = run.FirstTerm(b), last = run.LastTerm(b);
        if (slot.statusWord & x87::kTrappedFaults) {
            // A fault among these terms: add them one by one, which ends
            // with the failure of the first fault, as SumSeries does.
            SumTerms(params, first, last, sums);
        } else {
            AddProducts(slot.products.data(), last - first + 1, sums);
        }
        run.Release(b);
        if (options.Progress && last >= nextReport) {
            nextReport = last + options.ProgressInterval;
            if (!options.Progress(last))
                throw EAbort();
        }
    }
    return FinishSums(params, sums);
}

}  // namespace rdcalc

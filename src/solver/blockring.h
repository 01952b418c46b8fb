#pragma once
// The ring of blocks through which the members of a team hand the terms of
// one point to the member that adds them in order (termsinorder.cpp).
//
// Each block of terms is either formed by a member into a slot of the ring
// (what the hand-off forms of each term) and added by the adder from there,
// or, where nobody has claimed it by the time the adder comes to it, added
// by the adder as it forms the terms, which is the least work of all; a
// block still being formed when the adder comes to it is shared: the
// pieces formed so far from the slot, the rest as the adder forms them. The
// other members claim blocks from the one after the adder's next on, so
// that the adder's next block is left to it while it is busy.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "atomicwait.h"
#include "foundation/assert.h"
#include "foundation/numericenvironment.h"
#include "problem.h"
#include "runoptions.h"

namespace rdcalc {

// Waits until the value is no longer `seen`: spinning a while first, as a
// thread asleep takes its time to wake (its processor may have gone idle).
template <class T>
void AwaitChange(const std::atomic<T>& value, T seen)
{
    for (int spin = 0; spin < 1 << 12; ++spin) {
        if (value.load() != seen)
            return;
        __builtin_ia32_pause();
    }
    WaitWhileEqual(value, seen);
}

// One block in the ring: state == 3b for a block b nobody has claimed,
// 3b + 1 while b is formed (or added by the adder as it forms it),
// 3b + 2 once the items of b are ready: those of its first `formed` terms,
// all of them unless the adder took the rest over, with what the hand-off
// records of each piece besides them (TPiece).
template <class TItem, class TPiece>
struct TBlockSlot {
    std::atomic<std::int64_t> state;
    // The pieces of the block claimed for forming, one at a time; the
    // adder's take-over sets it past any piece.
    std::atomic<std::int64_t> nextPiece{0};
    std::int64_t formed = 0;
    unsigned short statusWord = 0;   // the fault flags raised forming the items
    std::unique_ptr<TItem[]> items;  // left unset until written
    std::unique_ptr<TPiece[]> pieces;
};

// Terms a block is formed by at a time: where the adder comes to a block
// still being formed, it waits for the piece being formed at most and takes
// the remaining pieces over, rather than waiting for the whole block.
inline constexpr std::int64_t kPieceTerms = 256;

// The blocks of one run. The hand-off says what is formed of a term,
// THandOff::TItem, and what of a piece, THandOff::TPiece: by
// handOff.Form(first, last, D, X, T, stand-ins, out, piece).
template <class THandOff>
class TBlockRing {
public:
    using TSlot = TBlockSlot<typename THandOff::TItem, typename THandOff::TPiece>;

    TBlockRing(const TProblemParams& params, const TSeriesRunOptions& options, int members, THandOff& handOff)
        : handOff_(handOff),
          params_(params),
          blockTerms_(options.BlockTerms),
          blockCount_((params.TermCount + options.BlockTerms - 1) / options.BlockTerms),
          standIns_(options.StandIns),
          slots_(static_cast<std::size_t>(members) * 3)
    {
        RDCALC_ASSERT(blockTerms_ >= 1 && members >= 1);
        for (std::size_t s = 0; s < slots_.size(); ++s) {
            slots_[s].state.store(3 * static_cast<std::int64_t>(s));
            slots_[s].items.reset(new typename THandOff::TItem[static_cast<std::size_t>(blockTerms_)]);
            slots_[s].pieces.reset(
                new typename THandOff::TPiece[static_cast<std::size_t>((blockTerms_ + kPieceTerms - 1) / kPieceTerms)]);
        }
    }

    std::int64_t BlockCount() const { return blockCount_; }
    std::int64_t FirstTerm(std::int64_t block) const { return block * blockTerms_ + 1; }
    std::int64_t LastTerm(std::int64_t block) const
    {
        return std::min<std::int64_t>(FirstTerm(block) + blockTerms_ - 1, params_.TermCount);
    }

    // The part of a member other than the adder: forms the blocks it claims
    // until none is left or the run stops.
    void Work()
    {
        while (!stop_.load()) {
            const std::int64_t adding = adding_.load();
            if (adding + 2 >= blockCount_)
                return;
            if (!FormNextFree(adding + 2))
                AwaitChange(adding_, adding);
        }
    }

    // Ends the run: no member waits any more.
    void Stop()
    {
        stop_.store(true);
        adding_.fetch_or(std::int64_t{1} << 62);  // no value a member waits for
        NotifyAll(adding_);
        for (TSlot& slot : slots_)
            NotifyAll(slot.state);
    }

    // The adder's turn at block b, the first not yet added: the slot of b
    // with the items of its first `formed` terms ready, the adder then adding
    // the others as it forms them; or nullptr where nobody had claimed b,
    // which the adder then adds whole as it forms it. A block still being
    // formed is taken over: its member stops after the piece it forms,
    // which the adder waits for. The slot stays taken until Release.
    const TSlot* Take(std::int64_t b)
    {
        adding_.store(b);
        NotifyAll(adding_);
        TSlot& slot = SlotOf(b);
        std::int64_t free = 3 * b;
        if (slot.state.compare_exchange_strong(free, 3 * b + 1))
            return nullptr;
        const std::int64_t ready = 3 * b + 2;
        if (slot.state.load() != ready)
            slot.nextPiece.fetch_add(kTakenOver);
        for (std::int64_t seen = slot.state.load(); seen != ready; seen = slot.state.load())
            AwaitChange(slot.state, seen);
        return &slot;
    }

    void Release(std::int64_t b)
    {
        TSlot& slot = SlotOf(b);
        slot.nextPiece.store(0);
        slot.state.store(3 * (b + static_cast<std::int64_t>(slots_.size())));
        NotifyAll(slot.state);
    }

private:
    TSlot& SlotOf(std::int64_t b) { return slots_[static_cast<std::size_t>(b) % slots_.size()]; }

    // Claims the first block from `from` on whose slot is free for it, and
    // forms it; false where there is none.
    bool FormNextFree(std::int64_t from)
    {
        const std::int64_t end = std::min(blockCount_, adding_.load() + static_cast<std::int64_t>(slots_.size()));
        for (std::int64_t c = from; c < end; ++c) {
            TSlot& slot = SlotOf(c);
            std::int64_t free = 3 * c;
            if (slot.state.compare_exchange_strong(free, 3 * c + 1)) {
                slot.statusWord = Form(c, slot);
                slot.state.store(3 * c + 2);
                NotifyAll(slot.state);
                return true;
            }
        }
        return false;
    }

    // Forms the pieces of block b in order until they end, the adder takes
    // the rest over or the run stops (nobody reads the block any more).
    unsigned short Form(std::int64_t b, TSlot& slot)
    {
        double D = params_.D, X = params_.X, T = params_.T;
        BeginFaultWatch(D, X, T);
        const std::int64_t blockFirst = FirstTerm(b), last = LastTerm(b);
        std::int64_t first = blockFirst;
        while (first <= last && !stop_.load(std::memory_order_relaxed) &&
               slot.nextPiece.fetch_add(1) == (first - blockFirst) / kPieceTerms) {
            const std::int64_t pieceLast = std::min(first + kPieceTerms - 1, last);
            handOff_.Form(first, pieceLast, D, X, T, standIns_, slot.items.get() + (first - blockFirst),
                          slot.pieces[static_cast<std::size_t>((first - blockFirst) / kPieceTerms)]);
            first = pieceLast + 1;
        }
        slot.formed = first - blockFirst;
        return StatusWordAfterStores();
    }

    // Past any piece's number: the pieces are claimed no more.
    static constexpr std::int64_t kTakenOver = std::int64_t{1} << 40;

    THandOff& handOff_;
    const TProblemParams params_;
    const std::int64_t blockTerms_;
    const std::int64_t blockCount_;
    const TStandIns standIns_;
    std::vector<TSlot> slots_;
    std::atomic<std::int64_t> adding_{0};  // the block the adder adds or comes to next
    std::atomic<bool> stop_{false};
};

}  // namespace rdcalc

/*
 * Sums pieces of a point's terms before the sums they start from are known, then joins them in
 * term order. Form fills a piece with segments, products or both, and Add walks the terms,
 * continuing a segment where it can and adding in order elsewhere. What the adder learns goes back
 * to Form through relaxed atomics, which steer the starts and the work done but not the result: a
 * stale value costs time only.
 */
#include "presummedhandoff.h"

#include <algorithm>

#include "blockring.h"
#include "blockterms.h"
#include "presumterms.h"

namespace rdcalc {

void TPreSummedHandOff::Form(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns,
                             TItem* out, TPiece& piece)
{
    // With the products, the segments are summed from them; without, as
    // their terms are formed. Each decay by NtFormFrom of the first term
    // formed, as the adder finds in the segment and the piece. Where the
    // adder has added many segments in a row in order, only one piece in
    // kProbeEvery is summed ahead, to see whether that still holds.
    const bool ahead = aheadWanted_.load(std::memory_order_relaxed) || (first - 1) / kPieceTerms % kProbeEvery == 0;
    // A piece that is not summed ahead has to bring its products, or the adder would form all its
    // terms again.
    piece.productsHandedOver = !ahead || productsWanted_.load(std::memory_order_relaxed);
    piece.productsNt = NtFormFrom(first, D, T);
    if (piece.productsHandedOver)
        FormSplitProducts(first, last, D, X, T, standIns, out);
    // Segments left from an earlier use of the piece would otherwise be found by Add.
    piece.segments.clear();
    if (!ahead)
        return;
    // With checkpoints at 100 and 250, a piece of terms 65 to 300 gives the segments 65 to 100,
    // 101 to 250 and 251 to 300.
    auto checkpoint = std::lower_bound(checkpoints_.begin(), checkpoints_.end(), first);
    for (std::int64_t from = first; from <= last;) {
        const std::int64_t to = checkpoint != checkpoints_.end() && *checkpoint < last ? *checkpoint : last;
        const TNtForm nt = piece.productsHandedOver ? piece.productsNt : NtFormFrom(from, D, T);
        TPreSummedSegment& segment = piece.segments.emplace_back(StartSegment(from, to, nt, Reported()));
        TRunsAhead runs(segment);
        if (piece.productsHandedOver)
            SumAheadFromProducts(out + (from - first), to - from + 1, nt, runs);
        else
            AddToRunsAhead(from, to, D, X, T, standIns, runs);
        runs.End(segment);
        from = to + 1;
        while (checkpoint != checkpoints_.end() && *checkpoint < from)
            ++checkpoint;
    }
}

void TPreSummedHandOff::Add(const TItem* items, const TPiece* pieces, std::int64_t blockFirst, std::int64_t first,
                            std::int64_t last, TNtForm nt, TPartialSums& sums, const TFormAgain& formAgain)
{
    for (std::int64_t term = first; term <= last;) {
        const std::int64_t index = (term - blockFirst) / kPieceTerms;
        const TPiece& piece = pieces[index];
        const std::vector<TPreSummedSegment>& segments = piece.segments;
        const auto segment = std::lower_bound(segments.begin(), segments.end(), term,
                                              [](const TPreSummedSegment& s, std::int64_t t) { return s.first < t; });
        const bool found = segment != segments.end() && segment->first == term;
        // A segment is taken whole or not at all. ContinuePreSummed stands last because on success
        // it has already changed the sums.
        if (found && segment->last <= last && segment->nt == nt && ContinuePreSummed(*segment, sums)) {
            if (counts_)
                ++counts_->Continued;
            inOrderInARow_ = 0;
            // Equality, so that a long row stores the flag once, at its 64th segment.
            if (++continuedInARow_ == kTrusted)
                productsWanted_.store(false, std::memory_order_relaxed);
            // One continued segment is enough to resume summing ahead. The load first spares a
            // write to the cache line the members read.
            if (!aheadWanted_.load(std::memory_order_relaxed))
                aheadWanted_.store(true, std::memory_order_relaxed);
            term = segment->last + 1;
            continue;
        }
        // In order, as far as the segment or the piece goes.
        const std::int64_t to = std::min(last, found ? segment->last : blockFirst + (index + 1) * kPieceTerms - 1);
        // Products whose Nt was stored in another form than the block's cannot be joined as nt
        // says, so those terms are formed again.
        if (piece.productsHandedOver && piece.productsNt == nt)
            AddProducts(items + (term - blockFirst), to - term + 1, nt, sums);
        else
            formAgain(term, to, sums);
        if (counts_)
            ++counts_->InOrder;
        continuedInARow_ = 0;
        if (!productsWanted_.load(std::memory_order_relaxed))
            productsWanted_.store(true, std::memory_order_relaxed);
        // A piece without segments leaves this count as it stands, neither raising nor resetting
        // it.
        if (found && ++inOrderInARow_ == kTrusted)
            aheadWanted_.store(false, std::memory_order_relaxed);
        term = to + 1;
    }
}

void TPreSummedHandOff::Reached(const TPartialSums& sums)
{
    // A member may read N from this report and Nxx from the one before, which does no harm, as
    // each sum's start is chosen and checked by itself.
    n_.store(sums.N, std::memory_order_relaxed);
    nt_.store(sums.Nt, std::memory_order_relaxed);
    nx_.store(sums.Nx, std::memory_order_relaxed);
    nxx_.store(sums.Nxx, std::memory_order_relaxed);
}

TPartialSums TPreSummedHandOff::Reported() const
{
    return {n_.load(std::memory_order_relaxed), nt_.load(std::memory_order_relaxed),
            nx_.load(std::memory_order_relaxed), nxx_.load(std::memory_order_relaxed)};
}

}  // namespace rdcalc

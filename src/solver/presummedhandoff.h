#pragma once
// The hand-off of a point's blocks (blockring.h) where the members also sum
// what they form ahead (presums.h): each piece of a block comes with its
// segments (the piece cut at the checkpoints inside it) summed from
// stand-in starts in the binades of the sums the adder last reported. The
// adder continues each segment from its own sums at a few operations a
// sum, and adds in order the segments where that does not hold: from
// their products, split into doubles as TProductsHandOff hands them over,
// where the piece comes with them, or as it forms them again. The members
// hand the products over while the adder asks for them: from the start
// and after a segment it added in order, until it has continued many in a
// row; and they stop summing ahead but for a piece now and then while it
// adds many in a row in order (at D = 0, say, where the terms of d2n/dx2
// do not shrink and its sums cross binades all the time). Summing ahead costs the members about a thirteenth of a
// term's time more (a seventh while they hand the products over too), which pays where the adder, not the forming, is
// what the run waits for: on many processors.

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "partialsums.h"
#include "presums.h"
#include "splitproducts.h"
#include "standins.h"
#include "sumsharing.h"

namespace rdcalc {

// Adds the terms first..last to the sums as it forms them (small enough a
// callable, a reference and the stand-ins, that it is held without being
// allocated).
using TFormAgain = std::function<void(std::int64_t first, std::int64_t last, TPartialSums& sums)>;

class TPreSummedHandOff {
public:
    using TItem = TSplitProducts;
    struct TPiece {
        std::vector<TPreSummedSegment> segments;  // in order
        bool productsHandedOver = false;
        TNtForm productsNt = TNtForm::Wide;  // how they hand their Nt over
    };

    // checkpoints: the term counts at which the adder reports its sums
    // (increasing), which end a segment; counts, where given, the adder's.
    TPreSummedHandOff(std::span<const std::int64_t> checkpoints, TPreSumCounts* counts)
        : checkpoints_(checkpoints), counts_(counts)
    {
    }

    // A member's part: the piece first..last formed into out, and summed ahead.
    void Form(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns, TItem* out,
              TPiece& piece);

    // The adder's part: the terms first..last of the block from blockFirst,
    // formed without a fault or an inexact split, their Nt products handed
    // over as nt says, added to the sums; formAgain(first, last, sums) adds
    // terms as it forms them.
    void Add(const TItem* items, const TPiece* pieces, std::int64_t blockFirst, std::int64_t first, std::int64_t last,
             TNtForm nt, TPartialSums& sums, const TFormAgain& formAgain);

    // The adder has reached these sums: the members take their binades.
    void Reached(const TPartialSums& sums);

private:
    TPartialSums Reported() const;

    // Segments continued in a row after which the members no longer hand
    // their products over, or added in order after which they no longer
    // sum ahead but one piece in kProbeEvery.
    static constexpr std::int64_t kTrusted = 64;
    static constexpr std::int64_t kProbeEvery = 16;

    const std::span<const std::int64_t> checkpoints_;
    TPreSumCounts* const counts_;
    std::atomic<double> n_{0}, nt_{0}, nx_{0}, nxx_{0};
    std::atomic<bool> productsWanted_{true}, aheadWanted_{true};
    // The adder's alone, on a cache line of their own: the members read
    // the line above before each piece.
    alignas(64) std::int64_t continuedInARow_ = 0, inOrderInARow_ = 0;
};

}  // namespace rdcalc

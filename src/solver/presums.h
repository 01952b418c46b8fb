#pragma once
// A segment of one point's terms summed ahead of the adder, from stand-in
// starts, and continued from the adder's own sums once it comes to the
// segment: the sums after the segment with exactly the bits of adding its
// terms in order, where the argument below holds; where it does not, the
// adder adds the segment in order.
//
// Each partial sum is a double S that takes each term's product q, an
// extended value, as S <- double(ext(S + q)) (S - q for d2n/dx2): the
// exact sum rounded to extended, then to double, each to nearest with ties
// to even. The four sums do not depend on each other, and what follows
// holds for each; write q' for q, or -q for d2n/dx2, and z = S + q'.
//
// Binades. For a sign s and the exponent e of a normal double, the binade
// B = s*[2^e, 2^(e+1)) holds the doubles of that sign and exponent, which
// share their top 12 bits. They are the multiples of u = 2^(e-52) in B; a
// double m*u has the parity of m, its last bit. The extended values of the
// closed binade s*[2^e, 2^(e+1)] are the multiples of g = u/2048 there, so
// a double of B is an even multiple of g. +-2^e and +-2^(e+1) are doubles
// and extended values, and rounding keeps the order.
//
// 1. One term. Let S be a double of B and z lie in the closed binade. Then
//    ext(z) = S + rg(q'), rg rounding to the nearest multiple of g with
//    ties to the even multiple: S/g is even, so a tie of S + q' is decided
//    as one of q' alone. y = ext(z) lies in the closed binade, where the
//    doubles are the multiples of u (but 2^1024, where e = 1023), and
//    double(y) = S + ru(rg(q')) wherever that stays in B, ru rounding to
//    the nearest multiple of u and a tie to the one that makes the new
//    sum's last bit 0, which depends on S's last bit. So the change
//    of the sum depends only on q', s, e and the last bit of S; q' may be
//    anything finite, +-0 (no change), denormal or below g (rg gives 0 or
//    +-g) alike. Both ties, at the extended and at the double rounding, are
//    inside this rule.
//
// 2. A segment. Take the adder's start S0 and a stand-in start R0, both in
//    B with the same last bit, so that d = S0 - R0 is an even multiple of
//    u, and the same products q'_1..q'_n. The stand-in's sums R_k after
//    each term are computed by the same instructions as the adder's. If
//    every R_k and every R_k + d (k = 1..n) lies in B and is not s*2^e,
//    then the adder's sums are S_k = R_k + d. By induction, from
//    S_0 = R_0 + d:
//    a. R_k = double(y~) lies in B and |R_k| >= 2^e + u, |R_k| <= 2^(e+1) - u,
//       so y~ = ext(z~) and z~ = R_(k-1) + q'_k lie strictly inside the
//       binade (were |y~| <= 2^e, |R_k| would be too; were it >= 2^(e+1),
//       so would |R_k|; likewise from y~ to z~). There the rounding errors
//       are |z~ - y~| <= g/2 and |y~ - R_k| <= u/2.
//    b. The adder's unrounded z = S_(k-1) + q'_k is z~ + d exactly, so
//       |z - (R_k + d)| <= u/2 + g/2 < u; R_k + d lies in B at least u
//       from both its ends, so z lies strictly inside the binade too.
//    c. S_(k-1) and R_(k-1) lie in B and differ by the even multiple d of
//       u, so they share their last bit, and by 1 for both,
//       S_k - S_(k-1) = R_k - R_(k-1).
//    None of the adder's additions raises a flag that matters: each value
//    is a finite double or extended value of B's magnitude, with no
//    overflow, invalid operation or underflow. What forming the products
//    raised, the block's status word holds, as for any block.
//    In bits, within one sign and exponent a double is its top 12 bits
//    followed by m - 2^52: R_k + d is R_k's bits plus d/u, and "in B and
//    not s*2^e" is B's top 12 bits and a nonzero rest. B is an interval: it
//    is enough that the smallest and the largest R_k pass, with and
//    without d.
//
// 3. Two runs. S0's last bit is not known when the segment is summed, so
//    it is summed twice, from R0 = s*1.5*2^e (even) and from the double
//    next to it away from zero (odd), in the binade of the sums the adder
//    last reported; the adder takes the run of its own last bit.
//
// 4. A start that is the adder's own. Where S0 is bit for bit one of the
//    starts (the first segment's +0, a sum that stayed as it was), the run
//    is the adder's own additions, whatever the binade: its end is taken
//    as it is. +0 and -0 differ in bits, and no zero lies in a binade.
//
// 5. Flags. The runs are summed as the block's products are formed, or
//    from the products stored, so that their flags join the block's status
//    word, which sends a block with a fault flag to be summed again term
//    by term and one with the underflow flag to be formed again by the
//    adder: both exact, from the adder's own sums. A run raises neither
//    while it stays in a binade (no value there is tiny or overflows), and
//    the starts are chosen so that it does not elsewhere either: a zero
//    start only takes products split exactly into doubles, all multiples
//    of the least denormal, whose sums are exact where they are tiny; a
//    sum with no start runs from 1. What is left (a run thrown far out of
//    its binade, to the overflow, or through zero by tiny Nt products in
//    80 bits) costs time, never a bit.
//
// Everything else is added in order: a start in another binade, a zero or
// denormal start that is not a stand-in's own, a run that leaves its binade
// or touches its end of least magnitude, with d or without.
//
// The sums after the segment are the only state it hands on: the next
// segment starts from them as the in-order addition would.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "partialsums.h"
#include "splitproducts.h"

namespace rdcalc {

// The two stand-in runs of one sum over a segment.
struct TStandInRuns {
    // How the starts were chosen: in the binade of the sum reported (3),
    // as the sum reported itself (4; +-0 only, both starts the same), or
    // not at all (the sum reported was denormal, or the sum is not added:
    // the Nt products of a segment that hands none over).
    enum class TKind : unsigned char { None, Own, Binade };
    TKind kind = TKind::None;
    double startEven = 1, startOdd = 1;
    double endEven = 1, endOdd = 1;
    // The least and the greatest bits of both runs' sums after each term,
    // as unsigned integers: the bits of the doubles of one binade are
    // those with its top 12 bits, in the order of their magnitudes.
    std::uint64_t least = 0, greatest = 0;
};

// A segment of consecutive terms, its products as a block handed them
// over, summed ahead.
struct TPreSummedSegment {
    std::int64_t first = 0, last = 0;  // its terms
    TNtForm nt = TNtForm::Wide;        // how its Nt products were handed over
    TStandInRuns N, Nt, Nx, Nxx;
};

// The segment of the terms first..last, whose Nt products are handed over
// as nt says, with the starts that the sums `reported` give.
TPreSummedSegment StartSegment(std::int64_t first, std::int64_t last, TNtForm nt, const TPartialSums& reported);

// The least and the greatest bits a sum of the runs took, as unsigned
// integers.
struct TBitRange {
    std::uint64_t least = ~std::uint64_t{0}, greatest = 0;

    [[gnu::always_inline]] void Keep(const double& even, const double& odd)
    {
        const std::uint64_t e = std::bit_cast<std::uint64_t>(even), o = std::bit_cast<std::uint64_t>(odd);
        least = std::min(least, std::min(e, o));
        greatest = std::max(greatest, std::max(e, o));
    }
};

// The runs while the segment's terms are formed: each product added to
// both runs by the adder's own instructions (AddTerm), the least and
// greatest bits kept (their flags: 5). A loop over the terms keeps the
// parts in locals of its own and adds with AddAhead: the sums in memory,
// where the instructions add to them, the ranges where the compiler likes.
struct TRunsAhead {
    TPartialSums even, odd;
    struct TRanges {
        TBitRange N, Nt, Nx, Nxx;
    } ranges;

    explicit TRunsAhead(const TPreSummedSegment& segment)
        : even{segment.N.startEven, segment.Nt.startEven, segment.Nx.startEven, segment.Nxx.startEven},
          odd{segment.N.startOdd, segment.Nt.startOdd, segment.Nx.startOdd, segment.Nxx.startOdd}
    {
    }

    // The runs' ends, least and greatest bits, into the segment.
    void End(TPreSummedSegment& segment) const;
};

// Inlined, as Keep: the unit's registers do not live across a call, and
// the loop would store its products in 80 bits around it.
template <bool WithNt>
[[gnu::always_inline]] inline void AddAhead(TPartialSums& even, TPartialSums& odd, TRunsAhead::TRanges& ranges,
                                            const TTermProducts& q)
{
    AddTerm<WithNt>(even, q);
    AddTerm<WithNt>(odd, q);
    ranges.N.Keep(even.N, odd.N);
    if constexpr (WithNt)
        ranges.Nt.Keep(even.Nt, odd.Nt);
    ranges.Nx.Keep(even.Nx, odd.Nx);
    ranges.Nxx.Keep(even.Nxx, odd.Nxx);
}

// Adds the products of a segment, as a block handed them over, to the runs.
void SumAheadFromProducts(const TSplitProducts* products, std::int64_t count, TNtForm nt, TRunsAhead& runs);

// The sums after the segment, from the adder's sums before it, by 2 or 4
// above; false, the sums left as they are, where the segment must be
// added in order. With TNtForm::None the sum of Nt stays as it is (the
// caller sees to it that it is not -0).
bool ContinuePreSummed(const TPreSummedSegment& segment, TPartialSums& sums);

}  // namespace rdcalc

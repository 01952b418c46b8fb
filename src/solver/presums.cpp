#include "presums.h"

namespace rdcalc {

namespace {

using TKind = TStandInRuns::TKind;

// The bits below a double's sign and exponent.
constexpr std::uint64_t kRestBits = (std::uint64_t{1} << 52) - 1;

std::uint64_t BitsOf(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

double DoubleOf(std::uint64_t bits)
{
    return std::bit_cast<double>(bits);
}

// The stand-in starts for the sum the adder reported. ownZero: a zero
// reported may be a start itself (4), where adding the products to it
// raises no underflow flag: they are split exactly into doubles, all
// multiples of the least denormal, so that every sum of them is exact
// where it is tiny; an Nt product handed over in 80 bits is not.
TStandInRuns StartsFor(double reported, bool ownZero)
{
    TStandInRuns runs;
    const std::uint64_t bits = BitsOf(reported);
    const std::uint64_t exponent = (bits >> 52) & 0x7ff;
    if (exponent >= 1 && exponent <= 0x7fe) {
        // s*1.5*2^e: its rest 2^51, an even one.
        const std::uint64_t even = (bits & ~kRestBits) | (std::uint64_t{1} << 51);
        runs.kind = TKind::Binade;
        runs.startEven = DoubleOf(even);
        runs.startOdd = DoubleOf(even + 1);
    } else if (reported == 0 && ownZero) {
        runs.kind = TKind::Own;
        runs.startEven = runs.startOdd = reported;
    }
    return runs;
}

// The adder's sum after the segment from its sum before it, by 2 or 4;
// false where neither gives it.
bool Continued(const TStandInRuns& runs, double& sum)
{
    if (runs.kind == TKind::None)
        return false;
    const std::uint64_t start = BitsOf(sum);
    // 4: the adder's own start.
    if (start == BitsOf(runs.startEven)) {
        sum = runs.endEven;
        return true;
    }
    if (start == BitsOf(runs.startOdd)) {
        sum = runs.endOdd;
        return true;
    }
    if (runs.kind != TKind::Binade)
        return false;
    // 2: the start in the stand-ins' binade, the run of its last bit.
    const std::uint64_t top = BitsOf(runs.startEven) >> 52;
    if (start >> 52 != top || runs.least >> 52 != top || runs.greatest >> 52 != top)
        return false;
    const bool odd = (start & 1) != 0;
    const std::uint64_t standIn = BitsOf(odd ? runs.startOdd : runs.startEven);
    // d/u, the sums' rests all within [0, 2^52).
    const std::int64_t d =
        static_cast<std::int64_t>(start & kRestBits) - static_cast<std::int64_t>(standIn & kRestBits);
    const std::int64_t least = static_cast<std::int64_t>(runs.least & kRestBits);
    const std::int64_t greatest = static_cast<std::int64_t>(runs.greatest & kRestBits);
    if (least == 0 || least + d < 1 || greatest + d > static_cast<std::int64_t>(kRestBits))
        return false;
    sum = DoubleOf(BitsOf(odd ? runs.endOdd : runs.endEven) + static_cast<std::uint64_t>(d));
    return true;
}

}  // namespace

TPreSummedSegment StartSegment(std::int64_t first, std::int64_t last, TNtForm nt, const TPartialSums& reported)
{
    TPreSummedSegment segment;
    segment.first = first;
    segment.last = last;
    segment.nt = nt;
    segment.N = StartsFor(reported.N, true);
    if (nt != TNtForm::None)
        segment.Nt = StartsFor(reported.Nt, nt == TNtForm::Split);
    segment.Nx = StartsFor(reported.Nx, true);
    segment.Nxx = StartsFor(reported.Nxx, true);
    return segment;
}

void TRunsAhead::End(TPreSummedSegment& segment) const
{
    const auto end = [](TStandInRuns& runs, double even, double odd, const TBitRange& range) {
        runs.endEven = even;
        runs.endOdd = odd;
        runs.least = range.least;
        runs.greatest = range.greatest;
    };
    end(segment.N, even.N, odd.N, ranges.N);
    end(segment.Nt, even.Nt, odd.Nt, ranges.Nt);
    end(segment.Nx, even.Nx, odd.Nx, ranges.Nx);
    end(segment.Nxx, even.Nxx, odd.Nxx, ranges.Nxx);
}

namespace {

template <TNtForm Nt>
void SumAheadFrom(const TSplitProducts* products, std::int64_t count, TRunsAhead& runs)
{
    TPartialSums even = runs.even, odd = runs.odd;
    TRunsAhead::TRanges ranges = runs.ranges;
    for (std::int64_t i = 0; i < count; ++i)
        AddAhead<Nt != TNtForm::None>(even, odd, ranges, Joined<Nt>(products[i]));
    runs.even = even;
    runs.odd = odd;
    runs.ranges = ranges;
}

}  // namespace

void SumAheadFromProducts(const TSplitProducts* products, std::int64_t count, TNtForm nt, TRunsAhead& runs)
{
    switch (nt) {
    case TNtForm::Split: SumAheadFrom<TNtForm::Split>(products, count, runs); break;
    case TNtForm::Wide: SumAheadFrom<TNtForm::Wide>(products, count, runs); break;
    case TNtForm::None: SumAheadFrom<TNtForm::None>(products, count, runs); break;
    }
}

bool ContinuePreSummed(const TPreSummedSegment& segment, TPartialSums& sums)
{
    TPartialSums after = sums;
    if (!Continued(segment.N, after.N) || !Continued(segment.Nx, after.Nx) || !Continued(segment.Nxx, after.Nxx))
        return false;
    if (segment.nt != TNtForm::None && !Continued(segment.Nt, after.Nt))
        return false;
    sums = after;
    return true;
}

}  // namespace rdcalc

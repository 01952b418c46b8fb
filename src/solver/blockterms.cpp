// Built without GCC's tree loop optimisations: they carry the reciprocals
// from one term to the next through the x87 register stack, which has no
// room for them, so they go round through 80-bit spills that cost more than
// loading each again (about a fifth of a term's time).

#include "blockterms.h"

#include <algorithm>
#include <cmath>

namespace rdcalc {

namespace {

// The proven stand-ins, and the checked ones added step by step.
constexpr TSteps kProven{.ZeroDecay = true, .CosPiInRange = true};
constexpr TSteps kCombined{.ZeroDecay = true, .CosPiInRange = true, .CombinedSinCos = true};
constexpr TSteps kCombinedInRange{
    .ZeroDecay = true, .CosPiInRange = true, .CombinedSinCos = true, .SinCosInRange = true};
constexpr TSteps kSigned{.ZeroDecay = true,
                         .CosPiInRange = true,
                         .CombinedSinCos = true,
                         .SinCosInRange = true,
                         .CosPi = TCosPi::Sign};
constexpr TSteps kSignedNearMultiple{.ZeroDecay = true,
                                     .CosPiInRange = true,
                                     .CombinedSinCos = true,
                                     .SinCosInRange = true,
                                     .CosPi = TCosPi::SignNearMultiple};

// The terms first..last by the steps S. Each reciprocal 1/(2j+1) serves
// four neighbouring terms, so the reciprocals are divided out once for a
// run of terms and kept in memory.
template <TSteps S>
void BlockTermProducts(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                       TTermProducts* out)
{
    constexpr std::int64_t kRun = 256;
    // r[k] = 1/(2(f+k) - 5): term i takes r[i-f+4], r[i-f], r[i-f+3], r[i-f+1]
    // for 2i+3, 2i-5, 2i+1 and 2i-3.
    long double r[kRun + 4];
    for (std::int64_t f = first; f <= last; f += kRun) {
        const std::int64_t l = std::min(last, f + kRun - 1);
        for (std::int64_t k = 0; k <= l - f + 4; ++k)
            r[k] = Reciprocal(2 * (f + k) - 5);
        for (std::int64_t i = f; i <= l; ++i) {
            const long double* ri = r + (i - f);
            *out++ = TermProductsFrom<S>(i, D, X, T, {ri[4], ri[0], ri[3], ri[1]});
        }
    }
}

}  // namespace

void FastBlockTermProducts(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                           TStandIns standIns, TTermProducts* out)
{
    if (!standIns.CombinedSinCos)
        return BlockTermProducts<kProven>(first, last, D, X, T, out);
    // h grows with i and rounding keeps the order, so the last term's
    // |h*x| bounds the block's; NaN fails the comparison.
    const long double lastArgument = static_cast<long double>(2 * last - 1) * X;
    if (!(std::fabs(lastArgument) < 0x1p63L))
        return BlockTermProducts<kCombined>(first, last, D, X, T, out);
    if (!standIns.SignedFactor)
        return BlockTermProducts<kCombinedInRange>(first, last, D, X, T, out);
    if (last <= kSignedFactorLastTerm)
        return BlockTermProducts<kSigned>(first, last, D, X, T, out);
    BlockTermProducts<kSignedNearMultiple>(first, last, D, X, T, out);
}

}  // namespace rdcalc

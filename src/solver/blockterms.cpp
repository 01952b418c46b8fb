// Built without GCC's tree loop optimisations: they carry the reciprocals
// from one term to the next through the x87 register stack, which has no
// room for them, so they go round through 80-bit spills that cost more than
// loading each again (about a fifth of a term's time).

#include "blockterms.h"

#include <algorithm>
#include <cmath>

namespace rdcalc {

namespace {

// The terms first..last by the given sine-and-cosine steps and first
// factor. Each reciprocal 1/(2j+1) serves four neighbouring terms, so the
// reciprocals are divided out once for a run of terms and kept in memory.
template <class SinCos, long double (*FirstFactor)(std::int64_t) = CoefficientFirstFactorInRange>
void BlockTermProducts(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                       TTermProducts* out)
{
    constexpr std::int64_t kRun = 256;
    // r[k] = 1/(2(f+k) - 5): term i takes r[i-f], r[i-f+1], r[i-f+3], r[i-f+4].
    long double r[kRun + 4];
    for (std::int64_t f = first; f <= last; f += kRun) {
        const std::int64_t l = std::min(last, f + kRun - 1);
        for (std::int64_t k = 0; k <= l - f + 4; ++k)
            r[k] = Reciprocal(2 * (f + k) - 5);
        for (std::int64_t i = f; i <= l; ++i) {
            const long double* ri = r + (i - f);
            *out++ = TermProductsFrom<SinCos, ExponentialOrZero, FirstFactor>(i, D, X, T, ri[4], ri[0], ri[3], ri[1]);
        }
    }
}

}  // namespace

void FastBlockTermProducts(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                           TBlockShortcuts shortcuts, TTermProducts* out)
{
    if (!shortcuts.CombinedSinCos)
        return BlockTermProducts<TSeparateSinCos>(first, last, D, X, T, out);
    // h grows with i and rounding keeps the order, so the last term's
    // |h*x| bounds the block's; NaN fails the comparison.
    const long double lastArgument = static_cast<long double>(2 * last - 1) * X;
    if (!(std::fabs(lastArgument) < 0x1p63L))
        return BlockTermProducts<TCombinedSinCos>(first, last, D, X, T, out);
    if (!shortcuts.SignedFactor)
        return BlockTermProducts<TCombinedSinCosInRange>(first, last, D, X, T, out);
    if (last <= kSignedFactorLastTerm)
        return BlockTermProducts<TCombinedSinCosInRange, CoefficientFirstFactorBySign>(first, last, D, X, T, out);
    BlockTermProducts<TCombinedSinCosInRange, CoefficientFirstFactorBySignOrCosine>(first, last, D, X, T, out);
}

}  // namespace rdcalc

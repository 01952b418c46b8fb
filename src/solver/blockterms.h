#pragma once
// The products of a run of consecutive terms, with the same bits as
// TermProducts term by term but less work: the decay is +0 without the
// exponential's instructions where the exponential is certain to round to
// +0. (Keeping the reciprocals that neighbouring terms share was tried: the
// x87 register stack then spills more 80-bit values than the divisions
// cost.)

#include <cstdint>

#include "seriesterm.h"

namespace rdcalc {

// e^v by the same steps as Exponential, except that for
// y = v*log2(e) < -16500 it gives +0 at once: there n = round(y) <= -16500
// and 2^f <= 2^(1/2), so the product lies below 2^-16499, far below half
// the smallest extended denormal (2^-16446), and FSCALE rounds it to +0.
inline long double ExponentialOrZero(long double v)
{
    const long double y = v * x87::Log2E();
    if (y < -16500.0L)
        return +0.0L;
    const long double n = x87::RoundToInteger(y);
    const long double f = y - n;
    long double r = x87::Exp2m1(f);
    r = r + 1.0L;
    return x87::Scale(r, n);
}

template <class SinCos>
inline void BlockTermProducts(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                              TTermProducts* out)
{
    for (std::int64_t i = first; i <= last; ++i)
        *out++ = TermProducts<SinCos, ExponentialOrZero>(i, D, X, T);
}

}  // namespace rdcalc

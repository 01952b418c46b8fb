#pragma once
// The products of a run of consecutive terms, with the same bits as
// TermProducts term by term but less work:
// - the reciprocals 1/(2i+3), 1/(2i-5), 1/(2i+1) and 1/(2i-3) are those of
//   odd numbers that neighbouring terms share, so each is divided once and
//   kept (the same division of the same operands gives the same value);
// - the decay is +0 without the exponential's instructions where the
//   exponential is certain to round to +0.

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
    // 1/m for the odd m from 2i-5 to 2i+3 of the current term i.
    long double r5m = Reciprocal(2 * first - 5), r3m = Reciprocal(2 * first - 3),
                r1m = Reciprocal(2 * first - 1), r1p = Reciprocal(2 * first + 1),
                r3p = Reciprocal(2 * first + 3);
    for (std::int64_t i = first; i <= last; ++i) {
        const long double h = static_cast<long double>(2 * i - 1);
        const long double a = CoefficientFirstFactor(i);
        const long double b = CoefficientSecondFactor(h, r3p, r5m, r1p, r3m);
        const long double c = static_cast<double>(a * b);
        const long double w = Rate(h, D);
        const long double e = ExponentialOrZero((-w) * T);
        long double s, k;
        SinCos::Of(h * X, s, k);
        *out++ = ProductsOf(h, c, w, e, s, k);

        r5m = r3m;
        r3m = r1m;
        r1m = r1p;
        r1p = r3p;
        r3p = Reciprocal(2 * i + 5);
    }
}

}  // namespace rdcalc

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
    using detail::kPi;
    auto reciprocal = [](std::int64_t odd) { return 1.0L / static_cast<long double>(odd); };
    // 1/m for the odd m from 2i-5 to 2i+3 of the current term i.
    long double r5m = reciprocal(2 * first - 5), r3m = reciprocal(2 * first - 3),
                r1m = reciprocal(2 * first - 1), r1p = reciprocal(2 * first + 1),
                r3p = reciprocal(2 * first + 3);
    for (std::int64_t i = first; i <= last; ++i) {
        const long double h = static_cast<long double>(2 * i - 1);

        long double a = static_cast<long double>(i) * kPi;
        a = Cosine(a);
        a = a * 2.0L;
        a = a / kPi;
        long double b = 2.0L / h;
        b = b / h;
        b = b + r3p;
        b = b - r5m;
        b = b + r1p;
        b = b - r3m;
        const long double c = static_cast<double>(a * b);

        long double w = h * D;
        w = w * h;
        w = w + 1.0L;
        const long double e = ExponentialOrZero((-w) * T);

        long double s, k;
        SinCos::Of(h * X, s, k);

        *out++ = {
            (1.0L - e) * (c / w) * s,
            e * c * s,
            (1.0L - e) * ((h * c) / w) * k,
            (1.0L - e) * (((h * c) * h) / w) * s,
        };

        r5m = r3m;
        r3m = r1m;
        r1m = r1p;
        r1p = r3p;
        r3p = reciprocal(2 * i + 5);
    }
}

}  // namespace rdcalc

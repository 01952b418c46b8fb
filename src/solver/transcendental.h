#pragma once
// The sine, cosine and exponential the solution is defined by: the x87
// instructions themselves, not a library's approximation of them.

#include "foundation/x87.h"

namespace rdcalc {

// FSIN; +0 from |v| >= 2^63 on, where the unit reports the argument out of range.
inline long double Sine(long double v)
{
    return x87::Sin(v);
}

// FCOS, with the same rule. InRange: |v| < 2^63 is known, so the range
// status is not read and the instruction need not finish before the next
// ones start.
template <bool InRange = false>
inline long double Cosine(long double v)
{
    if constexpr (InRange)
        return x87::CosInRange(v);
    else
        return x87::Cos(v);
}

// The sine and cosine of v, by FSIN and FCOS or by one FSINCOS, which
// gives the same bits where it is chosen; InRange as for Cosine.
template <bool Combined, bool InRange>
inline void SineAndCosine(long double v, long double& sine, long double& cosine)
{
    if constexpr (!Combined) {
        sine = Sine(v);
        cosine = Cosine(v);
    } else if constexpr (InRange) {
        x87::SinCosInRange(v, sine, cosine);
    } else {
        x87::SinCos(v, sine, cosine);
    }
}

// e^v as 2^n * 2^f with y = v*log2(e), n = y rounded to even, f = y - n.
// Below the extended range the result is a denormal or 0 without a fault;
// above it (v > about 11356.5) it is the overflow fault.
//
// ZeroBelowRange: for v < -11438 the result is +0 at once. There
// y < -11438 * 1.4426 < -16500, so n <= -16500 and 2^f <= 2^(1/2): the
// product lies below 2^-16499, far below half the smallest extended
// denormal (2^-16446), and FSCALE rounds it to +0.
inline constexpr long double kZeroExponentialBelow = -11438.0L;

template <bool ZeroBelowRange = false>
inline long double Exponential(long double v)
{
    if constexpr (ZeroBelowRange) {
        if (v < kZeroExponentialBelow)
            return +0.0L;
    }
    const long double y = v * x87::Log2E();
    const long double n = x87::RoundToInteger(y);
    const long double f = y - n;
    long double r = x87::Exp2m1(f);
    r = r + 1.0L;
    return x87::Scale(r, n);
}

}  // namespace rdcalc

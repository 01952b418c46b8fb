#pragma once
// The sine, cosine and exponential the solution is defined by: the x87
// instructions themselves, not a library's approximation of them.

#include "foundation/x87.h"

namespace rdcalc {

// FSIN; +0 from |v| >= 2^63 on, where the unit reports the argument out of range.
inline long double Sine(long double v) { return x87::Sin(v); }

// FCOS, with the same rule.
inline long double Cosine(long double v) { return x87::Cos(v); }

// e^v as 2^n * 2^f with y = v*log2(e), n = y rounded to even, f = y - n.
// Below the extended range the result is a denormal or 0 without a fault;
// above it (v > about 11356.5) it is the overflow fault.
inline long double Exponential(long double v)
{
    const long double y = v * x87::Log2E();
    const long double n = x87::RoundToInteger(y);
    const long double f = y - n;
    long double r = x87::Exp2m1(f);
    r = r + 1.0L;
    return x87::Scale(r, n);
}

}  // namespace rdcalc

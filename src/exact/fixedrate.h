#pragma once
// 2^sigma / w = 1 / (D' H + 2^-sigma) in fixed point, to 2 units of
// 2^-120, with D' = D 2^-sigma (sigma >= 0 chosen so that the value is at
// most 1). A first guess from the x87 unit, then one Newton step whose
// residual is computed in integers.
//
// Let u0 be the x87 quotient 1 / (D' H + 2^-sigma): three operations
// rounded to 64 bits, so u0 = u (1 + d) with |d| < 3.01 x 2^-64. Held as
// U = u0 2^126 (exact where u0 >= 2^-58), the residual
//   eps = (D' H + 2^-sigma) u0 - 1
// is formed modulo 1 in units of 2^-126 from the exact 245-bit product
// D'_mantissa x H x U: two cut-offs, so the computed eps' is within 2
// units of eps; |eps| < 2^-62, which the code checks (a larger one means the
// guess was not made in 64-bit precision). Then
//   u = u0 / (1 + eps) = u0 - u0 eps + u0 eps^2 / (1 + eps),
// and u1 = u0 - u0 eps' (the product cut off, < 1 unit) is within
//   4 (1 + 2^-60) + 2 + 1 < 8 units of 2^-126
// of u (u0 eps^2 < 2^-124, u0 |eps - eps'| < 2 units); cut to 2^-120, within 1 + 8/64 < 2 units. Where u0 < 2^-58 the
// guess alone is within 3.01 x 2^-64 x 2^-58 < 0.77 x 2^-120 of u, and
// cut to 2^-120 within 2 units as well.

#include <cstdint>
#include <cstring>

#include "fixedpoint.h"

namespace rdcalc::fixed {

struct TRate {
    long double DScaled, Lambda;  // D' and 2^-sigma, exact
    std::uint64_t DMantissa;      // D' = DMantissa 2^-DShift
    int DShift;                   // >= 52
    int Sigma;
};

// Bits [k, k + 128) of a 256-bit number.
inline TWide BitsFrom(const TProduct& p, int k)
{
    if (k >= 256)
        return 0;
    if (k >= 128)
        return p.high >> (k - 128);
    if (k == 0)
        return p.low;
    return (p.high << (128 - k)) | (p.low >> k);
}

// 2^sigma / w in units of 2^-120 for the term with H = h^2; false where
// the residual check fails.
inline bool ScaledInverseRate(const TRate& rate, std::uint64_t H, TFix& out)
{
    const long double u0 = 1.0L / (rate.DScaled * static_cast<long double>(H) + rate.Lambda);
    std::uint64_t mantissa;
    std::uint16_t signExponent;
    std::memcpy(&mantissa, &u0, 8);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&u0) + 8, 2);
    // u0 = mantissa 2^(E - 16446): in units of 2^-126, mantissa 2^(E - 16320).
    const int shift = (signExponent & 0x7fff) - 16320;
    if (shift < 5) {  // u0 < 2^-58
        out = 6 - shift >= 64 ? 0 : static_cast<TFix>(mantissa >> (6 - shift));
        return true;
    }
    const TWide U = TWide{mantissa} << shift;
    const TProduct p = MulWide(TWide{rate.DMantissa} * H, U);
    const TWide lambdaU = rate.Sigma >= 128 ? 0 : U >> rate.Sigma;
    const TFix eps = static_cast<TFix>(BitsFrom(p, rate.DShift) + lambdaU - static_cast<TWide>(kOne126));
    if (eps > (TFix{1} << 64) || eps < -(TFix{1} << 64))
        return false;
    out = (static_cast<TFix>(U) - MulFix<126>(static_cast<TFix>(U), eps)) >> 6;
    return true;
}

}  // namespace rdcalc::fixed

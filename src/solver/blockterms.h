#pragma once
// The products of a run of consecutive terms, with the same bits as
// TermProducts term by term but less work: the decay is +0 without the
// exponential's instructions where the exponential is certain to round to
// +0; the sine, cosine and cos(i pi) skip the status reads their
// arguments' range makes needless; and cos(i pi) is a sign where FCOS is
// known to give exactly +-1; and the reciprocals that neighbouring terms
// share are divided out once.

#include <cmath>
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

// The first factor with FCOS unchecked: term numbers stay below 2^31, so
// i*pi is far inside FCOS's range.
inline long double CoefficientFirstFactorInRange(std::int64_t i)
{
    long double a = static_cast<long double>(i) * detail::kPi;
    a = x87::CosInRange(a);
    a = a * 2.0L;
    return a / detail::kPi;
}

// The last term for which the first factor may be taken by the sign of
// cos(i pi): up to it, i*pi < 2^32, so the rounded product lies within
// 2^-33 + i*5e-20 < 1.9e-10 of a multiple of pi, where the cosine differs
// from +-1 by less than 1.8e-20, closer than half the spacing of extended
// values below 1 (2^-65, 2.7e-20): FCOS gives exactly +-1 if it is
// accurate to that. Whether it is, is checked at start-up and in the tests.
constexpr std::int64_t kSignedFactorLastTerm = 1367130551;

// 2 cos(i pi) / pi from the sign of cos(i pi), for i up to
// kSignedFactorLastTerm: (+-1 * 2) / pi, the quotient rounded once, as
// the steps of CoefficientFirstFactor give it.
inline long double CoefficientFirstFactorBySign(std::int64_t i)
{
    constexpr long double kTwoOverPi = 2.0L / detail::kPi;
    return (i & 1) ? -kTwoOverPi : kTwoOverPi;
}

namespace detail {
// kPi in two halves of 32 bits, so that i times either is exact for i < 2^31.
constexpr long double kPiHigh = 0xc.90fdaa2p-2L;
constexpr long double kPiLow = 0x8.5a308d4p-36L;
// kPi - pi.
constexpr long double kPiExcess = 5.0165576126683e-20L;
}  // namespace detail

// How far x = i*kPi, rounded to extended, lies from i*pi: x - i*kPiHigh
// and the subtraction of i*kPiLow are exact and leave x - i*kPi, to which
// i*(kPi - pi) is added.
inline long double DistanceFromMultipleOfPi(long double i, long double x)
{
    const long double rest = x - i * detail::kPiHigh;
    return (rest - i * detail::kPiLow) + i * detail::kPiExcess;
}

// Where x lies closer than this to a multiple of pi, FCOS(x) is taken to be
// exactly +-1. A correctly rounded cosine would be +-1 up to 2^-32
// (2.33e-10); FCOS is measured to leave +-1 from 2.24e-10 on, so this keeps
// a margin. The tests check every term of the range.
constexpr long double kSignedFactorDistance = 2.0e-10L;

// The first factor by the sign of cos(i pi) where i*pi lies close enough
// to its multiple of pi, by FCOS elsewhere; for the terms past
// kSignedFactorLastTerm, about seven in ten of which take the sign.
inline long double CoefficientFirstFactorBySignOrCosine(std::int64_t i)
{
    const long double n = static_cast<long double>(i);
    const long double x = n * detail::kPi;
    if (std::fabs(DistanceFromMultipleOfPi(n, x)) < kSignedFactorDistance)
        return CoefficientFirstFactorBySign(i);
    return CoefficientFirstFactorInRange(i);
}

// Which of the stand-ins this processor has been found to agree on.
struct TBlockShortcuts {
    bool CombinedSinCos = false;  // FSINCOS for FSIN and FCOS
    bool SignedFactor = false;    // the sign for FCOS(i pi)
};

// The terms first..last by the cheapest steps known to give their bits.
void FastBlockTermProducts(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                           TBlockShortcuts shortcuts, TTermProducts* out);

}  // namespace rdcalc

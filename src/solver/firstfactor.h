#pragma once
// The first factor of a term's coefficient, 2 cos(i pi) / pi, and where
// cos(i pi) may be taken by its sign.
//
// The cosine is evaluated, not replaced by (-1)^i: from i of about 1.4e9
// on, FCOS of the rounded i*pi is not exactly +-1. Where it is known to
// be, the sign stands in for it.

#include <cmath>
#include <cstdint>

#include "steps.h"
#include "transcendental.h"

namespace rdcalc {

// The extended value nearest to pi.
inline constexpr long double kPi = 3.14159265358979323851281L;

// The steps after the cosine: a <- a * 2; a <- a / pi.
constexpr long double FirstFactorOfCosine(long double cosine)
{
    const long double a = cosine * 2.0L;
    return a / kPi;
}

// The first factor from the sign of cos(i pi): the same steps on +-1,
// done at compile time (each rounded once, as the unit rounds them).
inline long double FirstFactorBySign(std::int64_t i)
{
    constexpr long double kEven = FirstFactorOfCosine(1.0L);
    constexpr long double kOdd = FirstFactorOfCosine(-1.0L);
    return (i & 1) ? kOdd : kEven;
}

// The last term for which the first factor may be taken by the sign of
// cos(i pi): up to it, i*pi < 2^32, so the rounded product lies within
// 2^-33 + i*5e-20 < 1.9e-10 of a multiple of pi, where the cosine differs
// from +-1 by less than 1.8e-20, closer than half the spacing of extended
// values below 1 (2^-65, 2.7e-20): FCOS gives exactly +-1 if it is
// accurate to that. Whether it is, is checked on the processor.
inline constexpr std::int64_t kSignedFactorLastTerm = 1367130551;

// kPi in two halves of 32 bits, so that i times either is exact for
// i < 2^31, and how far kPi lies above pi.
inline constexpr long double kPiHigh = 0xc.90fdaa2p-2L;
inline constexpr long double kPiLow = 0x8.5a308d4p-36L;
inline constexpr long double kPiExcess = 5.0165576126683e-20L;

// How far x = i*kPi, rounded to extended, lies from i*pi: x - i*kPiHigh
// and the subtraction of i*kPiLow are exact and leave x - i*kPi, to which
// i*(kPi - pi) is added.
inline long double DistanceFromMultipleOfPi(long double i, long double x)
{
    const long double rest = x - i * kPiHigh;
    return (rest - i * kPiLow) + i * kPiExcess;
}

// Where x lies closer than this to a multiple of pi, FCOS(x) is taken to be
// exactly +-1. A correctly rounded cosine would be +-1 up to 2^-32
// (2.33e-10); FCOS is measured to leave +-1 from 2.24e-10 on, so this keeps
// a margin. The tests check every term of the range.
inline constexpr long double kSignedFactorDistance = 2.0e-10L;

// a <- i * pi; a <- cos(a); a <- a * 2; a <- a / pi, with cos(i pi) taken
// as the steps S say.
template <TSteps S>
inline long double CoefficientFirstFactor(std::int64_t i)
{
    if constexpr (S.CosPi == TCosPi::Sign) {
        return FirstFactorBySign(i);
    } else {
        const long double n = static_cast<long double>(i);
        const long double a = n * kPi;
        if constexpr (S.CosPi == TCosPi::SignNearMultiple) {
            if (std::fabs(DistanceFromMultipleOfPi(n, a)) < kSignedFactorDistance)
                return FirstFactorBySign(i);
        }
        return FirstFactorOfCosine(Cosine<S.CosPiInRange>(a));
    }
}

}  // namespace rdcalc

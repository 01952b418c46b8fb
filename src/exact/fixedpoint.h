#pragma once
// Fixed-point numbers of 128 bits for the exact sums, with the error of
// each operation bounded:
//
// - TFix: a signed 128-bit integer X standing for X / 2^F, with F = 120
//   (kFracBits: the coefficients and the terms, |value| < 2^7) or F = 126
//   (kUnitBits: sines, cosines and decays, |value| <= 1 + tiny).
// - MulFix<S>(a, b) = floor((a * b) / 2^S), from the exact 256-bit
//   product: an error of less than one unit of the result's last place
//   (2^-F of the result's format). The caller keeps every product below
//   2^127 units.
// - Reciprocal<K>(m) = floor(2^K / |m|) with the sign of m: 2^K/m to less
//   than one unit; two divisions of the processor, exact.
// - TFixSum: a 192-bit sum of TFix terms, exact (no rounding, no overflow
//   below 2^63 units of 2^-56).
//
// Every error bound of the sums is a whole number of units, counted with
// integers: see fixedterms.cpp.

#include <cstdint>

#include "foundation/assert.h"

namespace rdcalc::fixed {

using TFix = __int128;
using TWide = unsigned __int128;

constexpr int kFracBits = 120;
constexpr int kUnitBits = 126;

constexpr TFix kOne120 = TFix{1} << kFracBits;
constexpr TFix kOne126 = TFix{1} << kUnitBits;

inline std::uint64_t Low(TWide v)
{
    return static_cast<std::uint64_t>(v);
}
inline std::uint64_t High(TWide v)
{
    return static_cast<std::uint64_t>(v >> 64);
}

// The 256-bit product of two 128-bit magnitudes.
struct TProduct {
    TWide high, low;
};

inline TProduct MulWide(TWide a, TWide b)
{
    const TWide p00 = TWide{Low(a)} * Low(b);
    const TWide p01 = TWide{Low(a)} * High(b);
    const TWide p10 = TWide{High(a)} * Low(b);
    const TWide p11 = TWide{High(a)} * High(b);
    const TWide middle = TWide{High(p00)} + Low(p01) + Low(p10);  // < 3 x 2^64
    return {p11 + High(p01) + High(p10) + High(middle), (middle << 64) | Low(p00)};
}

// floor((a * b) / 2^S), 64 <= S < 128: the 256-bit product of the two
// patterns as unsigned numbers, less b 2^128 where a < 0 and a 2^128 where
// b < 0, is the signed product; its bits from S on are the floor.
template <int S>
inline TFix MulFix(TFix a, TFix b)
{
    static_assert(S >= 64 && S < 128);
    const TWide ua = static_cast<TWide>(a), ub = static_cast<TWide>(b);
    TProduct p = MulWide(ua, ub);
    p.high -= (a < 0 ? ub : 0) + (b < 0 ? ua : 0);
    return static_cast<TFix>((p.high << (128 - S)) | (p.low >> S));
}

// floor(2^K / |m|) with the sign of m, for m != 0, 64 <= K < 128 and a
// quotient below 2^127: long division by two divq.
template <int K>
inline TFix Reciprocal(std::int64_t m)
{
    static_assert(K >= 64 && K < 128);
    RDCALC_ASSERT(m != 0);  // divq by 0 traps
    const std::uint64_t d = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
    std::uint64_t q1, r1, q0, r0;
    __asm__("divq %4" : "=a"(q1), "=d"(r1) : "a"(std::uint64_t{1} << (K - 64)), "d"(std::uint64_t{0}), "rm"(d));
    __asm__("divq %4" : "=a"(q0), "=d"(r0) : "a"(std::uint64_t{0}), "d"(r1), "rm"(d));
    const TFix q = static_cast<TFix>((TWide{q1} << 64) | q0);
    return m < 0 ? -q : q;
}

// A 192-bit two's-complement sum: low 128 bits and high 64 bits.
struct TFixSum {
    TWide Low = 0;
    std::int64_t High = 0;

    void Add(TFix v)
    {
        const TWide before = Low;
        Low += static_cast<TWide>(v);
        High += static_cast<std::int64_t>(Low < before) + static_cast<std::int64_t>(v >> 127);
    }
    void Add(const TFixSum& other)
    {
        const TWide before = Low;
        Low += other.Low;
        High += static_cast<std::int64_t>(Low < before) + other.High;
    }
};

}  // namespace rdcalc::fixed

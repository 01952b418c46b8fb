#pragma once
// The terms of the series summed in 128-bit fixed point: a few products of
// integers a term, with a bound of the error counted exactly. It holds the
// points with D >= 0 and t >= 0, where every coefficient, sine, cosine and
// decay lies below 32 in magnitude; the sums come out as balls.

#include <array>
#include <cstdint>
#include <optional>

#include "fixedpoint.h"
#include "solver/problem.h"
#include "termsums.h"

namespace rdcalc {

// Terms per block: each block starts from sines, cosines and reciprocals
// computed afresh, and carries them from term to term by recurrences.
constexpr std::int64_t kFixedBlockTerms = 256;

// The constants of a point that every block shares.
struct TFixedSeries {
    double X = 0, D = 0, T = 0;
    double Dt = 0;       // D*t, rounded: only for telling negligible decays
    fixed::TFix S2 = 0;  // sin(2x), cos(2x), 2^-126 units
    fixed::TFix C2 = 0;
    // The rate enters as 2^Sigma / w = 1 / (DScaled H + 2^-Sigma), below 1.
    bool UnitRate = false;  // D = 0: 1/w = 1 exactly
    int Sigma = 0;
    long double DScaled = 0, Lambda = 1;  // D 2^-Sigma and 2^-Sigma, exact
    std::uint64_t DMantissa = 0;          // DScaled = DMantissa 2^-DShift
    int DShift = 0;
    // eps_i is 1 for every term (D t = 0): Transient is Steady.
    bool NoDecay = false;
    fixed::TFix DecayStep = 0;  // e^(-8 D t), 2^-126 units
};

// The constants for the point, or nothing where fixed point cannot hold
// it: D < 0, t < 0, or a sine of 2x that Arb cannot give to 2^-126.
std::optional<TFixedSeries> FixedSeriesFor(const TProblemParams& params);

// The sums of one block of terms in fixed point, with the bounds of their
// errors in units of 2^-120, for each of the four coefficients.
struct TFixedBlockSums {
    std::array<fixed::TFixSum, kCoefficientCount> Steady, Transient;
    std::array<std::uint64_t, kCoefficientCount> SteadyError{}, TransientError{};

    void Add(const TFixedBlockSums& other);
};

// Adds the terms first..last (at most kFixedBlockTerms) to sums. Returns
// false where a check fails (a seed Arb cannot give to 2^-126, or an x87
// unit not set to 64-bit precision and rounding to nearest).
bool SumFixedBlock(const TFixedSeries& series, std::int64_t first, std::int64_t last, TTermKinds kinds,
                   TFixedBlockSums& sums);

// The sums as balls in true units (2^-Sigma and the first term's decay
// put back), each with its error bound.
// Transient alone where kinds says so (Steady and Rise then hold every real).
TTermSums FixedSumsToBalls(const TFixedSeries& series, const TFixedBlockSums& sums, TTermKinds kinds);

}  // namespace rdcalc

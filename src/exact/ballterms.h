#pragma once
// The terms of the series summed in Arb balls: any D and t, at a few
// microseconds a term. The sine and cosine go from term to term by the
// rotation by 2x; everything else is formed afresh for each term, the
// decay eps by exp and 1 - eps by expm1, so that each keeps its digits
// (where D < 0, the whole decay e^(-w t) and 1 - e^(-w t): termsums.h).

#include <cstdint>

#include "solver/problem.h"
#include "termsums.h"

namespace rdcalc {

// Terms per block: each block starts from a sine and cosine of its own.
constexpr std::int64_t kBallBlockTerms = 256;

// The constants of a point that every block shares.
struct TBallSeries {
    double X = 0;
    TBall D, T;    // exact
    TBall S2, C2;  // sin(2x), cos(2x)
    bool WholeDecays = false;  // D < 0: termsums.h
};

TBallSeries BallSeriesFor(const TProblemParams& params);

// Adds the terms first..last (at most kBallBlockTerms) to sums.
void SumBallBlock(const TBallSeries& series, std::int64_t first, std::int64_t last, TTermKinds kinds, TTermSums& sums);

}  // namespace rdcalc

#pragma once
// Everything the compute command computes for one point: the sums, the
// equation's check values, and the relative residual where x > 0; or the
// failure at which it ends, with what it computed before.

#include <optional>

#include "foundation/failure.h"
#include "solver/pointoutcome.h"
#include "solver/problem.h"

namespace rdcalc {

struct TPoint {
    TProblemParams Params;
    // How many of the inputs D, the term count, x and t were read, in
    // this order: fewer than four when a text was not a number.
    int InputsRead = 4;
    std::optional<TSeriesSums> Sums;
    std::optional<TCheckValues> Check;
    std::optional<long double> RelativeResidual;
    std::optional<TFailure> Failure;
};

// pi/2 in extended. No double lies between it and pi/2, so a test of a
// double against it is the test against pi/2 itself; rounded to double it
// gives the double nearest pi/2, which lies below pi/2.
constexpr long double kExtendedHalfPi = 1.5707963267948966192564L;

// Whether x lies beyond pi/2, where the command warns and computes on.
bool BeyondHalfPi(double x);

// Whether the command gives the range warning for the point: once all four
// inputs are read, when x lies beyond pi/2.
bool WarnsOfRange(const TPoint& point);

// The point from the outcome of its series: with the sums, the check
// values, then the relative residual, which is computed only for x > 0
// (a strict comparison: -0 and NaN do not qualify) and may fail.
TPoint CompletePoint(const TProblemParams& params, const TPointOutcome& series);

}  // namespace rdcalc

#pragma once
// How far a point's shown values are from the true solution, certified:
// for each of n, dn/dt, dn/dx and d2n/dx2 the true value as the nearest
// double, the error of the computed double (computed - true) with its
// rounding part (computed - exact N-term sum) and its truncation part
// (exact N-term sum - true), and how many of the digits the window shows
// are correct; the residual of the exact N-term sums; and notes saying why
// any of it is missing. Every figure is certified to every digit it has
// (rounding.h); where an enclosure is too wide, there is none.
//
// The record's types hold no ball: the layers above the exact layer take
// them as they are (command/accuracy.h), from the accuracy module
// (accuracymodule.h), which computes them (accuracyrecord.h).

#include <array>
#include <optional>
#include <vector>

#include "exactvalues.h"
#include "gap.h"
#include "numbertext/figure.h"

namespace rdcalc {

struct TQuantityAccuracy {
    double Shown = 0;                // the computed double
    std::optional<double> Solution;  // the double nearest to the true value
    TFigure Error;                   // Shown - true value
    TFigure Rounding;                // Shown - exact N-term sum
    TFigure Truncation;              // exact N-term sum - true value
    // Where the truncation part is too small for its enclosure to give a
    // figure (the enclosure holds 0): a bound of its magnitude.
    std::optional<double> TruncationBelow;
    // How many of the significant digits the window shows are correct:
    // the largest m <= 15 for which the shown number (15 digits, as the
    // result field has it) is within half a unit of its m-th significant
    // digit of the true value. 15 where it equals the true value.
    std::optional<int> CorrectDigits;
    // The digits that every number whose nearest double Solution is
    // shares in its correct rounding: the true value written as far as
    // the double knows it.
    TFigure SolutionDigits;
};

struct TAccuracy {
    std::array<TQuantityAccuracy, kQuantityCount> Quantities;  // n, dn/dt, dn/dx, d2n/dx2
    TFigure ResidualTruncated;                                 // residual of the exact N-term sums
    std::vector<TGap> Notes;                                   // in the order of TGap
};

// How far a point's n is from the true solution, as a map shows it: the
// size of the error as log10 |n - n_true|, rounded to two decimals and
// certified (every point of the error's enclosure gives the same figure),
// or why there is none.
struct TTrueErrorSize {
    std::optional<double> Log10;  // log10 |n - n_true|, to two decimals
    TGap Gap = TGap::None;
};

// The decimals of Log10.
constexpr int kErrorSizeDecimals = 2;

}  // namespace rdcalc

#pragma once
// How far a point's shown values are from the true solution, certified:
// for each of n, dn/dt, dn/dx and d2n/dx2 the true value as the nearest
// double, the error of the computed double (computed - true) with its
// rounding part (computed - exact N-term sum) and its truncation part
// (exact N-term sum - true), and how many of the digits the window shows
// are correct; the residual of the exact N-term sums; and notes saying why
// any of it is missing. Every figure is certified to every digit it has
// (exact/rounding.h); where an enclosure is too wide, there is none.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "exact/exactsums.h"
#include "exact/rounding.h"
#include "exact/solution.h"
#include "point.h"

namespace rdcalc {

// Why something is missing, or what a reader must know; texts below.
enum class TAccuracyNote {
    PointFailed,       // no sums: the computation failed
    NegativeD,         // no solution: D < 0
    NegativeT,         // no solution: t < 0
    XOutside,          // no solution: x outside [0, pi/2]
    ZeroRate,          // no exact sums: a rate is 0
    TooManyBallTerms,  // no exact sums: too many terms for the slow path
    TransientTooLong,  // no solution: D t too small
    OutOfRange,        // no exact sums: a value beyond the exact arithmetic's range
    XxSeriesDiverges,  // D = 0: the d2n/dx2 series does not converge
    TooWide,           // some figure's enclosure too wide to certify
    BeyondRange,       // some figure's number beyond the magnitudes the layer holds
};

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
};

struct TAccuracy {
    std::array<TQuantityAccuracy, kQuantityCount> Quantities;  // n, dn/dt, dn/dx, d2n/dx2
    TFigure ResidualTruncated;                                 // residual of the exact N-term sums
    std::vector<TAccuracyNote> Notes;                          // in the order of TAccuracyNote
};

// The record of a point from its exact sums and true solution.
TAccuracy AccuracyOf(const TPoint& point, const TExactSumsOutcome& sums, const TSolutionOutcome& solution);

// The record of a point, computing what it needs (progress and cancel
// through the options: false ends it with EAbort).
TAccuracy EvaluateAccuracy(const TPoint& point, const TExactOptions& options = {});

// The records of points that differ only in their term count (increasing),
// as EvaluateConvergence gives them: one pass over the terms and one true
// solution for all.
std::vector<TAccuracy> EvaluateConvergenceAccuracy(std::span<const TPoint> points, const TExactOptions& options = {});

// The same pass, its records made one at a time: each takes some tens of
// microseconds and a kilobyte, so that a long convergence's records need
// not all be kept, and several may be made at once on different threads.
// The points must outlive it.
class TConvergenceAccuracy {
public:
    TConvergenceAccuracy(std::span<const TPoint> points, const TExactOptions& options = {});
    std::size_t Size() const { return points_.size(); }
    TAccuracy Record(std::size_t k) const;  // of points[k]

private:
    std::span<const TPoint> points_;
    std::vector<TExactSumsOutcome> sums_;
    TSolutionOutcome solution_;
};

// The number of significant digits of the shown text of `shown` that are
// correct for the number in `truth` (see TQuantityAccuracy), where every
// point of the enclosure gives the same count.
std::optional<int> CertifiedCorrectDigits(double shown, const TBall& truth);

// English texts of the notes, and the note of a record: its notes' texts
// joined by "; " (empty where there is none).
const char* AccuracyNoteText(TAccuracyNote note);
std::string AccuracyNoteLine(const TAccuracy& accuracy);

}  // namespace rdcalc

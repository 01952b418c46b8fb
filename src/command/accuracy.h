#pragma once
// How far a point's shown values are from the true solution, certified:
// the accuracy record of a point (exact/record.h: for each of n, dn/dt,
// dn/dx and d2n/dx2 the true value as the nearest double, the error of the
// computed double with its rounding and truncation parts, how many of the
// digits the window shows are correct; the residual of the exact N-term
// sums; notes saying why any of it is missing), computed by the accuracy
// module, which the first record opens (accuracylayer.h). Where the module
// is missing, each record has the note alone that says so.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "exact/accuracymodule.h"
#include "exact/record.h"
#include "point.h"

namespace rdcalc {

// The record of a point, computing what it needs (progress and cancel
// through the options: false ends it with EAbort).
TAccuracy EvaluateAccuracy(const TPoint& point, const TExactOptions& options = {});

// The records of points of one term count (TAccuracyModule::Records: side
// by side where they have few terms; the progress hears the terms done
// over all of them).
std::vector<TAccuracy> EvaluateAccuracies(std::span<const TPoint> points, const TExactOptions& options = {});

// The records of points that differ only in their term count (increasing),
// as EvaluateConvergence gives them: one pass over the terms and one true
// solution for all.
std::vector<TAccuracy> EvaluateConvergenceAccuracy(std::span<const TPoint> points, const TExactOptions& options = {});

// The same pass, its records made a few at a time: each takes some tens of
// microseconds and a kilobyte, so that a long convergence's records need
// not all be kept, and several may be made at once on different threads.
// The points must outlive it.
class TConvergenceAccuracy {
public:
    TConvergenceAccuracy(std::span<const TPoint> points, const TExactOptions& options = {});
    std::size_t Size() const { return points_.size(); }
    // The records of points[first] to points[first + count - 1], side by
    // side on `threads` threads.
    std::vector<TAccuracy> Records(std::size_t first, std::size_t count, int threads = 1) const;
    TAccuracy Record(std::size_t k) const { return Records(k, 1)[0]; }

private:
    std::span<const TPoint> points_;
    std::unique_ptr<TConvergencePass> pass_;  // none without the module
};

// The point as the accuracy module takes it.
TShownPoint ShownPoint(const TPoint& point);

// English texts of the notes, and the note of a record: its notes' texts
// joined by "; " (empty where there is none). The note that the module is
// missing says why.
const char* AccuracyNoteText(TGap note);
std::string AccuracyNoteLine(const TAccuracy& accuracy);

}  // namespace rdcalc

#pragma once
// How a run's points get their accuracy records, and how the run tells its
// progress: the 80-bit sums first, then, where the run asks for the
// accuracy, the exact sums as a second pass over the terms.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "accuracy.h"
#include "runpoint.h"

namespace rdcalc {

// The control of the 80-bit sums of a run's points of termCount terms: the
// whole run, or its first pass where their exact sums follow.
TRunControl SumsControl(const TRunSettings& settings, std::int64_t termCount);

// Points of one term count as a run gives them, with their records where
// the settings ask for them. Points of few terms have their records made
// side by side, one a thread, as one point's exact sums could not keep
// every thread busy; points of many terms one after another, each on all
// the threads.
std::vector<TRunPoint> WithAccuracy(std::vector<TPoint> points, const TRunSettings& settings);

// The points of a sweep or a grid as a run gives them: where the settings
// ask for the records, a chunk of points is held and given a few points at
// a time with their records, so that rows follow each other soon however
// long a point's exact sums take.
class TRecordsInTurn {
public:
    explicit TRecordsInTurn(const TRunSettings& settings);

    // The next points: those held yet, or from the next chunk that
    // `compute` gives; none once it gives none.
    std::vector<TRunPoint> Next(const std::function<std::vector<TPoint>()>& compute);

private:
    TRunSettings settings_;
    std::vector<TPoint> held_;
    std::size_t next_ = 0;  // the first held point not given yet
};

// The points of a convergence as a run gives them, a chunk at a time, with
// their records where the settings ask for them: from one pass over the
// terms and one true solution, each chunk's records made side by side.
class TConvergenceRows {
public:
    TConvergenceRows(std::vector<TPoint> points, const TRunSettings& settings);
    TConvergenceRows(const TConvergenceRows&) = delete;
    TConvergenceRows& operator=(const TConvergenceRows&) = delete;

    // The next points in order; none once all have been given.
    std::vector<TRunPoint> Next();

private:
    std::vector<TPoint> points_;
    TRunSettings settings_;
    std::optional<TConvergenceAccuracy> accuracy_;  // where the points were read
    std::size_t next_ = 0;
};

}  // namespace rdcalc

#pragma once
// The points of a run of the compute command as they come out, a bounded
// number at a time, each with its accuracy record where the run asks for
// it; and how their series run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "accuracy.h"
#include "point.h"
#include "solver/runcontrol.h"

namespace rdcalc {

// How the points of a run are computed: their run control, and whether
// each point's accuracy record is computed. Progress is told the terms
// summed so far at every point of the run, of the points' term count;
// with the accuracy, the exact sums count as a second pass over the
// terms, so that the total is twice the term count. The points of a batch
// report each against its own line's term count.
struct TRunSettings {
    TRunControl Control;
    bool Accuracy = false;
    // Where the run shows the range warning of its one point before the
    // sums, as the window does, rather than in its row: told it then.
    std::function<void(const std::string& warning)> RangeWarningAhead;
};

// A point of a run, with its accuracy record where the run asks for it.
struct TRunPoint {
    TPoint Point;
    std::optional<TAccuracy> Accuracy;
};

class TPointSource {
public:
    virtual ~TPointSource() = default;
    // The next points in order; none once all have been given.
    virtual std::vector<TRunPoint> Next() = 0;
};

}  // namespace rdcalc

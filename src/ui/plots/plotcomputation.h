#pragma once
// TPlotComputation: the points of the point sets of a plot request that are
// asked for, computed off the window's thread (a TBackgroundRun, whose
// evaluators spread over every processor), so that the window stays free. Of those, the coarse
// points of every point set swept in x or t (the profile with the steady
// state, one grid of their x and two t; the evolution) come first, then
// the point set over term counts (the convergence, one pass over the terms),
// then the remaining points of those views; then the point sets that carry
// accuracy records (the entered point, the convergence's points); then the
// map, coarse and then fine, each point with the size of its true error.
// Each batch is handed over to the window's thread as soon as it is done.
// Cancel, or the object's end, stops the run at the next block of terms
// (or point of a map's true errors); nothing of it is handed over after.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command/accuracy.h"
#include "command/point.h"
#include "command/trueerror.h"
#include "plotrequest.h"
#include "pointsets.h"
#include "solver/runcontrol.h"
#include "toolkit/backgroundrun.h"

namespace rdcalc {

struct TPlotBatch {
    TPointSet Set = TPointSet::Profile;
    std::vector<int> Indices = {};    // into the point set's grid
    std::vector<TPoint> Points = {};  // one for each index
    // Where the point set carries accuracy: the record of each point.
    std::vector<TAccuracy> Accuracy = {};
    // The map's: the size of each point's true error.
    std::vector<TTrueErrorSize> Errors = {};
};

class TPlotComputation {
public:
    enum class TEnd { Done, Cancelled, Failed };

    // Called on the window's thread, in the order the run hands them over.
    struct TReceiver {
        std::function<void(TPlotBatch)> Batch;
        // The share of the work done, from 0 to 1, now and then.
        std::function<void(double)> Progress;
        // Last of all; the message of a failure that is no point's own.
        std::function<void(TEnd, std::string)> Ended;
    };

    // Computes the request's points of the point set (a stage of points shared
    // by the runs of several point sets where all of them are asked for).
    TPlotComputation(TPlotRequest request, TPointSets sets, TReceiver receiver);
    ~TPlotComputation();  // cancels and waits
    TPlotComputation(const TPlotComputation&) = delete;
    TPlotComputation& operator=(const TPlotComputation&) = delete;

    // Asks the run to stop and waits until it has.
    void Cancel();
    // How the run ended, once Cancel has returned.
    TEnd End() const { return end_; }
    // Whether Cancel has been called (the run may not have stopped yet).
    bool CancelRequested() const { return cancelRequested_; }

private:
    // Points computed together: those of one point set at indices of its
    // grid, or of the profile and the steady state at the same x, or of
    // the map at each pair of its x and t indices.
    struct TStage {
        std::vector<TPointSet> Sets;
        std::vector<int> Indices;   // of x on the map
        std::vector<int> TIndices;  // of t on the map
        std::int64_t Work;          // terms times points
    };

    std::vector<TStage> Stages() const;
    // The run's work, on its thread.
    void Run(TRunWorker& worker);
    void RunStage(const TStage& stage, const TRunControl& control, TRunWorker& worker);
    // The stage's points, their progress told of the stage's work.
    std::vector<TPlotBatch> Evaluate(const TStage& stage, const TRunControl& control) const;

    const TPlotRequest request_;
    const TPointSets sets_;
    // Shared with what the run hands over, which may outlive the object.
    const std::shared_ptr<const TReceiver> receiver_;
    bool cancelRequested_ = false;
    TEnd end_ = TEnd::Done;  // set by the run before it ends
    std::unique_ptr<TBackgroundRun> run_;
};

}  // namespace rdcalc

#pragma once
// TPlotSession: the request a window draws, its points as they come in,
// and the computations that bring them. The point sets asked for when the
// request starts are computed by one run; those asked for later come by a
// run of their own, which starts once the run going has ended, and their
// points join those of the request. To the window the runs of a request
// are one computation: Computing() holds until every point set asked for has
// come, and the end is said once. The runs' batches, progress and end come
// on the window's thread; a run stopped hands nothing more over.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "plotcomputation.h"
#include "plotdata.h"
#include "pointsets.h"

namespace rdcalc {

class TPlotSession {
public:
    // Called on the window's thread.
    struct THandlers {
        std::function<void(const TPlotBatch&)> Batch;  // once its points are stored
        std::function<void(double)> Progress;          // of the run going
        std::function<void(TPlotComputation::TEnd, const std::string&)> Ended;
    };

    explicit TPlotSession(THandlers handlers);
    ~TPlotSession();  // stops the run
    TPlotSession(const TPlotSession&) = delete;
    TPlotSession& operator=(const TPlotSession&) = delete;

    // Starts computing the request's points of the point sets, in place of
    // those before.
    void Start(TPlotRequest request, TPointSets sets);
    // Asks for the point sets too; those asked for before stay asked for. The
    // point sets asked for whose points have not all come (a run of them may
    // have been stopped, or have failed) are computed after the run going,
    // or at once where none is.
    void Want(TPointSets sets);
    // Stops the run, keeping the points that came; how it ended when it was
    // still computing (cancelled where its end had not been taken).
    std::optional<TPlotComputation::TEnd> Stop();
    // Stops the run and forgets its points.
    void Clear();

    const TPlotData* Data() const { return data_.get(); }
    bool Computing() const { return computing_; }
    // The point sets asked for the data's request, and those of them whose
    // every point has come.
    TPointSets Wanted() const { return wanted_; }
    TPointSets Computed() const { return computed_; }

private:
    // Starts a run of the point sets, in place of the one that has ended.
    void Run(TPointSets sets);
    void RunEnded(TPlotComputation::TEnd end, const std::string& message);
    TPlotComputation::TReceiver Receiver();

    const THandlers handlers_;
    std::unique_ptr<TPlotData> data_;
    std::unique_ptr<TPlotComputation> computation_;
    TPointSets wanted_, computed_;
    TPointSets running_;  // the point sets of the run going, or of the last one
    bool computing_ = false;
};

}  // namespace rdcalc

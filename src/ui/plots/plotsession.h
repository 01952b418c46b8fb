#pragma once
// TPlotSession: the request a window draws, its points as they come in,
// and the computation that brings them. The computation's batches, progress
// and end are handed to the thread of the window, the context, where those
// of a run that has been stopped since are dropped.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "plotcomputation.h"
#include "plotdata.h"

namespace rdcalc {

class TPlotSession {
public:
    // Called on the context's thread.
    struct THandlers {
        std::function<void(const TPlotBatch&)> Batch;  // once its points are stored
        std::function<void(double)> Progress;
        std::function<void(TPlotComputation::TEnd, const std::string&)> Ended;
    };

    TPlotSession(QObject& context, THandlers handlers);
    ~TPlotSession();  // stops the run
    TPlotSession(const TPlotSession&) = delete;
    TPlotSession& operator=(const TPlotSession&) = delete;

    // Starts computing the request's points, in place of those before.
    void Start(TPlotRequest request);
    // Stops the run, keeping the points that came; how it ended when it was
    // still computing.
    std::optional<TPlotComputation::TEnd> Stop();
    // Stops the run and forgets its points.
    void Clear();

    const TPlotData* Data() const { return data_.get(); }
    bool Computing() const { return computing_; }
    // Whether the run of the data ended normally: every point has come.
    bool Drawn() const { return drawn_; }

private:
    template <class TAction>
    void Post(std::uint64_t generation, TAction action);
    TPlotComputation::TReceiver Receiver(std::uint64_t generation);

    QObject& context_;
    const THandlers handlers_;
    std::unique_ptr<TPlotData> data_;
    std::unique_ptr<TPlotComputation> computation_;
    bool computing_ = false;
    bool drawn_ = false;
    std::uint64_t generation_ = 0;  // of the run whose results are taken
};

}  // namespace rdcalc

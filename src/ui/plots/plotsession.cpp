#include "plotsession.h"

namespace rdcalc {

TPlotSession::TPlotSession(THandlers handlers) : handlers_(std::move(handlers)) {}

TPlotSession::~TPlotSession()
{
    Stop();
}

void TPlotSession::Start(TPlotRequest request, TPointSets sets)
{
    Stop();
    data_ = std::make_unique<TPlotData>(std::move(request));
    wanted_ = sets;
    computed_ = {};
    Run(sets);
}

void TPlotSession::Want(TPointSets sets)
{
    wanted_ = wanted_ | sets;
    // A run going takes up the rest when it ends.
    if (computing_ || !data_)
        return;
    if (const TPointSets missing = wanted_ - computed_; !missing.Empty())
        Run(missing);
}

std::optional<TPlotComputation::TEnd> TPlotSession::Stop()
{
    // What the run has not handed over yet goes with it.
    if (!computation_)
        return std::nullopt;
    const bool wasComputing = computing_;
    computation_->Cancel();
    const TPlotComputation::TEnd end = computation_->End();
    computation_.reset();
    computing_ = false;
    // A run that ended but whose last batches are dropped has not brought them.
    if (!wasComputing)
        return std::nullopt;
    return end == TPlotComputation::TEnd::Done ? TPlotComputation::TEnd::Cancelled : end;
}

void TPlotSession::Clear()
{
    Stop();
    data_.reset();
    wanted_ = computed_ = {};
}

void TPlotSession::Run(TPointSets sets)
{
    // The run before has handed over its end, its last call: its thread is
    // ending, if it has not ended.
    computation_.reset();
    running_ = sets;
    computing_ = true;
    computation_ = std::make_unique<TPlotComputation>(data_->Request(), sets, Receiver());
}

void TPlotSession::RunEnded(TPlotComputation::TEnd end, const std::string& message)
{
    if (end == TPlotComputation::TEnd::Done) {
        computed_ = computed_ | running_;
        // Series asked for while the run went.
        if (const TPointSets missing = wanted_ - computed_; !missing.Empty()) {
            Run(missing);
            return;
        }
    }
    computing_ = false;
    if (handlers_.Ended)
        handlers_.Ended(end, message);
}

TPlotComputation::TReceiver TPlotSession::Receiver()
{
    TPlotComputation::TReceiver receiver;
    receiver.Batch = [this](TPlotBatch batch) {
        data_->Add(batch);
        if (handlers_.Batch)
            handlers_.Batch(batch);
    };
    receiver.Progress = [this](double done) {
        if (handlers_.Progress)
            handlers_.Progress(done);
    };
    receiver.Ended = [this](TPlotComputation::TEnd end, std::string message) { RunEnded(end, message); };
    return receiver;
}

}  // namespace rdcalc

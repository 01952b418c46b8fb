#include "plotsession.h"

namespace rdcalc {

TPlotSession::TPlotSession(QObject& context, THandlers handlers) : context_(context), handlers_(std::move(handlers)) {}

TPlotSession::~TPlotSession()
{
    Stop();
}

void TPlotSession::Start(TPlotRequest request, TSeriesSet series)
{
    Stop();
    data_ = std::make_unique<TPlotData>(std::move(request));
    wanted_ = series;
    computed_ = {};
    Run(series);
}

void TPlotSession::Want(TSeriesSet series)
{
    wanted_ = wanted_ | series;
    // A run going takes up the rest when it ends.
    if (computing_ || !data_)
        return;
    if (const TSeriesSet missing = wanted_ - computed_; !missing.Empty())
        Run(missing);
}

std::optional<TPlotComputation::TEnd> TPlotSession::Stop()
{
    // Results already on their way are dropped by their generation.
    ++generation_;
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

void TPlotSession::Run(TSeriesSet series)
{
    // The run before has handed over its end, its last call: its thread is
    // ending, if it has not ended.
    computation_.reset();
    ++generation_;
    running_ = series;
    computing_ = true;
    computation_ = std::make_unique<TPlotComputation>(data_->Request(), series, Receiver(generation_));
}

void TPlotSession::RunEnded(TPlotComputation::TEnd end, const std::string& message)
{
    if (end == TPlotComputation::TEnd::Done) {
        computed_ = computed_ | running_;
        // Series asked for while the run went.
        if (const TSeriesSet missing = wanted_ - computed_; !missing.Empty()) {
            Run(missing);
            return;
        }
    }
    computing_ = false;
    if (handlers_.Ended)
        handlers_.Ended(end, message);
}

template <class TAction>
void TPlotSession::Post(std::uint64_t generation, TAction action)
{
    QMetaObject::invokeMethod(
        &context_,
        [this, generation, action = std::move(action)]() mutable {
            if (generation == generation_)
                action();
        },
        Qt::QueuedConnection);
}

TPlotComputation::TReceiver TPlotSession::Receiver(std::uint64_t generation)
{
    TPlotComputation::TReceiver receiver;
    receiver.Batch = [this, generation](TPlotBatch batch) {
        Post(generation, [this, batch = std::move(batch)] {
            data_->Add(batch);
            if (handlers_.Batch)
                handlers_.Batch(batch);
        });
    };
    receiver.Progress = [this, generation](double done) {
        Post(generation, [this, done] {
            if (handlers_.Progress)
                handlers_.Progress(done);
        });
    };
    receiver.Ended = [this, generation](TPlotComputation::TEnd end, std::string message) {
        Post(generation, [this, end, message = std::move(message)] { RunEnded(end, message); });
    };
    return receiver;
}

}  // namespace rdcalc

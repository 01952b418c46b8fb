#include "plotsession.h"

namespace rdcalc {

TPlotSession::TPlotSession(QObject& context, THandlers handlers) : context_(context), handlers_(std::move(handlers)) {}

TPlotSession::~TPlotSession()
{
    Stop();
}

void TPlotSession::Start(TPlotRequest request)
{
    Stop();
    data_ = std::make_unique<TPlotData>(std::move(request));
    drawn_ = false;
    computing_ = true;
    computation_ = std::make_unique<TPlotComputation>(data_->Request(), Receiver(generation_));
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
    return wasComputing ? std::optional(end) : std::nullopt;
}

void TPlotSession::Clear()
{
    Stop();
    data_.reset();
    drawn_ = false;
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
        Post(generation, [this, end, message = std::move(message)] {
            computing_ = false;
            drawn_ = end == TPlotComputation::TEnd::Done;
            if (handlers_.Ended)
                handlers_.Ended(end, message);
        });
    };
    return receiver;
}

}  // namespace rdcalc

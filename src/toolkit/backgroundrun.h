#pragma once
// TBackgroundRun: a long computation on a thread of its own, which reports
// back to the event thread through one channel, so that the window that
// started it stays responsive. It is the one way the program runs long
// work off the event thread: the main window's sums and the plot window's
// points alike.
//
// The work runs in the numeric environment (the thread sets it first, as
// the event thread does at start-up), with a run control of the run's
// own: the threads the starter gave, a progress that goes to the event
// thread, and the run's cancel flag. On the way the work may hand results
// to the event thread (TRunWorker::Post). What a run hands over reaches
// the event thread in order: its results, its progress (where several
// reports came between two turns of the event loop, the latest alone),
// and last of all its end: done, cancelled (the work ended with EAbort), or
// failed, with the failure that ended it, as a value of its class and
// message. Nothing of a run reaches the event thread once its object has
// gone.
//
// It knows no window system: the one thing it needs of one is
// PostToEventThread (eventthread.h), which each back end of the toolkit
// implements.

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "foundation/failure.h"
#include "solver/runcontrol.h"

namespace rdcalc {

enum class TRunEnd { Done, Cancelled, Failed };

// What the work gets on its thread.
class TRunWorker {
public:
    // The run's control: pass it to the evaluators.
    const TRunControl& Control() const { return control_; }
    // Hands the task to the event thread, to run there in the order of the
    // run's results and before its end.
    void Post(std::function<void()> task);

private:
    friend class TBackgroundRun;
    struct TChannel;
    TRunWorker(std::shared_ptr<TChannel> channel, TRunControl control);

    std::shared_ptr<TChannel> channel_;
    TRunControl control_;
};

class TBackgroundRun {
public:
    // Called on the event thread. Ended comes last; its failure is that of
    // a failed run (and empty otherwise).
    struct THandlers {
        std::function<void(std::int64_t done, std::int64_t total)> Progress;
        std::function<void(TRunEnd end, const TFailure& failure)> Ended;
    };
    using TWork = std::function<void(TRunWorker& worker)>;

    // Starts the work on its thread at once. The control gives the threads
    // and the progress interval; the run sets its progress and its cancel.
    TBackgroundRun(TWork work, THandlers handlers, TRunControl control = {});
    // Cancels the run and waits until its thread has ended; nothing more of
    // it reaches the event thread. The work never waits for the event
    // thread, so this takes as long as the work takes to see the cancel.
    ~TBackgroundRun();
    TBackgroundRun(const TBackgroundRun&) = delete;
    TBackgroundRun& operator=(const TBackgroundRun&) = delete;

    // Asks the work to stop: the evaluators end with EAbort at their next
    // look at the cancel flag, within a block of terms. Returns at once.
    void Cancel();
    bool CancelRequested() const;

private:
    std::shared_ptr<TRunWorker::TChannel> channel_;
    std::thread thread_;
};

}  // namespace rdcalc

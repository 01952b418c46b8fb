#include "backgroundrun.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <variant>

#include "eventthread.h"
#include "foundation/failures.h"
#include "foundation/numericenvironment.h"

namespace rdcalc {

namespace {

struct TProgressItem {
    std::int64_t done, total;
};

struct TEndItem {
    TRunEnd end;
    TFailure failure;
};

using TItem = std::variant<std::function<void()>, TProgressItem, TEndItem>;

}  // namespace

// What the work's thread and the event thread share. The items wait under
// the mutex; the event thread is woken once for all that come before it
// takes them (wakePending), and takes them all at once.
struct TRunWorker::TChannel : std::enable_shared_from_this<TRunWorker::TChannel> {
    TBackgroundRun::THandlers handlers;  // used on the event thread alone
    std::atomic<bool> cancel = false;
    std::mutex mutex;
    std::deque<TItem> items;
    bool wakePending = false;
    bool progressTold = false;        // a report has come
    bool firstProgressWaits = false;  // the first one, not taken yet
    bool open = true;                 // until the run's object goes

    void Push(TItem item);
    // On the event thread: hands every item waiting to its handler, while
    // the run's object lives.
    void Deliver();
};

void TRunWorker::TChannel::Push(TItem item)
{
    {
        std::lock_guard lock(mutex);
        if (!open)
            return;
        // A report of progress that nobody has taken yet gives way to the
        // next one, but for the run's first: a window that shows its box at
        // once shows how far the run had come when it first said.
        if (std::holds_alternative<TProgressItem>(item)) {
            if (!items.empty() && std::holds_alternative<TProgressItem>(items.back()) && !firstProgressWaits) {
                items.back() = std::move(item);
                return;
            }
            firstProgressWaits = !progressTold;
            progressTold = true;
        }
        items.push_back(std::move(item));
        if (wakePending)
            return;
        wakePending = true;
    }
    PostToEventThread([channel = std::weak_ptr<TChannel>(weak_from_this())] {
        if (const std::shared_ptr<TChannel> live = channel.lock())
            live->Deliver();
    });
}

void TRunWorker::TChannel::Deliver()
{
    std::deque<TItem> taken;
    {
        std::lock_guard lock(mutex);
        taken.swap(items);
        wakePending = false;
        firstProgressWaits = false;
    }
    for (TItem& item : taken) {
        // A handler may end the run (its object goes): the rest is dropped.
        {
            std::lock_guard lock(mutex);
            if (!open)
                return;
        }
        if (auto* task = std::get_if<std::function<void()>>(&item))
            (*task)();
        else if (const auto* progress = std::get_if<TProgressItem>(&item)) {
            if (handlers.Progress)
                handlers.Progress(progress->done, progress->total);
        } else if (const auto* end = std::get_if<TEndItem>(&item)) {
            if (handlers.Ended)
                handlers.Ended(end->end, end->failure);
        }
    }
}

TRunWorker::TRunWorker(std::shared_ptr<TChannel> channel, TRunControl control)
    : channel_(std::move(channel)), control_(std::move(control))
{
    control_.Cancel = &channel_->cancel;
    control_.Progress = [channel = channel_.get()](std::int64_t done, std::int64_t total) {
        channel->Push(TProgressItem{done, total});
    };
}

void TRunWorker::Post(std::function<void()> task)
{
    channel_->Push(std::move(task));
}

TBackgroundRun::TBackgroundRun(TWork work, THandlers handlers, TRunControl control)
    : channel_(std::make_shared<TRunWorker::TChannel>())
{
    channel_->handlers = std::move(handlers);
    thread_ = std::thread([channel = channel_, work = std::move(work), control = std::move(control)]() mutable {
        // The control word is the thread's own.
        ApplyNumericEnvironment();
        TRunWorker worker(channel, std::move(control));
        TEndItem end{TRunEnd::Done, {}};
        try {
            work(worker);
        } catch (const EAbort&) {
            end.end = TRunEnd::Cancelled;
        } catch (...) {
            end = {TRunEnd::Failed, CurrentFailure()};
        }
        channel->Push(std::move(end));
    });
}

TBackgroundRun::~TBackgroundRun()
{
    {
        std::lock_guard lock(channel_->mutex);
        channel_->open = false;
        channel_->items.clear();
    }
    Cancel();
    thread_.join();
}

void TBackgroundRun::Cancel()
{
    channel_->cancel = true;
}

bool TBackgroundRun::CancelRequested() const
{
    return channel_->cancel;
}

}  // namespace rdcalc

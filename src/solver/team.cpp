/*
 * Keeps worker threads waiting between tasks, so that many short tasks need no new threads. Run
 * publishes a pointer to the task and a new round number under the mutex; each worker runs the
 * task once for that round and counts itself out, and Run returns at zero. There is one slot for
 * task, count and failure, so calls of Run must not overlap.
 */
#include "team.h"

#include <algorithm>
#include <utility>

#include "foundation/assert.h"
#include "foundation/numericenvironment.h"
#include "processors.h"

namespace rdcalc {

int TeamSize(int requested)
{
    if (requested > 0)
        return requested;
    const std::size_t allowed = AllowedProcessors().size();
    // hardware_concurrency may return 0 where the number is unknown.
    return allowed > 0 ? static_cast<int>(allowed)
                       : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

TShare ShareOf(std::int64_t count, int member, int members)
{
    RDCALC_ASSERT(count >= 0 && member >= 0 && member < members);
    // Neighbours compute the same boundary, so no item is lost or taken twice: 10 items for 3
    // members give [0,3), [3,6), [6,10).
    return {count * member / members, count * (member + 1) / members};
}

TTeam::TTeam(int members, TPlacement placement) : members_(TeamSize(members))
{
    const std::vector<int> processors =
        placement == TPlacement::ProcessorEach ? WorkerProcessors(members_) : std::vector<int>();
    workers_.reserve(static_cast<std::size_t>(members_ - 1));
    for (int m = 1; m < members_; ++m) {
        const int processor = processors.empty() ? -1 : processors[static_cast<std::size_t>(m - 1)];
        workers_.emplace_back([this, m, processor] {
            if (processor >= 0)
                StayOnProcessor(processor);
            Work(m);
        });
    }
}

TTeam::~TTeam()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    started_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void TTeam::Run(const std::function<void(int member)>& task)
{
    {
        std::lock_guard lock(mutex_);
        task_ = &task;
        running_ = members_ - 1;
        failure_ = nullptr;
        // The number marks new work, since two tasks may have the same address.
        ++round_;
    }
    started_.notify_all();
    RunMember(0, task);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
    task_ = nullptr;
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void TTeam::RunMember(int member, const std::function<void(int)>& task)
{
    try {
        task(member);
    } catch (...) {
        std::lock_guard lock(mutex_);
        if (!failure_)
            failure_ = std::current_exception();
    }
}

void TTeam::Work(int member)
{
    ApplyNumericEnvironment();
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(int)>* task;
        {
            std::unique_lock lock(mutex_);
            // A worker that starts only after the notification still finds round 1 against its 0
            // and does not miss the task.
            started_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_)
                return;
            seen = round_;
            task = task_;
        }
        RunMember(member, *task);
        {
            std::lock_guard lock(mutex_);
            // Counted down after a failed task too, or Run would wait forever.
            --running_;
        }
        finished_.notify_one();
    }
}

}  // namespace rdcalc

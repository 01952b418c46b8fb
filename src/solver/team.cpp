#include "team.h"

#include <sched.h>

#include <cerrno>

#include <algorithm>
#include <utility>

#include "foundation/numericenvironment.h"

namespace rdcalc {

namespace {

// The processors the calling thread may run on, by its affinity mask (what
// `taskset` sets); the processors of the machine where the mask cannot be
// read. The mask is read with room for ever more processors while the
// kernel's is larger.
int ProcessorsAvailable()
{
    for (std::size_t processors = 1024; processors <= (1 << 20); processors *= 2) {
        const std::size_t size = CPU_ALLOC_SIZE(processors);
        std::vector<cpu_set_t> mask(size / sizeof(cpu_set_t) + 1);
        if (sched_getaffinity(0, size, mask.data()) == 0)
            return std::max(1, CPU_COUNT_S(size, mask.data()));
        if (errno != EINVAL)
            break;
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int TeamSize(int requested)
{
    if (requested > 0)
        return requested;
    return ProcessorsAvailable();
}

TShare ShareOf(std::int64_t count, int member, int members)
{
    return {count * member / members, count * (member + 1) / members};
}

TTeam::TTeam(int members) : members_(TeamSize(members))
{
    workers_.reserve(static_cast<std::size_t>(members_ - 1));
    for (int m = 1; m < members_; ++m)
        workers_.emplace_back([this, m] { Work(m); });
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
            started_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_)
                return;
            seen = round_;
            task = task_;
        }
        RunMember(member, *task);
        {
            std::lock_guard lock(mutex_);
            --running_;
        }
        finished_.notify_one();
    }
}

}  // namespace rdcalc

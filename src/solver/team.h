#pragma once
// The one way the solver runs work on several threads: a team of threads
// that take on one task after another together with the calling thread.
// Each Run hands the task to every member and returns once all have
// finished it. The workers run in the numeric environment.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rdcalc {

class TTeam {
public:
    // Where the workers run. Left to the system, two threads of a team
    // may share a processor by turns for many ticks while another stays
    // idle, which a team whose threads hand work to each other all the
    // time feels most; ProcessorEach keeps each worker on a processor of
    // its own where there are enough (the calling thread stays as it is).
    enum class TPlacement { System, ProcessorEach };

    // members: the threads, the calling one among them; 0: one for each
    // processor this process may run on.
    explicit TTeam(int members, TPlacement placement = TPlacement::System);
    ~TTeam();
    TTeam(const TTeam&) = delete;
    TTeam& operator=(const TTeam&) = delete;

    int Members() const { return members_; }

    // Runs task(member) on every member, the calling thread being member 0.
    // A failure thrown by a member's task is thrown again by Run once every
    // member has finished (the first one, where several throw): a task that
    // may throw must itself see to it that the other members finish.
    void Run(const std::function<void(int member)>& task);

private:
    void Work(int member);
    void RunMember(int member, const std::function<void(int)>& task);

    int members_;
    std::mutex mutex_;
    std::condition_variable started_, finished_;
    const std::function<void(int)>* task_ = nullptr;
    std::uint64_t round_ = 0;
    int running_ = 0;
    bool stop_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> workers_;
};

// The threads of a team of the given size: 0 gives one for each processor
// this process may run on (its affinity mask), at least one.
int TeamSize(int requested);

// The part [first, last) of count items that member m of n takes.
struct TShare {
    std::int64_t first, last;
};
TShare ShareOf(std::int64_t count, int member, int members);

}  // namespace rdcalc

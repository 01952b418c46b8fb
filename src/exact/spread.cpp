#include "spread.h"

#include <flint/flint.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

#include "foundation/failures.h"
#include "solver/team.h"

namespace rdcalc {

namespace {

// The one use of the solver's team: task(member) on each of `members`
// threads, the calling thread being member 0. The other threads free their
// caches before they end.
void RunOnTeam(int members, const std::function<void(int member)>& task)
{
    if (members <= 1) {
        task(0);
        return;
    }
    TTeam team(members);
    team.Run([&](int member) {
        task(member);
        if (member != 0)
            ReleaseThreadCaches();
    });
}

// What the members of a spread share.
struct TSpreadState {
    std::atomic<std::int64_t> next{0}, done{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::exception_ptr failure;
    bool aborted = false;

    void Fail(std::exception_ptr e)
    {
        std::lock_guard lock(mutex);
        if (!failure)
            failure = std::move(e);
        stop.store(true);
    }
};

// Reports the terms done on the calling thread; false once the run is to
// end.
bool Report(TProgressReports& reports, TSpreadState& state, std::int64_t done)
{
    try {
        reports.Reached(done);
        return true;
    } catch (const EAbort&) {
        state.aborted = true;
        state.stop.store(true);
    } catch (...) {
        state.Fail(std::current_exception());
    }
    return false;
}

}  // namespace

void ReleaseThreadCaches()
{
    flint_cleanup();
}

int SpreadMembers(const TRunControl& control)
{
    return TeamSize(control.Threads);
}

void SpreadChunks(std::int64_t chunks, const std::function<std::int64_t(std::int64_t chunk)>& chunkTerms,
                  const std::function<void(int member, std::int64_t chunk)>& work, const TRunControl& control)
{
    std::int64_t total = 0;
    for (std::int64_t chunk = 0; chunk < chunks; ++chunk)
        total += chunkTerms(chunk);
    TProgressReports reports(control, total);
    TSpreadState state;
    const int members =
        static_cast<int>(std::min<std::int64_t>(SpreadMembers(control), std::max<std::int64_t>(chunks, 1)));
    RunOnTeam(members, [&](int member) {
        while (!state.stop.load(std::memory_order_relaxed)) {
            const std::int64_t chunk = state.next.fetch_add(1);
            if (chunk >= chunks)
                return;
            try {
                work(member, chunk);
            } catch (...) {
                state.Fail(std::current_exception());
                return;
            }
            const std::int64_t terms = chunkTerms(chunk);
            const std::int64_t done = state.done.fetch_add(terms) + terms;
            if (member == 0 && !Report(reports, state, done))
                return;
        }
    });
    // The other members may have done every chunk since the calling thread
    // last reported: the progress hears of the end all the same.
    if (!state.failure && !state.aborted)
        Report(reports, state, state.done.load());
    if (state.failure)
        std::rethrow_exception(state.failure);
    if (state.aborted)
        throw EAbort();
}

}  // namespace rdcalc

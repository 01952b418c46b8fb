// The team of threads every evaluator runs on: each member runs each task,
// a member's failure comes back to the caller once all have finished, and
// the default size follows the processors the calling thread may run on.

#include "solver/team.h"

#include <gtest/gtest.h>

#include "affinity.h"
#include "foundation/numericenvironment.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace rdcalc {
namespace {

TEST(Team, RunsEachTaskOnEveryMemberTheCallerBeingTheFirst)
{
    TTeam team(3);
    ASSERT_EQ(team.Members(), 3);
    const std::thread::id caller = std::this_thread::get_id();
    for (int round = 0; round < 50; ++round) {
        std::vector<std::atomic<int>> runs(3);
        std::atomic<bool> firstOnCaller{false};
        team.Run([&](int member) {
            ++runs[static_cast<std::size_t>(member)];
            if (member == 0)
                firstOnCaller = std::this_thread::get_id() == caller;
        });
        for (const std::atomic<int>& r : runs)
            ASSERT_EQ(r.load(), 1) << "round " << round;
        ASSERT_TRUE(firstOnCaller.load());
    }
}

TEST(Team, AMembersFailureIsThrownOnceEveryMemberHasFinished)
{
    TTeam team(3);
    for (int failing : {0, 2}) {
        std::atomic<int> finished{0};
        EXPECT_THROW(team.Run([&](int member) {
            if (member == failing)
                throw std::runtime_error("member fails");
            std::this_thread::yield();
            ++finished;
        }),
                     std::runtime_error);
        EXPECT_EQ(finished.load(), 2) << "failing member " << failing;
    }
    std::atomic<int> ran{0};
    team.Run([&](int) { ++ran; });
    EXPECT_EQ(ran.load(), 3) << "the team goes on after a failure";
}

// Each worker loads the numeric environment as it starts, whatever control
// word the thread that made the team had (Linux gives a new thread its
// maker's, Windows one of its own).
TEST(Team, WorkersRunInTheNumericEnvironment)
{
    // As the unit reads it back (with its reserved bit 6 set).
    ApplyNumericEnvironment();
    const unsigned short numeric = x87::ControlWord();
    const unsigned short doublePrecision = 0x027F;
    x87::LoadControlWord(doublePrecision);
    std::vector<unsigned short> words(3);
    {
        TTeam team(3);
        team.Run([&](int member) { words[static_cast<std::size_t>(member)] = x87::ControlWord(); });
    }
    ApplyNumericEnvironment();
    EXPECT_EQ(words[0], doublePrecision) << "the caller keeps its own";
    EXPECT_EQ(words[1], numeric);
    EXPECT_EQ(words[2], numeric);
}

// The processors of the caller's mask, in order.
std::vector<int> ProcessorsOfMask()
{
    return test::CallingThreadProcessors();
}

TEST(TeamSize, IsTheProcessorsTheThreadMayRunOnUnlessGiven)
{
    const std::vector<int> processors = ProcessorsOfMask();
    ASSERT_FALSE(processors.empty());
    EXPECT_EQ(TeamSize(0), static_cast<int>(processors.size()));
    EXPECT_EQ(TeamSize(5), 5);

    // Restricted as `taskset -c` restricts a process.
    for (std::size_t allowed = 1; allowed <= std::min<std::size_t>(2, processors.size()); ++allowed) {
        int size = 0, members = 0;
        const bool restricted = test::RunRestrictedTo({processors.begin(), processors.begin() + static_cast<std::ptrdiff_t>(allowed)}, [&] {
            size = TeamSize(0);
            members = TTeam(0).Members();
        });
        ASSERT_TRUE(restricted) << "the system refused a mask of " << allowed << " processors";
        EXPECT_EQ(size, static_cast<int>(allowed));
        EXPECT_EQ(members, static_cast<int>(allowed));
    }
}

// The processors a member's thread may run on, as its task sees them.
std::vector<std::vector<int>> MembersMasks(TTeam& team)
{
    std::vector<std::vector<int>> masks(static_cast<std::size_t>(team.Members()));
    team.Run([&](int member) { masks[static_cast<std::size_t>(member)] = ProcessorsOfMask(); });
    return masks;
}

// Placed a processor each, every worker stays on one of its own where the
// processors are enough; else, or left to the system, they go where the
// system puts them.
TEST(Team, EachWorkerHasAProcessorOfItsOwnWhereAskedAndThereAreEnough)
{
    const std::vector<int> processors = ProcessorsOfMask();
    if (processors.size() < 2)
        GTEST_SKIP() << "one processor: a team of one has no workers";
    for (int run = 0; run < 2; ++run) {
        TTeam team(static_cast<int>(processors.size()), TTeam::TPlacement::ProcessorEach);
        const std::vector<std::vector<int>> masks = MembersMasks(team);
        std::vector<int> seen;
        for (std::size_t m = 1; m < masks.size(); ++m) {
            ASSERT_EQ(masks[m].size(), 1u) << "worker " << m;
            seen.push_back(masks[m][0]);
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "two workers on one processor";
        EXPECT_EQ(masks[0], processors) << "the caller stays as it was";
    }
    TTeam crowded(static_cast<int>(processors.size()) + 1, TTeam::TPlacement::ProcessorEach);
    for (const std::vector<int>& mask : MembersMasks(crowded))
        EXPECT_EQ(mask, processors);
    TTeam system(static_cast<int>(processors.size()));
    for (const std::vector<int>& mask : MembersMasks(system))
        EXPECT_EQ(mask, processors);
}

}  // namespace
}  // namespace rdcalc

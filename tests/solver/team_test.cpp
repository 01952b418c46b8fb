// The team of threads every evaluator runs on: each member runs each task,
// and a member's failure comes back to the caller once all have finished.

#include "solver/team.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace rdcalc

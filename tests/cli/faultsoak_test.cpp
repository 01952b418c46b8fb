// Thousands of runs in one process, faults and normal runs alternating: the
// x87 unit must come out of every fault exactly as fresh.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "commandrun.h"
#include "foundation/numericenvironment.h"
#include "solver/check.h"
#include "solver/parallelseries.h"
#include "numbertext/decimalseparator.h"

namespace rdcalc {
namespace {

// The bits of everything a normal run computes.
struct RunBits {
    std::array<unsigned char, 4 * 8 + 3 * 10> bytes{};
    bool operator==(const RunBits&) const = default;
};

RunBits Evaluate(const TProblemParams& p)
{
    RunBits bits;
    unsigned char* out = bits.bytes.data();
    const TSeriesSums sums = SumSeriesParallel(p);
    for (double v : {sums.N, sums.Nt, sums.Nx, sums.Nxx}) {
        std::memcpy(out, &v, 8);
        out += 8;
    }
    const TCheckValues check = CheckEquation(p, sums);
    for (long double v : {check.Rhs, check.Residual, RelativeResidual(p, sums)}) {
        std::memcpy(out, &v, 10);
        out += 10;
    }
    return bits;
}

// The bits of a run in a freshly started process.
RunBits EvaluateInFreshProcess(const TProblemParams& p)
{
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        ApplyNumericEnvironment();
        const RunBits bits = Evaluate(p);
        const ssize_t written = write(pipeEnds[1], bits.bytes.data(), bits.bytes.size());
        _exit(written == static_cast<ssize_t>(bits.bytes.size()) ? 0 : 1);
    }
    close(pipeEnds[1]);
    RunBits bits;
    EXPECT_EQ(read(pipeEnds[0], bits.bytes.data(), bits.bytes.size()), static_cast<ssize_t>(bits.bytes.size()));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return bits;
}

TEST(FaultSoak, EveryRunAfterAFaultIsAFreshRun)
{
    ApplyNumericEnvironment();
    SetDecimalSeparator(U',');
    const TProblemParams normal{1, 30000, 0.7, 1};
    const RunBits fresh = EvaluateInFreshProcess(normal);
    const unsigned short controlWord = x87::ControlWord();

    struct Faulty {
        TEntryTexts entries;
        const char* failure;
    };
    const Faulty faulty[] = {
        {{"-1", "100000", "1", "1"}, "EZeroDivide"},    // a zero rate
        {{"1", "100000", "1", "-1"}, "EOverflow"},      // a growing decay
        {{"-0,5", "100000", "1", "1"}, "EOverflow"},    // a negative rate
        {{"1e400", "10", "1", "1"}, "EOverflow"},       // beyond the double range
        {{"1", "0", "1", "1"}, "EZeroDivide"},          // dn/dt of zero
        {{"1", "10", "1e5000", "1"}, "EConvertError"},  // beyond the extended range
    };
    for (int run = 0; run < 3000; ++run) {
        const Faulty& f = faulty[run % std::size(faulty)];
        ASSERT_EQ(test::RunCommand(f.entries).failureClass, f.failure) << run;
        ASSERT_EQ(x87::StackDepth(), 0u) << run;
        ASSERT_EQ(x87::ControlWord(), controlWord) << run;

        // 0/0: the residual and dn/dt both zero.
        ASSERT_THROW(RelativeResidual({1, 0, 0, 1}, {0, 0, 1, 0}), EInvalidOp);
        ASSERT_EQ(x87::StackDepth(), 0u) << run;

        if (run % 10 == 0) {
            ASSERT_EQ(Evaluate(normal), fresh) << run;
        }
    }
}

}  // namespace
}  // namespace rdcalc

// The grid as the program evaluates it: every point, t by t, is the point
// a separate run of its four inputs gives; and the checks of the
// processor's stand-ins, which only a run in blocks asks for.

#include "command/evaluation.h"

#include "foundation/numericenvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "command/processorstandins.h"
#include "pointbits.h"

namespace rdcalc {
namespace {

TEST(EvaluateGrid, EveryPointIsTheProgramsPointOfItsInputs)
{
    ApplyNumericEnvironment();
    // x = 0 has no relative residual; t = -1 overflows; the check of the
    // stand-ins runs, as the grid is large enough for blocks.
    const std::vector<double> xs = {0, 0.5, 1}, ts = {1, -1};
    const TProblemParams params{1, 30000, 0, 0};
    const std::vector<TPoint> grid = EvaluateGrid(params, xs, ts);
    ASSERT_EQ(grid.size(), xs.size() * ts.size());
    for (std::size_t it = 0; it < ts.size(); ++it) {
        for (std::size_t ix = 0; ix < xs.size(); ++ix) {
            TProblemParams p = params;
            p.X = xs[ix];
            p.T = ts[it];
            EXPECT_EQ(test::PointBits(grid[it * xs.size() + ix]), test::PointBits(EvaluatePoint(p)))
                << "x = " << xs[ix] << ", t = " << ts[it];
        }
    }
}

// Runs of up to 20000 term evaluations (a term at one point) run no check
// of the processor, sweeps, grids and convergences among them; a larger
// one runs them once. In a process of its own, where none has run yet.
TEST(ProcessorChecksDeathTest, RunOnlyBeforeARunInBlocks)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto runs = [] {
        ApplyNumericEnvironment();
        const double values[] = {0.5, 1};
        const std::int32_t counts[] = {1, 5000, 10000};
        EvaluatePoint({1, 20000, 1, 1});
        EvaluateSweep({1, 10, 1, 1}, TSweepVariable::X, values);
        EvaluateSweep({1, 10000, 1, 1}, TSweepVariable::T, values);
        EvaluateGrid({1, 5000, 1, 1}, values, values);
        EvaluateConvergence({1, 10000, 1, 1}, counts);
        const bool before = ProcessorStandInsChecked();
        EvaluateSweep({1, 10001, 1, 1}, TSweepVariable::X, values);
        std::exit(!before && ProcessorStandInsChecked() ? 0 : 1);
    };
    EXPECT_EXIT(runs(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace rdcalc

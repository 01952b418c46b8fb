// The grid as the program evaluates it: every point, t by t, is the point
// a separate run of its four inputs gives.

#include "command/evaluation.h"

#include "foundation/numericenvironment.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace rdcalc

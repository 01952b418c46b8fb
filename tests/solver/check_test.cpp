/*
 * Checks how closely the summed series satisfies its equation, against known values. Each case
 * gives one parameter set to SumSeries, then hands the same parameters and the resulting sums to
 * CheckEquation or RelativeResidual. The residual is the right-hand side minus the sum Nt, and the
 * relative one divides that by Nt, so the later tests turn to an Nt that is zero or denormal.
 */
#include "solver/check.h"

#include "foundation/numericenvironment.h"
#include "solver/series.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bits.h"

namespace rdcalc {
namespace {

using test::Bits;

class CheckEquationTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

struct Example {
    const char* name;
    TProblemParams params;
    long double rhs, residual, relative;
    // Taken as a fraction of the expected value, and looser where cancellation leaves few digits:
    // 5e-3 of 1.05e-11 allows about 5e-14.
    long double residualDigits;  // relative agreement of the residual and its ratio
};

TEST_F(CheckEquationTest, ReproducesTheWorkedExamples)
{
    // The ten-term row shows how the columns hang together: -0.266038 - 0.014288 gives an Nt of
    // -0.280326, and 0.014288 / -0.280326 gives -0.050968.
    const Example examples[] = {
        {"default inputs", {1, 100000, 1, 1}, -0.280326057037L, -1.05e-11L, 3.76e-11L, 5e-3L},
        {"ten terms", {1, 10, 1, 1}, -0.266038366894L, 0.0142876901323L, -0.0509681129321L, 5e-12L},
        {"x at the Pi/2 text", {1, 100000, 1.570796326794896, 1}, -0.333141269907L, 1.59155e-5L, -4.77717e-5L, 5e-6L},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        const TSeriesSums sums = SumSeries(e.params);
        const TCheckValues check = CheckEquation(e.params, sums);
        EXPECT_NEAR(check.Rhs, e.rhs, fabsl(e.rhs) * 5e-12L);
        EXPECT_NEAR(check.Residual, e.residual, fabsl(e.residual) * e.residualDigits);
        EXPECT_NEAR(RelativeResidual(e.params, sums), e.relative, fabsl(e.relative) * e.residualDigits);
        // The residual is formed from the extended right-hand side.
        EXPECT_EQ(Bits(check.Residual), Bits(check.Rhs - sums.Nt));
    }
}

TEST_F(CheckEquationTest, AtTimeZeroTheRightHandSideIsTheForcingMinusX)
{
    const TProblemParams params{1, 100000, 1, 0};
    const TCheckValues check = CheckEquation(params, SumSeries(params));
    EXPECT_NEAR(check.Rhs, -2.66609992213L, 5e-11L);
    EXPECT_NEAR(check.Residual, -1.05e-11L, 0.01e-11L);
}

TEST_F(CheckEquationTest, AtXZeroBothAreExactlyZero)
{
    const TProblemParams params{1, 1000, 0, 1};
    const TCheckValues check = CheckEquation(params, SumSeries(params));
    EXPECT_EQ(Bits(check.Rhs), Bits(0.0L));
    EXPECT_EQ(Bits(check.Residual), Bits(0.0L));
}

TEST_F(CheckEquationTest, RelativeResidualFaultsWhenTheTimeDerivativeIsZero)
{
    struct Case {
        const char* name;
        TProblemParams params;
    };
    // At time 373 Nt has shrunk to zero, while 372, used in the last test, still leaves it
    // nonzero.
    const Case cases[] = {{"no terms", {1, 0, 1, 1}}, {"large time", {1, 100000, 1, 373}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TSeriesSums sums = SumSeries(c.params);
        const TCheckValues check = CheckEquation(c.params, sums);
        // Subtracting a zero Nt leaves the right-hand side unchanged.
        EXPECT_EQ(Bits(check.Rhs), Bits(check.Residual));
        EXPECT_THROW(RelativeResidual(c.params, sums), EZeroDivide);
    }
    EXPECT_NEAR(CheckEquation({1, 0, 1, 1}, SumSeries({1, 0, 1, 1})).Rhs, -2.66609992213L, 5e-11L);

    // A zero residual over a zero dn/dt is 0/0.
    EXPECT_THROW(RelativeResidual({1, 0, 0, 1}, SumSeries({1, 0, 0, 1})), EInvalidOp);
}

TEST_F(CheckEquationTest, ADenormalTimeDerivativeGivesARatioBeyondTheDoubleRange)
{
    const TProblemParams params{1, 100000, 1, 372};
    const long double relative = RelativeResidual(params, SumSeries(params));
    // Doubles end near 1.8e308, so a ratio narrowed to double would become infinite and fail here.
    EXPECT_TRUE(std::isfinite(relative));
    EXPECT_GT(fabsl(relative), 1e310L);
    EXPECT_LT(fabsl(relative), 1e312L);
}

}  // namespace
}  // namespace rdcalc

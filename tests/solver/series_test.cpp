/*
 * Checks SumSeries against worked values, exact bits and the term at which a fault must arrive.
 * Inputs are written as D, term count, x and t, and a run gives n with its time derivative, slope
 * and second derivative. Several expectations follow from the rate 1 + D*h*h, with h = 2k - 1 in
 * term k: it decides whether exp(-rate*t) dies away, overflows or meets a division by zero.
 */
#include "solver/series.h"

#include "foundation/numericenvironment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bits.h"

namespace rdcalc {
namespace {

using test::Bits;

// The x of the Pi/2 button's text, read with the comma as separator.
constexpr double kPiHalfText = 1.570796326794896;

class SumSeriesTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

// Agreement to twelve significant digits, for the published approximations.
void ExpectNear12(double actual, double expected, const char* what)
{
    // The tolerance is relative, so an expected value of 0 leaves none: dn/dt at t = 373 in the
    // worked examples must be exactly zero.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-12) << what;
}

struct Example {
    const char* name;
    TProblemParams params;
    double n, nt, nx, nxx;
};

TEST_F(SumSeriesTest, ReproducesTheWorkedExamples)
{
    const Example examples[] = {
        {"default inputs", {1, 100000, 1, 1}, 0.0846006615074, -0.280326057026, 0.326948268299, 1.47037452660},
        {"ten terms", {1, 10, 1, 1}, 0.0845659526461, -0.280326057026, 0.326805112128, 1.48462750789},
        {"x at the Pi/2 text", {1, 100000, kPiHalfText, 1}, 0.501062911652, -0.333157185401, 1.0, 0.167921641746},
        {"large t", {1, 100000, 1, 373}, -0.0555632889245, 0.0, 0.236945032090, 1.61053663320},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        const TSeriesSums s = SumSeries(e.params);
        ExpectNear12(s.N, e.n, "N");
        ExpectNear12(s.Nt, e.nt, "Nt");
        ExpectNear12(s.Nx, e.nx, "Nx");
        ExpectNear12(s.Nxx, e.nxx, "Nxx");
    }
}

TEST_F(SumSeriesTest, LaterTermsOfTheTimeDerivativeVanish)
{
    // With D = 1 the eleventh term has h = 21 and rate 442. Its decay at t = 1, about 1e-192, is
    // far too small to change a bit of the sum.
    EXPECT_EQ(Bits(SumSeries({1, 10, 1, 1}).Nt), Bits(SumSeries({1, 100000, 1, 1}).Nt));
}

TEST_F(SumSeriesTest, SlopeAtThePiHalfTextIsTheDoubleJustBelowOne)
{
    // Needs h*x in extended: as a double it would give exactly 1.
    EXPECT_EQ(Bits(SumSeries({1, 100000, kPiHalfText, 1}).Nx), Bits(1.0 - 0x1p-53));
}

TEST_F(SumSeriesTest, CoefficientsOfTheFirstTerms)
{
    // At x = pi/2 and t = 0 the k-th term of dn/dt is c_k * (+-1).
    const double expected[] = {-2.461596453, 0.3597406968, 0.6362155693, -0.1849360097};
    // Holds the sum up to the term before, so that the difference of two runs isolates term k. The
    // factor of 1 or -1 then undoes the sign of sin(h*pi/2), which alternates from +1 at k = 1.
    double previous = 0;
    for (int k = 1; k <= 4; ++k) {
        const double nt = SumSeries({1, k, kPiHalfText, 0}).Nt;
        const double c = (nt - previous) * (k % 2 ? 1 : -1);
        EXPECT_NEAR(c, expected[k - 1], 1e-9) << "c_" << k;
        previous = nt;
    }
}

TEST_F(SumSeriesTest, ExactResultsWhereTheSeriesPartVanishes)
{
    struct Case {
        const char* name;
        TProblemParams params;
        TSeriesSums expected;
    };
    // What remains without the series part is n = x with slope 1 and zero derivatives. From 2^63
    // on every sine and cosine is given as zero, so a thousand terms add nothing.
    const Case cases[] = {
        {"no terms", {1, 0, 0.75, 1}, {0.75, 0, 1, 0}},
        {"negative term count", {1, -1, 0.75, 1}, {0.75, 0, 1, 0}},
        {"x of 2^63", {1, 1000, 0x1p63, 1}, {0x1p63, 0, 1, 0}},
        {"x of -2^70", {1, 1000, -0x1p70, 1}, {-0x1p70, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TSeriesSums s = SumSeries(c.params);
        EXPECT_EQ(Bits(s.N), Bits(c.expected.N));
        EXPECT_EQ(Bits(s.Nt), Bits(c.expected.Nt));
        EXPECT_EQ(Bits(s.Nx), Bits(c.expected.Nx));
        EXPECT_EQ(Bits(s.Nxx), Bits(c.expected.Nxx));
    }
}

TEST_F(SumSeriesTest, AtTimeZeroOnlyTheTimeDerivativeMoves)
{
    const TSeriesSums s = SumSeries({1, 100000, 1, 0});
    EXPECT_EQ(Bits(s.N), Bits(1.0));
    EXPECT_EQ(Bits(s.Nx), Bits(1.0));
    EXPECT_EQ(Bits(s.Nxx), Bits(0.0));
    ExpectNear12(s.Nt, -2.66609992212, "Nt");
}

TEST_F(SumSeriesTest, AtXZeroOnlyTheSlopeMoves)
{
    // Every sine is zero at x = 0 and every cosine is 1, so only the slope, which sums cosines,
    // receives anything from the terms.
    const TSeriesSums s = SumSeries({1, 1000, 0, 1});
    EXPECT_EQ(Bits(s.N), Bits(0.0));
    EXPECT_EQ(Bits(s.Nt), Bits(0.0));
    EXPECT_EQ(Bits(s.Nxx), Bits(0.0));
    EXPECT_NE(s.Nx, 1.0);
}

TEST_F(SumSeriesTest, WithoutDiffusionTheSecondDerivativeDoesNotConverge)
{
    // With D = 0 each rate is 1, so nothing damps the later terms of the second derivative: it
    // moves from 13.4 to 7.41 between 1000 and 2000 terms while n has settled to within 5e-6.
    const TSeriesSums s1000 = SumSeries({0, 1000, 1, 1});
    const TSeriesSums s2000 = SumSeries({0, 2000, 1, 1});
    EXPECT_NEAR(s1000.Nxx, 13.4, 0.05);
    EXPECT_NEAR(s2000.Nxx, 7.41, 0.005);
    EXPECT_NEAR(s1000.N, s2000.N, 5e-6);
}

TEST_F(SumSeriesTest, LargeTimesUnderflowSilently)
{
    // dn/dt is a denormal at t = 372 and 0 from 373 on; the rest stays put.
    const TSeriesSums s372 = SumSeries({1, 100000, 1, 372});
    const TSeriesSums s373 = SumSeries({1, 100000, 1, 373});
    const TSeriesSums sFar = SumSeries({1, 100000, 1, 1e300});
    // The first term has rate 2 and amplitude -2.46 * sin(1), about -2.07. At t = 372 that times
    // exp(-744) is about 3.2 units of the smallest denormal and rounds to 3. At t = 373 it is
    // about 0.44 units and rounds to 0.
    EXPECT_EQ(Bits(s372.Nt), Bits(-3 * 0x1p-1074));
    EXPECT_EQ(Bits(s373.Nt), Bits(0.0));
    EXPECT_EQ(Bits(sFar.Nt), Bits(0.0));
    for (const TSeriesSums* s : {&s373, &sFar}) {
        EXPECT_EQ(Bits(s->N), Bits(s372.N));
        EXPECT_EQ(Bits(s->Nx), Bits(s372.Nx));
        EXPECT_EQ(Bits(s->Nxx), Bits(s372.Nxx));
    }
    EXPECT_EQ(std::fpclassify(SumSeries({1, 1, 1, 372}).Nt), FP_SUBNORMAL) << "one term";
}

enum class Fault { None, ZeroDivide, Overflow };

struct FaultCase {
    const char* name;
    TProblemParams params;
    Fault fault;
};

// Tells the faults apart by exception class alone and drops the sums. An exception of another
// class passes through and fails the calling test.
Fault FaultOf(const TProblemParams& params)
{
    try {
        SumSeries(params);
        return Fault::None;
    } catch (const EZeroDivide&) {
        return Fault::ZeroDivide;
    } catch (const EOverflow&) {
        return Fault::Overflow;
    }
}

TEST_F(SumSeriesTest, FaultsArriveAtTheirTerm)
{
    // At D = 1 and t = -1, term 13 has rate 626 and term 14 has 730. A double holds up to about
    // exp(709.8), so only the latter overflows. At D = -0.5 the exponents of terms 19 and 20 are
    // 683.5 and 759.5, on either side of the same limit. The decay exp(40000) is too large even
    // for extended.
    const FaultCase cases[] = {
        {"zero rate in the first term", {-1, 1, 1, 1}, Fault::ZeroDivide},
        {"negative time, 13 terms", {1, 13, 1, -1}, Fault::None},
        {"negative time, 14 terms", {1, 14, 1, -1}, Fault::Overflow},
        {"negative rate, 19 terms", {-0.5, 19, 1, 1}, Fault::None},
        {"negative rate, 20 terms", {-0.5, 20, 1, 1}, Fault::Overflow},
        {"decay beyond the extended range", {1, 1, 1, -20000}, Fault::Overflow},
        {"zero rate at x = 0", {-1, 5, 0, 1}, Fault::ZeroDivide},
    };
    for (const FaultCase& c : cases)
        EXPECT_EQ(FaultOf(c.params), c.fault) << c.name;
}

TEST_F(SumSeriesTest, ARunAfterAFaultGivesTheBitsOfAFreshRun)
{
    const TProblemParams normal{1, 1000, 0.7, 0.3};
    // Taken before the failing runs, so that it cannot carry anything they leave behind.
    const TSeriesSums fresh = SumSeries(normal);
    const unsigned short cw = x87::ControlWord();
    // One run divides by zero in its first term, the other overflows in its fourteenth with
    // earlier terms already summed. Either must leave the stack empty and the control word as it
    // was, or the next run would round differently.
    for (const TProblemParams& bad : {TProblemParams{-1, 3, 1, 1}, TProblemParams{1, 100, 1, -1}}) {
        EXPECT_ANY_THROW(SumSeries(bad));
        EXPECT_EQ(x87::StackDepth(), 0u);
        EXPECT_EQ(x87::ControlWord(), cw);
        const TSeriesSums again = SumSeries(normal);
        EXPECT_EQ(Bits(again.N), Bits(fresh.N));
        EXPECT_EQ(Bits(again.Nt), Bits(fresh.Nt));
        EXPECT_EQ(Bits(again.Nx), Bits(fresh.Nx));
        EXPECT_EQ(Bits(again.Nxx), Bits(fresh.Nxx));
    }
}

}  // namespace
}  // namespace rdcalc

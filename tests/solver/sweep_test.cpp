// Evaluations of many points in one pass: every point, and every term
// count of a convergence, has exactly the outcome of a separate SumSeries.

#include "solver/sweep.h"

#include "foundation/numericenvironment.h"
#include "solver/blockterms.h"
#include "solver/convergence.h"
#include "solver/firstfactor.h"
#include "solver/series.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "bits.h"
#include "outcomebits.h"

namespace rdcalc {
namespace {

using test::BitsOf;
using test::OutcomeBits;
using test::OutcomeBitsOf;

// Gives the reference outcome for one point of a sweep. The parameters are taken by value, so
// replacing x or t here leaves the caller's set as it was for the next point.
OutcomeBits Separate(TProblemParams p, TSweepVariable variable, double value)
{
    (variable == TSweepVariable::X ? p.X : p.T) = value;
    // The run goes in as a callable so that a fault becomes part of the outcome: it ends up in the
    // failure text and is compared like the sums.
    return OutcomeBitsOf([&] { return SumSeries(p); });
}

// Sweeps the values by every way of running it and compares each point
// with its separate run.
void ExpectSweepEqualsSeparateRuns(const TProblemParams& p, TSweepVariable variable, const std::vector<double>& values,
                                   const char* name)
{
    std::vector<OutcomeBits> expected;
    for (double v : values)
        expected.push_back(Separate(p, variable, v));
    for (int threads : {1, 2, 3}) {
        // Blocks of 7 and 13 do not divide a run of 300 terms: 42 blocks of 7 leave 6 terms, 23
        // blocks of 13 leave one. 4096 is more than any run passed in here has.
        for (std::int64_t block : {1, 7, 13, 4096}) {
            for (const TStandIns standIns : {TStandIns{false, false}, TStandIns{true, true}}) {
                TSeriesRunOptions options;
                options.Run.Threads = threads;
                options.BlockTerms = block;
                options.StandIns = standIns;
                const std::vector<TPointOutcome> outcomes = SumSeriesSweep(p, variable, values, options);
                // Checked before the loop, which indexes the outcomes by the positions of the
                // values.
                ASSERT_EQ(outcomes.size(), values.size());
                for (std::size_t j = 0; j < values.size(); ++j)
                    ASSERT_EQ(BitsOf(outcomes[j]), expected[j])
                        << name << ": point " << j << " (" << values[j] << "), threads " << threads << ", block "
                        << block << ", stand-ins " << standIns.CombinedSinCos;
                // A register left on the x87 stack would not show in the sums of this run, but
                // would take room from later ones.
                ASSERT_EQ(x87::StackDepth(), 0u);
            }
        }
    }
}

class SumSeriesSweepTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

// Both zeros are here because they compare equal yet differ in bits. 2^63 is the first whole
// number too large for a signed 64-bit integer, and 1e20 lies further out.
const std::vector<double> kXs = {0, -0.0, 0.25, 1, 1.5707963267948966, 2, -1, 1e20, 0x1p63, 3.5};
// At D = 1, t = -1 overflows in the fourteenth term while positive times finish, so one sweep
// holds both kinds of outcome and a fault must stay with its own point.
const std::vector<double> kTs = {0, -0.0, 1e-3, 1, 5, 372, 373, 1e300, -1, -0.5};

TEST_F(SumSeriesSweepTest, EveryPointIsASeparateRun)
{
    struct Case {
        const char* name;
        // In the order D, term count, x, t. The swept field's entry is only a filler, since each
        // value replaces it: in {1, 300, 0, 1} swept over x, the 0 is not a point of its own.
        TProblemParams params;
        TSweepVariable variable;
        const std::vector<double>& values;
    };
    const Case cases[] = {
        {"x at the default D and t", {1, 300, 0, 1}, TSweepVariable::X, kXs},
        {"x with a zero rate", {-1, 30, 0, 1}, TSweepVariable::X, kXs},
        {"x where the decay overflows in the fourteenth term", {1, 30, 0, -1}, TSweepVariable::X, kXs},
        {"x with a negative rate", {-0.5, 30, 0, 1}, TSweepVariable::X, kXs},
        {"x without diffusion", {0, 200, 0, 0.3}, TSweepVariable::X, kXs},
        {"t at x = 1", {1, 300, 1, 0}, TSweepVariable::T, kTs},
        {"t at x = 0", {1, 100, 0, 0}, TSweepVariable::T, kTs},
        {"t beyond pi/2", {0.3, 100, 2, 0}, TSweepVariable::T, kTs},
        {"t where every sine is zero", {1, 100, 0x1p70, 0}, TSweepVariable::T, kTs},
        {"t with a zero rate", {-1, 30, 1, 0}, TSweepVariable::T, kTs},
        {"no terms", {1, 0, 1, 1}, TSweepVariable::X, kXs},
        {"a negative term count", {1, -3, 1, 1}, TSweepVariable::T, kTs},
        {"one term", {1, 1, 1, 1}, TSweepVariable::X, kXs},
    };
    // A failed ASSERT leaves only the helper, so the cases after it still run.
    for (const Case& c : cases)
        ExpectSweepEqualsSeparateRuns(c.params, c.variable, c.values, c.name);
}

TEST_F(SumSeriesSweepTest, EqualsSeparateRunsOnRandomInputs)
{
    std::mt19937_64 rng(20261216);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    int faults = 0;
    for (int n = 0; n < 300; ++n) {
        TProblemParams p;
        // From 0 to 399, so runs without terms can be drawn too.
        p.TermCount = static_cast<std::int32_t>(rng() % 400);
        p.D = n % 4 == 0 ? uniform(-1.5, 0) : uniform(0, 3);
        p.X = uniform(-0.5, 2.5);
        p.T = uniform(-1, 5);
        // Odd cases sweep x and even ones t. As D is negative only where n is a multiple of 4, the
        // negative D of this sample always come with a sweep over t.
        const TSweepVariable variable = n % 2 ? TSweepVariable::X : TSweepVariable::T;
        std::vector<double> values(1 + rng() % 9);
        for (double& v : values)
            v = variable == TSweepVariable::X ? uniform(-0.5, 2.5) : uniform(-1, 5);
        TSeriesRunOptions options;
        options.Run.Threads = 1 + n % 3;
        options.BlockTerms = 1 + static_cast<std::int64_t>(rng() % 150);
        // Unlike the fixed cases, this also mixes the two settings: n = 3 turns off only the
        // first, n = 5 only the second, n = 15 both. The first is off exactly where the run has
        // one thread.
        options.StandIns = {n % 3 != 0, n % 5 != 0};
        const std::vector<TPointOutcome> outcomes = SumSeriesSweep(p, variable, values, options);
        for (std::size_t j = 0; j < values.size(); ++j) {
            const OutcomeBits expected = Separate(p, variable, values[j]);
            // Counts points, not cases: a sweep of nine values can add up to nine.
            faults += !expected.failure.empty();
            ASSERT_EQ(BitsOf(outcomes[j]), expected) << "case " << n << " point " << j;
        }
    }
    EXPECT_GT(faults, 50) << "the sample must exercise the faults";
}

TEST_F(SumSeriesSweepTest, ReportsProgressAndStopsWhenAsked)
{
    const std::vector<double> xs(16, 0.5);
    TSeriesRunOptions options;
    options.BlockTerms = 500;
    // The interval counts a term once for each point, while the reports count terms alone: 16
    // points times 1000 terms makes a report every second block of 500.
    options.Run.ProgressInterval = 16 * 1000;
    std::vector<std::int64_t> reports;
    options.Run.Progress = [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, 5000);
        reports.push_back(done);
    };
    SumSeriesSweep({1, 5000, 0, 1}, TSweepVariable::X, xs, options);
    EXPECT_EQ(reports, (std::vector<std::int64_t>{1000, 2000, 3000, 4000, 5000}));

    int calls = 0;
    std::atomic<bool> cancel = false;
    options.Run.Cancel = &cancel;
    // Sets the flag during the second report and would clear it again in a third, so the count of
    // 2 below also shows that no report follows the request.
    options.Run.Progress = [&](std::int64_t, std::int64_t) { cancel = ++calls == 2; };
    EXPECT_THROW(SumSeriesSweep({1, 5000, 0, 1}, TSweepVariable::T, xs, options), EAbort);
    EXPECT_EQ(calls, 2);
    // Leaving by the exception must empty the x87 stack as a finished run does.
    EXPECT_EQ(x87::StackDepth(), 0u);
}

// The shared parts of terms and the products made from them, block by
// block with the stand-ins, have the bits of the steps one at a time: at
// the first terms, around the last term that takes the sign of cos(i pi)
// alone, and at the top of the range.
TEST(BlockTermsForSweeps, GiveTheBitsOfTermProducts)
{
    ApplyNumericEnvironment();
    // Each start covers 300 terms. The fourth begins 150 terms before kSignedFactorLastTerm and so
    // runs past it; the last ends at 2147483646, one below the largest 32-bit integer.
    const std::int64_t starts[] = {1, 3, 1000, kSignedFactorLastTerm - 150, 2147483647 - 300};
    // The term count is 0 because the terms are formed directly by their index.
    const TProblemParams inputs[] = {{1, 0, 1, 1}, {0.3, 0, 0.2, 0.05}, {2, 0, 1.5, 1e6}, {1, 0, 4.6e15, 1}};
    TTermAcrossX forX[300];
    TTermAcrossT forT[300];
    TTermProducts atX[300], atT[300];
    for (const TProblemParams& p : inputs) {
        for (std::int64_t first : starts) {
            for (const TStandIns with : {TStandIns{false, false}, TStandIns{true, true}}) {
                // The same products are reached by two routes: here the part that depends on D and
                // t comes first and x is applied after it; below, D and x come first and t after.
                FormTermsAcrossX(first, first + 299, p.D, p.T, with, forX);
                FormProductsAtX(forX, 300, p.X, with, atX);
                FormTermsAcrossT(first, first + 299, p.D, p.X, with, forT);
                FormProductsAtT(forT, 300, p.T, atT);
                for (std::int64_t k = 0; k < 300; ++k) {
                    const TTermProducts q = TermProducts(first + k, p.D, p.X, p.T);
                    // Compared by bits because == would accept +0 for -0 and refuse a NaN equal to
                    // itself.
                    for (const TTermProducts* b : {&atX[k], &atT[k]})
                        ASSERT_TRUE(test::Bits(q.N) == test::Bits(b->N) && test::Bits(q.Nt) == test::Bits(b->Nt) &&
                                    test::Bits(q.Nx) == test::Bits(b->Nx) && test::Bits(q.Nxx) == test::Bits(b->Nxx))
                            << "term " << first + k << " x=" << p.X << " t=" << p.T;
                }
            }
        }
    }
}

class SumSeriesAtTermCountsTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

TEST_F(SumSeriesAtTermCountsTest, EveryCountIsASeparateRun)
{
    struct Case {
        const char* name;
        TProblemParams params;
        // These take the place of the term count in params. Every list ascends, with repeats in
        // one of them.
        std::vector<std::int32_t> counts;
    };
    // In the overflow case the counts up to 13 must give sums and those from 14 on the fault, so a
    // fault met later in the pass must not spoil the counts reached before it.
    const Case cases[] = {
        {"the default point", {1, 0, 1, 1}, {0, 1, 2, 10, 100, 1000, 25000, 60000}},
        {"overflow in the fourteenth term", {1, 0, 1, -1}, {1, 5, 13, 14, 15, 40}},
        {"a zero rate", {-1, 0, 1, 1}, {1, 2, 3}},
        {"a negative count", {1, 0, 1, 1}, {-5, 0, 3}},
        {"counts given twice", {1, 0, 1, 1}, {1, 1, 1000, 1000, 30000, 30000}},
        {"x = 0", {1, 0, 0, 1}, {1, 50, 70000}},
    };
    for (const Case& c : cases) {
        for (int threads : {1, 2, 3}) {
            // 20000 lies among the counts, with 1000 below it and 25000 above, so the default
            // point has counts on both sides of the limit; 0 leaves no positive count under it.
            for (std::int64_t small : {std::int64_t{0}, std::int64_t{20000}}) {
                TSeriesRunOptions options;
                options.Run.Threads = threads;
                // Counts such as 1000 and 25000 are whole multiples of the block size, while 14 or
                // 100 fall short of a full block.
                options.BlockTerms = 1000;
                options.SmallTermCount = small;
                options.StandIns = {true, true};
                const std::vector<TPointOutcome> outcomes = SumSeriesAtTermCounts(c.params, c.counts, options);
                ASSERT_EQ(outcomes.size(), c.counts.size());
                for (std::size_t k = 0; k < c.counts.size(); ++k) {
                    TProblemParams p = c.params;
                    p.TermCount = c.counts[k];
                    ASSERT_EQ(BitsOf(outcomes[k]), OutcomeBitsOf([&] { return SumSeries(p); }))
                        << c.name << ": " << c.counts[k] << " terms, threads " << threads << ", small " << small;
                }
            }
        }
    }
}

}  // namespace
}  // namespace rdcalc

// The grid of x times t: every point has exactly the outcome of a separate
// SumSeries, faults mid-grid included, however the run is split.

#include "solver/grid.h"

#include "foundation/numericenvironment.h"
#include "solver/series.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "outcomebits.h"

namespace rdcalc {
namespace {

using test::BitsOf;
using test::OutcomeBits;
using test::OutcomeBitsOf;

// Runs the grid by every way of splitting it and compares each point with
// its separate run.
void ExpectGridEqualsSeparateRuns(const TProblemParams& p, const std::vector<double>& xs, const std::vector<double>& ts,
                                  const char* name)
{
    std::vector<OutcomeBits> expected;
    for (double t : ts) {
        for (double x : xs) {
            TProblemParams point = p;
            point.X = x;
            point.T = t;
            expected.push_back(OutcomeBitsOf([&] { return SumSeries(point); }));
        }
    }
    for (int threads : {1, 2, 3}) {
        // Blocks of one term, blocks whose ends fall at odd places, and 4096, which holds the
        // longest series of the cases (300 terms) whole.
        for (std::int64_t block : {1, 7, 4096}) {
            for (const TStandIns standIns : {TStandIns{false, false}, TStandIns{true, true}}) {
                TSeriesRunOptions options;
                options.Run.Threads = threads;
                options.BlockTerms = block;
                // Zero sends even the shortest series through the threads; otherwise the small
                // cases would not test the splitting.
                options.SmallTermCount = 0;
                options.StandIns = standIns;
                const std::vector<TPointOutcome> outcomes = SumSeriesGrid(p, xs, ts, options);
                // The size must be right before any outcome is indexed, so this ends the helper at
                // once.
                ASSERT_EQ(outcomes.size(), expected.size());
                for (std::size_t it = 0; it < ts.size(); ++it)
                    for (std::size_t ix = 0; ix < xs.size(); ++ix)
                        ASSERT_EQ(BitsOf(outcomes[GridIndex(ix, it, xs.size())]), expected[it * xs.size() + ix])
                            << name << ": x = " << xs[ix] << ", t = " << ts[it] << ", threads " << threads << ", block "
                            << block << ", stand-ins " << standIns.CombinedSinCos;
                // A register left on the x87 stack, which has only eight, would spoil later
                // computations of this thread, so it must be empty after faulting grids too.
                ASSERT_EQ(x87::StackDepth(), 0u);
            }
        }
    }
}

class SumSeriesGridTest : public ::testing::Test {
protected:
    // The control word belongs to the thread, and the separate runs compute in this one.
    void SetUp() override { ApplyNumericEnvironment(); }
};

// 0 and -0.0 compare equal but differ in their bits. The last two lie at or past 2^63, where the
// sine and cosine give zero.
const std::vector<double> kXs = {0, -0.0, 0.25, 1, 1.5707963267948966, 2, 1e20, 0x1p63};
// t < 0 overflows from some term on (at x = 1 in the fourteenth), a
// column in the middle of the grid.
const std::vector<double> kTs = {0, 1e-3, -1, 1, -0.5, 372, 373, -0.0, 1e300};

TEST_F(SumSeriesGridTest, EveryPointIsASeparateRun)
{
    struct Case {
        const char* name;
        TProblemParams params;
        std::vector<double> xs, ts;
    };
    // The last two numbers of the parameters are X and T, which the separate runs replace by each
    // point's own.
    const Case cases[] = {
        {"the default D", {1, 300, 0, 0}, kXs, kTs},
        {"a zero rate in the first term", {-1, 30, 0, 0}, kXs, kTs},
        {"negative rates", {-0.5, 40, 0, 0}, kXs, kTs},
        {"no diffusion", {0, 200, 0, 0}, kXs, kTs},
        {"no terms", {1, 0, 0, 0}, kXs, kTs},
        {"a negative term count", {1, -3, 0, 0}, kXs, kTs},
        {"one term", {1, 1, 0, 0}, kXs, kTs},
        {"a single row", {1, 300, 0, 0}, kXs, {1}},
        {"a single column", {1, 300, 0, 0}, {1}, kTs},
        {"a single point", {1, 300, 0, 0}, {0.5}, {-1}},
        // A few t: each x's sines and cosines added as they are formed.
        {"a profile and its steady state", {1, 300, 0, 0}, kXs, {1, 1.7976931348623157e308}},
        {"a few t, faults among them", {-0.5, 40, 0, 0}, kXs, {-1, 0, 1, -0.5}},
    };
    // A failed assertion leaves only the helper, so the remaining cases still run.
    for (const Case& c : cases)
        ExpectGridEqualsSeparateRuns(c.params, c.xs, c.ts, c.name);
}

TEST_F(SumSeriesGridTest, EqualsSeparateRunsOnRandomInputs)
{
    // The fixed seed repeats the same sample from run to run, so a reported case number can be
    // found again.
    std::mt19937_64 rng(20261217);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    int faults = 0;
    for (int n = 0; n < 60; ++n) {
        TProblemParams p;
        // From 0 to 299 terms, so an empty series may be drawn as well.
        p.TermCount = static_cast<std::int32_t>(rng() % 300);
        p.D = n % 4 == 0 ? uniform(-1.5, 0) : uniform(0, 3);
        std::vector<double> xs(1 + rng() % 6), ts(1 + rng() % 6);
        for (double& x : xs)
            x = uniform(-0.5, 2.5);
        for (double& t : ts)
            t = uniform(-1, 5);
        TSeriesRunOptions options;
        options.Run.Threads = 1 + n % 3;
        options.BlockTerms = 1 + static_cast<std::int64_t>(rng() % 100);
        options.SmallTermCount = 0;
        options.StandIns = {n % 3 != 0, n % 5 != 0};
        const std::vector<TPointOutcome> outcomes = SumSeriesGrid(p, xs, ts, options);
        for (std::size_t it = 0; it < ts.size(); ++it) {
            for (std::size_t ix = 0; ix < xs.size(); ++ix) {
                TProblemParams point = p;
                point.X = xs[ix];
                point.T = ts[it];
                const OutcomeBits expected = OutcomeBitsOf([&] { return SumSeries(point); });
                // Counted from the separate runs, so the count does not depend on the grid under
                // test.
                faults += !expected.failure.empty();
                ASSERT_EQ(BitsOf(outcomes[GridIndex(ix, it, xs.size())]), expected) << "case " << n;
            }
        }
    }
    EXPECT_GT(faults, 20) << "the sample must exercise the faults";
}

TEST_F(SumSeriesGridTest, ReportsProgressAndStopsWhenAsked)
{
    const std::vector<double> xs(4, 0.5), ts(4, 1.0);
    TSeriesRunOptions options;
    options.BlockTerms = 500;
    // The interval counts a term once for each point: 16 points times 1000 terms make a report due
    // after every second block of 500. The reports themselves count terms of the series, hence
    // 1000, 2000 and so on up to 5000.
    options.Run.ProgressInterval = 16 * 1000;
    std::vector<std::int64_t> reports;
    options.Run.Progress = [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, 5000);
        reports.push_back(done);
    };
    SumSeriesGrid({1, 5000, 0, 0}, xs, ts, options);
    EXPECT_EQ(reports, (std::vector<std::int64_t>{1000, 2000, 3000, 4000, 5000}));

    int calls = 0;
    std::atomic<bool> cancel = false;
    options.Run.Cancel = &cancel;
    // The flag goes up in the second report. A third report would lower it again, so the count of
    // exactly 2 below also shows that none came after the request.
    options.Run.Progress = [&](std::int64_t, std::int64_t) { cancel = ++calls == 2; };
    EXPECT_THROW(SumSeriesGrid({1, 5000, 0, 0}, xs, ts, options), EAbort);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(x87::StackDepth(), 0u);
}

TEST_F(SumSeriesGridTest, AnEmptyListGivesNoPoints)
{
    // Either list may be the empty one; the result is then empty too, without an exception.
    const std::vector<double> some = {1, 2};
    EXPECT_TRUE(SumSeriesGrid({1, 100, 0, 0}, {}, some).empty());
    EXPECT_TRUE(SumSeriesGrid({1, 100, 0, 0}, some, {}).empty());
}

}  // namespace
}  // namespace rdcalc

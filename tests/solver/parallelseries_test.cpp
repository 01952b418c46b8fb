#include "solver/parallelseries.h"

#include "foundation/numericenvironment.h"
#include "solver/series.h"
#include "solver/blockterms.h"
#include "solver/firstfactor.h"
#include "solver/signcheck.h"
#include "solver/sincoscheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <thread>

#include "bits.h"
#include "outcomebits.h"

namespace rdcalc {
namespace {

using test::Bits;

using Outcome = test::OutcomeBits;
using test::OutcomeBitsOf;

Outcome Baseline(const TProblemParams& p)
{
    return OutcomeBitsOf([&] { return SumSeries(p); });
}

Outcome Parallel(const TProblemParams& p, TSeriesRunOptions options)
{
    options.SmallTermCount = 0;  // always through the threads
    return OutcomeBitsOf([&] { return SumSeriesParallel(p, options); });
}

class SumSeriesParallelTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

TEST_F(SumSeriesParallelTest, EqualsTheBaselineOnRandomInputs)
{
    std::mt19937_64 rng(20261215);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    int faults = 0;
    for (int n = 0; n < 2000; ++n) {
        TProblemParams p;
        p.TermCount = static_cast<std::int32_t>(rng() % 1500);
        switch (n % 5) {
        case 0: p.D = uniform(-1.5, 0); break;  // negative rates: overflow on the way
        case 1: p.D = -1.0 / ((2.0 * (rng() % 5) + 1) * (2.0 * (rng() % 5) + 1)); break;  // a zero rate
        default: p.D = uniform(0, 3); break;
        }
        p.X = n % 7 == 0 ? uniform(-1e20, 1e20) : uniform(-0.5, 2.5);
        p.T = n % 6 == 0 ? 0.0 : uniform(-2, 5);
        TSeriesRunOptions options;
        options.Run.Threads = 1 + n % 4;
        options.BlockTerms = 1 + static_cast<std::int64_t>(rng() % 300);
        options.StandIns = {n % 2 == 0, n % 3 == 0};

        const Outcome expected = Baseline(p);
        faults += !expected.failure.empty();
        ASSERT_EQ(Parallel(p, options), expected)
            << "D=" << p.D << " terms=" << p.TermCount << " x=" << p.X << " t=" << p.T
            << " threads=" << options.Run.Threads << " block=" << options.BlockTerms;
        EXPECT_EQ(x87::StackDepth(), 0u);
    }
    EXPECT_GT(faults, 100) << "the sample must exercise the faults";
}

// Teams of every size, with blocks formed ahead, blocks the adder forms as
// it adds them and blocks it shares with the member forming them.
TEST_F(SumSeriesParallelTest, EqualsTheBaselineOnTeamsOfEverySize)
{
    std::mt19937_64 rng(20261218);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int n = 0; n < 300; ++n) {
        TProblemParams p;
        p.TermCount = static_cast<std::int32_t>(rng() % 3000);
        p.D = n % 3 == 0 ? uniform(-1.5, 0) : uniform(0, 3);
        p.X = uniform(-0.5, 2.5);
        p.T = n % 5 == 0 ? 0.0 : uniform(-2, 5);
        TSeriesRunOptions options;
        options.Run.Threads = 1 + n % 8;
        // Blocks of many pieces too, which the adder may take over while
        // another member forms them.
        options.BlockTerms = 1 + static_cast<std::int64_t>(rng() % (n % 4 == 0 ? 1500 : 200));
        options.StandIns = {n % 2 == 0, n % 3 != 0};
        ASSERT_EQ(Parallel(p, options), Baseline(p)) << "D=" << p.D << " terms=" << p.TermCount << " x=" << p.X
                                                     << " t=" << p.T << " threads=" << options.Run.Threads;
    }
}

// Without diffusion every rate is exactly 1 and the blocks form the decay
// once: it must be each term's, overflow included.
TEST_F(SumSeriesParallelTest, EqualsTheBaselineWithoutDiffusion)
{
    for (double D : {0.0, -0.0}) {
        for (double t : {0.0, -0.0, 1.0, -1.0, 1e5, -12000.0, 5e-320}) {
            for (std::int32_t terms : {1, 50, 3000}) {
                const TProblemParams p{D, terms, 1, t};
                for (int threads : {1, 2, 7}) {
                    for (std::int64_t block : {1, 13, 4096}) {
                        TSeriesRunOptions options;
                        options.Run.Threads = threads;
                        options.BlockTerms = block;
                        options.StandIns = {threads != 2, true};
                        ASSERT_EQ(Parallel(p, options), Baseline(p)) << "D=" << D << " t=" << t << " terms=" << terms
                                                                     << " threads=" << threads << " block=" << block;
                    }
                }
            }
        }
    }
    EXPECT_EQ(Baseline({0, 5, 1, -12000}).failure, "EOverflow");
}

// Blocks hand their products over as pairs of doubles: where products lie
// below or above the range of doubles (a decay of the same e-800 for every
// term, x or t near the smallest doubles, D near the largest), the pairs
// are not exact, and the adder forms those blocks again.
TEST_F(SumSeriesParallelTest, EqualsTheBaselineWhereProductsLeaveTheRangeOfDoubles)
{
    const TProblemParams inputs[] = {{0, 3000, 1, 800},   {1, 3000, 1e-310, 1}, {1, 3000, 1, 1e-300},
                                     {1e300, 3000, 1, 1}, {1e-12, 3000, 1, 1},  {0.3, 3000, 0.2, 0.05}};
    for (const TProblemParams& p : inputs) {
        for (std::int64_t block : {13, 1000}) {
            TSeriesRunOptions options;
            options.Run.Threads = 2;
            options.BlockTerms = block;
            options.StandIns = {true, true};
            ASSERT_EQ(Parallel(p, options), Baseline(p))
                << "D=" << p.D << " x=" << p.X << " t=" << p.T << " block=" << block;
        }
    }
}

// Where the adder comes to a block that a member is still forming, it adds
// the pieces formed so far and forms the rest itself: the same bits
// wherever the block is cut, faults after the cut included.
TEST_F(SumSeriesParallelTest, EqualsTheBaselineWhereTheAdderSharesABlock)
{
    const TProblemParams inputs[] = {{1, 30000, 1, 1}, {0, 30000, 1.5, 2}, {1e-9, 30000, 1, 1}, {1, 30000, 1, -1e-6}};
    for (int run = 0; run < 10; ++run) {
        for (const TProblemParams& p : inputs) {
            TSeriesRunOptions options;
            options.Run.Threads = 2 + run % 2;
            options.BlockTerms = 1000 + 517 * run;
            options.StandIns = {true, true};
            ASSERT_EQ(Parallel(p, options), Baseline(p)) << "D=" << p.D << " t=" << p.T << " run " << run;
        }
    }
}

TEST_F(SumSeriesParallelTest, TheFaultingTermMayStandAnywhereInItsBlock)
{
    // The overflow arrives in the fourteenth term, the zero rate in the first.
    const TProblemParams overflow{1, 40, 1, -1}, zeroRate{-1, 40, 1, 1};
    for (std::int64_t block : {1, 2, 7, 13, 14, 15, 40, 64}) {
        for (int threads = 1; threads <= 4; ++threads) {
            TSeriesRunOptions options;
            options.Run.Threads = threads;
            options.BlockTerms = block;
            EXPECT_EQ(Parallel(overflow, options), Baseline(overflow)) << block << " " << threads;
            EXPECT_EQ(Parallel(zeroRate, options), Baseline(zeroRate)) << block << " " << threads;
        }
    }
    EXPECT_EQ(Baseline(overflow).failure, "EOverflow");
    EXPECT_EQ(Baseline(zeroRate).failure, "EZeroDivide");
}

TEST_F(SumSeriesParallelTest, ReportsProgressAndStopsWhenAsked)
{
    const TProblemParams p{1, 100000, 1, 1};
    TSeriesRunOptions options;
    options.BlockTerms = 1000;
    options.Run.ProgressInterval = 10000;
    std::vector<std::int64_t> reports;
    options.Run.Progress = [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, 100000);
        reports.push_back(done);
    };
    EXPECT_EQ(Parallel(p, options), Baseline(p));
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_LE(reports.back(), 100000);

    int calls = 0;
    std::atomic<bool> cancel = false;
    options.Run.Cancel = &cancel;
    options.Run.Progress = [&](std::int64_t, std::int64_t) { cancel = ++calls == 3; };
    EXPECT_THROW(SumSeriesParallel(p, options), EAbort);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(x87::StackDepth(), 0u);
}

TEST_F(SumSeriesParallelTest, SmallTermCountsGiveTheBaselineToo)
{
    for (const TProblemParams& p :
         {TProblemParams{1, 0, 1, 1}, TProblemParams{1, 10, 1, 1}, TProblemParams{1, 100000, 1.570796326794896, 1}})
        EXPECT_EQ(OutcomeBitsOf([&] { return SumSeriesParallel(p); }), Baseline(p));
}

// The stated preconditions are checked in the builds the tests run: a
// caller's fault ends the program with its message rather than with
// wrong sums.
TEST(AddTermsInOrderDeathTest, ChecksTheCheckpoints)
{
    const TProblemParams p{1, 100, 1, 1};
    TPartialSums sums;
    for (const std::vector<std::int64_t>& checkpoints :
         {std::vector<std::int64_t>{5, 3}, std::vector<std::int64_t>{101}})
        EXPECT_DEATH(AddTermsInOrder(
                         p, {}, checkpoints, [](std::size_t, const TPartialSums&) {}, sums),
                     "precondition failed");
}

TEST(BlockTermProducts, GiveTheBitsOfTermProducts)
{
    ApplyNumericEnvironment();
    // Around the first terms (negative odd numbers among the reciprocals),
    // where the decay vanishes, up to and across the last term whose
    // cos(i pi) is taken by its sign, and at the top of the term range;
    // x = 4.6e15 takes h*x past 2^63 inside the block from term 1000; at
    // D = 0 every rate is 1; at x = 1e-300 the products lie below the range
    // of doubles, where their splits are not exact and say so by the flags.
    const std::int64_t starts[] = {
        1, 2, 3, 50, 1000, kSignedFactorLastTerm - 299, kSignedFactorLastTerm - 150, 2147483647 - 300};
    const TProblemParams inputs[] = {{1, 0, 1, 1}, {0.3, 0, 0.2, 0.05}, {1, 0, 1, 0},     {2, 0, 1.5, 1e6},
                                     {0, 0, 1, 1}, {1, 0, 4.6e15, 1},   {1, 0, 1e-300, 1}};
    const TStandIns standIns[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    TSplitProducts block[300];
    int checked = 0;
    for (const TProblemParams& p : inputs) {
        for (std::int64_t first : starts) {
            for (const TStandIns& with : standIns) {
                long double guard = 0;
                BeginFaultWatch(guard);
                FormSplitProducts(first, first + 299, p.D, p.X, p.T, with, block);
                const bool exact = SplitsAreExact(StatusWordAfterStores());
                if (p.X == 1e-300) {
                    ASSERT_FALSE(exact) << "first " << first;
                }
                if (!exact)
                    continue;  // the adder forms such a block again
                ++checked;
                const TNtForm nt = NtFormFrom(first, p.D, p.T);
                const bool withNt = nt != TNtForm::None;
                for (std::int64_t i = first; i < first + 300; ++i) {
                    const TTermProducts q = TermProducts(i, p.D, p.X, p.T);
                    const TSplitProducts& s = block[i - first];
                    const TTermProducts b = nt == TNtForm::Split ? Joined<TNtForm::Split>(s)
                                            : withNt             ? Joined<TNtForm::Wide>(s)
                                                                 : Joined<TNtForm::None>(s);
                    ASSERT_TRUE(Bits(q.N) == Bits(b.N) && Bits(q.Nx) == Bits(b.Nx) && Bits(q.Nxx) == Bits(b.Nxx) &&
                                (withNt ? Bits(q.Nt) == Bits(b.Nt) : q.Nt == 0))
                        << "term " << i << " x=" << p.X << " D=" << p.D << " t=" << p.T << " stand-ins "
                        << with.CombinedSinCos << with.SignedFactor;
                }
            }
        }
    }
    EXPECT_GT(checked, 180);
}

TEST(ExponentialZeroBelowRange, GivesTheBitsOfTheExponential)
{
    ApplyNumericEnvironment();
    // Across the whole range where the short cut could matter: from the
    // denormals down past the point where it starts.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> below(-11500, -11300);
    for (int n = 0; n < 200000; ++n) {
        const long double v = n % 2 ? below(rng) : -11436.0L - n * 1e-4L;
        ASSERT_EQ(Bits(Exponential<true>(v)), Bits(Exponential(v))) << static_cast<double>(v);
    }
    for (long double v : {-1e10L, -1e300L, -11437.0L, -11438.0L})
        EXPECT_EQ(Bits(Exponential(v)), Bits(0.0L));
}

TEST(CombinedSinCos, GivesTheBitsOfSeparateSineAndCosineOnTheSeriesArguments)
{
    ApplyNumericEnvironment();
    EXPECT_TRUE(CombinedSinCosAgreesOn(3000000));
    EXPECT_TRUE(CombinedSinCosAgrees());
    long double s, k;
    x87::SinCos(0x1p63L, s, k);
    EXPECT_EQ(Bits(s), Bits(0.0L));
    EXPECT_EQ(Bits(k), Bits(0.0L));
    EXPECT_EQ(x87::StackDepth(), 0u);
}

TEST(SignedFactor, GivesTheBitsOfTheCosineForEveryTerm)
{
    // Every term of the range, on both processors: about a minute of FCOS.
    // The terms past the bound cost two FCOS each, so they get a share of
    // their own.
    constexpr std::int64_t kSplit = 1200000000;
    bool low = false, high = false;
    std::thread lowPart([&] {
        ApplyNumericEnvironment();
        low = SignedFactorAgreesOn(1, kSplit);
    });
    ApplyNumericEnvironment();
    high = SignedFactorAgreesOn(kSplit + 1, 2147483647);
    lowPart.join();
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
    EXPECT_TRUE(SignedFactorAgrees());
}

TEST(SignedFactor, PastTheBoundTheSignAloneIsWrongAndTheDistanceDecides)
{
    ApplyNumericEnvironment();
    int wrongSigns = 0, cosines = 0;
    for (std::int64_t i = kSignedFactorLastTerm + 1; i <= kSignedFactorLastTerm + 100000; ++i) {
        wrongSigns += Bits(FirstFactorBySign(i)) != Bits(CoefficientFirstFactor<kInstructionSteps>(i));
        const long double n = static_cast<long double>(i);
        cosines += !(std::fabs(DistanceFromMultipleOfPi(n, n * kPi)) < kSignedFactorDistance);
    }
    EXPECT_GT(wrongSigns, 0);
    EXPECT_GE(cosines, wrongSigns);
    // Up to the bound the distance never reaches the limit.
    for (std::int64_t i : {std::int64_t{1}, std::int64_t{1000}, kSignedFactorLastTerm - 1, kSignedFactorLastTerm}) {
        const long double n = static_cast<long double>(i);
        EXPECT_LT(std::fabs(DistanceFromMultipleOfPi(n, n * kPi)), 1.9e-10L) << i;
    }
}

}  // namespace
}  // namespace rdcalc

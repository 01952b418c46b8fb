// The sums summed ahead of the adder (presums.h, presummedhandoff.h): a
// segment continued from the adder's sums gives the bits of adding its
// products in order, where they are weakest (a binade's ends, ties at both
// roundings, zeros, denormal products); and a point's run summed ahead
// gives the bits of SumSeries, faults, vanishing dn/dt terms and the
// convergence's checkpoints inside blocks included.

#include "solver/presums.h"

#include "foundation/numericenvironment.h"
#include "solver/blockterms.h"
#include "solver/presummedhandoff.h"
#include "solver/partialsums.h"
#include "solver/series.h"
#include "solver/termsinorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "outcomebits.h"

namespace rdcalc {
namespace {

using test::Bits;

// One piece a block.
constexpr std::int64_t kPieceTermsForTest = 256;
using test::OutcomeBits;
using test::OutcomeBitsOf;

std::string Hex(const TPartialSums& s)
{
    char text[100];
    std::snprintf(text, sizeof text, "%a %a %a %a", s.N, s.Nt, s.Nx, s.Nxx);
    return text;
}

bool SameBits(const TPartialSums& a, const TPartialSums& b)
{
    return Bits(a.N) == Bits(b.N) && Bits(a.Nt) == Bits(b.Nt) && Bits(a.Nx) == Bits(b.Nx) && Bits(a.Nxx) == Bits(b.Nxx);
}

// The products summed ahead from the stand-ins of `reported`, and the sums
// after them from `start`, where the segment continues from it.
bool Continue(const TPartialSums& start, const TPartialSums& reported, const std::vector<TTermProducts>& products,
              TNtForm nt, TPartialSums& sums)
{
    TPreSummedSegment segment = StartSegment(1, static_cast<std::int64_t>(products.size()), nt, reported);
    TRunsAhead runs(segment);
    for (const TTermProducts& q : products) {
        if (nt == TNtForm::None)
            AddAhead<false>(runs.even, runs.odd, runs.ranges, q);
        else
            AddAhead<true>(runs.even, runs.odd, runs.ranges, q);
    }
    runs.End(segment);
    sums = start;
    return ContinuePreSummed(segment, sums);
}

// The same products added in order, as the adder adds them.
TPartialSums InOrder(TPartialSums sums, const std::vector<TTermProducts>& products, TNtForm nt)
{
    for (const TTermProducts& q : products) {
        if (nt == TNtForm::None)
            AddTerm<false>(sums, q);
        else
            AddTerm(sums, q);
    }
    return sums;
}

class PreSummedSegmentTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

// The sums' binades in the cases: N and Nxx in [1, 2), Nt in
// [-1/2, -1/4), Nx in (-1, -1/2], with their ulps.
constexpr double kUlpN = 0x1p-52, kUlpNt = 0x1p-54, kUlpNx = 0x1p-53, kUlpNxx = 0x1p-52;

// Products of k/2 ulps of each sum (k odd: a tie at the rounding to
// double) or of k/2 of an extended step there (a tie at the rounding to
// extended), each taking its sum away from zero for k > 0.
std::vector<TTermProducts> Halves(long double scale, std::initializer_list<int> ks)
{
    std::vector<TTermProducts> products;
    for (int k : ks)
        products.push_back(
            {k * kUlpN * scale / 2, -k * kUlpNt * scale / 2, -k * kUlpNx * scale / 2, -k * kUlpNxx * scale / 2});
    return products;
}

enum class TExpect { Shared, InOrder };

struct TSegmentCase {
    const char* name;
    TPartialSums start, reported;
    std::vector<TTermProducts> products;
    TNtForm nt;
    TExpect expect;
};

TEST_F(PreSummedSegmentTest, GivesTheBitsOfAddingInOrderWhereItContinues)
{
    const TPartialSums mid{1.25, -0.3, -0.7, 1.47};
    const TPartialSums odd{1.25 + kUlpN, -0.3 - kUlpNt, -0.7 + kUlpNx, 1.47 + kUlpNxx};
    const std::vector<TTermProducts> small = {
        {1e-9L, -2e-10L, 3e-9L, -1e-8L}, {-3.3e-10L, 1e-11L, -2.2e-9L, 4e-9L}, {2.5e-12L, 7e-13L, 1.1e-10L, -6e-10L}};
    const std::vector<TTermProducts> vanishing = {{0.0L, -0.0L, 0.0L, -0.0L},
                                                  {0x1p-16440L, -0x1p-16440L, -0x1p-16445L, 0x1p-16400L},
                                                  {0x1p-1070L, 0x1p-1074L, -0x1p-1060L, -0x1p-1072L},
                                                  {-0.0L, 0.0L, -0.0L, 0.0L}};
    const TSegmentCase cases[] = {
        {"inside the binades", mid, {1.9, -0.26, -0.51, 1.01}, small, TNtForm::Wide, TExpect::Shared},
        {"ties at the rounding to double, even starts", mid, mid, Halves(1, {1, 3, -1, 5, -3, 1}), TNtForm::Wide,
         TExpect::Shared},
        {"ties at the rounding to double, odd starts", odd, mid, Halves(1, {1, 3, -1, 5, -3, 1}), TNtForm::Wide,
         TExpect::Shared},
        {"ties at the rounding to extended", odd, mid, Halves(0x1p-11L, {1, 3, -1, 5, 4097, -3, 1}), TNtForm::Wide,
         TExpect::Shared},
        {"ties at both roundings", mid, odd, Halves(1 + 0x1p-11L, {1, -1, 3, 1, -5}), TNtForm::Wide, TExpect::Shared},
        {"zero, denormal and tiny products", odd, mid, vanishing, TNtForm::Wide, TExpect::Shared},
        {"dn/dt handed over as none", {1.25, -0.3, -0.7, 1.47}, mid, small, TNtForm::None, TExpect::Shared},
        {"starting at the binades' lower ends",
         {1, -0.25, -0.5, 1},
         mid,
         Halves(1, {2, 3, 1}),
         TNtForm::Wide,
         TExpect::Shared},
        {"reaching a binade's lower end",
         {1 + 2 * kUlpN, -0.3, -0.7, 1.47},
         mid,
         Halves(1, {-2, -2, 1}),
         TNtForm::Wide,
         TExpect::InOrder},
        {"leaving through a lower end",
         {1 + kUlpN, -0.3, -0.7, 1.47},
         mid,
         Halves(1, {-3, -1, 1}),
         TNtForm::Wide,
         TExpect::InOrder},
        {"leaving through an upper end",
         {1.25, -0.3, -0.7, 2 - kUlpNxx},
         mid,
         Halves(1, {1, 1, -1}),
         TNtForm::Wide,
         TExpect::InOrder},
        {"a run leaving the binade", mid, mid, {{0.5L, 0, 0, 0}, {-0.5L, 0, 0, 0}}, TNtForm::Wide, TExpect::InOrder},
        {"starts in other binades", {0.9, -0.3, -0.7, 1.47}, mid, small, TNtForm::Wide, TExpect::InOrder},
        {"a start of the other sign", {1.25, 0.3, -0.7, 1.47}, mid, small, TNtForm::Wide, TExpect::InOrder},
        {"+0 starts, +0 reported", {}, {}, vanishing, TNtForm::Split, TExpect::Shared},
        {"+0 starts, +0 reported, products", {}, {}, small, TNtForm::Split, TExpect::Shared},
        {"-0 starts, +0 reported", {-0.0, -0.0, -0.0, -0.0}, {}, vanishing, TNtForm::Split, TExpect::InOrder},
        {"+0 starts, a dn/dt in 80 bits", {}, {}, vanishing, TNtForm::Wide, TExpect::InOrder},
        {"a denormal start reported",
         {0x1p-1060, -0.3, -0.7, 1.47},
         {0x1p-1060, -0.3, -0.7, 1.47},
         small,
         TNtForm::Wide,
         TExpect::InOrder},
    };
    for (const TSegmentCase& c : cases) {
        TPartialSums sums;
        const bool continued = Continue(c.start, c.reported, c.products, c.nt, sums);
        const TPartialSums expected = InOrder(c.start, c.products, c.nt);
        EXPECT_EQ(continued, c.expect == TExpect::Shared) << c.name;
        if (continued)
            EXPECT_TRUE(SameBits(sums, expected)) << c.name << ": " << Hex(sums) << " against " << Hex(expected);
        else
            EXPECT_TRUE(SameBits(sums, c.start)) << c.name << ": the sums must stay as they were";
    }
}

// Random starts near the binades' ends and in them, random reports, and
// products of every kind: where a segment continues, its bits are those
// of the additions in order.
TEST_F(PreSummedSegmentTest, GivesTheBitsOfAddingInOrderOnRandomSegments)
{
    std::mt19937_64 rng(20270301);
    int shared = 0, inOrder = 0;
    for (int n = 0; n < 30000; ++n) {
        const int e = static_cast<int>(rng() % 9) - 4;
        const auto startIn = [&]() {
            double m;
            switch (rng() % 4) {
            case 0: m = 1 + static_cast<double>(rng() % 64) * 0x1p-52; break;
            case 1: m = 2 - static_cast<double>(1 + rng() % 64) * 0x1p-52; break;
            default: m = 1 + std::ldexp(static_cast<double>(rng() >> 12), -52); break;
            }
            return (rng() & 1 ? -1 : 1) * std::ldexp(m, e);
        };
        const TPartialSums start{startIn(), startIn(), startIn(), startIn()};
        TPartialSums reported = rng() % 8 ? start : TPartialSums{startIn(), startIn(), startIn(), startIn()};
        if (rng() % 16 == 0)
            reported.Nx = -reported.Nx;
        const long double ulp = std::ldexp(1.0L, e - 52);
        const auto product = [&]() -> long double {
            const long double k = static_cast<long double>(static_cast<int>(rng() % 9) - 4);
            switch (rng() % 6) {
            case 0: return k * ulp / 2;
            case 1: return (k + 0.5L) * ulp / 2048;
            case 2:
                return std::ldexp(static_cast<long double>(static_cast<std::int64_t>(rng())),
                                  e - 115 + static_cast<int>(rng() % 40));
            case 3: return (rng() & 1 ? 1 : -1) * 0x1p-16440L;
            case 4: return rng() & 1 ? 0.0L : -0.0L;
            default:
                return std::ldexp(static_cast<long double>(static_cast<std::int64_t>(rng())),
                                  e - 146 - static_cast<int>(rng() % 40));
            }
        };
        std::vector<TTermProducts> products(1 + rng() % 40);
        for (TTermProducts& q : products)
            q = {product(), product(), product(), product()};
        for (TNtForm nt : {TNtForm::Wide, TNtForm::None}) {
            TPartialSums sums;
            if (Continue(start, reported, products, nt, sums)) {
                ++shared;
                const TPartialSums expected = InOrder(start, products, nt);
                ASSERT_TRUE(SameBits(sums, expected))
                    << "case " << n << ": " << Hex(sums) << " against " << Hex(expected);
            } else {
                ++inOrder;
                ASSERT_TRUE(SameBits(sums, start)) << "case " << n;
            }
        }
    }
    EXPECT_GT(shared, 10000);
    EXPECT_GT(inOrder, 10000);
}

using Outcome = OutcomeBits;

Outcome Baseline(const TProblemParams& p)
{
    return OutcomeBitsOf([&] { return SumSeries(p); });
}

// The run summed ahead, whatever the processors, counting its segments.
Outcome SummedAhead(const TProblemParams& p, int threads, std::int64_t blockTerms, TPreSumCounts& counts)
{
    TSeriesRunOptions options;
    options.Run.Threads = threads;
    options.BlockTerms = blockTerms;
    options.SmallTermCount = 0;
    options.StandIns = {threads % 2 == 0, true};
    return OutcomeBitsOf([&] {
        TPartialSums sums;
        AddTermsInOrder(p, options, {}, {}, sums, {TSumSharing::TWay::PreSum, &counts});
        return FinishSums(p, sums);
    });
}

class SummedAheadTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

TEST_F(SummedAheadTest, EqualsTheBaselineOnRandomInputs)
{
    std::mt19937_64 rng(20270302);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    TPreSumCounts counts;
    int faults = 0;
    for (int n = 0; n < 300; ++n) {
        TProblemParams p;
        p.TermCount = static_cast<std::int32_t>(rng() % 4000);
        p.D = n % 5 == 0 ? uniform(-1.5, 0) : uniform(0, 3);
        p.X = n % 7 == 0 ? uniform(-1e20, 1e20) : uniform(-0.5, 2.5);
        p.T = n % 6 == 0 ? 0.0 : uniform(-2, 5);
        const int threads = 2 + n % 4;
        const std::int64_t block = 1 + static_cast<std::int64_t>(rng() % (n % 3 == 0 ? 1500 : 300));
        const Outcome expected = Baseline(p);
        faults += !expected.failure.empty();
        ASSERT_EQ(SummedAhead(p, threads, block, counts), expected)
            << "D=" << p.D << " terms=" << p.TermCount << " x=" << p.X << " t=" << p.T << " threads=" << threads
            << " block=" << block;
        ASSERT_EQ(x87::StackDepth(), 0u);
    }
    EXPECT_GT(faults, 20);
    EXPECT_GT(counts.Continued, 500);
}

// Where each part of the construction is weakest, on teams of a few sizes.
TEST_F(SummedAheadTest, EqualsTheBaselineWhereTheSumsAreWeakest)
{
    const struct {
        const char* name;
        TProblemParams p;
    } cases[] = {
        {"the window's inputs", {1, 30000, 1, 1}},
        {"x at pi/2, dn/dx at 1 - 2^-53", {1, 30000, 1.570796326794896, 1}},
        {"overflow in the fourteenth term", {1, 3000, 1, -1}},
        {"overflow in the twentieth term", {-0.5, 3000, 1, 1}},
        {"a zero rate in the first term", {-1, 3000, 1, 1}},
        {"overflow in term 13376, a member's block", {-1e-6, 20000, 1, 1}},
        {"dn/dt a denormal", {1, 20000, 1, 372}},
        {"dn/dt exactly 0", {1, 20000, 1, 373}},
        {"dn/dt terms vanishing inside a block", {1, 30000, 1, 1e-5}},
        {"dn/dt terms vanishing far on", {1, 30000, 1, 4e-8}},
        {"no decay", {1, 20000, 1, 0}},
        {"no diffusion", {0, 20000, 1, 1}},
        {"no diffusion, d2n/dx2 crossing binades", {0, 20000, 0.3, 0.05}},
        {"x = 0: three sums at +0", {1, 20000, 0, 1}},
        {"products below the range of doubles", {1, 20000, 1e-310, 1}},
        {"h*x past 2^63", {1, 20000, 4.6e15, 1}},
        {"a tiny D", {1e-12, 20000, 1, 1}},
    };
    for (const auto& c : cases) {
        const Outcome expected = Baseline(c.p);
        for (int threads : {2, 3, 5}) {
            for (std::int64_t block : {700, 4096}) {
                TPreSumCounts counts;
                ASSERT_EQ(SummedAhead(c.p, threads, block, counts), expected)
                    << c.name << ", threads " << threads << ", block " << block;
            }
        }
    }
    EXPECT_EQ(Baseline({-1e-6, 20000, 1, 1}).failure, "EOverflow");
    TPreSumCounts counts;
    EXPECT_EQ(SummedAhead({1, 100000, 1, 1}, 3, 1000, counts), Baseline({1, 100000, 1, 1}));
    EXPECT_GT(counts.Continued, 4 * counts.InOrder) << "the window's inputs must mostly be summed ahead";
}

// The checkpoints of a convergence end segments, inside blocks and
// pieces: at each, the sums of the plain loop to it.
TEST_F(SummedAheadTest, ReachesTheCheckpointsWithTheBitsOfThePlainLoop)
{
    std::vector<std::int64_t> checkpoints;
    for (std::int64_t c = 1; c <= 40; ++c)
        checkpoints.push_back(c);
    for (std::int64_t c = 41; c <= 30000; c += 1 + c / 9)
        checkpoints.push_back(c);
    checkpoints.push_back(30000);
    for (const TProblemParams& p : {TProblemParams{1, 30000, 1, 1}, TProblemParams{1, 30000, 1, 1e-5},
                                    TProblemParams{0, 30000, 1.5, 2}, TProblemParams{1, 30000, 1, -1}}) {
        std::vector<std::string> expected;
        try {
            TPartialSums plain;
            std::int64_t first = 1;
            for (std::int64_t c : checkpoints) {
                SumTerms(p, first, c, plain);
                first = c + 1;
                expected.push_back(Hex(plain));
            }
        } catch (const EOverflow&) {
        }
        for (int threads : {2, 4}) {
            for (std::int64_t block : {300, 4096}) {
                TSeriesRunOptions options;
                options.Run.Threads = threads;
                options.BlockTerms = block;
                options.SmallTermCount = 0;
                options.StandIns = {true, true};
                TPreSumCounts counts;
                std::vector<std::string> reached;
                TPartialSums sums;
                try {
                    AddTermsInOrder(p, options, checkpoints,
                                    [&](std::size_t k, const TPartialSums& at) {
                                        ASSERT_EQ(k, reached.size());
                                        reached.push_back(Hex(at));
                                    },
                                    sums, {TSumSharing::TWay::PreSum, &counts});
                } catch (const EOverflow&) {
                }
                EXPECT_EQ(reached, expected)
                    << "D=" << p.D << " t=" << p.T << " threads " << threads << " block " << block;
            }
        }
    }
}

// The members hand their products over while the adder asks for them:
// from the start until it has continued many segments in a row, and again
// after a segment it had to add in order, which it forms again where the
// products were not handed over. Blocks of one piece, formed and added in
// turn on this thread; a report of sums in other binades now and then
// makes the next block's segments fail.
TEST(PreSummedHandOff, FormsAgainWhatItMustAddInOrderWithoutProducts)
{
    ApplyNumericEnvironment();
    const TProblemParams p{1, 0, 1, 1};
    TPreSumCounts counts;
    TPreSummedHandOff handOff({}, &counts);
    std::vector<TSplitProducts> items(kPieceTermsForTest);
    TPreSummedHandOff::TPiece piece;
    TPartialSums sums, plain;
    int formedAgain = 0, handedOver = 0;
    for (std::int64_t block = 0; block < 300; ++block) {
        const std::int64_t first = block * kPieceTermsForTest + 1, last = first + kPieceTermsForTest - 1;
        if (block % 100 == 99)
            handOff.Reached({-sums.N, sums.Nt, sums.Nx, sums.Nxx});
        long double guard = 0;
        BeginFaultWatch(guard);
        handOff.Form(first, last, p.D, p.X, p.T, {true, true}, items.data(), piece);
        ASSERT_TRUE(SplitsAreExact(StatusWordAfterStores()));
        handedOver += piece.productsHandedOver;
        handOff.Add(items.data(), &piece, first, first, last, NtFormFrom(first, p.D, p.T), sums,
                    [&](std::int64_t from, std::int64_t to, TPartialSums& at) {
                        ++formedAgain;
                        SumTerms(p, from, to, at);
                    });
        handOff.Reached(sums);
        SumTerms(p, first, last, plain);
        ASSERT_TRUE(SameBits(sums, plain)) << "block " << block << ": " << Hex(sums) << " against " << Hex(plain);
    }
    // The first block's dn/dt products are handed over in 80 bits, and its
    // +0 reported is no start for them: it is added in order, from its
    // products. The next 64 hand theirs over; so do the 64 blocks after
    // each false report, whose blocks are formed again.
    EXPECT_EQ(formedAgain, 3);
    EXPECT_EQ(counts.InOrder, 4);
    EXPECT_EQ(handedOver, 1 + 3 * 64);
}

// Where the adder adds many segments in a row in order, the members stop
// summing ahead but for one piece in 16, and take it up again once such a
// piece is continued: reports in other binades for the first 200 blocks,
// true ones after them.
TEST(PreSummedHandOff, SumsAheadOnlyNowAndThenWhileItFails)
{
    ApplyNumericEnvironment();
    const TProblemParams p{1, 0, 1, 1};
    TPreSumCounts counts;
    TPreSummedHandOff handOff({}, &counts);
    std::vector<TSplitProducts> items(kPieceTermsForTest);
    TPreSummedHandOff::TPiece piece;
    TPartialSums sums, plain;
    std::vector<std::int64_t> summedAhead;
    for (std::int64_t block = 0; block < 400; ++block) {
        const std::int64_t first = block * kPieceTermsForTest + 1, last = first + kPieceTermsForTest - 1;
        if (block < 200)
            handOff.Reached({-sums.N, sums.Nt, sums.Nx, sums.Nxx});
        handOff.Form(first, last, p.D, p.X, p.T, {true, true}, items.data(), piece);
        if (!piece.segments.empty())
            summedAhead.push_back(block);
        handOff.Add(items.data(), &piece, first, first, last, NtFormFrom(first, p.D, p.T), sums,
                    [&](std::int64_t from, std::int64_t to, TPartialSums& at) { SumTerms(p, from, to, at); });
        handOff.Reached(sums);
        SumTerms(p, first, last, plain);
        ASSERT_TRUE(SameBits(sums, plain)) << "block " << block << ": " << Hex(sums) << " against " << Hex(plain);
    }
    // Blocks 0 to 63 fail; then one in 16 is summed ahead, 208 the first
    // with a true report, and all after it.
    std::vector<std::int64_t> expected;
    for (std::int64_t block = 0; block < 400; ++block)
        if (block < 64 || block > 208 || block % 16 == 0)
            expected.push_back(block);
    EXPECT_EQ(summedAhead, expected);
    EXPECT_EQ(counts.Continued, 400 - 209 + 1);
}

}  // namespace
}  // namespace rdcalc

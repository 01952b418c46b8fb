// The fixed-point operations against exact integer arithmetic, the rate
// against Arb, and the fixed-point sums of blocks of terms against the same
// terms summed in balls.

#include "exact/fixedpoint.h"

#include <gtest/gtest.h>

#include <random>

#include "exact/ballterms.h"
#include "exact/fixedrate.h"
#include "exact/fixedterms.h"
#include "foundation/numericenvironment.h"

namespace rdcalc {
namespace {

using fixed::TFix;
using fixed::TWide;

// A fixed-point pattern as an exact integer: balls of integers below
// 2^256 are exact at the working precision, and so are their sums,
// products and scalings.
TBall Integer(TFix v)
{
    const TWide u = static_cast<TWide>(v);
    const TBall high = TBall::Exact(static_cast<std::int64_t>(fixed::High(u)), 64);
    const std::uint64_t low = fixed::Low(u);
    return high + TBall::Exact(static_cast<std::int64_t>(low >> 32), 32) +
           TBall::Exact(static_cast<std::int64_t>(low & 0xffffffffU));
}

// Whether `got` is floor(v), for an exact v.
bool IsFloor(const TBall& got, const TBall& v)
{
    return got.IsExact() && AtMost(got, v) && Below(v, got + TBall(1));
}

TFix RandomFix(std::mt19937_64& rng, int bits)
{
    const TWide raw = (TWide{rng()} << 64) | rng();
    const TFix magnitude = static_cast<TFix>(raw >> (128 - bits));
    return rng() % 2 ? -magnitude : magnitude;
}

TEST(FixedPoint, MulFixIsTheFloorOfTheExactProduct)
{
    std::mt19937_64 rng(16);
    for (int n = 0; n < 20000; ++n) {
        const TFix a = RandomFix(rng, 1 + static_cast<int>(rng() % 127)),
                   b = RandomFix(rng, 1 + static_cast<int>(rng() % 120));
        const TBall exact = Scaled(Integer(a) * Integer(b), -126);
        if (!Below(Abs(exact), TBall::Exact(1, 126)))
            continue;  // beyond what the callers multiply
        ASSERT_TRUE(IsFloor(Integer(fixed::MulFix<126>(a, b)), exact)) << n;
    }
}

TEST(FixedPoint, ReciprocalIsTheExactQuotientWithTheSign)
{
    std::mt19937_64 rng(17);
    for (int n = 0; n < 20000; ++n) {
        std::int64_t m = static_cast<std::int64_t>(rng() >> (1 + rng() % 63));
        if (m < 3)
            m = 3;
        if (n % 2)
            m = -m;
        // 2^124 / m cut toward zero: |got| is the floor of 2^124 / |m|.
        const TBall got = Integer(fixed::Reciprocal<124>(m));
        ASSERT_EQ(got.Midpoint() < 0, m < 0) << m;
        ASSERT_TRUE(IsFloor(Abs(got), TBall::Exact(1, 124) / Abs(TBall::Exact(m)))) << m;
    }
}

TEST(FixedPoint, SumsOfSignedTermsAreExact)
{
    std::mt19937_64 rng(18);
    fixed::TFixSum sum;
    TBall expected(0);
    for (int n = 0; n < 100000; ++n) {
        const TFix v = RandomFix(rng, 127);
        sum.Add(v);
        expected = expected + Integer(v);
    }
    // The low 128 bits as a pattern of their own and the high 64 above them.
    const TBall low = Integer(static_cast<TFix>(sum.Low)) +
                      (static_cast<TFix>(sum.Low) < 0 ? TBall::Exact(1, 128) : TBall(0));
    const TBall got = TBall::Exact(sum.High, 128) + low;
    EXPECT_TRUE(expected.IsExact());
    EXPECT_TRUE(Identical(expected, got));
}

// The rate 2^sigma / (D H + 1) within 2 units of 2^-120, for D from a
// denormal to near the largest double and H up to (2^32 - 3)^2.
TEST(FixedPoint, ScaledInverseRateIsWithinItsBound)
{
    ApplyNumericEnvironment();
    std::mt19937_64 rng(19);
    for (int n = 0; n < 20000; ++n) {
        const double d =
            n == 0 ? 4.9e-324 : std::ldexp(1.0 + (rng() % 1000) / 1000.0, static_cast<int>(rng() % 2097) - 1074);
        const std::uint64_t h = 2 * (rng() >> (1 + rng() % 33)) + 1, hh = h * h;
        const std::optional<TFixedSeries> series = FixedSeriesFor({d, 1, 1, 1});
        ASSERT_TRUE(series);
        const fixed::TRate rate{series->DScaled, series->Lambda, series->DMantissa, series->DShift, series->Sigma};
        TFix u;
        ASSERT_TRUE(fixed::ScaledInverseRate(rate, hh, u)) << d << " " << h;
        const TBall hBall = TBall::Exact(static_cast<std::int64_t>(hh >> 32), 32) +
                            TBall::Exact(static_cast<std::int64_t>(hh & 0xffffffffU));
        const TBall exact = Scaled(TBall(1) / (TBall(d) * hBall + TBall(1)), series->Sigma);
        TBall got = Scaled(Integer(u), -fixed::kFracBits);
        got.AddError(std::ldexp(2.0, -fixed::kFracBits));
        ASSERT_TRUE(Overlap(got, exact)) << d << " " << h;
    }
}

struct TBlockCase {
    TProblemParams params;
    std::int64_t first, last;
};

// The fixed-point path against the ball path, block by block: the two
// enclosures of every sum share a point, and the fixed-point one is tight.
TEST(FixedPoint, BlocksAgreeWithTheBallPath)
{
    ApplyNumericEnvironment();
    const TBlockCase cases[] = {
        {{1, 0, 1, 1}, 1, 256},                                   // the decays at their largest
        {{1e-9, 0, 0.7, 2}, 5001, 5256},                          // decays alive far out
        {{0, 0, 1.3, 0.5}, 1, 200},                               // D = 0: every rate 1
        {{0.5, 0, 1, 0}, 300, 555},                               // t = 0: no decay
        {{3e5, 0, 0.2, 1e-7}, 1, 256},                            // sigma > 0
        {{2.5, 0, 1e6, 3}, 40, 295},                              // large arguments
        {{1, 0, 1.5707963267948966, 1}, 2147483392, 2147483647},  // the last terms
        {{7e-3, 0, 1, 1e3}, 1, 256},                              // a large first decay
    };
    for (const TBlockCase& c : cases) {
        const std::optional<TFixedSeries> series = FixedSeriesFor(c.params);
        ASSERT_TRUE(series);
        TFixedBlockSums fixedSums;
        ASSERT_TRUE(SumFixedBlock(*series, c.first, c.last, TTermKinds::All, fixedSums));
        const TTermSums fromFixed = FixedSumsToBalls(*series, fixedSums, TTermKinds::All);
        TTermSums fromBalls;
        SumBallBlock(BallSeriesFor(c.params), c.first, c.last, TTermKinds::All, fromBalls);
        for (int k = 0; k < kCoefficientCount; ++k) {
            for (const auto& [f, b] : {std::pair{&fromFixed.Steady[k], &fromBalls.Steady[k]},
                                       std::pair{&fromFixed.Transient[k], &fromBalls.Transient[k]},
                                       std::pair{&fromFixed.Rise[k], &fromBalls.Rise[k]}}) {
                EXPECT_TRUE(Overlap(*f, *b)) << c.params.D << " " << c.first << " " << k;
                EXPECT_LT(f->Radius(), 1e-27) << c.params.D << " " << c.first << " " << k;
            }
        }
    }
}

}  // namespace
}  // namespace rdcalc

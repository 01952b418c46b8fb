// The exact N-term sums and the true solution against values computed
// independently with mpmath (tests/support/referencevalues.h). Every
// enclosure must hold the reference value and be narrow.

#include "exact/exactsums.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "exact/solution.h"
#include "foundation/failures.h"
#include "foundation/numericenvironment.h"
#include "referencevalues.h"

namespace rdcalc {
namespace {

using test::kReferences;
using test::Reference;
using test::TReference;

// Narrow: at most `relative` of the value, or of `floor` where the value
// is smaller.
void ExpectEnclosed(const TBall& got, const char* reference, double relative, double floor, const std::string& what)
{
    // The reference is itself a ball, so the check asks for a shared point. Overlap alone would
    // let a very wide enclosure pass, which is why the radius is limited as well.
    const TBall expected = Reference(reference);
    EXPECT_TRUE(Overlap(got, expected)) << what << ": " << got.Midpoint() << " against " << reference;
    // With a floor of 0 the limit is purely relative, and a reference of 0 then demands a radius
    // of 0. With a floor of 1, a value of 0.08 held to 1e-28 may have a radius of 1e-28, not
    // 8e-30.
    EXPECT_LE(got.Radius(), relative * std::max(std::fabs(expected.Midpoint()), floor)) << what;
}

std::string Name(const TReference& r)
{
    return "D=" + std::to_string(r.D) + " N=" + std::to_string(r.N) + " x=" + std::to_string(r.X) +
           " t=" + std::to_string(r.T);
}

class ExactSumsTest : public ::testing::TestWithParam<TReference> {
protected:
    // GoogleTest calls this before each test body, so the numeric environment is in place before
    // the first ball is computed.
    void SetUp() override { ApplyNumericEnvironment(); }
};

// Both ways of summing are held to the same reference and the same limits, so neither can drift
// from the other unnoticed.
TEST_P(ExactSumsTest, SumsHoldTheReference)
{
    const TReference& r = GetParam();
    for (const bool fixedPoint : {true, false}) {
        if (!fixedPoint && r.N > 5000)
            continue;  // the ball path's speed
        TExactOptions options;
        options.FixedPoint = fixedPoint;
        const TExactSumsOutcome outcome = ExactSums({r.D, r.N, r.X, r.T}, options);
        ASSERT_TRUE(outcome.Sums) << Name(r);
        // The limits are relative: 2^-80 is about 8e-25 of each value, while the residual, kept at
        // index 4 of the reference sums, is allowed 2^-40, about 9e-13.
        for (int q = 0; q < kQuantityCount; ++q)
            ExpectEnclosed(outcome.Sums->Values[q], r.Sums[q], 0x1p-80, 0, Name(r) + " quantity " + std::to_string(q));
        ExpectEnclosed(outcome.Sums->Residual, r.Sums[4], 0x1p-40, 0, Name(r) + " residual");
    }
}

TEST_P(ExactSumsTest, SolutionHoldsTheReference)
{
    const TReference& r = GetParam();
    const TSolutionOutcome outcome = TrueSolution({r.D, r.N, r.X, r.T});
    // A null first text marks a row without a true solution. The outcome must then be empty and
    // give its reason.
    if (!r.Truth[0]) {
        EXPECT_FALSE(outcome.Values) << Name(r);
        // The order matters where several inputs are out of range: a negative D is reported before
        // a negative t, and x is blamed only when neither is negative.
        const TGap expected = r.D < 0   ? TGap::NegativeD
                                      : r.T < 0 ? TGap::NegativeT
                                                : TGap::XOutside;
        EXPECT_EQ(outcome.Reason, expected) << Name(r);
        return;
    }
    ASSERT_TRUE(outcome.Values) << Name(r);
    EXPECT_EQ(outcome.XxSeriesDiverges, r.D == 0 && r.T > 0);
    // The floor of 1 makes the limit absolute for values smaller than 1, unlike the purely
    // relative limit on the sums.
    for (int q = 0; q < kQuantityCount; ++q)
        ExpectEnclosed((*outcome.Values)[q], r.Truth[q], 1e-28, 1, Name(r) + " quantity " + std::to_string(q));
}

INSTANTIATE_TEST_SUITE_P(Reference, ExactSumsTest, ::testing::ValuesIn(kReferences));

// At the hard places every enclosure holds the reference, however wide it
// has to be there, at the first working precision and at a higher one.
TEST(ExactSumsHardPlaces, EnclosuresHoldTheReference)
{
    ApplyNumericEnvironment();
    for (const TReference& r : test::kHardReferences) {
        const TProblemParams p{r.D, r.N, r.X, r.T};
        const TExactSumsOutcome sums = ExactSums(p);
        const TSolutionOutcome truth = TrueSolution(p);
        ASSERT_TRUE(sums.Sums) << Name(r);
        // This acts through its lifetime, so it must come after the first two results and before
        // the repeated ones. It ends with the loop body, and the next row starts at the first
        // precision again.
        const TWorkingPrecision higher(4096);
        const TExactSumsOutcome again = ExactSumsAgain(p, sums);
        const TSolutionOutcome truthAgain = TrueSolutionAgain(p, truth);
        for (int q = 0; q < kQuantityCount; ++q) {
            for (const TExactSumsOutcome* s : {&sums, &again})
                EXPECT_TRUE(Overlap(s->Sums->Values[q], Reference(r.Sums[q]))) << Name(r) << " " << q;
            // The sums are required for every row, but a true solution is compared only where both
            // the table and the first run have one.
            if (!r.Truth[0] || !truth.Values)
                continue;
            for (const TSolutionOutcome* t : {&truth, &truthAgain}) {
                EXPECT_TRUE(Overlap((*t->Values)[q], Reference(r.Truth[q]))) << Name(r) << " " << q;
            }
        }
        // The residual is checked only in the repeated run, at the higher precision.
        EXPECT_TRUE(Overlap(again.Sums->Residual, Reference(r.Sums[4]))) << Name(r);
    }
}

class ExactSumsRunTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

// The check values, given to 20 significant digits (17 for the ten terms).
TEST_F(ExactSumsRunTest, HoldTheCheckValues)
{
    const TSolutionOutcome truth = TrueSolution({1, 0, 1, 1});
    ASSERT_TRUE(truth.Values);
    const char* expected[] = {"0.084600661507386728331", "-0.28032605702615456519", "0.32694826829884589899",
                              "1.4703745266148421099"};
    for (int q = 0; q < kQuantityCount; ++q) {
        // The text is a rounded decimal, and the computed enclosure can be narrower than its last
        // digit. Without a margin a correct result could miss it.
        TBall e = TBall::FromText(expected[q]);
        e.AddError(1e-19);  // half a unit of the 20th digit of 1.47...
        EXPECT_TRUE(Overlap((*truth.Values)[q], e)) << q;
    }
    const TExactSumsOutcome ten = ExactSums({1, 10, 1, 1});
    ASSERT_TRUE(ten.Sums);
    // Each margin is one unit of the last decimal given: 18 decimals here, 16 for the second
    // derivative.
    const TBall n10 = TBall::FromText("0.084565952646089646 +/- 1e-18");
    const TBall nxx10 = TBall::FromText("1.4846275078858757 +/- 1e-16");
    EXPECT_TRUE(Overlap(ten.Sums->Values[kQuantityN], n10));
    EXPECT_TRUE(Overlap(ten.Sums->Values[kQuantityNxx], nxx10));
}

// Where the truth is a whole number or 0, the enclosure is that number
// exactly, so that an error of 0 can be written as 0.
TEST_F(ExactSumsRunTest, ExactWhereTheValuesAre)
{
    const TExactSumsOutcome atZero = ExactSums({1, 1000, 0, 1});
    ASSERT_TRUE(atZero.Sums);
    // The slope is left out, since it is not expected to vanish at x = 0 as these three do.
    for (const int q : {kQuantityN, kQuantityNt, kQuantityNxx})
        EXPECT_TRUE(atZero.Sums->Values[q].IsZero()) << q;
    EXPECT_TRUE(atZero.Sums->Residual.IsZero());
    // At t = 0 the value is x itself, the slope 1 and the second derivative 0, even for a finite
    // number of terms. Identical also compares the radius, so a merely narrow ball around 0.5
    // would fail.
    const TExactSumsOutcome initial = ExactSums({2, 1000, 0.5, 0});
    ASSERT_TRUE(initial.Sums);
    EXPECT_TRUE(Identical(initial.Sums->Values[kQuantityN], TBall(0.5)));
    EXPECT_TRUE(Identical(initial.Sums->Values[kQuantityNx], TBall(1)));
    EXPECT_TRUE(initial.Sums->Values[kQuantityNxx].IsZero());
    const TSolutionOutcome truth = TrueSolution({2, 1000, 0.5, 0});
    ASSERT_TRUE(truth.Values);
    EXPECT_TRUE((*truth.Values)[kQuantityN].IsExact());
    EXPECT_TRUE((*truth.Values)[kQuantityNxx].IsZero());
    const TSolutionOutcome boundary = TrueSolution({1, 1000, 0, 3});
    ASSERT_TRUE(boundary.Values);
    EXPECT_TRUE((*boundary.Values)[kQuantityN].IsZero());
}

// Decays far below the double range, and rates far above it, keep their
// digits: dn/dt at t = 1000 is some e^-2000.
TEST_F(ExactSumsRunTest, KeepTheDigitsOfTinyDecaysAndLargeRates)
{
    for (const TProblemParams& p :
         {TProblemParams{1, 100000, 1, 1000}, TProblemParams{1e6, 1000, 1, 1}, TProblemParams{1e-12, 1000, 1, 100}}) {
        const TExactSumsOutcome sums = ExactSums(p);
        const TSolutionOutcome truth = TrueSolution(p);
        ASSERT_TRUE(sums.Sums && truth.Values) << p.D << " " << p.T;
        for (int q = 0; q < kQuantityCount; ++q) {
            // Only a relative measure tells anything here: e^-2000 is about 1e-869, so nearly any
            // absolute limit would pass even if no digit were right.
            EXPECT_LT(sums.Sums->Values[q].RelativeRadius(), 0x1p-80) << p.D << " " << q;
            EXPECT_LT((*truth.Values)[q].RelativeRadius(), 1e-20) << p.D << " " << q;
        }
    }
}

TEST_F(ExactSumsRunTest, SayWhyThereIsNoValue)
{
    // The rate D h^2 + 1 is -1 + 1 = 0 at h = 1, and the sums cannot divide by it.
    EXPECT_EQ(ExactSums({-1, 10, 1, 1}).Reason, TGap::ZeroRate);  // w_1 = 0
    TExactOptions few;
    // 200 terms exceed this limit of 100. With D = -0.001 a zero rate would need h^2 = 1000, which
    // no whole h gives, so ZeroRate cannot be the reason instead.
    few.BallTermLimit = 100;
    EXPECT_EQ(ExactSums({-0.001, 200, 1, 1}, few).Reason, TGap::TooManyBallTerms);
    // Here D t = 1e-18, so the decay exponent D h^2 t reaches 1 only near h = 1e9, and the
    // transient would take far too many terms.
    EXPECT_EQ(TrueSolution({1e-12, 10, 1, 1e-6}).Reason, TGap::TransientTooLong);
    EXPECT_EQ(TrueSolution({1, 10, -0.25, 1}).Reason, TGap::XOutside);
    EXPECT_EQ(TrueSolution({1, 10, 1.5707963267948968, 1}).Reason, TGap::XOutside);  // the double above pi/2
}

// The fixed-point sums are exact integers with counted bounds: the same
// however the terms are shared out among threads.
TEST_F(ExactSumsRunTest, SameWhateverTheThreads)
{
    TExactOptions one, three;
    one.Run.Threads = 1;
    three.Run.Threads = 3;
    const TExactSumsOutcome a = ExactSums({0.3, 300000, 1.2, 0.01}, one),
                            b = ExactSums({0.3, 300000, 1.2, 0.01}, three);
    ASSERT_TRUE(a.Sums && b.Sums);
    for (int q = 0; q < kQuantityCount; ++q)
        EXPECT_TRUE(Identical(a.Sums->Values[q], b.Sums->Values[q])) << q;
}

TEST_F(ExactSumsRunTest, AtTermCountsAgreeWithSeparateRuns)
{
    // The term count of 0 here is only a placeholder: the counts are passed separately, and each
    // single run sets its own.
    const TProblemParams p{0.5, 0, 1.1, 0.3};
    const std::int32_t counts[] = {0, 1, 10, 4000, 70000};
    const std::vector<TExactSumsOutcome> together = ExactSumsAtTermCounts(p, counts);
    // This must stop the test on a mismatch, because the loop uses the same index for the results
    // and the counts.
    ASSERT_EQ(together.size(), std::size(counts));
    for (std::size_t k = 0; k < together.size(); ++k) {
        TProblemParams single = p;
        single.TermCount = counts[k];
        const TExactSumsOutcome alone = ExactSums(single);
        ASSERT_TRUE(together[k].Sums && alone.Sums);
        for (int q = 0; q < kQuantityCount; ++q)
            EXPECT_TRUE(Overlap(together[k].Sums->Values[q], alone.Sums->Values[q])) << counts[k] << " " << q;
    }
}

TEST_F(ExactSumsRunTest, ReportProgressAndStopOnCancel)
{
    std::atomic<int> calls = 0;
    std::int64_t last = 0;
    TExactOptions options;
    // An interval of 65536 in 2000000 terms leaves room for about 30 reports, so a cancel at the
    // third comes well before the end.
    options.Run.ProgressInterval = 1 << 16;
    std::atomic<bool> cancel = false;
    options.Run.Cancel = &cancel;
    options.Run.Progress = [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, 2000000);
        EXPECT_GT(done, last);
        last = done;
        // The comparison is done first, so the flag becomes true exactly at the third call. A
        // fourth call would clear it again, and the count checked below would show it.
        cancel = ++calls == 3;
    };
    EXPECT_THROW(ExactSums({1, 2000000, 1, 1}, options), EAbort);
    EXPECT_EQ(calls, 3);
    // Work reported as done stays short of the total, so the exception came from stopping early
    // and not after a full run.
    EXPECT_LT(last, 2000000);
}

}  // namespace
}  // namespace rdcalc

// The ticks of the plots' axes: round steps, texts with the program's
// decimal separator in fixed or scientific notation, decades on a
// logarithmic axis as powers of ten, and ranges that stay finite; the
// read-out's texts.

#include "ui/chart/axisticks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "separatorscope.h"

namespace {

using namespace rdcalc;

std::vector<std::string> Labels(const std::vector<TTick>& ticks)
{
    std::vector<std::string> labels;
    for (const TTick& tick : ticks)
        if (tick.Major)
            labels.push_back(tick.Text);
    return labels;
}

TEST(AxisTicks, LinearStepsAreRoundAndZeroIsExact)
{
    test::SeparatorScope comma(U',');
    EXPECT_EQ(Labels(LinearTicks({0, 1.5707963267948966}, 8)),
              (std::vector<std::string>{"0,0", "0,2", "0,4", "0,6", "0,8", "1,0", "1,2", "1,4"}));
    // 0 is reached by adding steps of 0.1 from -0.1: it reads 0, not 1E-17.
    EXPECT_EQ(
        Labels(LinearTicks({-0.1, 0.35}, 12)),
        (std::vector<std::string>{"-0,10", "-0,05", "0,00", "0,05", "0,10", "0,15", "0,20", "0,25", "0,30", "0,35"}));
    EXPECT_EQ(Labels(LinearTicks({0, 2.5}, 6)), (std::vector<std::string>{"0,0", "0,5", "1,0", "1,5", "2,0", "2,5"}));
    EXPECT_EQ(Labels(LinearTicks({-3e-7, 3e-7}, 4)), (std::vector<std::string>{"-2E-7", "0", "2E-7"}));
}

TEST(AxisTicks, TextsFollowTheSeparatorAndTheNumberTextsThresholds)
{
    struct Case {
        double value, step;
        const char* text;
    };
    const Case cases[] = {
        {0.2, 0.2, "0#2"},
        {100000, 100000, "100000"},
        {1e6, 1e6, "1E6"},
        {0.0001, 0.0001, "0#0001"},
        {1e-5, 1e-5, "1E-5"},
        {2.5e-7, 5e-8, "2#5E-7"},
        {-1.5e-10, 5e-11, "-1#5E-10"},
        {9.9999e-6, 1e-6, "1E-5"},  // the rounding carries
        {1.5e300, 5e299, "1#5E300"},
    };
    for (const char32_t separator : {U',', U'.'}) {
        test::SeparatorScope scope(separator);
        for (const Case& c : cases) {
            std::string expected = c.text;
            for (char& ch : expected)
                if (ch == '#')
                    ch = static_cast<char>(separator);
            EXPECT_EQ(TickText(c.value, c.step), expected) << c.value;
        }
    }
}

// Whole decades, every one or every few on a grid of whole multiples,
// with 2 and 5 times each over a short span; one notation on an axis,
// fixed or powers of ten with superscript exponents.
TEST(AxisTicks, LogarithmicAxesLabelDecadesOnTheirGridInOneNotation)
{
    test::SeparatorScope comma(U',');
    struct Case {
        TAxisRange range;
        int maxTicks;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {{1, 100000}, 10, {"1", "10", "100", "1000", "10000", "100000"}},
        {{1, 10}, 10, {"1", "2", "5", "10"}},
        {{0.01, 1}, 10, {"0,01", "0,02", "0,05", "0,1", "0,2", "0,5", "1"}},
        {{1e-5, 1e-3}, 10, {"10⁻⁵", "2·10⁻⁵", "5·10⁻⁵", "10⁻⁴", "2·10⁻⁴", "5·10⁻⁴", "10⁻³"}},
        {{1e-5, 1e7},
         13,
         {"10⁻⁵", "10⁻⁴", "10⁻³", "10⁻²", "10⁻¹", "10⁰", "10¹", "10²", "10³", "10⁴", "10⁵", "10⁶", "10⁷"}},
        {{1e-11, 10}, 8, {"10⁻¹⁰", "10⁻⁸", "10⁻⁶", "10⁻⁴", "10⁻²", "10⁰"}},
        {{1e-18, 1e22}, 6, {"10⁻¹⁰", "10⁰", "10¹⁰", "10²⁰"}},
        {{1e-300, 1e300}, 8, {"10⁻³⁰⁰", "10⁻²⁰⁰", "10⁻¹⁰⁰", "10⁰", "10¹⁰⁰", "10²⁰⁰", "10³⁰⁰"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Labels(LogTicks(c.range, c.maxTicks)), c.labels) << c.range.From << " " << c.range.To;

    // The unlabelled 2 to 9 times each power draw the finer grid; with
    // decades between labels, the decades between them do.
    EXPECT_EQ(LogTicks({1, 100000}, 10).size(), 6u + 5 * 8);
    EXPECT_EQ(LogTicks({1e-11, 10}, 8).size(), 13u);
}

TEST(AxisTicks, FittedRangesStayFiniteAndOpen)
{
    const TAxisRange single = FittedRange(0.5, 0.5, false);
    EXPECT_LT(single.From, 0.5);
    EXPECT_GT(single.To, 0.5);
    const TAxisRange zero = FittedRange(0, 0, false);
    EXPECT_EQ(zero.From, -1);
    EXPECT_EQ(zero.To, 1);
    const TAxisRange widest = FittedRange(-DBL_MAX, DBL_MAX, false);
    EXPECT_TRUE(std::isfinite(widest.From) && std::isfinite(widest.To));
    const std::vector<TTick> ticks = LinearTicks(widest, 8);
    EXPECT_FALSE(ticks.empty());
    for (const TTick& tick : ticks)
        EXPECT_TRUE(std::isfinite(tick.Value) && tick.Value <= widest.To) << tick.Text;
    const TAxisRange decade = FittedRange(3e-5, 4e-5, true);
    EXPECT_DOUBLE_EQ(decade.From, 1e-5);
    EXPECT_DOUBLE_EQ(decade.To, 1e-4);
    const TAxisRange extremes = FittedRange(4.9406564584124654e-324, DBL_MAX, true);
    EXPECT_GT(extremes.From, 0);
    EXPECT_TRUE(std::isfinite(extremes.To));
    EXPECT_FALSE(Labels(LogTicks(extremes, 10)).empty());
    const TAxisRange power = FittedRange(100, 100, true);
    EXPECT_DOUBLE_EQ(power.From, 10);
    EXPECT_DOUBLE_EQ(power.To, 1000);
}

}  // namespace

namespace {

// The read-out of a value known to a step: as many decimals as the step
// tells, fixed from 0.0001 to below a million, else with an exponent.
TEST(AxisTicks, ReadoutsCarryTheDigitsTheStepTells)
{
    test::SeparatorScope comma(U',');
    struct Case {
        double value, step;
        const char* text;
    };
    const Case cases[] = {
        {0.73412345, 0.0031, "0,734"},   {1234.5, 0.5, "1234,5"}, {0, 0.01, "0,00"},     {0.0001, 1e-8, "0,00010000"},
        {-3.2e-11, 1e-14, "-3,200E-11"}, {2e6, 1000, "2,000E6"},  {0.5, 0, "0,5000000"},  // no step: about seven digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadoutText(c.value, c.step), c.text) << c.value << " " << c.step;
    EXPECT_EQ(PowerOfTenText(1, -11), "10⁻¹¹");
    EXPECT_EQ(PowerOfTenText(2, 5), "2·10⁵");
    EXPECT_EQ(PowerOfTenText(1, 0), "10⁰");
}

}  // namespace

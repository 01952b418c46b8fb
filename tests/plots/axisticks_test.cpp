// The ticks of the plots' axes: round steps, texts with the program's
// decimal separator in fixed or scientific notation, decades on a
// logarithmic axis, and ranges that stay finite.

#include "ui/plots/axisticks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "separatorscope.h"

namespace {

using namespace rdcalc;

// Keeps the texts of the major ticks alone, in tick order, so a test can compare labels without
// the minor ticks between them.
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
    // The last label is 1,4 because the next step, 1,6, would pass the end of the range at about
    // 1,571.
    EXPECT_EQ(Labels(LinearTicks({0, 1.5707963267948966}, 8)),
              (std::vector<std::string>{"0,0", "0,2", "0,4", "0,6", "0,8", "1,0", "1,2", "1,4"}));
    // 0 is reached by adding steps of 0.1 from -0.1: it reads 0, not 1E-17.
    EXPECT_EQ(
        Labels(LinearTicks({-0.1, 0.35}, 12)),
        (std::vector<std::string>{"-0,10", "-0,05", "0,00", "0,05", "0,10", "0,15", "0,20", "0,25", "0,30", "0,35"}));
    EXPECT_EQ(Labels(LinearTicks({0, 2.5}, 6)), (std::vector<std::string>{"0,0", "0,5", "1,0", "1,5", "2,0", "2,5"}));
    // The ends are no multiples of the step 2E-7 and get no label; zero stays a plain 0 among
    // scientific texts.
    EXPECT_EQ(Labels(LinearTicks({-3e-7, 3e-7}, 4)), (std::vector<std::string>{"-2E-7", "0", "2E-7"}));
}

TEST(AxisTicks, TextsFollowTheSeparatorAndTheNumberTextsThresholds)
{
    // The # in a text stands for the separator, so one table serves both the comma and the full
    // stop.
    struct Case {
        double value, step;
        const char* text;
    };
    // The step sets the decimals: 2.5e-7 with step 5e-8 needs one in its mantissa, while 9.9999e-6
    // with step 1e-6 needs none and rounds to 10E-6, written 1E-5.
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
            // The replacement is one char for one char, which holds only for ASCII separators such
            // as these two.
            for (char& ch : expected)
                if (ch == '#')
                    ch = static_cast<char>(separator);
            EXPECT_EQ(TickText(c.value, c.step), expected) << c.value;
        }
    }
}

TEST(AxisTicks, LogarithmicAxesLabelDecadesOrTheirMultiples)
{
    test::SeparatorScope comma(U',');
    const std::vector<TTick> decades = LogTicks({1, 100000}, 10);
    EXPECT_EQ(Labels(decades), (std::vector<std::string>{"1", "10", "100", "1000", "10000", "100000"}));
    // The unlabelled 2 to 9 times each power draw the finer grid.
    EXPECT_EQ(decades.size(), 6u + 5 * 8);
    // A single decade would give just two labels, so the multiples 2 and 5 are labelled too.
    EXPECT_EQ(Labels(LogTicks({1, 10}, 10)), (std::vector<std::string>{"1", "2", "5", "10"}));
    // Too many decades for the room: every other one is labelled.
    EXPECT_EQ(Labels(LogTicks({1e-11, 10}, 8)),
              (std::vector<std::string>{"1E-11", "1E-9", "1E-7", "1E-5", "0,001", "0,1", "10"}));
}

TEST(AxisTicks, FittedRangesStayFiniteAndOpen)
{
    // One value alone spans no width, so the range has to open on both sides of it.
    const TAxisRange single = FittedRange(0.5, 0.5, false);
    EXPECT_LT(single.From, 0.5);
    EXPECT_GT(single.To, 0.5);
    // Zero has no magnitude to widen by and gets the fixed range -1 to 1.
    const TAxisRange zero = FittedRange(0, 0, false);
    EXPECT_EQ(zero.From, -1);
    EXPECT_EQ(zero.To, 1);
    // The width of this range, 2 * DBL_MAX, overflows a double, yet ends and ticks must stay
    // finite.
    const TAxisRange widest = FittedRange(-DBL_MAX, DBL_MAX, false);
    EXPECT_TRUE(std::isfinite(widest.From) && std::isfinite(widest.To));
    const std::vector<TTick> ticks = LinearTicks(widest, 8);
    EXPECT_FALSE(ticks.empty());
    for (const TTick& tick : ticks)
        EXPECT_TRUE(std::isfinite(tick.Value) && tick.Value <= widest.To) << tick.Text;
    // With the logarithmic flag the ends move outwards to the enclosing powers of ten.
    const TAxisRange decade = FittedRange(3e-5, 4e-5, true);
    EXPECT_DOUBLE_EQ(decade.From, 1e-5);
    EXPECT_DOUBLE_EQ(decade.To, 1e-4);
    // Here the enclosing powers are no usable doubles: 1e-324 rounds to 0, which has no logarithm,
    // and 1e309 is infinite.
    const TAxisRange extremes = FittedRange(4.9406564584124654e-324, DBL_MAX, true);
    EXPECT_GT(extremes.From, 0);
    EXPECT_TRUE(std::isfinite(extremes.To));
    EXPECT_FALSE(Labels(LogTicks(extremes, 10)).empty());
    // 100 is already a power of ten, so moving outwards to one would leave no width; the range
    // takes a decade on each side.
    const TAxisRange power = FittedRange(100, 100, true);
    EXPECT_DOUBLE_EQ(power.From, 10);
    EXPECT_DOUBLE_EQ(power.To, 1000);
}

}  // namespace

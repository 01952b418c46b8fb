/*
 * Checks how a range becomes a list of points: even steps between two ends, or term counts spread
 * by their logarithm. ReadSpacing turns three texts into the ends and the count that EvenlySpaced
 * then takes, and it refuses ends from which a point would not be finite. The points are compared
 * for exact equality, so the order of the arithmetic is part of what is fixed here.
 */
#include "command/spacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "command/spacingtexts.h"
#include "foundation/failures.h"
#include "foundation/numericenvironment.h"
#include "separatorscope.h"

namespace rdcalc {
namespace {

TEST(EvenlySpaced, EachStepInDoubleAndTheLastPointExact)
{
    const std::vector<double> xs = EvenlySpaced(0, 1.5, 33);
    ASSERT_EQ(xs.size(), 33u);
    for (int j = 0; j < 32; ++j)
        EXPECT_EQ(xs[j], 0 + j * (1.5 / 32));
    EXPECT_EQ(xs.back(), 1.5);
    // From above to below, and a step that is no exact binary fraction.
    const std::vector<double> ts = EvenlySpaced(1, 0.1, 4);
    // The last point is the given 0.1 itself and not 1 + 3 steps, which could miss it by a
    // rounding.
    EXPECT_EQ(ts, (std::vector<double>{1, 1 + 1 * ((0.1 - 1) / 3), 1 + 2 * ((0.1 - 1) / 3), 0.1}));
    // One point cannot be both ends.
    EXPECT_TRUE(EvenlySpaced(0, 1, 1).empty());
}

TEST(LogSpacedTermCounts, FromOneToTheTermCountStrictlyIncreasing)
{
    // About the count asked for: the smallest counts would repeat.
    const struct {
        std::int32_t terms;
        int count;
        // Rounding makes small counts coincide and repeats are dropped, so 100 terms give far
        // fewer than 64 counts.
        std::size_t atLeast;
    } cases[] = {{100000, 64, 56}, {10000000, 64, 60}, {2147483647, 64, 62}, {100, 64, 20}, {1, 64, 1}};
    for (const auto& c : cases) {
        const std::vector<std::int32_t> counts = LogSpacedTermCounts(c.terms, c.count);
        EXPECT_EQ(counts.front(), 1) << c.terms;
        EXPECT_EQ(counts.back(), c.terms);
        // Looks for a neighbour that is not larger; reaching the end means there is none.
        EXPECT_TRUE(std::adjacent_find(counts.begin(), counts.end(), std::greater_equal<>()) == counts.end());
        EXPECT_LE(counts.size(), static_cast<std::size_t>(c.count));
        EXPECT_GE(counts.size(), c.atLeast) << c.terms;
    }
    // With fewer terms than counts asked for, every count appears once; zero or a negative count
    // comes back alone.
    EXPECT_EQ(LogSpacedTermCounts(3, 64), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(LogSpacedTermCounts(0, 64), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(LogSpacedTermCounts(-5, 64), (std::vector<std::int32_t>{-5}));
}

// The ends are read as entry texts are; ends whose points would not all be
// finite are refused, the span between them included.
TEST(ReadSpacing, EndsWhosePointsAreFiniteOnly)
{
    ApplyNumericEnvironment();
    const test::SeparatorScope comma(U',');
    // The span decides: 8,9e307 twice is 1,78e308 and still fits, while 1e308 twice is beyond the
    // largest double, although both ends are finite.
    const struct {
        TSpacingTexts texts;
        bool finite;
    } cases[] = {
        {{"0", "1,5", 33}, true},
        {{"-8,9e307", "8,9e307", 3}, true},
        {{"1,7976931348623157e308", "-1,7976931348623157e308", 2}, false},
        {{"-1e308", "1e308", 3}, false},
        {{"1e308", "-1e308", 1000}, false},
    };
    for (const auto& c : cases) {
        if (c.finite) {
            const TSpacing spacing = ReadSpacing(c.texts);
            for (const double value : EvenlySpaced(spacing.From, spacing.To, spacing.Count))
                EXPECT_TRUE(std::isfinite(value)) << c.texts.From;
        } else {
            EXPECT_THROW(ReadSpacing(c.texts), Exception) << c.texts.From;
        }
    }
    // These fail in the conversion already, each with its own class.
    EXPECT_THROW(ReadSpacing({"1e400", "0", 3}), EOverflow);
    EXPECT_THROW(ReadSpacing({"0", "1.5", 3}), EConvertError);
}

}  // namespace
}  // namespace rdcalc

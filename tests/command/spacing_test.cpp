#include "command/spacing.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    EXPECT_EQ(ts, (std::vector<double>{1, 1 + 1 * ((0.1 - 1) / 3), 1 + 2 * ((0.1 - 1) / 3), 0.1}));
    EXPECT_TRUE(EvenlySpaced(0, 1, 1).empty());
}

TEST(LogSpacedTermCounts, FromOneToTheTermCountStrictlyIncreasing)
{
    // About the count asked for: the smallest counts would repeat.
    const struct {
        std::int32_t terms;
        int count;
        std::size_t atLeast;
    } cases[] = {{100000, 64, 56}, {10000000, 64, 60}, {2147483647, 64, 62}, {100, 64, 20}, {1, 64, 1}};
    for (const auto& c : cases) {
        const std::vector<std::int32_t> counts = LogSpacedTermCounts(c.terms, c.count);
        EXPECT_EQ(counts.front(), 1) << c.terms;
        EXPECT_EQ(counts.back(), c.terms);
        EXPECT_TRUE(std::adjacent_find(counts.begin(), counts.end(), std::greater_equal<>()) == counts.end());
        EXPECT_LE(counts.size(), static_cast<std::size_t>(c.count));
        EXPECT_GE(counts.size(), c.atLeast) << c.terms;
    }
    EXPECT_EQ(LogSpacedTermCounts(3, 64), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(LogSpacedTermCounts(0, 64), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(LogSpacedTermCounts(-5, 64), (std::vector<std::int32_t>{-5}));
}

}  // namespace
}  // namespace rdcalc

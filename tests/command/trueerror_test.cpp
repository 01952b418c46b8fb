// The size of a point's true error as a map shows it: log10 |n - n_true|
// at two decimals where every point of the enclosure gives it, and why
// there is none elsewhere.

#include "command/trueerror.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "command/accuracy.h"
#include "command/evaluation.h"
#include "foundation/failures.h"
#include "foundation/numericenvironment.h"

namespace rdcalc {
namespace {

class TrueErrorSizeTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

// The figure of the accuracy record, to two decimals of its logarithm.
TEST_F(TrueErrorSizeTest, IsTheAccuracyRecordsErrorInTwoDecimalsOfItsLogarithm)
{
    for (const TProblemParams params : {TProblemParams{1, 100000, 1, 1}, TProblemParams{1, 30, 0.5, 0.01},
                                        TProblemParams{0, 300, 1.2, 2}, TProblemParams{25, 3000, 0.1, 0.3}}) {
        const TPoint point = EvaluatePoint(params);
        const TTrueErrorSize size = TrueErrorSize(point, MapTrueSolutionOptions());
        const TAccuracy accuracy = EvaluateAccuracy(point);
        const TFigure& error = accuracy.Quantities[kQuantityN].Error;
        ASSERT_TRUE(error.Given());
        const double figure = std::strtod(FigureDecimalText(error).c_str(), nullptr);
        ASSERT_NE(figure, 0);
        ASSERT_TRUE(size.Log10.has_value()) << params.D << " " << params.X;
        EXPECT_EQ(*size.Log10, std::round(std::log10(std::fabs(figure)) * 100) / 100) << params.D << " " << params.X;
        EXPECT_EQ(size.Gap, TGap::None);
    }
}

TEST_F(TrueErrorSizeTest, SaysWhyThereIsNone)
{
    struct Case {
        const char* name;
        TProblemParams params;
        TGap gap;
    };
    const Case cases[] = {
        {"the point failed", {-1, 100, 1, 1}, TGap::PointFailed},
        {"D < 0", {-0.001, 100, 1, 0.5}, TGap::NegativeD},
        {"t < 0", {1, 10, 1, -0.001}, TGap::NegativeT},
        {"x beyond pi/2", {1, 100, 2, 1}, TGap::XOutside},
        // The series of the true solution needs millions of terms; a map
        // takes at most 2^14.
        {"D t too small for a map", {1e-12, 100, 1, 1}, TGap::TransientTooLong},
        {"x = 0: both are 0", {1, 100, 0, 1}, TGap::ErrorIsZero},
        {"t = 0: n = x exactly", {1, 100000, 1, 0}, TGap::ErrorIsZero},
    };
    for (const Case& c : cases) {
        const TTrueErrorSize size = TrueErrorSize(EvaluatePoint(c.params), MapTrueSolutionOptions());
        EXPECT_FALSE(size.Log10.has_value()) << c.name;
        EXPECT_EQ(size.Gap, c.gap) << c.name;
    }
}

// Many points at once, on several threads: each the size of its own; a
// progress that answers false ends the run.
TEST_F(TrueErrorSizeTest, ManyPointsAtOnce)
{
    std::vector<TPoint> points;
    for (double x : {0.0, 0.3, 1.0, 1.5})
        for (double t : {0.0, 0.05, 1.0})
            points.push_back(EvaluatePoint({1, 3000, x, t}));
    points.push_back(EvaluatePoint({-1, 10, 1, 1}));
    TExactOptions options = MapTrueSolutionOptions();
    options.Run.Threads = 2;
    std::int64_t reported = 0;
    options.Run.ProgressInterval = 1;
    options.Run.Progress = [&](std::int64_t done, std::int64_t) { reported = done; };
    const std::vector<TTrueErrorSize> sizes = EvaluateTrueErrorSizes(points, options);
    ASSERT_EQ(sizes.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const TTrueErrorSize alone = TrueErrorSize(points[k], MapTrueSolutionOptions());
        EXPECT_EQ(sizes[k].Log10, alone.Log10) << k;
        EXPECT_EQ(sizes[k].Gap, alone.Gap) << k;
    }
    EXPECT_GT(reported, 0);
    std::atomic<bool> cancel = true;
    options.Run.Cancel = &cancel;
    EXPECT_THROW(EvaluateTrueErrorSizes(points, options), EAbort);
}

}  // namespace
}  // namespace rdcalc

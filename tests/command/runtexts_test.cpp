// A run's points as RunPointSource gives them: a grid's t by t in chunks, each
// point the point of a separate run of its inputs; with the accuracy, each
// point's record; the progress of a run that counts the exact sums, and a
// cancel among them.

#include "command/runtexts.h"

#include <gtest/gtest.h>

#include "command/accuracycells.h"
#include "command/accuracylayer.h"
#include "command/evaluation.h"
#include "command/spacing.h"
#include "foundation/failures.h"
#include "foundation/numericenvironment.h"
#include "pointbits.h"
#include "separatorscope.h"

namespace rdcalc {
namespace {

class RunPointSourceTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
    test::SeparatorScope point_{U'.'};
};

std::vector<TRunPoint> AllPoints(TPointSource& source)
{
    std::vector<TRunPoint> points;
    for (std::vector<TRunPoint> next; !(next = source.Next()).empty();)
        points.insert(points.end(), next.begin(), next.end());
    return points;
}

TRunTexts GridTexts(const std::string& d, const std::string& terms, TSpacingTexts x, TSpacingTexts t)
{
    TRunTexts texts;
    texts.Mode = TRunMode::Grid;
    texts.Entries = {d, terms, "-", "-"};
    texts.Grid = {std::move(x), std::move(t)};
    return texts;
}

// The record's cells, each certified figure to the digit.
std::string RecordText(const TAccuracy& accuracy)
{
    std::string text;
    for (int column = 0; column < kAccuracyColumnCount; ++column)
        text += AccuracyCell(accuracy, column, true).value_or("-") + ";";
    return text;
}

TEST_F(RunPointSourceTest, AGridIsItsPointsTByT)
{
    const TRunTexts texts = GridTexts("1", "3000", {"0", "1.5", 4}, {"2", "-1", 4});
    const std::vector<TRunPoint> points = AllPoints(*RunPointSource(texts, {}));
    const std::vector<double> xs = EvenlySpaced(0, 1.5, 4), ts = EvenlySpaced(2, -1, 4);
    ASSERT_EQ(points.size(), 16u);
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_FALSE(points[k].Accuracy);
        EXPECT_EQ(test::PointBits(points[k].Point), test::PointBits(EvaluatePoint({1, 3000, xs[k % 4], ts[k / 4]})))
            << k;
    }
}

// Where D cannot be read, every point of the grid has that failure.
TEST_F(RunPointSourceTest, AGridWhoseTextsFailGivesEveryPointTheFailure)
{
    const std::vector<TRunPoint> points =
        AllPoints(*RunPointSource(GridTexts("1,5", "10", {"0", "1", 3}, {"0", "0", 1}), {}));
    ASSERT_EQ(points.size(), 3u);
    for (const TRunPoint& point : points) {
        EXPECT_EQ(point.Point.InputsRead, 0);
        EXPECT_EQ(point.Point.Failure->Class, TFailureClass::ConvertError);
    }
}

// The axes are read x first; a count of 1 is one point, where FROM is TO.
TEST_F(RunPointSourceTest, GridAxesThatCannotBeUsed)
{
    EXPECT_THROW(RunPointSource(GridTexts("1", "10", {"0", "1", 1}, {"0", "1", 2}), {}), Exception);
    EXPECT_THROW(RunPointSource(GridTexts("1", "10", {"a", "1", 2}, {"1e400", "1", 2}), {}), EConvertError);
    EXPECT_THROW(RunPointSource(GridTexts("1", "10", {"0", "1", 2}, {"1e400", "1", 2}), {}), EOverflow);
    const std::vector<TRunPoint> one =
        AllPoints(*RunPointSource(GridTexts("1", "10", {"0.5", "5e-1", 1}, {"1", "1", 1}), {}));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(test::PointBits(one[0].Point), test::PointBits(EvaluatePoint({1, 10, 0.5, 1})));
}

// With the accuracy, every point of every mode has the record of its own
// evaluation; a convergence's come from its one pass.
TEST_F(RunPointSourceTest, EveryPointHasItsRecord)
{
    TRunSettings settings;
    settings.Accuracy = true;
    TRunTexts point, sweep, grid, convergence, batch;
    point.Entries = {"1", "2000", "1", "1"};
    sweep.Mode = TRunMode::Sweep;
    sweep.Entries = {"1", "2000", "-", "1"};
    sweep.Sweep = {"0", "2", 5};                                       // x = 0 and x beyond pi/2
    grid = GridTexts("1", "2000", {"0.5", "1.5", 2}, {"1", "-1", 3});  // t = -1 overflows
    batch.Mode = TRunMode::Batch;
    const std::vector<std::string> lines = {"1\t2000\t1\t0", "-1\t5\t1\t1", "x"};
    std::size_t next = 0;
    const TLineSource source = [&]() -> std::optional<std::string> {
        return next < lines.size() ? std::optional(lines[next++]) : std::nullopt;
    };
    for (const TRunTexts* texts : {&point, &sweep, &grid, &batch}) {
        const std::vector<TRunPoint> points = AllPoints(*RunPointSource(*texts, settings, source));
        ASSERT_FALSE(points.empty());
        for (const TRunPoint& p : points)
            EXPECT_EQ(RecordText(p.Accuracy.value()), RecordText(EvaluateAccuracy(p.Point)))
                << test::PointBits(p.Point);
    }
    convergence.Mode = TRunMode::Convergence;
    convergence.Entries = {"1", "3000", "1", "1"};
    convergence.ConvergenceCount = 5;
    const std::vector<TRunPoint> points = AllPoints(*RunPointSource(convergence, settings));
    std::vector<TPoint> plain;
    for (const TRunPoint& p : points)
        plain.push_back(p.Point);
    const std::vector<TAccuracy> records = EvaluateConvergenceAccuracy(plain);
    ASSERT_EQ(records.size(), 5u);
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_EQ(RecordText(points[k].Accuracy.value()), RecordText(records[k]));
}

struct TReport {
    std::int64_t done, total;
};

// The progress goes on through the exact sums, up to twice the term count;
// false from it there ends the run as it does in the 80-bit sums.
TEST_F(RunPointSourceTest, ProgressCountsTheExactSumsAndCancelsThem)
{
    if (!AccuracyModule())
        GTEST_SKIP() << "no accuracy module: " << AccuracyModuleProblem();
    constexpr std::int64_t kTerms = 600000;
    TRunTexts sweep;
    sweep.Mode = TRunMode::Sweep;
    sweep.SweepVariable = TSweepVariable::T;
    sweep.Entries = {"1", std::to_string(kTerms), "1", "-"};
    sweep.Sweep = {"1", "2", 2};
    TRunTexts point;
    point.Entries = {"1", std::to_string(kTerms), "1", "1"};
    for (const TRunTexts* texts : {&point, &sweep}) {
        std::vector<TReport> reports;
        TRunSettings settings;
        settings.Accuracy = true;
        settings.Control.Progress = [&reports](std::int64_t done, std::int64_t total) {
            reports.push_back({done, total});
        };
        EXPECT_EQ(AllPoints(*RunPointSource(*texts, settings)).size(), texts->Mode == TRunMode::Sweep ? 2u : 1u);
        ASSERT_FALSE(reports.empty());
        for (std::size_t k = 0; k < reports.size(); ++k) {
            EXPECT_EQ(reports[k].total, 2 * kTerms);
            EXPECT_LE(reports[k].done, reports[k].total);
            if (k > 0) {
                EXPECT_GE(reports[k].done, reports[k - 1].done);
            }
        }
        EXPECT_GT(reports.back().done, kTerms) << "no report from the exact sums";

        std::atomic<bool> cancel = false;
        settings.Control.Cancel = &cancel;
        settings.Control.Progress = [&cancel](std::int64_t done, std::int64_t) { cancel = done > kTerms; };
        EXPECT_THROW(AllPoints(*RunPointSource(*texts, settings)), EAbort);
    }
}

}  // namespace
}  // namespace rdcalc

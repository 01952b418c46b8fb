// The zoom of a plot without a window: zooming keeps the value under the
// pointer in place (a right axis zooming with the left one), moves and
// zooms stop where an axis could no longer show the range, a rectangle
// too small or beyond the plot zooms nothing, and the history goes back
// and forward with a run of like gestures as one step.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "ui/chart/plotzoom.h"

namespace {

using namespace rdcalc;

// A plot of 600 x 400 pixels at (100, 50), x over 0..10, y over -1..1 and
// the right axis over 0..1000.
TPlotLayout Layout(bool log = false)
{
    TPlotLayout layout;
    layout.Plot = QRectF(100, 50, 600, 400);
    layout.X = {{log ? 1.0 : 0.0, log ? 1e10 : 10.0}, log, {}, 100, 600};
    layout.Y = {{log ? 1e-12 : -1.0, log ? 1.0 : 1.0}, log, {}, 450, -400};
    TAxisLayout right{{log ? 1e-3 : 0.0, 1000}, log, {}, 450, -400};
    layout.Y2 = right;
    return layout;
}

bool Near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), 1.0});
}

TEST(PlotZoom, ZoomKeepsTheValueUnderThePointerOnEveryAxis)
{
    for (const bool log : {false, true}) {
        const TPlotLayout before = Layout(log);
        const QPointF pointer(250, 150);
        const TPlotRanges zoomed = ZoomedAbout(before, pointer, 2, TZoomAxes::Both);
        TPlotLayout after = before;
        after.X.Range = zoomed.X;
        after.Y.Range = zoomed.Y;
        ASSERT_TRUE(zoomed.Y2);
        after.Y2->Range = *zoomed.Y2;
        EXPECT_TRUE(Near(after.X.Value(pointer.x()), before.X.Value(pointer.x()))) << log;
        EXPECT_TRUE(Near(after.Y.Value(pointer.y()), before.Y.Value(pointer.y()))) << log;
        EXPECT_TRUE(Near(after.Y2->Value(pointer.y()), before.Y2->Value(pointer.y()))) << log;
        // Along y alone, x stays.
        const TPlotRanges alongY = ZoomedAbout(before, pointer, 2, TZoomAxes::Y);
        EXPECT_EQ(alongY.X.From, before.X.Range.From);
        EXPECT_EQ(alongY.X.To, before.X.Range.To);
    }
    // A move by a share of the span moves both vertical axes alike.
    const TPlotRanges moved = Panned(Layout(), 0.1, -0.5);
    EXPECT_TRUE(Near(moved.X.From, 1) && Near(moved.Y.From, -2) && Near(moved.Y2->From, -500));
}

TEST(PlotZoom, ChangesStopWhereAnAxisCouldNotShowTheRange)
{
    struct Case {
        TAxisRange range;
        bool log;
        bool showable;
    };
    const Case cases[] = {
        {{0, 1}, false, true},
        {{1, 0}, false, false},
        {{0, INFINITY}, false, false},
        {{1, 1 + 1e-15}, false, false},  // ticks could not tell its values apart
        {{-DBL_MAX / 2, DBL_MAX / 2}, false, false},
        {{1e-300, 1e300}, true, true},
        {{0, 1}, true, false},  // a logarithmic axis holds positive values
        {{1e-320, 1}, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowableRange(c.range, c.log), c.showable) << c.range.From << " " << c.range.To << " " << c.log;

    // However far the zoom or the move goes, the range stays showable.
    for (const bool log : {false, true}) {
        TAxisRange range = log ? TAxisRange{1, 1e5} : TAxisRange{0, 1};
        for (int step = 0; step < 5000; ++step)
            range = ZoomedRange(range, log, 0.3, 1.25);
        EXPECT_TRUE(ShowableRange(range, log));
        for (int step = 0; step < 20000; ++step)
            range = ZoomedRange(range, log, 0.5, 0.8);
        EXPECT_TRUE(ShowableRange(range, log));
        for (int step = 0; step < 20000; ++step)
            range = PannedRange(range, log, -0.5);
        EXPECT_TRUE(ShowableRange(range, log));
    }
}

TEST(PlotZoom, ARectangleZoomsIntoItsPartOfThePlot)
{
    const TPlotLayout layout = Layout();
    const std::optional<TPlotRanges> ranges = RangesBetween(layout, QPointF(160, 250), QPointF(400, 50));
    ASSERT_TRUE(ranges);
    EXPECT_TRUE(Near(ranges->X.From, 1) && Near(ranges->X.To, 5));
    EXPECT_TRUE(Near(ranges->Y.From, 0) && Near(ranges->Y.To, 1));
    EXPECT_TRUE(Near(ranges->Y2->From, 500) && Near(ranges->Y2->To, 1000));
    // Cut to the plot; none where nothing of it is left.
    const std::optional<TPlotRanges> cut = RangesBetween(layout, QPointF(0, 0), QPointF(160, 250));
    ASSERT_TRUE(cut);
    EXPECT_TRUE(Near(cut->X.From, 0) && Near(cut->Y.To, 1));
    EXPECT_FALSE(RangesBetween(layout, QPointF(0, 0), QPointF(90, 500)));
    EXPECT_FALSE(RangesBetween(layout, QPointF(200, 200), QPointF(200.5, 300)));
}

// A run of like gestures is one step back; a new change forgets the way
// forward; a reset is a step; clearing forgets all.
TEST(PlotZoom, HistoryGoesBackAndForwardByGestures)
{
    const auto ranges = [](double x) { return TPlotRanges{{x, x + 1}, {0, 1}}; };
    TPlotZoom zoom;
    EXPECT_FALSE(zoom.Zoomed() || zoom.CanGoBack() || zoom.CanGoForward());
    const TZoomGesture wheel{TZoomGesture::Wheel, QPoint(10, 10)};
    zoom.Show(ranges(1), wheel);
    zoom.Show(ranges(2), wheel);
    zoom.Show(ranges(3), {TZoomGesture::Wheel, QPoint(50, 10)});  // elsewhere: a new step
    zoom.Show(ranges(4), {TZoomGesture::Arrows, {}});
    zoom.Show(ranges(5), {TZoomGesture::Arrows, {}});
    zoom.Show(ranges(6));  // a single change
    const auto shownX = [&zoom] { return zoom.Shown() ? zoom.Shown()->X.From : -1.0; };
    EXPECT_EQ(shownX(), 6);
    const double back[] = {5, 3, 2, -1};
    for (const double x : back) {
        zoom.GoBack();
        EXPECT_EQ(shownX(), x);
    }
    EXPECT_FALSE(zoom.CanGoBack());
    zoom.GoForward();
    zoom.GoForward();
    EXPECT_EQ(shownX(), 3);
    zoom.Show(ranges(7));
    EXPECT_FALSE(zoom.CanGoForward());
    zoom.Reset();
    EXPECT_FALSE(zoom.Zoomed());
    zoom.GoBack();
    EXPECT_EQ(shownX(), 7);
    zoom.Clear();
    EXPECT_FALSE(zoom.Zoomed() || zoom.CanGoBack() || zoom.CanGoForward());
}

}  // namespace

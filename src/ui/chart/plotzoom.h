#pragma once
// The part of a plot that is shown and how it changes: zoom by a factor
// about a point, a move by a share of the span, along either kind of axis
// (on a logarithmic one, in decades; a right axis with the left one), and
// the history of what was shown, back and forward, where a run of like
// gestures is one step. A change that would leave the values an axis can
// show (the positive doubles on a logarithmic axis, spans too narrow for
// their ticks) is not made.

#include <QPoint>
#include <QPointF>
#include <optional>
#include <vector>

#include "plotlayout.h"
#include "plotranges.h"

namespace rdcalc {

// The range zoomed by the factor (above 1: in) about the value that lies
// at the fraction of the way along it, which stays where it is; the range
// itself where the result could not be shown.
TAxisRange ZoomedRange(TAxisRange range, bool logarithmic, double fraction, double factor);

// The range moved by the fraction of its span (positive: towards larger
// values); the range itself where the result could not be shown.
TAxisRange PannedRange(TAxisRange range, bool logarithmic, double fraction);

// Whether an axis can show the range: finite, in order, not so narrow that
// its ticks cannot tell its values apart, positive on a logarithmic axis.
bool ShowableRange(TAxisRange range, bool logarithmic);

// The axes a zoom acts on: y is both vertical axes where there are two.
enum class TZoomAxes { Both, X, Y };

// The layout's ranges zoomed by the factor about the pixel.
TPlotRanges ZoomedAbout(const TPlotLayout& layout, QPointF pixel, double factor, TZoomAxes axes);
// The layout's ranges moved by shares of their spans (positive: towards
// larger values).
TPlotRanges Panned(const TPlotLayout& layout, double xShare, double yShare);
TPlotRanges Panned(const TPlotRanges& ranges, const TPlotLayout& layout, double xShare, double yShare);
// The ranges between two corners (pixels) inside the plot; none where the
// rectangle is too small, or its ranges could not be shown.
std::optional<TPlotRanges> RangesBetween(const TPlotLayout& layout, QPointF from, QPointF to);

// What was shown before the changes, and after those that were undone.
class TViewHistory {
public:
    using TShown = std::optional<TPlotRanges>;  // none: the whole plot

    // Before a change from what is shown now: it becomes the way back, and
    // the way forward is forgotten.
    void Record(const TShown& now);
    bool CanGoBack() const { return !back_.empty(); }
    bool CanGoForward() const { return !forward_.empty(); }
    // What to show instead of what is shown now.
    TShown GoBack(const TShown& now);
    TShown GoForward(const TShown& now);
    void Clear();

private:
    std::vector<TShown> back_, forward_;
};

// A change of what is shown, by a gesture: one of a run of like gestures
// (the wheel turned at one place, one drag, arrows pressed one after
// another) is one step of the history.
struct TZoomGesture {
    enum TKind { Single, Wheel, Drag, Arrows, ZoomKeys } Kind = Single;
    QPoint At;
    bool operator==(const TZoomGesture&) const = default;
};

// The zoom of a plot (none: the whole plot) with its history.
class TPlotZoom {
public:
    const std::optional<TPlotRanges>& Shown() const { return zoom_; }
    bool Zoomed() const { return zoom_.has_value(); }
    // Shows the ranges (none: the whole plot).
    void Show(std::optional<TPlotRanges> ranges, TZoomGesture gesture = {});
    // The whole plot, as a step of the history.
    void Reset();
    bool CanGoBack() const { return history_.CanGoBack(); }
    bool CanGoForward() const { return history_.CanGoForward(); }
    void GoBack();
    void GoForward();
    // The whole plot, the history forgotten.
    void Clear();
    // The next gesture begins a step of its own.
    void EndGesture() { lastGesture_ = {}; }
    // The gesture going on, if one is.
    const TZoomGesture& LastGesture() const { return lastGesture_; }

private:
    std::optional<TPlotRanges> zoom_;
    TViewHistory history_;
    TZoomGesture lastGesture_;
};

}  // namespace rdcalc

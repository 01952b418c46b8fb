/*
 * Computes the ranges a plot shows after a zoom, a move or a selected rectangle, and keeps the
 * history of them. A range is turned into axis coordinates, changed there and turned back; Checked
 * then keeps the old range if the new one cannot be shown. TPlotZoom holds the current ranges and
 * passes them to TViewHistory, whose two stacks trade entries on the way back and forward.
 */
#include "plotzoom.h"

#include <cfloat>
#include <cmath>

namespace rdcalc {

namespace {

// How many steps back the history keeps.
constexpr std::size_t kHistoryLength = 100;
// The narrowest span, relative to the values: about a thousand units in
// the last place of a double, where ticks still differ.
constexpr double kNarrowest = 1e-13;

// A range as the axis lays it out: its ends, in decades on a logarithmic axis.
TAxisRange Linear(TAxisRange range, bool logarithmic)
{
    return logarithmic ? TAxisRange{std::log10(range.From), std::log10(range.To)} : range;
}

TAxisRange FromLinear(TAxisRange range, bool logarithmic)
{
    // A power too large becomes infinite, which ShowableRange refuses.
    return logarithmic ? TAxisRange{std::pow(10.0, range.From), std::pow(10.0, range.To)} : range;
}

TAxisRange Checked(TAxisRange changed, TAxisRange range, bool logarithmic)
{
    const TAxisRange result = FromLinear(changed, logarithmic);
    return ShowableRange(result, logarithmic) ? result : range;
}

}  // namespace

bool ShowableRange(TAxisRange range, bool logarithmic)
{
    if (!std::isfinite(range.From) || !std::isfinite(range.To) || !(range.From < range.To))
        return false;
    // The least span here is 1e-13 * 1000 = 1e-10 decades, and the upper end keeps a decade below
    // the largest double.
    if (logarithmic)
        return range.From >= DBL_MIN && range.To <= DBL_MAX / 10 &&
               std::log10(range.To) - std::log10(range.From) >= kNarrowest * 1000;
    // The lower bound on the magnitude keeps the least span from vanishing for ranges close to
    // zero.
    const double magnitude = std::max({std::fabs(range.From), std::fabs(range.To), DBL_MIN / kNarrowest});
    // Ends are halved before subtracting, as the difference of two huge ends of opposite sign
    // would overflow. Around 1000 the span must be at least 1e-10.
    return range.To / 2 - range.From / 2 >= magnitude * kNarrowest / 2 && magnitude <= DBL_MAX / 4;
}

TAxisRange ZoomedRange(TAxisRange range, bool logarithmic, double fraction, double factor)
{
    const TAxisRange linear = Linear(range, logarithmic);
    const double span = linear.To - linear.From;
    const double anchor = linear.From + fraction * span;
    // For 0 to 100, fraction 0.25 and factor 2, the anchor is 25 and the result 12.5 to 62.5, with
    // 25 still a quarter of the way along.
    const double from = anchor - fraction * span / factor;
    return Checked({from, from + span / factor}, range, logarithmic);
}

TAxisRange PannedRange(TAxisRange range, bool logarithmic, double fraction)
{
    const TAxisRange linear = Linear(range, logarithmic);
    // On a logarithmic axis 1 to 100 spans 2 decades, so a fraction of 0.5 gives 10 to 1000.
    const double shift = fraction * (linear.To - linear.From);
    return Checked({linear.From + shift, linear.To + shift}, range, logarithmic);
}

TPlotRanges ZoomedAbout(const TPlotLayout& layout, QPointF pixel, double factor, TZoomAxes axes)
{
    // Each axis is checked by itself: one at its limit stays while the others still zoom.
    TPlotRanges ranges = layout.Ranges();
    if (axes != TZoomAxes::Y)
        ranges.X = ZoomedRange(ranges.X, layout.X.Log, (pixel.x() - layout.X.Start) / layout.X.Length, factor);
    if (axes != TZoomAxes::X) {
        // Both vertical axes share the fraction, so the values under the pixel stay there on each.
        const double fraction = (pixel.y() - layout.Y.Start) / layout.Y.Length;
        ranges.Y = ZoomedRange(ranges.Y, layout.Y.Log, fraction, factor);
        if (ranges.Y2)
            ranges.Y2 = ZoomedRange(*ranges.Y2, layout.Y2->Log, fraction, factor);
    }
    return ranges;
}

TPlotRanges Panned(const TPlotRanges& from, const TPlotLayout& layout, double xShare, double yShare)
{
    // The layout only tells which axes are logarithmic; the ranges moved may differ from its own.
    TPlotRanges ranges = from;
    ranges.X = PannedRange(ranges.X, layout.X.Log, xShare);
    ranges.Y = PannedRange(ranges.Y, layout.Y.Log, yShare);
    if (ranges.Y2 && layout.Y2)
        ranges.Y2 = PannedRange(*ranges.Y2, layout.Y2->Log, yShare);
    return ranges;
}

TPlotRanges Panned(const TPlotLayout& layout, double xShare, double yShare)
{
    return Panned(layout.Ranges(), layout, xShare, yShare);
}

std::optional<TPlotRanges> RangesBetween(const TPlotLayout& layout, QPointF from, QPointF to)
{
    // The corners may come in any order and lie outside the plot.
    const QRectF band = QRectF(from, to).normalized().intersected(layout.Plot);
    if (band.width() < 1 || band.height() < 1)
        return std::nullopt;
    TPlotRanges ranges{{layout.X.Value(band.left()), layout.X.Value(band.right())},
                       {layout.Y.Value(band.bottom()), layout.Y.Value(band.top())}};
    if (layout.Y2)
        ranges.Y2 = TAxisRange{layout.Y2->Value(band.bottom()), layout.Y2->Value(band.top())};
    // All or nothing: one axis that could not be shown rejects the whole selection.
    const bool showable = ShowableRange(ranges.X, layout.X.Log) && ShowableRange(ranges.Y, layout.Y.Log) &&
                          (!ranges.Y2 || ShowableRange(*ranges.Y2, layout.Y2->Log));
    return showable ? std::optional(ranges) : std::nullopt;
}

void TViewHistory::Record(const TShown& now)
{
    back_.push_back(now);
    if (back_.size() > kHistoryLength)
        back_.erase(back_.begin());
    forward_.clear();
}

// Needs a non-empty way back, so ask CanGoBack first; GoForward likewise needs CanGoForward.
TViewHistory::TShown TViewHistory::GoBack(const TShown& now)
{
    forward_.push_back(now);
    const TShown shown = back_.back();
    back_.pop_back();
    return shown;
}

TViewHistory::TShown TViewHistory::GoForward(const TShown& now)
{
    // No length check is needed: steps only change stacks here, and Record has already limited
    // their number.
    back_.push_back(now);
    const TShown shown = forward_.back();
    forward_.pop_back();
    return shown;
}

void TViewHistory::Clear()
{
    back_.clear();
    forward_.clear();
}

void TPlotZoom::Show(std::optional<TPlotRanges> ranges, TZoomGesture gesture)
{
    // Must run before zoom_ is replaced. Three wheel turns at one point record only the first
    // time, so one step back undoes all three.
    if (gesture.Kind == TZoomGesture::Single || !(gesture == lastGesture_))
        history_.Record(zoom_);
    lastGesture_ = gesture;
    zoom_ = std::move(ranges);
}

void TPlotZoom::Reset()
{
    // With the whole plot already shown, a reset would add a step that changes nothing.
    if (zoom_)
        Show(std::nullopt);
}

void TPlotZoom::GoBack()
{
    if (history_.CanGoBack()) {
        zoom_ = history_.GoBack(zoom_);
        // Otherwise a further turn of the wheel at the same point would pass for the old run and
        // go unrecorded, leaving a stale way forward.
        lastGesture_ = {};
    }
}

void TPlotZoom::GoForward()
{
    if (history_.CanGoForward()) {
        zoom_ = history_.GoForward(zoom_);
        lastGesture_ = {};
    }
}

void TPlotZoom::Clear()
{
    zoom_.reset();
    history_.Clear();
    lastGesture_ = {};
}

}  // namespace rdcalc

#pragma once
// The part of a plot that is shown and how it changes: zoom by a factor
// about a point, a move by a share of the span, along either kind of axis
// (on a logarithmic one, in decades), and the history of what was shown,
// back and forward. A change that would leave the values an axis can show
// (the positive doubles on a logarithmic axis, spans too narrow for their
// ticks) is not made.

#include <optional>
#include <vector>

#include "plotlayout.h"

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

}  // namespace rdcalc

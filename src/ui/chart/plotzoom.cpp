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
    if (logarithmic)
        return range.From >= DBL_MIN && range.To <= DBL_MAX / 10 &&
               std::log10(range.To) - std::log10(range.From) >= kNarrowest * 1000;
    const double magnitude = std::max({std::fabs(range.From), std::fabs(range.To), DBL_MIN / kNarrowest});
    return range.To / 2 - range.From / 2 >= magnitude * kNarrowest / 2 && magnitude <= DBL_MAX / 4;
}

TAxisRange ZoomedRange(TAxisRange range, bool logarithmic, double fraction, double factor)
{
    const TAxisRange linear = Linear(range, logarithmic);
    const double span = linear.To - linear.From;
    const double anchor = linear.From + fraction * span;
    const double from = anchor - fraction * span / factor;
    return Checked({from, from + span / factor}, range, logarithmic);
}

TAxisRange PannedRange(TAxisRange range, bool logarithmic, double fraction)
{
    const TAxisRange linear = Linear(range, logarithmic);
    const double shift = fraction * (linear.To - linear.From);
    return Checked({linear.From + shift, linear.To + shift}, range, logarithmic);
}

void TViewHistory::Record(const TShown& now)
{
    back_.push_back(now);
    if (back_.size() > kHistoryLength)
        back_.erase(back_.begin());
    forward_.clear();
}

TViewHistory::TShown TViewHistory::GoBack(const TShown& now)
{
    forward_.push_back(now);
    const TShown shown = back_.back();
    back_.pop_back();
    return shown;
}

TViewHistory::TShown TViewHistory::GoForward(const TShown& now)
{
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

}  // namespace rdcalc

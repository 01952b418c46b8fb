#include "plotranges.h"

#include <algorithm>
#include <cmath>

namespace rdcalc {

namespace {

// Fewer values than this are all shown: too few to tell the bulk from the rest.
constexpr std::size_t kFewestForOutliers = 20;
// The share of a curve's values at either end that may be outliers, and
// how many times the span of the rest a value must lie beyond it to be one.
constexpr double kOutlierShare = 0.01;
constexpr double kOutlierReach = 5;
// Curves go to the right axis where sharing the left one would leave the
// others less than this share of the plot's height.
constexpr double kApartShare = 0.2;

// A sample's y as the axis lays it out: in decades on a logarithmic axis.
double AxisValue(double y, bool logarithmic)
{
    return logarithmic ? std::log10(y) : y;
}

struct TValue {
    double At;  // as the axis lays it out
    double Y;
};

// The values of one axis and the span that shows them.
struct TSpan {
    double Low = INFINITY, High = -INFINITY;  // as the axis lays them out
    double LowY = 0, HighY = 0;               // the values themselves

    bool Any() const { return Low <= High; }
    double Width() const { return High - Low; }
    void Add(const TValue& value)
    {
        if (value.At < Low) {
            Low = value.At;
            LowY = value.Y;
        }
        if (value.At > High) {
            High = value.At;
            HighY = value.Y;
        }
    }
};

// The samples of the curve that are outliers: beyond the fence of the
// bulk of its values, with no neighbour along the curve beyond it (a
// transient that runs through several samples is no outlier).
std::vector<int> Outliers(const std::vector<std::optional<double>>& at)
{
    std::vector<double> values;
    for (const std::optional<double>& value : at)
        if (value)
            values.push_back(*value);
    if (values.size() < kFewestForOutliers)
        return {};
    const std::size_t q = static_cast<std::size_t>(kOutlierShare * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + q, values.end());
    const double low = values[q];
    std::nth_element(values.begin(), values.end() - 1 - q, values.end());
    const double high = values[values.size() - 1 - q];
    // A bulk of one value has no span to measure the rest by.
    if (!(high > low))
        return {};
    const double fenceLow = low - kOutlierReach * (high - low), fenceHigh = high + kOutlierReach * (high - low);
    const auto beyond = [&](std::size_t s) { return at[s] && (*at[s] < fenceLow || *at[s] > fenceHigh); };
    std::vector<int> outliers;
    for (std::size_t s = 0; s < at.size(); ++s)
        if (beyond(s) && !(s > 0 && beyond(s - 1)) && !(s + 1 < at.size() && beyond(s + 1)))
            outliers.push_back(static_cast<int>(s));
    return outliers;
}

TAxisRange FittedSpan(const TSpan& span, bool logarithmic)
{
    if (!span.Any())
        return logarithmic ? TAxisRange{1, 10} : TAxisRange{0, 1};
    return FittedRange(span.LowY, span.HighY, logarithmic);
}

}  // namespace

TPlotRanges RasterRanges(const TPlotRaster& raster)
{
    auto range = [](const std::vector<double>& v) {
        return v.front() < v.back() ? TAxisRange{v.front(), v.back()} : FittedRange(v.front(), v.back(), false);
    };
    return {range(raster.Xs), range(raster.Ys)};
}

TPlotFit FitContent(const TPlotContent& content, bool allValues)
{
    TPlotFit fit;
    fit.OnRight.assign(content.Curves.size(), false);
    if (content.Raster && !content.Raster->Xs.empty() && !content.Raster->Ys.empty()) {
        fit.Ranges = RasterRanges(*content.Raster);
        return fit;
    }
    // The samples' x run to the ends of the axis; y has room around it.
    double xLow = INFINITY, xHigh = -INFINITY;
    TSpan left, right, marks;  // the curves that stay left, those that may go right
    bool anyRight = false;
    for (std::size_t c = 0; c < content.Curves.size(); ++c) {
        const TPlotCurve& curve = content.Curves[c];
        std::vector<std::optional<double>> at(curve.Samples.size());
        for (std::size_t s = 0; s < curve.Samples.size(); ++s) {
            const QPointF& sample = curve.Samples[s];
            if (!HasValue({sample.x(), 1}, content.LogX, false))
                continue;
            xLow = std::min(xLow, sample.x());
            xHigh = std::max(xHigh, sample.x());
            if (HasValue(sample, content.LogX, content.LogY))
                at[s] = AxisValue(sample.y(), content.LogY);
        }
        const std::vector<int> outliers = curve.LeavesOutliersOut && !allValues ? Outliers(at) : std::vector<int>();
        for (const int s : outliers) {
            fit.Outliers.push_back({int(c), s});
            at[std::size_t(s)].reset();
        }
        const bool mayGoRight = curve.Axis == TCurveAxis::RightIfApart;
        for (std::size_t s = 0; s < at.size(); ++s)
            if (at[s]) {
                (mayGoRight ? right : left).Add({*at[s], curve.Samples[s].y()});
                anyRight = anyRight || mayGoRight;
            }
    }
    for (const TPlotMark& mark : content.Marks)
        if (mark.Horizontal && HasValue({1, mark.Value}, false, content.LogY))
            marks.Add({AxisValue(mark.Value, content.LogY), mark.Value});
    if (xLow > xHigh) {
        fit.Ranges = {content.LogX ? TAxisRange{1, 10} : TAxisRange{0, 1}, FittedSpan({}, content.LogY)};
        return fit;
    }
    fit.Ranges.X = content.LogX || xLow == xHigh ? FittedRange(xLow, xHigh, content.LogX) : TAxisRange{xLow, xHigh};

    // The marks belong to the left axis.
    const auto joined = [](TSpan a, const TSpan& b) {
        if (b.Any()) {
            a.Add({b.Low, b.LowY});
            a.Add({b.High, b.HighY});
        }
        return a;
    };
    const TSpan leftSpan = joined(left, marks), allSpan = joined(leftSpan, right);
    const bool apart =
        leftSpan.Any() && anyRight && allSpan.Width() > 0 && leftSpan.Width() < kApartShare * allSpan.Width();
    fit.Ranges.Y = FittedSpan(apart ? leftSpan : allSpan, content.LogY);
    if (apart) {
        fit.Ranges.Y2 = FittedSpan(right, content.LogY);
        for (std::size_t c = 0; c < content.Curves.size(); ++c)
            fit.OnRight[c] = content.Curves[c].Axis == TCurveAxis::RightIfApart;
    }
    return fit;
}

}  // namespace rdcalc

#include "plotlayout.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "plotraster.h"

namespace rdcalc {

namespace {

constexpr qreal kFarOutside = 1e6;  // pixels; farther points are drawn there
constexpr qreal kLegendGap = 18;    // between the entries of a row

// The position of a value along an axis, from 0 at its start to 1 at its end.
double Fraction(double value, TAxisRange range, bool logarithmic)
{
    if (logarithmic)
        return (std::log10(value) - std::log10(range.From)) / (std::log10(range.To) - std::log10(range.From));
    return (value / 2 - range.From / 2) / (range.To / 2 - range.From / 2);
}

double ValueAt(double fraction, TAxisRange range, bool logarithmic)
{
    if (logarithmic)
        return std::pow(10.0, std::log10(range.From) + fraction * (std::log10(range.To) - std::log10(range.From)));
    return range.From + fraction * (range.To - range.From);
}

std::vector<TTick> AxisTicks(TAxisRange range, bool logarithmic, int maxTicks)
{
    if (logarithmic) {
        std::vector<TTick> ticks = LogTicks(range, maxTicks);
        // Zoomed into a decade: the powers are out of sight.
        if (std::count_if(ticks.begin(), ticks.end(), [](const TTick& t) { return t.Major; }) >= 2)
            return ticks;
    }
    return LinearTicks(range, maxTicks);
}

qreal Advance(const QFontMetricsF& metrics, const std::string& text)
{
    return metrics.horizontalAdvance(QString::fromStdString(text));
}

// The legend's entries in centred rows below the title; returns the top of
// the plot below them.
qreal LayOutLegend(const TPlotContent& content, const QRectF& area, const QFontMetricsF& metrics, qreal top,
                   std::vector<TLegendEntry>& legend)
{
    const qreal line = metrics.height();
    qreal x = area.left() + kPlotMargin;
    qreal rowWidth = 0;
    std::vector<TLegendEntry> row;
    auto endRow = [&] {
        const qreal shift = (area.width() - 2 * kPlotMargin - rowWidth) / 2;
        for (const TLegendEntry& entry : row)
            legend.push_back({entry.Box.translated(shift, 0), entry.Curve});
        row.clear();
        rowWidth = 0;
        x = area.left() + kPlotMargin;
        top += line * 1.3;
    };
    for (std::size_t i = 0; i < content.Curves.size(); ++i) {
        if (content.Curves[i].Name.empty())
            continue;
        const qreal width = kLegendLine + 6 + Advance(metrics, content.Curves[i].Name) + kLegendGap;
        if (!row.empty() && x + width > area.right() - kPlotMargin)
            endRow();
        row.push_back({QRectF(x, top, width - kLegendGap, line), static_cast<int>(i)});
        x += width;
        rowWidth += width;
    }
    if (!row.empty()) {
        rowWidth -= kLegendGap;
        endRow();
    }
    return top + line * 0.4;
}

// As many x ticks as the width takes with room between their texts.
std::vector<TTick> FittedXTicks(const TAxisLayout& axis, qreal width, const QFontMetricsF& metrics)
{
    int maxTicks = std::max(2, static_cast<int>(width / metrics.horizontalAdvance("0000000")));
    for (;;) {
        std::vector<TTick> ticks = AxisTicks(axis.Range, axis.Log, maxTicks);
        qreal widest = 0;
        int labelled = 0;
        for (const TTick& tick : ticks) {
            widest = std::max(widest, Advance(metrics, tick.Text));
            labelled += tick.Major;
        }
        if (maxTicks <= 2 || labelled * (widest + metrics.horizontalAdvance("00")) <= width)
            return ticks;
        --maxTicks;
    }
}

}  // namespace

TPlotRanges ContentRanges(const TPlotContent& content)
{
    if (content.Raster && !content.Raster->Xs.empty() && !content.Raster->Ys.empty())
        return RasterRanges(*content.Raster);
    double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    for (const TPlotCurve& curve : content.Curves) {
        for (const QPointF& s : curve.Samples) {
            if (!HasValue({s.x(), 1}, content.LogX, false))
                continue;
            xLow = std::min(xLow, s.x());
            xHigh = std::max(xHigh, s.x());
            if (!HasValue(s, content.LogX, content.LogY))
                continue;
            yLow = std::min(yLow, s.y());
            yHigh = std::max(yHigh, s.y());
        }
    }
    for (const TPlotMark& mark : content.Marks) {
        if (mark.Horizontal && HasValue({1, mark.Value}, false, content.LogY)) {
            yLow = std::min(yLow, mark.Value);
            yHigh = std::max(yHigh, mark.Value);
        }
    }
    const TAxisRange none = content.LogY ? TAxisRange{1, 10} : TAxisRange{0, 1};
    if (xLow > xHigh)
        return {content.LogX ? TAxisRange{1, 10} : TAxisRange{0, 1}, none};
    // The samples' x run to the ends of the axis; y has room around it.
    const TAxisRange x =
        content.LogX || xLow == xHigh ? FittedRange(xLow, xHigh, content.LogX) : TAxisRange{xLow, xHigh};
    return {x, yLow > yHigh ? none : FittedRange(yLow, yHigh, content.LogY)};
}

qreal TAxisLayout::Pixel(double value) const
{
    const qreal pixel = Start + Fraction(value, Range, Log) * Length;
    const qreal end = Start + Length;
    return std::clamp(pixel, std::min(Start, end) - kFarOutside, std::max(Start, end) + kFarOutside);
}

double TAxisLayout::Value(qreal pixel) const
{
    return ValueAt((pixel - Start) / Length, Range, Log);
}

TPlotLayout LayOutPlot(const TPlotContent& content, const TPlotRanges& ranges, const QRectF& area,
                       const QFontMetricsF& metrics)
{
    TPlotLayout layout;
    layout.Area = area;
    layout.X.Range = ranges.X;
    layout.X.Log = content.LogX;
    layout.Y.Range = ranges.Y;
    layout.Y.Log = content.LogY;
    const qreal line = metrics.height();

    qreal top = area.top() + kPlotMargin;
    if (!content.Title.empty()) {
        layout.TitleHeight = line * 1.2;
        top += layout.TitleHeight + line * 0.3;
    }
    top = LayOutLegend(content, area, metrics, top, layout.Legend);

    // The plot's height sets the y ticks, whose texts set its left edge,
    // whose width sets the x ticks.
    const qreal bottom =
        area.bottom() - kPlotMargin - line /* x title */ - line * 0.5 - line /* x texts */ - kTickLength - 4;
    const qreal height = std::max<qreal>(bottom - top, 10);
    layout.Y.Ticks = AxisTicks(layout.Y.Range, layout.Y.Log, std::max(2, static_cast<int>(height / (line * 2.2))));
    qreal labelWidth = 0;
    for (const TTick& tick : layout.Y.Ticks)
        labelWidth = std::max(labelWidth, Advance(metrics, tick.Text));
    const qreal left = area.left() + kPlotMargin + line /* y title */ + line * 0.5 + labelWidth + kTickLength + 4;
    const qreal right =
        area.right() - kPlotMargin -
        (content.Raster ? ColourBarWidth(*content.Raster, metrics) : metrics.horizontalAdvance("0000") / 2);
    const qreal width = std::max<qreal>(right - left, 10);
    layout.X.Ticks = FittedXTicks(layout.X, width, metrics);

    layout.Plot = QRectF(left, top, width, height);
    layout.X.Start = layout.Plot.left();
    layout.X.Length = layout.Plot.width();
    layout.Y.Start = layout.Plot.bottom();
    layout.Y.Length = -layout.Plot.height();
    if (content.Raster)
        layout.ColourBar = LayOutColourBar(*content.Raster, layout.Plot, metrics);
    return layout;
}

QSize SmallestPlotSize(const TPlotContent& content, const QFontMetricsF& metrics)
{
    const qreal room = metrics.horizontalAdvance("00");
    QSize size(320, 240);
    // The legend's rows follow the width: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        const TPlotLayout layout = LayOutPlot(content, ContentRanges(content), QRectF(QPointF(), size), metrics);
        const qreal wider = Advance(metrics, content.XTitle) + room - layout.Plot.width();
        const qreal taller = Advance(metrics, content.YTitle) + room - layout.Plot.height();
        if (wider <= 0 && taller <= 0)
            break;
        size += QSize(static_cast<int>(std::ceil(std::max<qreal>(wider, 0))),
                      static_cast<int>(std::ceil(std::max<qreal>(taller, 0))));
    }
    return size;
}

}  // namespace rdcalc

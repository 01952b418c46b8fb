/*
 * Divides a rectangle among the title, legend, axes, plot and colour bar, and converts between
 * values and pixels along an axis. LayOutPlot is the way in: it builds the legend's texts, lays
 * everything out, then looks for curves that lie on each other and, if there are some, does it
 * again with that said in the legend. Within one pass the order is fixed, as each part needs the
 * one before: the legend's rows set the plot's height, the height the y ticks, their texts the
 * width, and the width the x ticks. SmallestPlotSize runs the same layout on growing sizes until
 * the axis titles fit.
 */
#include "plotlayout.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "colourscale.h"

namespace rdcalc {

namespace {

// Keeps the coordinates handed to the painter within bounds when a zoom puts values enormously far
// away.
constexpr qreal kFarOutside = 1e6;  // pixels; farther points are drawn there
constexpr qreal kLegendGap = 18;    // between the entries of a row
constexpr qreal kBarGap = 16;       // between the plot and a colour bar
constexpr qreal kBarWidth = 16;

const char kRightAxisNote[] = " (правая ось)";
// This note and the next end with an opening quote; LegendTexts adds the other curve's name and
// the closing quote.
const char kLiesOnNote[] = " — совпадает с «";
const char kLiesOnInPartsNote[] = " — местами совпадает с «";

// The position of a value along an axis, from 0 at its start to 1 at its end.
double Fraction(double value, TAxisRange range, bool logarithmic)
{
    if (logarithmic)
        return (std::log10(value) - std::log10(range.From)) / (std::log10(range.To) - std::log10(range.From));
    // Halved before subtracting, so that a range wider than the largest double does not overflow:
    // from -1.5e308 to 1.5e308 the plain difference would be infinite.
    return (value / 2 - range.From / 2) / (range.To / 2 - range.From / 2);
}

// The way back from a share to a value; shares below 0 or above 1 go on beyond the range. On a
// logarithmic axis from 1 to 100, 0.5 gives 10.
double ValueAt(double fraction, TAxisRange range, bool logarithmic)
{
    if (logarithmic)
        return std::pow(10.0, std::log10(range.From) + fraction * (std::log10(range.To) - std::log10(range.From)));
    return range.From + fraction * (range.To - range.From);
}

std::vector<TTick> AxisTicks(TAxisRange range, bool logarithmic, int maxTicks)
{
    if (logarithmic) {
        // With fewer than two major ticks a logarithmic axis could hardly be read, so it then
        // takes evenly spaced ones. Their places are still computed logarithmically, as the axis
        // itself stays logarithmic.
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

qreal LabelWidth(const QFontMetricsF& metrics, const std::vector<TTick>& ticks)
{
    qreal width = 0;
    for (const TTick& tick : ticks)
        width = std::max(width, Advance(metrics, tick.Text));
    return width;
}

// The texts of the legend: each named curve's name, with the axis it is
// drawn against where there are two, and the curve drawn before it that
// it lies on.
std::vector<std::string> LegendTexts(const TPlotContent& content, const TPlotFit& fit, const TCurveOverlaps* overlaps)
{
    // The note on the right axis is needed only if some curve is drawn against it.
    const bool twoAxes = std::find(fit.OnRight.begin(), fit.OnRight.end(), true) != fit.OnRight.end();
    std::vector<std::string> texts;
    for (std::size_t c = 0; c < content.Curves.size(); ++c) {
        std::string text = content.Curves[c].Name;
        if (twoAxes && fit.OnRight[c])
            text += kRightAxisNote;
        // LiesOn holds the index of the curve underneath, negative where there is none.
        if (const int under = overlaps ? overlaps->LiesOn[c] : -1; under >= 0 && !text.empty())
            text += (overlaps->Everywhere[c] ? kLiesOnNote : kLiesOnInPartsNote) +
                    content.Curves[std::size_t(under)].Name + "»";
        texts.push_back(std::move(text));
    }
    return texts;
}

// The legend's entries in centred rows below the title; returns the top of
// the plot below them.
qreal LayOutLegend(const std::vector<std::string>& texts, const QRectF& area, const QFontMetricsF& metrics, qreal top,
                   std::vector<TLegendEntry>& legend)
{
    legend.clear();
    const qreal line = metrics.height();
    qreal x = area.left() + kPlotMargin;
    qreal rowWidth = 0;
    std::vector<TLegendEntry> row;
    // Entries are first placed from the left margin; when a row is complete and its width known,
    // it is shifted as a whole and handed to the legend.
    auto endRow = [&] {
        const qreal shift = (area.width() - 2 * kPlotMargin - rowWidth) / 2;
        for (TLegendEntry& entry : row) {
            entry.Box.translate(shift, 0);
            legend.push_back(std::move(entry));
        }
        row.clear();
        rowWidth = 0;
        x = area.left() + kPlotMargin;
        top += line * 1.3;
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Curves without a text take no place, which is why each entry carries its curve's index.
        if (texts[i].empty())
            continue;
        const qreal width = kLegendLine + 6 + Advance(metrics, texts[i]) + kLegendGap;
        // A row gets at least one entry, so a text wider than the area stands alone instead of
        // leaving an empty row above it.
        if (!row.empty() && x + width > area.right() - kPlotMargin)
            endRow();
        row.push_back({QRectF(x, top, width - kLegendGap, line), static_cast<int>(i), texts[i]});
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
    // A first guess at seven digits to a text; the loop below corrects it by the real texts.
    int maxTicks = std::max(2, static_cast<int>(width / metrics.horizontalAdvance("0000000")));
    for (;;) {
        std::vector<TTick> ticks = AxisTicks(axis.Range, axis.Log, maxTicks);
        qreal widest = 0;
        int labelled = 0;
        for (const TTick& tick : ticks) {
            widest = std::max(widest, Advance(metrics, tick.Text));
            labelled += tick.Major;
        }
        // Only major ticks count as labelled. Eight texts of 45 pixels with 14 between them need
        // 472, too much for a width of 400, while six need 354 and fit. The texts are measured
        // anew each round, since other ticks can have longer ones. At two ticks the search ends
        // whether they fit or not.
        if (maxTicks <= 2 || labelled * (widest + metrics.horizontalAdvance("00")) <= width)
            return ticks;
        --maxTicks;
    }
}

// The colour bar's ticks at most, and the width the bar, its texts and its
// title take right of the plot.
constexpr int kMostBarTicks = 8;

// Needed before the plot has its width, so it repeats the sums of LayOutColourBar; change the two
// together. The last one and a half lines hold the title, whose centre is a line beyond the texts,
// and the half of its height on the far side.
qreal ColourBarWidth(const TPlotRaster& raster, const QFontMetricsF& metrics)
{
    const qreal labels =
        std::max(LabelWidth(metrics, LinearTicks(raster.Scale, kMostBarTicks)), Advance(metrics, kNoValueText));
    return kBarGap + kBarWidth + kTickLength + 4 + labels + metrics.height() * 1.5;
}

TColourBarLayout LayOutColourBar(const TPlotRaster& raster, const QRectF& plot, const QFontMetricsF& metrics)
{
    const qreal line = metrics.height();
    TColourBarLayout bar;
    const qreal left = plot.right() + kBarGap;
    bar.NoValue = QRectF(left, plot.bottom() - line, kBarWidth, line);
    // The bar fills what the "no value" box at the bottom leaves, less a gap. With a plot 300 high
    // and lines of 15 that is 300 - 15 - 12 = 273 pixels. The minimum of 10 keeps the axis length
    // from reaching zero in a tiny plot.
    bar.Bar = QRectF(left, plot.top(), kBarWidth, std::max<qreal>(bar.NoValue.top() - line * 0.8 - plot.top(), 10));
    bar.Axis.Range = raster.Scale;
    bar.Axis.Start = bar.Bar.bottom();
    // Negative, as on the y axes: low values are at the bottom, where pixels are largest.
    bar.Axis.Length = -bar.Bar.height();
    bar.Axis.Ticks = LinearTicks(raster.Scale, std::max(2, static_cast<int>(bar.Bar.height() / (line * 2.2))));
    bar.TextLeft = bar.Bar.right() + kTickLength + 4;
    bar.TitleCenter =
        bar.TextLeft + std::max(LabelWidth(metrics, bar.Axis.Ticks), Advance(metrics, kNoValueText)) + line;
    return bar;
}

// The layout but for the overlaps of its curves, with the legend's texts.
TPlotLayout LayOut(const TPlotContent& content, const TPlotFit& fit, const TPlotRanges& ranges, const QRectF& area,
                   const QFontMetricsF& metrics, const std::vector<std::string>& legend)
{
    TPlotLayout layout;
    // Start and Length of the axes are set only once the plot's rectangle is known, further down,
    // so nothing before that may ask an axis for a pixel.
    layout.Area = area;
    layout.X.Range = ranges.X;
    layout.X.Log = content.LogX;
    layout.Y.Range = ranges.Y;
    layout.Y.Log = content.LogY;
    layout.YTitle = YAxisTitle(content, fit);
    layout.OnRight = fit.OnRight;
    layout.Outliers = fit.Outliers;
    // Whether there is a right axis is settled by the fit, not by the zoom, so it does not come
    // and go while zooming.
    if (fit.Ranges.Y2) {
        // Shown as zoomed where the zoom has it, else whole.
        TAxisLayout y2;
        y2.Range = ranges.Y2.value_or(*fit.Ranges.Y2);
        y2.Log = content.LogY;
        layout.Y2 = y2;
    }
    const qreal line = metrics.height();

    qreal top = area.top() + kPlotMargin;
    if (!content.Title.empty()) {
        layout.TitleHeight = line * 1.2;
        top += layout.TitleHeight + line * 0.3;
    }
    top = LayOutLegend(legend, area, metrics, top, layout.Legend);

    // The plot's height sets the y ticks, whose texts set its left (and
    // right) edge, whose width sets the x ticks.
    const qreal bottom =
        area.bottom() - kPlotMargin - line /* x title */ - line * 0.5 - line /* x texts */ - kTickLength - 4;
    // Kept above zero, since Value divides by an axis's length; in a very small area the plot then
    // reaches over its edge.
    const qreal height = std::max<qreal>(bottom - top, 10);
    // One tick to 2.2 lines of text: with lines of 15 pixels, a height of 340 takes ten.
    const int yTicks = std::max(2, static_cast<int>(height / (line * 2.2)));
    layout.Y.Ticks = AxisTicks(layout.Y.Range, layout.Y.Log, yTicks);
    const qreal left = area.left() + kPlotMargin + line /* y title */ + line * 0.5 +
                       LabelWidth(metrics, layout.Y.Ticks) + kTickLength + 4;
    qreal rightRoom = metrics.horizontalAdvance("0000") / 2;
    // A map's colour bar takes the place of a right axis's ticks and title.
    if (content.Raster) {
        rightRoom = ColourBarWidth(*content.Raster, metrics);
    } else if (layout.Y2) {
        // Given the same limit as the left axis, though its own range may lead to a different
        // number of ticks.
        layout.Y2->Ticks = AxisTicks(layout.Y2->Range, layout.Y2->Log, yTicks);
        rightRoom = kTickLength + 4 + LabelWidth(metrics, layout.Y2->Ticks) + line * 0.5 + line /* its title */;
    }
    const qreal right = area.right() - kPlotMargin - rightRoom;
    const qreal width = std::max<qreal>(right - left, 10);
    layout.X.Ticks = FittedXTicks(layout.X, width, metrics);

    layout.Plot = QRectF(left, top, width, height);
    layout.X.Start = layout.Plot.left();
    layout.X.Length = layout.Plot.width();
    for (TAxisLayout* y : {&layout.Y, layout.Y2 ? &*layout.Y2 : nullptr})
        if (y) {
            y->Start = layout.Plot.bottom();
            // Negative because values grow upwards and pixels downwards. The code that uses an
            // axis must not take its length to be positive.
            y->Length = -layout.Plot.height();
        }
    if (content.Raster)
        layout.ColourBar = LayOutColourBar(*content.Raster, layout.Plot, metrics);
    return layout;
}

// Compares the curves by their pixels in this layout, so the outcome depends on the zoom and the
// size. Samples without a value or out of sight take no part. The left axis's kind serves both y
// axes, as they share it.
TCurveOverlaps Overlaps(const TPlotContent& content, const TPlotLayout& layout)
{
    return FindOverlaps(content, [&](int curve, int sample) -> std::optional<QPointF> {
        const QPointF value = content.Curves[std::size_t(curve)].Samples[std::size_t(sample)];
        if (!HasValue(value, layout.X.Log, layout.Y.Log))
            return std::nullopt;
        const QPointF at = layout.Map(curve, value);
        if (!layout.Plot.adjusted(-1, -1, 1, 1).contains(at))
            return std::nullopt;
        return at;
    });
}

}  // namespace

qreal TAxisLayout::Pixel(double value) const
{
    const qreal pixel = Start + Fraction(value, Range, Log) * Length;
    const qreal end = Start + Length;
    // The ends are sorted first because a y axis starts at its larger pixel. With Start 400 and
    // Length -300 the result stays between -999900 and 1000400.
    return std::clamp(pixel, std::min(Start, end) - kFarOutside, std::max(Start, end) + kFarOutside);
}

double TAxisLayout::Value(qreal pixel) const
{
    // Not limited to the axis: a pixel beyond its ends gives a value beyond the range. With Start
    // 400 and Length -300, pixel 250 lies halfway.
    return ValueAt((pixel - Start) / Length, Range, Log);
}

const TAxisLayout& TPlotLayout::YOf(int curve) const
{
    // Any index that names no curve, such as kRasterCells, falls back to the left axis.
    const bool right = Y2 && curve >= 0 && std::size_t(curve) < OnRight.size() && OnRight[std::size_t(curve)];
    return right ? *Y2 : Y;
}

TPlotRanges TPlotLayout::Ranges() const
{
    return {X.Range, Y.Range, Y2 ? std::optional(Y2->Range) : std::nullopt};
}

std::string YAxisTitle(const TPlotContent& content, const TPlotFit& fit)
{
    // With a right axis in use each axis bears its own title. Without one its curves are on the
    // left axis, whose title then names both.
    if (fit.Ranges.Y2 || content.Y2Title.empty())
        return content.YTitle;
    return content.YTitle.empty() ? content.Y2Title : content.YTitle + ", " + content.Y2Title;
}

TPlotLayout LayOutPlot(const TPlotContent& content, const TPlotFit& fit, const TPlotRanges& ranges, const QRectF& area,
                       const QFontMetricsF& metrics)
{
    TPlotLayout layout = LayOut(content, fit, ranges, area, metrics, LegendTexts(content, fit, nullptr));
    TCurveOverlaps overlaps = Overlaps(content, layout);
    if (std::any_of(overlaps.LiesOn.begin(), overlaps.LiesOn.end(), [](int c) { return c >= 0; })) {
        // The legend says which curve lies on which, which may take another
        // row: the curves are laid out again below it.
        layout = LayOut(content, fit, ranges, area, metrics, LegendTexts(content, fit, &overlaps));
        // Found again because another legend row makes the plot lower and moves the curves; the
        // overlaps kept must match the pixels finally drawn.
        overlaps = Overlaps(content, layout);
    }
    layout.Overlaps = std::move(overlaps);
    return layout;
}

// Measures with the whole plot shown, not with the current zoom. The x title must fit the plot's
// width, and the titles of the y axes its height, each with two digits' width to spare.
QSize SmallestPlotSize(const TPlotContent& content, const TPlotFit& fit, const QFontMetricsF& metrics)
{
    const qreal room = metrics.horizontalAdvance("00");
    const qreal title =
        std::max(Advance(metrics, YAxisTitle(content, fit)), fit.Ranges.Y2 ? Advance(metrics, content.Y2Title) : 0);
    QSize size(320, 240);
    // The legend's rows follow the width: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        const TPlotLayout layout = LayOutPlot(content, fit, fit.Ranges, QRectF(QPointF(), size), metrics);
        // What is missing is added to the size. A title of 400 pixels and 14 of room against a
        // plot 250 wide ask for 164 more.
        const qreal wider = Advance(metrics, content.XTitle) + room - layout.Plot.width();
        const qreal taller = title + room - layout.Plot.height();
        if (wider <= 0 && taller <= 0)
            break;
        // Rounded up so that no fraction of a pixel is missing, and held at zero so that a side
        // with room to spare does not shrink while the other grows.
        size += QSize(static_cast<int>(std::ceil(std::max<qreal>(wider, 0))),
                      static_cast<int>(std::ceil(std::max<qreal>(taller, 0))));
    }
    return size;
}

}  // namespace rdcalc

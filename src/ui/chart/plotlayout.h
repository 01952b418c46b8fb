#pragma once
// Where the parts of a plot go in a rectangle, and where a value lies on
// it: the title, the legend's rows, the plot area, the ticks that fit
// along each axis (a right one where curves are drawn against it), a
// map's colour bar, and the mapping between the curves' values and pixels
// (linear or logarithmic, the same for both axes).

#include <QFontMetricsF>
#include <QRectF>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "axisticks.h"
#include "curveoverlap.h"
#include "plotcontent.h"
#include "plotranges.h"

namespace rdcalc {

// One axis laid out: its values, its kind, its ticks, and the pixel of its
// start and how far its end lies from it (negative upwards).
struct TAxisLayout {
    TAxisRange Range;
    bool Log = false;
    std::vector<TTick> Ticks;
    qreal Start = 0, Length = 1;

    // The pixel of a value, held within a million pixels of the axis.
    qreal Pixel(double value) const;
    double Value(qreal pixel) const;
};

struct TLegendEntry {
    QRectF Box;  // its line and its text
    int Curve = 0;
    std::string Text;  // the curve's name, with its axis and what it lies on
};

// A map's colour bar, right of the plot: the bar with its values along it
// (its axis: ticks and the pixels of its values), the swatch of "no value"
// below it, where the texts of both begin, and the middle of the bar's
// title, which runs up along it.
struct TColourBarLayout {
    QRectF Bar, NoValue;
    TAxisLayout Axis;
    qreal TextLeft = 0, TitleCenter = 0;
};

struct TPlotLayout {
    QRectF Area, Plot;
    TAxisLayout X, Y;
    std::optional<TAxisLayout> Y2;  // where curves are drawn against a right axis
    std::string YTitle;             // the left axis's, as YAxisTitle gives it
    qreal TitleHeight = 0;
    std::vector<TLegendEntry> Legend;
    std::optional<TColourBarLayout> ColourBar;  // a map's
    std::vector<bool> OnRight;                  // by curve, as the fit put them
    std::vector<TSampleRef> Outliers;           // the fit's, marked at the frame
    TCurveOverlaps Overlaps;

    // The y axis the curve is drawn against.
    const TAxisLayout& YOf(int curve) const;
    // The pixel of a value against the left y axis, or the curve's.
    QPointF Map(QPointF value) const { return {X.Pixel(value.x()), Y.Pixel(value.y())}; }
    QPointF Map(int curve, QPointF value) const { return {X.Pixel(value.x()), YOf(curve).Pixel(value.y())}; }
    QPointF Unmap(QPointF pixel) const { return {X.Value(pixel.x()), Y.Value(pixel.y())}; }
    // The ranges shown.
    TPlotRanges Ranges() const;
};

// Room around the plot and the legend's parts, in pixels.
constexpr qreal kPlotMargin = 12;
constexpr qreal kTickLength = 5;
constexpr qreal kLegendLine = 28;

// The layout of the content, fitted as the fit says, showing the ranges
// in the area, for texts of these metrics.
TPlotLayout LayOutPlot(const TPlotContent& content, const TPlotFit& fit, const TPlotRanges& ranges, const QRectF& area,
                       const QFontMetricsF& metrics);

// The left y axis's title: its own curves', and the right axis's curves'
// too where they are drawn against it.
std::string YAxisTitle(const TPlotContent& content, const TPlotFit& fit);

// The smallest area in which the content's plot leaves its axis titles
// room along the plot area.
QSize SmallestPlotSize(const TPlotContent& content, const TPlotFit& fit, const QFontMetricsF& metrics);

}  // namespace rdcalc

#pragma once
// What a plot shows: its curves with their names and pens, or a map of
// coloured cells with its colour bar; its titles, the kinds of its axes,
// its marked values and points and the text shown when nothing can be
// drawn. A curve is drawn through its samples in order; a sample without a
// value (NaN, or not above zero on a logarithmic axis) leaves a gap.

#include <QColor>
#include <QPointF>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "axisticks.h"

namespace rdcalc {

// The y axis a curve is drawn against: the left one; or the right one,
// where the curve's values would squeeze the others to a sliver of the
// plot (see FitContent), else the left one too.
enum class TCurveAxis { Left, RightIfApart };

struct TPlotCurve {
    std::string Name;  // in the legend
    QColor Color;
    Qt::PenStyle Style = Qt::SolidLine;
    std::vector<QPointF> Samples;  // in the order they are joined
    TCurveAxis Axis = TCurveAxis::Left;
    // Whether a lone value far beyond the rest of the curve (the partial sum
    // of a series that does not converge, at its end) is left out of the
    // range the plot shows, and marked at the frame (see FitContent).
    bool LeavesOutliersOut = false;
};

// A dashed line across the plot at a value of one axis, labelled: the
// entered x or t, or the value a curve tends to.
struct TPlotMark {
    bool Horizontal = false;  // at a value of y; else at one of x
    double Value = 0;
    std::string Text;
};

// A point marked on the plot with a ring and a cross that show on every
// colour, labelled beside it: the entered point on a map.
struct TPlotMarker {
    QPointF At;
    std::string Text;
};

// Values on an evenly spaced grid of x and y (linear axes), each drawn as a
// cell of its colour centred on its sample and reaching halfway to its
// neighbours; a cell without a value (NaN) in the colour of "no value".
struct TPlotRaster {
    std::vector<double> Xs, Ys;  // increasing
    std::vector<double> Values;  // y by y, each y's in the order of the xs
    TAxisRange Scale;            // the values the colours span, low to high
    std::string ScaleTitle;      // along the colour bar
};

// The sample of a raster's cells that a TSampleRef names: its index among
// the values.
constexpr int kRasterCells = -2;

struct TPlotContent {
    std::string Title;
    // The axes' titles: the left y axis's names the curves that stay on it,
    // the right one's those that may go there; where they do not, the left
    // axis names both ("n(x, t), d²n/dx²").
    std::string XTitle, YTitle, Y2Title;
    // What the read-out of the pointer calls the axes' values ("x", "n").
    std::string XName = "x", YName = "y", Y2Name = "y₂";
    bool LogX = false, LogY = false;  // the right axis is of y's kind
    std::vector<TPlotCurve> Curves;
    // Shown inside the plot when no curve has a value to draw.
    std::string EmptyText;
    std::vector<TPlotMark> Marks;
    std::vector<TPlotMarker> Markers;
    std::optional<TPlotRaster> Raster;
};

// A sample of a curve: its index among the curves and among their samples.
struct TSampleRef {
    int Curve = -1;
    int Sample = -1;
    bool operator==(const TSampleRef&) const = default;
};

// Whether the sample has a place on axes of these kinds.
inline bool HasValue(QPointF sample, bool logX, bool logY)
{
    return std::isfinite(sample.x()) && std::isfinite(sample.y()) && (!logX || sample.x() > 0) &&
           (!logY || sample.y() > 0);
}

}  // namespace rdcalc

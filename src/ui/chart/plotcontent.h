#pragma once
// What a plot shows: its curves with their names and pens, or a map of
// coloured cells with its colour bar; its titles, the kinds of its axes,
// its marked values and the text shown when nothing can be drawn. A curve
// is drawn through its samples in order; a sample without a value (NaN, or
// not above zero on a logarithmic axis) leaves a gap.

#include <QColor>
#include <QPointF>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "axisticks.h"

namespace rdcalc {

struct TPlotCurve {
    std::string Name;  // in the legend
    QColor Color;
    Qt::PenStyle Style = Qt::SolidLine;
    std::vector<QPointF> Samples;  // in the order they are joined
};

// A dashed line across the plot at a value of one axis, labelled: the
// entered x or t, or the value a curve tends to.
struct TPlotMark {
    bool Horizontal = false;  // at a value of y; else at one of x
    double Value = 0;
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
    std::string XTitle, YTitle;
    bool LogX = false, LogY = false;
    std::vector<TPlotCurve> Curves;
    // Shown inside the plot when no curve has a value to draw.
    std::string EmptyText;
    std::vector<TPlotMark> Marks;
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

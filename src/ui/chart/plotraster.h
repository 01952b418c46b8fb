#pragma once
// A map on a plot: the colours of its values on a perceptually uniform
// scale (viridis, dark blue to yellow), its cells, which cell lies under a
// point, and its colour bar: the bar with ticks of its values, its title
// along it and the swatch of "no value" below it.

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <optional>

#include "plotcontent.h"
#include "plotlayout.h"

namespace rdcalc {

// The colour of a cell without a value: a neutral grey, apart from the scale.
extern const QColor kNoValueColor;
// Its name beside its swatch.
extern const char kNoValueText[];

// The colour of the value on the scale (its ends the scale's ends; values
// beyond them the colour of the nearer end); kNoValueColor for NaN.
QColor ScaleColor(double value, TAxisRange scale);

// The ranges that show the whole grid, its samples at the frame.
TPlotRanges RasterRanges(const TPlotRaster& raster);

// The width the colour bar, its texts and its title take right of the plot.
qreal ColourBarWidth(const TPlotRaster& raster, const QFontMetricsF& metrics);
TColourBarLayout LayOutColourBar(const TPlotRaster& raster, const QRectF& plot, const QFontMetricsF& metrics);

// The index of the cell at the pixel, if one is drawn there; the middle of
// the part of a cell the plot shows.
std::optional<int> CellAt(const TPlotRaster& raster, const TPlotLayout& layout, QPointF pixel);
std::optional<QPointF> CellMiddle(const TPlotRaster& raster, const TPlotLayout& layout, int cell);

// The cells inside the plot, and the colour bar.
void PaintRaster(QPainter& painter, const TPlotLayout& layout, const TPlotRaster& raster);
void PaintColourBar(QPainter& painter, const TPlotLayout& layout, const TPlotRaster& raster);

}  // namespace rdcalc

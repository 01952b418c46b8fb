#pragma once
// What lies where on a laid-out plot: the sample nearest a pixel (on a
// map, the cell under it), where a sample is drawn, and the samples a
// cursor moved by the keys goes to: the next one of its curve that is
// drawn, the curve above or below it at the same place, the map's
// neighbouring cell.

#include <QPointF>
#include <optional>

#include "plotcontent.h"
#include "plotlayout.h"

namespace rdcalc {

// The sample nearest the pixel, within a few pixels; on a map, the cell
// under it.
std::optional<TSampleRef> SampleAt(const TPlotContent& content, const TPlotLayout& layout, QPointF pixel);

// Where a sample is drawn (on a map, the middle of the part of the cell
// shown); none where it is not.
std::optional<QPointF> PositionOf(const TPlotContent& content, const TPlotLayout& layout, TSampleRef sample);

// The index of the map's cell at the pixel, if one is drawn there.
std::optional<int> CellAt(const TPlotRaster& raster, const TPlotLayout& layout, QPointF pixel);

// The rectangle of a map's cell in pixels, reaching halfway to its neighbours.
QRectF CellRect(const TPlotRaster& raster, const TPlotLayout& layout, int column, int row);

// Where a sample with a value lies, inside the plot or beyond it (a map's
// cell: its middle); none for a sample without a value.
std::optional<QPointF> ValuePixel(const TPlotContent& content, const TPlotLayout& layout, TSampleRef sample);

// Where a cursor goes from the sample by the keys: `along` samples along
// its curve (or columns of a map), skipping those without a value;
// `across` curves up (positive) or down, to the one nearest above or below
// at the same sample (or rows of a map). None where there is nothing that
// way. The sample may lie beyond what the plot shows.
std::optional<TSampleRef> CursorStep(const TPlotContent& content, const TPlotLayout& layout, TSampleRef from, int along,
                                     int across);

// Where a cursor starts: the drawn sample nearest the middle of the plot.
std::optional<TSampleRef> CursorStart(const TPlotContent& content, const TPlotLayout& layout);

}  // namespace rdcalc

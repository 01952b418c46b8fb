#pragma once
// Painting a map: its cells inside the plot, and its colour bar with the
// ticks of its values, its title along it and the swatch of "no value"
// below it. On a device of pixels the cells are an image of a pixel each,
// drawn without smoothing; on a drawing (SVG, PDF) each run of cells of
// one colour in a row is a rectangle of its exact colour, so that a viewer
// shows every cell crisp, in the colour the bar gives its value.

#include <QPainter>

#include "plotcontent.h"
#include "plotlayout.h"

namespace rdcalc {

void PaintRaster(QPainter& painter, const TPlotLayout& layout, const TPlotRaster& raster);
void PaintColourBar(QPainter& painter, const TPlotLayout& layout, const TPlotRaster& raster);

// Whether the painter draws shapes rather than pixels (SVG, PDF, print).
bool PaintsShapes(const QPainter& painter);

}  // namespace rdcalc

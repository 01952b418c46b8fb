#pragma once
// Painting a laid-out plot onto any paint device: the title, the legend,
// the grid, ticks and texts of both axes, the frame, the axis titles, the
// curves inside the frame, the marked x, and the text for a plot with
// nothing to draw. The screen, images, SVG and PDF share it.

#include <QPainter>

#include "plotcontent.h"
#include "plotlayout.h"

namespace rdcalc {

void PaintPlot(QPainter& painter, const TPlotLayout& layout, const TPlotContent& content);

}  // namespace rdcalc

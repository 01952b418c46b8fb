#pragma once
// Painting a laid-out plot onto any paint device: the title, the legend,
// the grid, ticks and texts of the axes (a right one where curves are
// drawn against it), the frame, the axis titles, a map's cells and colour
// bar, the curves inside the frame (in turns where they lie on each
// other), the marked values and points, the values beyond the frame that
// the fit left out, and the text for a plot with nothing to draw. The
// screen, images, SVG and PDF share it.

#include <QPainter>

#include "plotcontent.h"
#include "plotlayout.h"

namespace rdcalc {

void PaintPlot(QPainter& painter, const TPlotLayout& layout, const TPlotContent& content);

}  // namespace rdcalc

#pragma once
// What the screen draws over a plot and files do not: the ring of the
// sample the mouse or the keys' cursor is on, and the read-out of the
// values under the pointer or at the cursor, in a box in the corner of the
// plot away from them.

#include <QPainter>
#include <QString>
#include <optional>

#include "plotcontent.h"
#include "plotlayout.h"

namespace rdcalc {

// A ring around the point: in the curve's colour on white, or, on a map
// (no colour), white and black so that it shows on every colour.
void PaintSampleRing(QPainter& painter, QPointF at, std::optional<QColor> colour);

// The read-out's text for a pixel of the plot: the values of the axes
// there, as precise as a pixel tells them ("x = 0,734   n = 0,412").
QString PointerReadout(const TPlotContent& content, const TPlotLayout& layout, QPointF pixel);
// For a sample: its curve's name and its values to about seven digits.
QString SampleReadout(const TPlotContent& content, const TPlotLayout& layout, TSampleRef sample);

// The read-out in a box at the top of the plot, in the corner farther from
// the point.
void PaintReadout(QPainter& painter, const TPlotLayout& layout, QPointF awayFrom, const QString& text);

}  // namespace rdcalc

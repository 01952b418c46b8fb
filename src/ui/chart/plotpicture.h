#pragma once
// A plot as a picture: a PNG image, an SVG or PDF drawing, made in memory
// by the painting of the screen (a map's cells as rectangles of their
// exact colours in the drawings), at the size of the plot on the screen.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace rdcalc {

class TPlotCanvas;

enum class TPictureFormat { Png, Svg, Pdf };

// The plot drawn at the given size in pixels, as an image of twice as many
// pixels at the screen's resolution (for print and zoom).
QImage ViewImage(const TPlotCanvas& canvas, QSize size);

// The bytes of the picture's file; empty when the drawing could not be made.
QByteArray PictureBytes(const TPlotCanvas& canvas, QSize size, TPictureFormat format);

}  // namespace rdcalc

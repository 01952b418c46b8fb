#pragma once
// Small contents for the chart's tests: curves of a function over evenly
// spaced x, and a raster of distinct values with a few cells without one.

#include <cmath>
#include <functional>

#include "ui/chart/plotcontent.h"

namespace rdcalc::test {

inline TPlotCurve CurveOf(const std::string& name, int samples, double from, double to,
                          const std::function<double(double)>& f, QColor color = Qt::blue)
{
    TPlotCurve curve;
    curve.Name = name;
    curve.Color = color;
    for (int k = 0; k < samples; ++k) {
        const double x = from + (to - from) * k / (samples - 1);
        curve.Samples.emplace_back(x, f(x));
    }
    return curve;
}

// columns x rows cells over 0..1 by 0..2, the value of a cell its index,
// every seventh cell without a value; the scale spans them.
inline TPlotRaster RasterOf(int columns, int rows)
{
    TPlotRaster raster;
    for (int ix = 0; ix < columns; ++ix)
        raster.Xs.push_back(double(ix) / (columns - 1));
    for (int iy = 0; iy < rows; ++iy)
        raster.Ys.push_back(2.0 * iy / (rows - 1));
    for (int j = 0; j < columns * rows; ++j)
        raster.Values.push_back(j % 7 == 3 ? NAN : double(j));
    raster.Scale = {0, double(columns * rows - 1)};
    raster.ScaleTitle = "z";
    return raster;
}

inline TPlotContent MapOf(int columns, int rows)
{
    TPlotContent content;
    content.Title = "map";
    content.XTitle = "x";
    content.YTitle = "t";
    content.Raster = RasterOf(columns, rows);
    return content;
}

}  // namespace rdcalc::test

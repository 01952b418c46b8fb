#pragma once
// The map view: n(x, t), log10 of the size of its true error or log10 of
// the size of the residual over the map's grid of x and t, as coloured
// cells with a colour bar: the points that have come, all of them or the
// coarse ones first. A point without a value (a fault, no true solution, an
// error or residual of 0) is a cell of "no value". The entered point is
// marked on it.

#include <optional>
#include <string>
#include <vector>

#include "plotcurves.h"

namespace rdcalc {

// The map's points drawn as its cells, y (t) by y, and their x and t: all
// once all have come, else the coarse ones once they have, else none.
struct TMapCells {
    std::vector<int> Indices;  // into the map's grid
    std::vector<double> Xs, Ts;
};
TMapCells MapCells(const TPlotData& data);

// The mapped value at the map's point: n; log10 |n - n_true| to two
// decimals; log10 |residual|. NaN where the point has none (or has not come).
double MappedValue(const TPlotData& data, int index, TMapQuantity quantity);

// What the colour bar says of the quantity: "n(x, t)", "lg |ошибка n|",
// "lg |погрешность|".
std::string MapQuantityName(TMapQuantity quantity);

// The line the point's text ends with for the logarithms: "lg |ошибка n| =
// -13,96", or why there is no value; none for n, which its fields show.
std::optional<std::string> MappedValueText(const TPlotData& data, int index, TMapQuantity quantity);

TPlotContent MapContent(const TPlotData& data, TMapQuantity quantity);

}  // namespace rdcalc

/*
 * Builds the map view from the points that have come. MapContent asks MapCells which points can be
 * drawn as a full rectangle, the whole grid or its coarse part, takes each cell's value from
 * MappedValue and fits the colour scale to the values found. MappedValueText reads the same
 * MappedValue, so a point's text and its colour agree. NaN marks a cell without a value
 * throughout.
 */
#include "plotmap.h"

#include <algorithm>
#include <cmath>

#include "accuracytexts.h"
#include "command/resultvalue.h"
#include "numbertext/numbertext.h"
#include "solver/grid.h"

namespace rdcalc {

namespace {

// An empty list counts as not come, since all_of alone would be true for it. The indices are not
// checked against the grid, so they must be made from the same request as the data.
bool AllCame(const TPlotData& data, const std::vector<int>& indices)
{
    const std::vector<std::optional<TPoint>>& points = data.Points(TPointSet::Map);
    return !indices.empty() &&
           std::all_of(indices.begin(), indices.end(), [&](int j) { return points[std::size_t(j)].has_value(); });
}

std::string MapTitle(const TPlotRequest& request, TMapQuantity quantity)
{
    const std::string inputs = " (" + SharedInputsText(request.Params) + ")";
    switch (quantity) {
    case TMapQuantity::N: return "Карта n(x, t)" + inputs;
    case TMapQuantity::TrueError: return "Карта ошибки n относительно точного решения" + inputs;
    case TMapQuantity::Residual: return "Карта погрешности уравнения" + inputs;
    }
    return {};
}

// log10 |residual|: none where it is 0 or not computed.
double ResidualSize(const TPoint& point)
{
    const std::optional<TResultValue> residual = ResultValue(point, TResultField::Residual);
    if (!residual)
        return NAN;
    // The logarithm is taken in extended precision and only then narrowed, so a size too small for
    // a double still keeps its logarithm. A size of 1e-14 gives -14; 0 would give minus infinity
    // and is turned into NaN.
    const long double size = std::fabs(ExtendedValue(*residual));
    return size > 0 && std::isfinite(size) ? static_cast<double>(std::log10(size)) : NAN;
}

}  // namespace

TMapCells MapCells(const TPlotData& data)
{
    const TPlotRequest& request = data.Request();
    const int xCount = static_cast<int>(request.MapX.size()), tCount = static_cast<int>(request.MapT.size());
    // Both counts are widened before they are multiplied, so the product is not formed in int.
    std::vector<int> all(static_cast<std::size_t>(xCount) * static_cast<std::size_t>(tCount));
    for (std::size_t j = 0; j < all.size(); ++j)
        all[j] = static_cast<int>(j);
    TMapCells cells;
    // The full grid is tried first, as it also contains the coarse points. While neither is
    // complete the cells stay empty, because a raster with holes in its rows could not be matched
    // to Xs and Ts.
    if (AllCame(data, all)) {
        cells = {std::move(all), request.MapX, request.MapT};
    } else if (std::vector<int> coarse = CoarseMapIndices(request); AllCame(data, coarse)) {
        // Xs and Ts come from the same CoarseIndices that CoarseMapIndices runs over, t outside
        // and x inside, so the cells' order fits the two axes. A change to one order needs the
        // same change to the other.
        cells.Indices = std::move(coarse);
        for (const int ix : CoarseIndices(xCount))
            cells.Xs.push_back(request.MapX[std::size_t(ix)]);
        for (const int it : CoarseIndices(tCount))
            cells.Ts.push_back(request.MapT[std::size_t(it)]);
    }
    return cells;
}

double MappedValue(const TPlotData& data, int index, TMapQuantity quantity)
{
    const std::optional<TPoint>& point = data.Points(TPointSet::Map)[std::size_t(index)];
    if (!point)
        return NAN;
    switch (quantity) {
    case TMapQuantity::N: return CurveValue(*point, TResultField::N, false);
    // An empty Log10 becomes NaN here; the reason for it stays in Gap, where MappedValueText picks
    // it up.
    case TMapQuantity::TrueError: return data.MapError(index).Log10.value_or(NAN);
    case TMapQuantity::Residual: return ResidualSize(*point);
    }
    return NAN;
}

std::string MapQuantityName(TMapQuantity quantity)
{
    switch (quantity) {
    case TMapQuantity::N: return "n(x, t)";
    case TMapQuantity::TrueError: return "lg |ошибка n|";
    case TMapQuantity::Residual: return "lg |погрешность|";
    }
    return {};
}

std::optional<std::string> MappedValueText(const TPlotData& data, int index, TMapQuantity quantity)
{
    if (quantity == TMapQuantity::N)
        return std::nullopt;
    const std::string name = MapQuantityName(quantity);
    const double value = MappedValue(data, index, quantity);
    // The step of 0.01 asks TickText for two decimals.
    if (!std::isnan(value))
        return name + " = " + TickText(value, 0.01);
    if (quantity == TMapQuantity::TrueError)
        return name + ": нет значения — " + MapGapText(data.MapError(index).Gap);
    // The place is tested before Check is read, as it is empty until the point has come.
    const std::optional<TPoint>& point = data.Points(TPointSet::Map)[std::size_t(index)];
    return name + ": нет значения — " + (point && point->Check ? "погрешность равна нулю" : "погрешность не вычислена");
}

TPlotContent MapContent(const TPlotData& data, TMapQuantity quantity)
{
    const TPlotRequest& request = data.Request();
    TPlotContent content;
    content.Title = MapTitle(request, quantity);
    content.XTitle = "Координата x";
    content.YTitle = "Время t";
    content.YName = "t";
    content.EmptyText = quantity == TMapQuantity::TrueError && request.Params.D < 0 ? "При D < 0 точного решения нет"
                                                                                    : "Нет точек для построения";
    const TMapCells cells = MapCells(data);
    TPlotRaster raster;
    raster.Xs = cells.Xs;
    raster.Ys = cells.Ts;
    raster.ScaleTitle = MapQuantityName(quantity);
    // The bounds start the wrong way round, so the first value sets both. With values 2 and 5 the
    // scale is 2 to 5; with one distinct value low equals high and FittedRange widens it; with
    // none low stays above high and the scale is 0 to 1.
    double low = INFINITY, high = -INFINITY;
    for (const int j : cells.Indices) {
        const double value = MappedValue(data, j, quantity);
        // A NaN is stored as well, because Values runs in step with the cells; it is only kept out
        // of the scale.
        raster.Values.push_back(value);
        if (!std::isnan(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    // A scale of a single value, or of none, still has a span.
    raster.Scale = low < high ? TAxisRange{low, high} : low == high ? FittedRange(low, high, false) : TAxisRange{0, 1};
    if (raster.Xs.empty()) {
        // Nothing yet: the frame of the whole map, without cells.
        raster.Xs = {request.MapX.front(), request.MapX.back()};
        // Two ends give each axis its extent while Values stays empty. front() and back() need
        // grids of at least one point.
        raster.Ys = {request.MapT.front(), request.MapT.back()};
    }
    content.Raster = std::move(raster);
    // The entered point (the map's t run to it, or further).
    const TProblemParams& p = request.Params;
    // The map's x ends at π/2 and both axes start at 0, so an entered point outside gets no
    // marker.
    if (!request.BeyondHalfPi && p.X >= 0 && p.T >= 0)
        content.Markers.push_back({QPointF(p.X, p.T), "x = " + NumberText(p.X) + ", t = " + NumberText(p.T)});
    return content;
}

}  // namespace rdcalc

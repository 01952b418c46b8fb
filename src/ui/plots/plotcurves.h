#pragma once
// The views as plots: each view's titles, axes and marked x, and its
// curves drawn from the points that have come, each curve one result
// field of one point set (or the initial profile n(x, 0) = x).

#include <optional>
#include <string>
#include <vector>

#include "accuracycurves.h"
#include "command/fields.h"
#include "ui/chart/plotcontent.h"
#include "plotdata.h"

namespace rdcalc {

// What the map shows: n(x, t), log10 of the size of its true error
// (n - n_true), or log10 of the size of the residual.
enum class TMapQuantity { N, TrueError, Residual };
constexpr int kMapQuantityCount = 3;

// The curves the profile and the convergence show on request besides
// their own, and what the map shows.
struct TCurveChoice {
    bool Nx = false;        // dn/dx
    bool Nxx = false;       // d²n/dx²
    bool ErrorN = false;    // the true error of n and its parts
    bool ErrorNxx = false;  // the same of d²n/dx²
    TMapQuantity Map = TMapQuantity::N;
};

// Where a curve's samples come from.
struct TCurveSource {
    TPointSet Set;
    std::optional<TResultField> Field;  // none: n(x, 0) = x
    bool Magnitude = false;
    std::optional<TErrorPart> Part = std::nullopt;  // the field's accuracy rather than its value
};

// The view's curves in the order they are drawn.
std::vector<TCurveSource> CurveSources(const TPlotRequest& request, TPlotView view, TCurveChoice choice);

// The curve's name in the legend.
std::string CurveName(const TPlotRequest& request, const TCurveSource& source);

// The curve's value at the point: NaN where the point has none, or where
// an extended value lies beyond the doubles.
double CurveValue(const TPoint& point, TResultField field, bool magnitude);

TPlotContent ViewContent(const TPlotData& data, TPlotView view, TCurveChoice choice);

// The inputs shared by the three views, as titles name them:
// "D = 1, членов ряда 100000".
std::string SharedInputsText(const TProblemParams& params);

}  // namespace rdcalc

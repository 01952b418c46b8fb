#include "plottexts.h"

#include "accuracycurves.h"
#include "command/resulttexts.h"
#include "foundation/failuretext.h"
#include "numbertext/numbertext.h"
#include "plotmap.h"
#include "undefinedvalues.h"

namespace rdcalc {

namespace {

const char* const kFileNames[kPlotViewCount] = {"profile", "evolution", "convergence", "map", "accuracy"};
// By TMapQuantity.
const char* const kMapFileNames[kMapQuantityCount] = {"map-n", "map-error", "map-residual"};

// What the window's labels call each result.
std::string FieldLabel(TResultField field)
{
    switch (field) {
    case TResultField::N: return "n(x, t) = ";
    case TResultField::Nt: return "dn/dt = ";
    case TResultField::Nx: return "dn/dx = ";
    case TResultField::Nxx: return "d2n/dx2 = ";
    case TResultField::Rhs: return "D*d2n/dx2-n+2*sin(x)*cos(3*x) = ";
    case TResultField::Residual:
    case TResultField::RelativeResidual: return "";  // the text has its own
    }
    return "";
}

std::string PointText(TPointSet set, const TPoint& point)
{
    const TProblemParams& p = point.Params;
    std::string text;
    if (PointSetVariable(set) == TPlotVariable::TermCount)
        text = "членов ряда: " + std::to_string(p.TermCount) + "\n";
    text += "x = " + NumberText(p.X) + "\n";
    text += IsSteadyState(set) ? std::string("t → ∞") : "t = " + NumberText(p.T);
    for (const TResultField field : kResultFields) {
        if (const std::optional<std::string> value = ResultText(point, field)) {
            text += "\n" + FieldLabel(field) + *value;
            if (field == TResultField::Nxx && SecondDerivativeDiverges(p))
                text += kDivergesNote;
        }
    }
    if (RelativeResidualUndefined(set, point))
        text += "\nотносительная погрешность не определена: dn/dt = 0";
    if (const std::optional<TFailure> fault = PointFault(set, point))
        text += "\n" + FailureDisplayText(fault->Message);
    return text;
}

}  // namespace

std::string SampleText(const TPlotData& data, TPlotView view, TCurveChoice choice, TSampleRef sample)
{
    if (sample.Curve == kRasterCells) {
        const std::vector<int> cells = MapCells(data).Indices;
        if (view != TPlotView::Map || sample.Sample < 0 || static_cast<std::size_t>(sample.Sample) >= cells.size())
            return {};
        const int index = cells[static_cast<std::size_t>(sample.Sample)];
        std::string text = PointText(TPointSet::Map, *data.Points(TPointSet::Map)[static_cast<std::size_t>(index)]);
        if (const std::optional<std::string> mapped = MappedValueText(data, index, choice.Map))
            text += "\n" + *mapped;
        return text;
    }
    const std::vector<TCurveSource> sources = CurveSources(data.Request(), view, choice);
    if (sample.Curve < 0 || static_cast<std::size_t>(sample.Curve) >= sources.size() || sample.Sample < 0)
        return {};
    const TCurveSource& source = sources[static_cast<std::size_t>(sample.Curve)];
    if (source.Part)
        return ErrorSampleText(data, *source.Field, sample.Sample);
    if (!source.Field) {
        const std::vector<double>& xs = data.Request().ProfileX;
        if (static_cast<std::size_t>(sample.Sample) >= xs.size())
            return {};
        const std::string x = NumberText(xs[static_cast<std::size_t>(sample.Sample)]);
        return "x = " + x + "\nn(x, 0) = " + x;
    }
    const TPoint* point = data.Sample(source.Set, sample.Sample);
    return point ? PointText(source.Set, *point) : std::string();
}

std::string ViewFileName(const TPlotRequest& request, TPlotView view, TCurveChoice choice)
{
    const TProblemParams& p = request.Params;
    std::string name =
        view == TPlotView::Map ? kMapFileNames[static_cast<int>(choice.Map)] : kFileNames[static_cast<int>(view)];
    name += "_D=" + NumberText(p.D) + "_terms=" + std::to_string(p.TermCount);
    // The map is of every x and t.
    if (view == TPlotView::Evolution || view == TPlotView::Convergence)
        name += "_x=" + NumberText(p.X);
    if (view == TPlotView::Profile || view == TPlotView::Convergence)
        name += "_t=" + NumberText(p.T);
    return name;
}

}  // namespace rdcalc

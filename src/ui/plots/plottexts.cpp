/*
 * Puts into words what lies under the mouse and proposes file names. SampleText receives a curve
 * and a sample number as the view was drawn, and has to lead them back to a point of a grid: map
 * cells through the list of drawn cells, curves through the same list of sources the view is built
 * from, and samples through the points that have come so far. PointText then writes the point's
 * inputs, results and fault. Because points arrive coarse first, the same sample number can mean
 * another grid point later, so the lookup is made afresh on each call.
 */
#include "plottexts.h"

#include "accuracycurves.h"
#include "command/resulttexts.h"
#include "foundation/failuretext.h"
#include "numbertext/numbertext.h"
#include "plotmap.h"
#include "undefinedvalues.h"

namespace rdcalc {

namespace {

// Indexed by TPlotView, so the order must follow the enum.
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
    // The term count is printed where it varies along the grid; elsewhere it is the same for every
    // point of the set.
    if (PointSetVariable(set) == TPlotVariable::TermCount)
        text = "членов ряда: " + std::to_string(p.TermCount) + "\n";
    text += "x = " + NumberText(p.X) + "\n";
    text += IsSteadyState(set) ? std::string("t → ∞") : "t = " + NumberText(p.T);
    for (const TResultField field : kResultFields) {
        // A result without a text is skipped, label and all, so a point with a fault still shows
        // the results it has.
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

// Which point of its point set's grid a sample is: the values under the
// mouse are those of the grid's point nearest it, not of where it is.
std::string GridLine(std::size_t index, std::size_t size)
{
    return "Точка сетки № " + std::to_string(index + 1) + " из " + std::to_string(size) + ":\n";
}

// The index in the point set's grid of the point drawn as its sample-th: the
// sample-th that has come (with its accuracy record, for the error curves).
std::optional<std::size_t> GridIndex(const TPlotData& data, TPointSet set, int sample, bool withRecord)
{
    // Counts the points present until the wanted one. While just the 17 coarse points of a
    // 257-point profile have come, they lie at 0, 16, 32 and so on, so sample 2 is index 32; once
    // the whole grid is there, it is index 2.
    const std::vector<std::optional<TPoint>>& points = data.Points(set);
    int seen = 0;
    for (std::size_t j = 0; j < points.size(); ++j) {
        // The record list can be shorter than the list of points, so its size is checked before it
        // is indexed.
        const bool drawn = points[j] && (!withRecord || (j < data.Accuracy(set).size() && data.Accuracy(set)[j]));
        if (drawn && seen++ == sample)
            return j;
    }
    return std::nullopt;
}

}  // namespace

std::string SampleText(const TPlotData& data, TPlotView view, TCurveChoice choice, TSampleRef sample)
{
    if (sample.Curve == kRasterCells) {
        // A cell number counts the cells as drawn; Indices turns it into an index in the map's
        // grid.
        const std::vector<int> cells = MapCells(data).Indices;
        if (view != TPlotView::Map || sample.Sample < 0 || static_cast<std::size_t>(sample.Sample) >= cells.size())
            return {};
        const int index = cells[static_cast<std::size_t>(sample.Sample)];
        const std::size_t columns = data.Request().MapX.size(), rows = data.Request().MapT.size();
        // The grid runs t by t, so the remainder gives x and the quotient t. With 65 columns,
        // index 130 is x № 1 and t № 3.
        std::string text = "Узел сетки карты: x № " + std::to_string(std::size_t(index) % columns + 1) + " из " +
                           std::to_string(columns) + ", t № " + std::to_string(std::size_t(index) / columns + 1) +
                           " из " + std::to_string(rows) + ":\n";
        // The dereference relies on MapCells listing no point that has yet to come.
        text += PointText(TPointSet::Map, *data.Points(TPointSet::Map)[static_cast<std::size_t>(index)]);
        if (const std::optional<std::string> mapped = MappedValueText(data, index, choice.Map))
            text += "\n" + *mapped;
        return text;
    }
    // The curve number is a position in this list, so the view and choice must be those the
    // content was drawn with.
    const std::vector<TCurveSource> sources = CurveSources(data.Request(), view, choice);
    if (sample.Curve < 0 || static_cast<std::size_t>(sample.Curve) >= sources.size() || sample.Sample < 0)
        return {};
    const TCurveSource& source = sources[static_cast<std::size_t>(sample.Curve)];
    if (source.Part) {
        // Error curves draw just the points that have their accuracy record, hence the lookup with
        // records. Without a text or an index the grid line is left out.
        const std::string text = ErrorSampleText(data, *source.Field, sample.Sample);
        const std::optional<std::size_t> index = GridIndex(data, source.Set, sample.Sample, true);
        return text.empty() || !index ? text : GridLine(*index, data.Points(source.Set).size()) + text;
    }
    // The source without a Field is the initial state n(x, 0) = x. It has no computed points, so
    // the sample number indexes the profile's x directly.
    if (!source.Field) {
        const std::vector<double>& xs = data.Request().ProfileX;
        if (static_cast<std::size_t>(sample.Sample) >= xs.size())
            return {};
        const std::string x = NumberText(xs[static_cast<std::size_t>(sample.Sample)]);
        return "x = " + x + "\nn(x, 0) = " + x;
    }
    const std::optional<std::size_t> index = GridIndex(data, source.Set, sample.Sample, false);
    if (!index)
        return {};
    return GridLine(*index, data.Points(source.Set).size()) +
           PointText(source.Set, *data.Points(source.Set)[*index]);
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
    // The convergence passes both tests, so its name carries x and then t; the evolution has x
    // alone and the profile t alone.
    if (view == TPlotView::Profile || view == TPlotView::Convergence)
        name += "_t=" + NumberText(p.T);
    return name;
}

}  // namespace rdcalc

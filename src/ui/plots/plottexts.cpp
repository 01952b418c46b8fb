#include "plottexts.h"

#include <cmath>

#include "command/resulttexts.h"
#include "foundation/failuretext.h"
#include "numbertext/numbertext.h"

namespace rdcalc {

namespace {

const char* const kViewNames[kPlotViewCount] = {"Профиль", "Эволюция", "Сходимость"};
const char* const kFileNames[kPlotViewCount] = {"profile", "evolution", "convergence"};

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

std::string PointText(TPlotSeries series, const TPoint& point)
{
    const TProblemParams& p = point.Params;
    std::string text;
    if (series == TPlotSeries::Convergence)
        text = "членов ряда: " + std::to_string(p.TermCount) + "\n";
    text += "x = " + NumberText(p.X) + "\n";
    text += series == TPlotSeries::SteadyState ? std::string("t → ∞") : "t = " + NumberText(p.T);
    for (const TResultField field : kResultFields)
        if (const std::optional<std::string> value = ResultText(point, field))
            text += "\n" + FieldLabel(field) + *value;
    if (point.Failure)
        text += "\n" + FailureDisplayText(point.Failure);
    return text;
}

// What the view cannot draw whatever its points.
std::string ViewNotes(const TPlotRequest& request, TPlotView view)
{
    const std::string viewName = kViewNames[static_cast<int>(view)];
    if (view == TPlotView::Profile && !request.HasSteadyState)
        return viewName + ": при D < 0 установившегося состояния нет, члены ряда растут со временем.";
    if (view == TPlotView::Convergence) {
        if (request.Params.TermCount < 1)
            return viewName + ": число членов ряда меньше 1, логарифмическую шкалу не построить.";
        if (!(request.Params.X > 0))
            return viewName + ": относительная погрешность вычисляется только при x > 0.";
    }
    return {};
}

// How many points of the curve a fault left without a value, and the first fault.
std::string CurveFaults(const TPlotData& data, TPlotView view, const TCurveSource& source)
{
    int missing = 0, computed = 0;
    std::exception_ptr first;
    for (const std::optional<TPoint>& point : data.Points(source.Series)) {
        if (!point)
            continue;
        ++computed;
        if (point->Failure && std::isnan(CurveValue(*point, *source.Field, false))) {
            ++missing;
            if (!first)
                first = point->Failure;
        }
    }
    if (missing == 0)
        return {};
    return std::string(kViewNames[static_cast<int>(view)]) + ", " + CurveName(data.Request(), source) +
           ": нет значения в " + std::to_string(missing) + " из " + std::to_string(computed) +
           " точек: " + FailureDisplayText(first);
}

}  // namespace

std::string SampleText(const TPlotData& data, TPlotView view, TCurveChoice choice, TSampleRef sample)
{
    const std::vector<TCurveSource> sources = CurveSources(data.Request(), view, choice);
    if (sample.Curve < 0 || static_cast<std::size_t>(sample.Curve) >= sources.size() || sample.Sample < 0)
        return {};
    const TCurveSource& source = sources[static_cast<std::size_t>(sample.Curve)];
    if (!source.Field) {
        const std::vector<double>& xs = data.Request().ProfileX;
        if (static_cast<std::size_t>(sample.Sample) >= xs.size())
            return {};
        const std::string x = NumberText(xs[static_cast<std::size_t>(sample.Sample)]);
        return "x = " + x + "\nn(x, 0) = " + x;
    }
    const TPoint* point = data.Sample(source.Series, sample.Sample);
    return point ? PointText(source.Series, *point) : std::string();
}

std::string ViewFileName(const TPlotRequest& request, TPlotView view)
{
    const TProblemParams& p = request.Params;
    std::string name = kFileNames[static_cast<int>(view)];
    name += "_D=" + NumberText(p.D) + "_terms=" + std::to_string(p.TermCount);
    if (view != TPlotView::Profile)
        name += "_x=" + NumberText(p.X);
    if (view != TPlotView::Evolution)
        name += "_t=" + NumberText(p.T);
    return name;
}

std::string ViewRemarks(const TPlotData& data, TPlotView view, TCurveChoice choice)
{
    std::string remarks;
    auto add = [&](const std::string& remark) {
        if (!remark.empty())
            remarks += (remarks.empty() ? "" : " ") + remark;
    };
    add(ViewNotes(data.Request(), view));
    for (const TCurveSource& source : CurveSources(data.Request(), view, choice))
        if (source.Field)
            add(CurveFaults(data, view, source));
    return remarks;
}

}  // namespace rdcalc

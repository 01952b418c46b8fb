/*
 * Turns the points that have come into what a plot draws. ViewContent hands the map over to
 * MapContent; for the other views it takes titles, axes and marks from ViewFrame, asks
 * CurveSources which curves to draw and in what order, and has Curve fill each one from TPlotData,
 * with curves of a true error going to ErrorCurve. CurveValue narrows a field's extended value to
 * a double, with NaN standing for "no value". No state is kept between calls, so the content can
 * be built again as more batches come in.
 */
#include "plotcurves.h"

#include <cfloat>
#include <cmath>

#include "command/resultvalue.h"
#include "numbertext/numbertext.h"
#include "plotmap.h"
#include "undefinedvalues.h"

namespace rdcalc {

namespace {

const QColor kNColor(0x1f, 0x5f, 0xbf);
const QColor kInitialColor(0x80, 0x80, 0x80);
const QColor kSteadyColor(0x2a, 0x9d, 0x3f);
const QColor kDerivativeColor(0xe0, 0x70, 0x10);
const QColor kSecondDerivativeColor(0x7b, 0x3f, 0xa0);
// The same blue as kNColor: no view draws both n and the residual, so the two are not confused.
const QColor kResidualColor(0x1f, 0x5f, 0xbf);
const QColor kRelativeColor(0xc8, 0x28, 0x28);

// An extended value as drawn: beyond the doubles it is infinite, which is
// not drawn, and it is rounded to double without raising the unit's
// overflow flag on the window's thread.
double Drawn(long double value)
{
    // The comparison is negated so that a NaN, for which <= is false, takes this branch together
    // with the infinities and everything beyond DBL_MAX.
    if (!(std::fabs(value) <= static_cast<long double>(DBL_MAX)))
        return NAN;
    return static_cast<double>(value);
}

// The horizontal coordinate of a sample: the input that varies along the point set, read from the
// point's own parameters rather than from the request. For the map this is x alone, as its t is
// the other axis.
double Abscissa(TPointSet set, const TProblemParams& p)
{
    switch (set) {
    case TPointSet::Profile:
    case TPointSet::SteadyState:
    case TPointSet::SteadyValue:
    case TPointSet::Accuracy: return p.X;
    case TPointSet::Evolution: return p.T;
    case TPointSet::Convergence:
    case TPointSet::ConvergenceAccuracy: return p.TermCount;
    case TPointSet::Map: return p.X;
    }
    return NAN;
}

// The view's titles, axes and marked x, without curves.
TPlotContent ViewFrame(const TPlotRequest& request, TPlotView view, TCurveChoice choice)
{
    const TProblemParams& p = request.Params;
    const std::string t = NumberText(p.T), x = NumberText(p.X);
    const std::string inputs = SharedInputsText(p);
    TPlotContent content;
    content.EmptyText = "Нет точек для построения";
    switch (view) {
    case TPlotView::Profile:
        content.Title = "Профиль n(x, t) при t = " + t + " (" + inputs + ")";
        content.XTitle = "Координата x";
        // The derivatives go to an axis of their own where they would
        // squeeze n to a line (at D = 0, d²n/dx² near π/2).
        content.YTitle = "n(x, t)";
        // With both derivatives chosen this gives "dn/dx, d²n/dx²", with one of them its name
        // alone, and with neither an empty title.
        content.Y2Title = std::string(choice.Nx ? "dn/dx" : "") + (choice.Nx && choice.Nxx ? ", " : "") +
                          (choice.Nxx ? "d²n/dx²" : "");
        // Once a derivative is chosen the plot holds several quantities, so the left axis gets the
        // neutral "y" instead of "n". The right axis keeps a derivative's own name while it is the
        // only one and becomes "y₂" for the two together.
        content.YName = choice.Nx || choice.Nxx ? "y" : "n";
        content.Y2Name = choice.Nx && choice.Nxx ? "y₂" : choice.Nx ? "dn/dx" : "d²n/dx²";
        // The profile's grid runs from 0 to π/2, so an entered x outside it has no place to be
        // marked.
        if (!request.BeyondHalfPi && p.X >= 0)
            content.Marks.push_back({false, p.X, "x = " + x});
        break;
    case TPlotView::Evolution:
        content.Title = "Эволюция n(x, t) при x = " + x + " (" + inputs + ")";
        content.XTitle = "Время t";
        content.YTitle = "n(x, t)";
        content.XName = "t";
        content.YName = "n";
        content.Marks.push_back({false, p.T, "t = " + t});
        break;
    case TPlotView::Convergence:
        content.Title = "Сходимость при x = " + x + ", t = " + t + " (" + inputs + ")";
        content.XTitle = "Число членов ряда";
        content.XName = "членов ряда";
        content.YTitle = choice.ErrorN || choice.ErrorNxx ? "Модуль погрешности и ошибок" : "Модуль погрешности";
        // A logarithmic scale has no place for 0 or less: points may have come and still leave
        // nothing to draw. Hence the curves of magnitudes, and an empty text of its own two lines
        // below.
        content.LogX = content.LogY = true;
        content.EmptyText = "Нет точек для логарифмической шкалы";
        break;
    case TPlotView::Map: break;       // MapContent
    case TPlotView::Accuracy: break;  // a table
    }
    return content;
}

// The curve's pen.
void Style(const TCurveSource& source, TPlotCurve& curve)
{
    // The initial profile is the source without a field. It has to be dealt with before the
    // switch, which dereferences Field.
    if (!source.Field) {
        curve.Color = kInitialColor;
        curve.Style = Qt::DashLine;
        return;
    }
    switch (source.Set) {
    case TPointSet::Profile:
        curve.Color = *source.Field == TResultField::Nx    ? kDerivativeColor
                      : *source.Field == TResultField::Nxx ? kSecondDerivativeColor
                                                           : kNColor;
        // The derivatives' partial sums may run away at an end (d²n/dx² at
        // D = 0): such a value is marked rather than squeezing the curve.
        if (*source.Field != TResultField::N) {
            // The axis is only a request here: the curve moves to the right one if its values lie
            // apart from those of n, so the right axis is named in ViewFrame in any case.
            curve.Axis = TCurveAxis::RightIfApart;
            curve.LeavesOutliersOut = true;
        }
        break;
    case TPointSet::SteadyState:
    case TPointSet::SteadyValue:
        curve.Color = kSteadyColor;
        curve.Style = Qt::DashDotLine;
        break;
    case TPointSet::Evolution:
    case TPointSet::Map: curve.Color = kNColor; break;
    case TPointSet::Convergence:
        curve.Color = *source.Field == TResultField::RelativeResidual ? kRelativeColor : kResidualColor;
        break;
    case TPointSet::Accuracy:
    case TPointSet::ConvergenceAccuracy: break;  // their curves are the errors'
    }
}

TPlotCurve Curve(const TPlotData& data, const TCurveSource& source)
{
    // Tested first because these curves come from the accuracy records and not from the points'
    // fields. Field is dereferenced without a check, so a source with a Part must also name a
    // Field, as those made in CurveSources do.
    if (source.Part)
        return ErrorCurve(data, *source.Field, *source.Part);
    TPlotCurve curve;
    curve.Name = CurveName(data.Request(), source);
    Style(source, curve);
    if (!source.Field) {
        // Since n(x, 0) = x, the abscissa serves as the value too. No computed point is needed, so
        // this curve is there before the first batch.
        for (const double value : data.Request().ProfileX)
            curve.Samples.emplace_back(value, value);
        return curve;
    }
    // Points that have not come are skipped, so the k-th sample is the k-th point that has come,
    // not the one at grid index k; TPlotData::Sample counts in the same way. A point that came
    // without a value still adds a sample, with NaN, which keeps the two counts in step.
    for (const std::optional<TPoint>& point : data.Points(source.Set))
        if (point)
            curve.Samples.emplace_back(Abscissa(source.Set, point->Params),
                                       CurveValue(*point, *source.Field, source.Magnitude));
    return curve;
}

}  // namespace

// Later curves are drawn after earlier ones, so the order of the pushes matters: n, the initial
// profile, the steady state, then the chosen derivatives.
std::vector<TCurveSource> CurveSources(const TPlotRequest& request, TPlotView view, TCurveChoice choice)
{
    switch (view) {
    case TPlotView::Profile: {
        std::vector<TCurveSource> sources = {{TPointSet::Profile, TResultField::N}, {TPointSet::Profile, std::nullopt}};
        if (request.HasSteadyState)
            sources.push_back({TPointSet::SteadyState, TResultField::N});
        if (choice.Nx)
            sources.push_back({TPointSet::Profile, TResultField::Nx});
        if (choice.Nxx)
            sources.push_back({TPointSet::Profile, TResultField::Nxx});
        return sources;
    }
    case TPlotView::Evolution: return {{TPointSet::Evolution, TResultField::N}};
    case TPlotView::Convergence: {
        std::vector<TCurveSource> sources = {{TPointSet::Convergence, TResultField::Residual, true},
                                             {TPointSet::Convergence, TResultField::RelativeResidual, true}};
        // All parts of the error of n go before those of d²n/dx². The samples are read from
        // ConvergenceAccuracy, a point set apart from the one that gives the two residual curves.
        // Only the first pair spells out its type; the second takes it over.
        for (const auto& [chosen, field] :
             {std::pair{choice.ErrorN, TResultField::N}, {choice.ErrorNxx, TResultField::Nxx}})
            if (chosen)
                for (const TErrorPart part : kErrorParts)
                    sources.push_back({TPointSet::ConvergenceAccuracy, field, true, part});
        return sources;
    }
    case TPlotView::Map: return {{TPointSet::Map, TResultField::N}};
    case TPlotView::Accuracy: return {};
    }
    return {};
}

std::string CurveName(const TPlotRequest& request, const TCurveSource& source)
{
    const std::string t = NumberText(request.Params.T), x = NumberText(request.Params.X);
    // This test and the next come before the switch for a reason: the cases below dereference
    // Field and describe the value itself, not its error.
    if (!source.Field)
        return "начальный профиль n(x, 0) = x";
    if (source.Part)
        return ErrorCurveName(*source.Field, *source.Part);
    switch (source.Set) {
    case TPointSet::Profile:
        // The note on divergence goes into the legend only for d²n/dx², and only for parameters at
        // which its series diverges.
        if (*source.Field == TResultField::Nxx)
            return "d²n/dx², t = " + t + (SecondDerivativeDiverges(request.Params) ? kDivergesNote : "");
        return (*source.Field == TResultField::Nx ? "dn/dx, t = " : "n(x, t), t = ") + t;
    case TPointSet::SteadyState: return "установившееся состояние, t → ∞";
    case TPointSet::SteadyValue: return "установившееся значение, t → ∞";
    case TPointSet::Evolution: return "n(x, t), x = " + x;
    case TPointSet::Convergence:
        return *source.Field == TResultField::RelativeResidual ? "|относительная погрешность|" : "|погрешность|";
    case TPointSet::Accuracy:
    case TPointSet::ConvergenceAccuracy: break;  // their curves are the errors'
    case TPointSet::Map: return "карта n(x, t)";
    }
    return {};
}

double CurveValue(const TPoint& point, TResultField field, bool magnitude)
{
    const std::optional<TResultValue> value = ResultValue(point, field);
    if (!value)
        return NAN;
    // The magnitude is taken while the value is still extended, and narrowing comes last, so the
    // range check in Drawn sees the value that will be plotted.
    const long double extended = ExtendedValue(*value);
    return Drawn(magnitude ? std::fabs(extended) : extended);
}

TPlotContent ViewContent(const TPlotData& data, TPlotView view, TCurveChoice choice)
{
    if (view == TPlotView::Map)
        return MapContent(data, choice.Map);
    TPlotContent content = ViewFrame(data.Request(), view, choice);
    // The value the evolution tends to, once it has come.
    const std::vector<std::optional<TPoint>>& steady = data.Points(TPointSet::SteadyValue);
    // The order of the tests matters: without a steady state the set has no places at all, so
    // empty() guards the [0]; then the point may not have come, and one that has may lack its
    // sums. The mark stands at a value of n, unlike the marks at x or t in ViewFrame.
    if (view == TPlotView::Evolution && !steady.empty() && steady[0] && steady[0]->Sums)
        content.Marks.push_back({true, steady[0]->Sums->N, "t → ∞: n = " + NumberText(steady[0]->Sums->N)});
    for (const TCurveSource& source : CurveSources(data.Request(), view, choice))
        content.Curves.push_back(Curve(data, source));
    return content;
}

std::string SharedInputsText(const TProblemParams& params)
{
    // Holds neither x nor t: a title names whichever of them its view keeps fixed.
    return "D = " + NumberText(params.D) + ", членов ряда " + std::to_string(params.TermCount);
}

}  // namespace rdcalc

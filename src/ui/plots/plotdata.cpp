#include "plotdata.h"

#include <cfloat>
#include <cmath>

#include "command/pointrow.h"
#include "command/resulttexts.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "numbertext/numbertext.h"

namespace rdcalc {

namespace {

const QColor kNColor(0x1f, 0x5f, 0xbf);
const QColor kInitialColor(0x80, 0x80, 0x80);
const QColor kSteadyColor(0x2a, 0x9d, 0x3f);
const QColor kDerivativeColor(0xe0, 0x70, 0x10);
const QColor kResidualColor(0x1f, 0x5f, 0xbf);
const QColor kRelativeColor(0xc8, 0x28, 0x28);

const char* const kViewNames[kPlotViewCount] = {"Профиль", "Эволюция", "Сходимость"};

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

// An extended value as drawn: beyond the doubles it is infinite, which is
// not drawn, and it is rounded to double without raising the unit's
// overflow flag on the window's thread.
double Drawn(long double value)
{
    if (!(std::fabs(value) <= static_cast<long double>(DBL_MAX)))
        return NAN;
    return static_cast<double>(value);
}

// The curve's value at the point, NaN where it has none.
double ValueOf(const TPoint& point, TResultField field, bool magnitude)
{
    double value = NAN;
    switch (field) {
    case TResultField::N: value = point.Sums ? point.Sums->N : NAN; break;
    case TResultField::Nt: value = point.Sums ? point.Sums->Nt : NAN; break;
    case TResultField::Nx: value = point.Sums ? point.Sums->Nx : NAN; break;
    case TResultField::Nxx: value = point.Sums ? point.Sums->Nxx : NAN; break;
    case TResultField::Rhs: value = point.Check ? Drawn(point.Check->Rhs) : NAN; break;
    case TResultField::Residual:
        if (point.Check)
            value = Drawn(magnitude ? std::fabs(point.Check->Residual) : point.Check->Residual);
        break;
    case TResultField::RelativeResidual:
        if (point.RelativeResidual)
            value = Drawn(magnitude ? std::fabs(*point.RelativeResidual) : *point.RelativeResidual);
        break;
    }
    return value;
}

double Abscissa(TPlotSeries series, const TProblemParams& p)
{
    switch (series) {
    case TPlotSeries::Profile:
    case TPlotSeries::SteadyState: return p.X;
    case TPlotSeries::Evolution: return p.T;
    case TPlotSeries::Convergence: return p.TermCount;
    }
    return NAN;
}

}  // namespace

TPlotData::TPlotData(TPlotRequest request) : request_(std::move(request))
{
    for (int s = 0; s < kPlotSeriesCount; ++s)
        points_[s].resize(static_cast<std::size_t>(request_.GridSize(static_cast<TPlotSeries>(s))));
}

void TPlotData::Add(const TPlotBatch& batch)
{
    std::vector<std::optional<TPoint>>& points = points_[static_cast<int>(batch.Series)];
    for (std::size_t k = 0; k < batch.Indices.size() && k < batch.Points.size(); ++k) {
        const auto j = static_cast<std::size_t>(batch.Indices[k]);
        if (j < points.size())
            points[j] = batch.Points[k];
    }
}

std::vector<TPlotSeries> TPlotData::ViewSeries(TPlotView view) const
{
    switch (view) {
    case TPlotView::Profile: return {TPlotSeries::Profile, TPlotSeries::SteadyState};
    case TPlotView::Evolution: return {TPlotSeries::Evolution};
    case TPlotView::Convergence: return {TPlotSeries::Convergence};
    }
    return {};
}

bool TPlotData::Complete(TPlotView view) const
{
    for (const TPlotSeries series : ViewSeries(view))
        for (const std::optional<TPoint>& point : Points(series))
            if (!point)
                return false;
    return true;
}

std::vector<TPlotData::TCurveSource> TPlotData::Sources(TPlotView view, bool withDerivative) const
{
    switch (view) {
    case TPlotView::Profile: {
        std::vector<TCurveSource> sources = {{TPlotSeries::Profile, TResultField::N},
                                             {TPlotSeries::Profile, std::nullopt}};
        if (request_.HasSteadyState)
            sources.push_back({TPlotSeries::SteadyState, TResultField::N});
        if (withDerivative)
            sources.push_back({TPlotSeries::Profile, TResultField::Nx});
        return sources;
    }
    case TPlotView::Evolution: return {{TPlotSeries::Evolution, TResultField::N}};
    case TPlotView::Convergence:
        return {{TPlotSeries::Convergence, TResultField::Residual, true},
                {TPlotSeries::Convergence, TResultField::RelativeResidual, true}};
    }
    return {};
}

std::string SharedInputsText(const TProblemParams& params)
{
    return "D = " + NumberText(params.D) + ", членов ряда " + std::to_string(params.TermCount);
}

TPlotContent TPlotData::Content(TPlotView view, bool withDerivative) const
{
    const TProblemParams& p = request_.Params;
    const std::string t = NumberText(p.T), x = NumberText(p.X);
    const std::string inputs = SharedInputsText(p);
    TPlotContent content;
    switch (view) {
    case TPlotView::Profile:
        content.Title = "Профиль n(x, t) при t = " + t + " (" + inputs + ")";
        content.XTitle = "Координата x";
        content.YTitle = withDerivative ? "n(x, t), dn/dx" : "n(x, t)";
        if (!request_.BeyondHalfPi && p.X >= 0) {
            content.MarkX = p.X;
            content.MarkText = "x = " + x;
        }
        content.EmptyText = "Нет точек для построения";
        break;
    case TPlotView::Evolution:
        content.Title = "Эволюция n(x, t) при x = " + x + " (" + inputs + ")";
        content.XTitle = "Время t";
        content.YTitle = "n(x, t)";
        content.MarkX = p.T;
        content.MarkText = "t = " + t;
        content.EmptyText = "Нет точек для построения";
        break;
    case TPlotView::Convergence:
        content.Title = "Сходимость при x = " + x + ", t = " + t + " (" + inputs + ")";
        content.XTitle = "Число членов ряда";
        content.YTitle = "Модуль погрешности";
        content.LogX = content.LogY = true;
        content.EmptyText = "Нет точек для логарифмической шкалы";
        break;
    }

    for (const TCurveSource& source : Sources(view, withDerivative)) {
        TPlotCurve curve;
        if (!source.Field) {
            curve.Name = "начальный профиль n(x, 0) = x";
            curve.Color = kInitialColor;
            curve.Style = Qt::DashLine;
            for (const double value : request_.ProfileX)
                curve.Samples.emplace_back(value, value);
            content.Curves.push_back(std::move(curve));
            continue;
        }
        switch (source.Series) {
        case TPlotSeries::Profile:
            curve.Name = (*source.Field == TResultField::Nx ? "dn/dx, t = " : "n(x, t), t = ") + t;
            curve.Color = *source.Field == TResultField::Nx ? kDerivativeColor : kNColor;
            break;
        case TPlotSeries::SteadyState:
            curve.Name = "установившееся состояние, t → ∞";
            curve.Color = kSteadyColor;
            curve.Style = Qt::DashDotLine;
            break;
        case TPlotSeries::Evolution:
            curve.Name = "n(x, t), x = " + x;
            curve.Color = kNColor;
            break;
        case TPlotSeries::Convergence: {
            const bool relative = *source.Field == TResultField::RelativeResidual;
            curve.Name = relative ? "|относительная погрешность|" : "|погрешность|";
            curve.Color = relative ? kRelativeColor : kResidualColor;
            break;
        }
        }
        for (const std::optional<TPoint>& point : Points(source.Series))
            if (point)
                curve.Samples.emplace_back(Abscissa(source.Series, point->Params),
                                           ValueOf(*point, *source.Field, source.Magnitude));
        content.Curves.push_back(std::move(curve));
    }
    return content;
}

std::string TPlotData::SampleText(TPlotView view, bool withDerivative, TSampleRef sample) const
{
    const std::vector<TCurveSource> sources = Sources(view, withDerivative);
    if (sample.Curve < 0 || static_cast<std::size_t>(sample.Curve) >= sources.size() || sample.Sample < 0)
        return {};
    const TCurveSource& source = sources[static_cast<std::size_t>(sample.Curve)];
    if (!source.Field) {
        if (static_cast<std::size_t>(sample.Sample) >= request_.ProfileX.size())
            return {};
        const std::string x = NumberText(request_.ProfileX[static_cast<std::size_t>(sample.Sample)]);
        return "x = " + x + "\nn(x, 0) = " + x;
    }
    // The sample-th point that has come.
    const TPoint* point = nullptr;
    int seen = 0;
    for (const std::optional<TPoint>& candidate : Points(source.Series))
        if (candidate && seen++ == sample.Sample)
            point = &*candidate;
    if (!point)
        return {};

    const TProblemParams& p = point->Params;
    std::string text;
    if (source.Series == TPlotSeries::Convergence)
        text = "членов ряда: " + std::to_string(p.TermCount) + "\n";
    text += "x = " + NumberText(p.X) + "\n";
    text += source.Series == TPlotSeries::SteadyState ? std::string("t → ∞") : "t = " + NumberText(p.T);
    for (const TResultField field : kResultFields)
        if (const std::optional<std::string> value = ResultText(*point, field))
            text += "\n" + FieldLabel(field) + *value;
    if (point->Failure)
        text += "\n" + FailureDisplayText(point->Failure);
    return text;
}

std::string TPlotData::Csv(TPlotView view) const
{
    std::string csv = CsvHeader();
    for (const TPlotSeries series : ViewSeries(view))
        for (const std::optional<TPoint>& point : Points(series))
            if (point)
                csv += CsvRow(RowCells(*point, TNumberForm::Shortest));
    return csv;
}

std::string TPlotData::Remarks(TPlotView view, bool withDerivative) const
{
    std::string remarks;
    auto add = [&](const std::string& remark) { remarks += (remarks.empty() ? "" : " ") + remark; };
    const std::string viewName = kViewNames[static_cast<int>(view)];
    if (view == TPlotView::Profile && !request_.HasSteadyState)
        add(viewName + ": при D < 0 установившегося состояния нет, члены ряда растут со временем.");
    if (view == TPlotView::Convergence) {
        if (request_.Params.TermCount < 1)
            add(viewName + ": число членов ряда меньше 1, логарифмическую шкалу не построить.");
        else if (!(request_.Params.X > 0))
            add(viewName + ": относительная погрешность вычисляется только при x > 0.");
    }

    const TPlotContent content = Content(view, withDerivative);
    const std::vector<TCurveSource> sources = Sources(view, withDerivative);
    for (std::size_t c = 0; c < sources.size(); ++c) {
        if (!sources[c].Field)
            continue;
        int missing = 0, computed = 0;
        std::exception_ptr first;
        for (const std::optional<TPoint>& point : Points(sources[c].Series)) {
            if (!point)
                continue;
            ++computed;
            if (point->Failure && std::isnan(ValueOf(*point, *sources[c].Field, false))) {
                ++missing;
                if (!first)
                    first = point->Failure;
            }
        }
        if (missing > 0)
            add(viewName + ", " + content.Curves[c].Name + ": нет значения в " + std::to_string(missing) + " из " +
                std::to_string(computed) + " точек: " + FailureDisplayText(first));
    }
    return remarks;
}

}  // namespace rdcalc

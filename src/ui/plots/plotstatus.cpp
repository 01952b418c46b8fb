/*
 * Builds the remarks of the status line from the request, the points that have come and the curves
 * chosen. ViewRemarks first takes the notes that follow from the inputs alone, then walks the
 * sources of the view's curves and counts the points a fault left without a value. The faults met
 * there decide which causes are named ahead of the per-curve counts, and the convergence view adds
 * the remarks on its error curves last. ReadingRemark works apart from this, on entry texts for
 * which there is no request, and reads them again to find the one that failed.
 */
#include "plotstatus.h"

#include <QString>
#include <cmath>

#include "accuracycurves.h"
#include "command/problemreading.h"
#include "numbertext/numbertext.h"
#include "undefinedvalues.h"

namespace rdcalc {

namespace {

// Indexed by the number of texts read before the failure, so the order must be that in which the
// texts are read.
const char* const kFieldNames[kEntryFieldCount] = {"Коэффициент D", "Число членов ряда", "Координата x", "Время t"};

// A text quoted whole, or its start and end where it is long.
std::string Quoted(const std::string& text)
{
    constexpr int kLongest = 32;
    QString quoted = QString::fromStdString(text);
    // Lengths are counted on the QString, so a cut cannot fall inside the bytes of a Cyrillic
    // letter. A text of 40 characters keeps 22 at the start and 8 at the end, 31 with the
    // ellipsis.
    if (quoted.size() > kLongest)
        quoted = quoted.left(kLongest - 10) + "…" + quoted.right(8);
    return "«" + quoted.toStdString() + "»";
}

// "точки" after "из 1", "из 21"; "точек" after the other numbers.
std::string PointsAfter(int count)
{
    // The second test excludes 11, 111 and the like: 21 gives "точки", 11 and 111 give "точек".
    return count % 10 == 1 && count % 100 != 11 ? "точки" : "точек";
}

// What the view cannot draw, or draws outside the problem, whatever its points.
std::vector<std::string> ViewNotes(const TPlotRequest& request, TPlotView view, TCurveChoice choice)
{
    const TProblemParams& p = request.Params;
    std::vector<std::string> notes;
    // The profile and the map take x from their own grids, so an entered x beyond π/2 does not
    // affect them.
    const bool dependsOnX = view == TPlotView::Evolution || view == TPlotView::Convergence;
    if (dependsOnX && request.BeyondHalfPi)
        notes.push_back("Координата x = " + NumberText(p.X) +
                        " вне отрезка 0 ≤ x ≤ π/2: ряд вычислен за границей области.");
    if (view == TPlotView::Profile && !request.HasSteadyState)
        notes.push_back("При D < 0 члены ряда растут со временем: установившегося состояния нет.");
    if (view == TPlotView::Profile && choice.Nxx && SecondDerivativeDiverges(p))
        notes.push_back("d²n/dx²: при D = 0 ряд не сходится, кривая — частичная сумма.");
    if (view == TPlotView::Map && choice.Map == TMapQuantity::TrueError && !request.HasSteadyState)
        notes.push_back("При D < 0 точного решения нет: n не с чем сравнить.");
    if (view == TPlotView::Convergence) {
        // One note at most: with fewer than one term the remark on x is left out. The negated
        // comparison also holds for a NaN x.
        if (p.TermCount < 1)
            notes.push_back("Число членов ряда меньше 1: логарифмическую шкалу не построить.");
        else if (!(p.X > 0))
            notes.push_back("Относительная погрешность вычисляется только при x > 0.");
    }
    return notes;
}

// How many points of a curve a fault left without a value, and the first fault.
struct TCurveFaults {
    int Missing = 0, Computed = 0;
    std::optional<TFailure> First;
};

// Needs a source with a Field. Points that have not come are skipped, so both counts grow while a
// run goes on. A point counts as missing when it has a fault and this curve's own value is NaN; a
// fault that left this value a number is not counted.
TCurveFaults CurveFaults(const TPlotData& data, const TCurveSource& source)
{
    TCurveFaults faults;
    for (const std::optional<TPoint>& point : data.Points(source.Set)) {
        if (!point)
            continue;
        ++faults.Computed;
        const std::optional<TFailure> fault = PointFault(source.Set, *point);
        if (fault && std::isnan(CurveValue(*point, *source.Field, false))) {
            ++faults.Missing;
            if (!faults.First)
                faults.First = fault;
        }
    }
    return faults;
}

}  // namespace

std::vector<std::string> ViewRemarks(const TPlotData& data, TPlotView view, TCurveChoice choice)
{
    std::vector<std::string> remarks = ViewNotes(data.Request(), view, choice), faults;
    bool overflow = false, zeroDivide = false;
    for (const TCurveSource& source : CurveSources(data.Request(), view, choice)) {
        if (!source.Field || source.Part)  // the errors' gaps are said below
            continue;
        const TCurveFaults curve = CurveFaults(data, source);
        if (curve.Missing == 0)
            continue;
        // The first fault of each curve stands for the curve, here and in its remark; it is set
        // whenever Missing is above 0.
        overflow = overflow || curve.First->Class == TFailureClass::Overflow;
        zeroDivide = zeroDivide || curve.First->Class == TFailureClass::ZeroDivide;
        faults.push_back(CurveName(data.Request(), source) + ": нет значения в " + std::to_string(curve.Missing) +
                         " из " + std::to_string(curve.Computed) + " " + PointsAfter(curve.Computed) + " — " +
                         FaultName(*curve.First) + ".");
    }
    // The causes: the first term's rate D + 1 is 0; terms that grow overflow
    // (said by the profile's note already).
    const double d = data.Request().Params.D;
    // An exact comparison is enough, since in doubles D + 1 is 0 for D = −1 and no other value.
    if (zeroDivide && d == -1)
        remarks.push_back("При D = −1 первый член ряда делится на D + 1 = 0.");
    if (overflow && d < 0 && view != TPlotView::Profile)
        remarks.push_back("При D < 0 члены ряда растут со временем.");
    // The fault remarks were gathered apart so that the causes could be placed before them.
    remarks.insert(remarks.end(), faults.begin(), faults.end());
    if (view == TPlotView::Convergence) {
        const std::vector<std::string> errors = ErrorRemarks(data, choice.ErrorN, choice.ErrorNxx);
        remarks.insert(remarks.end(), errors.begin(), errors.end());
    }
    return remarks;
}

std::string ReadingRemark(const TEntryTexts& texts)
{
    const TReading reading = ReadEntryTexts(texts);
    if (!reading.Failure)
        return {};
    std::string cause;
    switch (reading.Failure->Class) {
    case TFailureClass::Overflow: cause = "слишком большое по модулю число"; break;
    case TFailureClass::ConvertError:
        // Read is the count of texts read before the failure, and so also the index of the one
        // that failed. The term count has its own wording because 2,5 is a number and yet not a
        // valid count.
        cause = reading.Read == static_cast<int>(TEntryField::TermCount) ? "не целое число от −2147483648 до 2147483647"
                                                                         : "не число";
        break;
    default: cause = reading.Failure->Message; break;
    }
    const std::string& text = texts[static_cast<std::size_t>(reading.Read)];
    const std::string field = kFieldNames[reading.Read];
    // An empty field gets its own remark in place of the cause found above, as there is nothing to
    // quote.
    if (text.empty())
        return field + ": поле пустое.";
    return field + ": " + Quoted(text) + " — " + cause + ".";
}

// Classes without a wording here fall through to the fault's own message.
std::string FaultName(const TFailure& fault)
{
    switch (fault.Class) {
    case TFailureClass::Overflow: return "переполнение";
    case TFailureClass::ZeroDivide: return "деление на ноль";
    case TFailureClass::InvalidOp: return "недопустимая операция";
    case TFailureClass::Underflow: return "исчезновение порядка";
    case TFailureClass::ConvertError:
    case TFailureClass::Other: break;
    }
    return fault.Message;
}

}  // namespace rdcalc

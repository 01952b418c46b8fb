/*
 * Turns the accuracy records of the convergence point set into error curves, the text that
 * describes one sample, and the remarks on the plot. Curves and texts walk the same filtered pairs
 * of point and record, so a sample's index in a curve is also its index for the text. A figure
 * that a record lacks becomes NaN in the curve and a dash in the text.
 */
#include "accuracycurves.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "accuracytexts.h"
#include "command/resulttexts.h"
#include "numbertext/numbertext.h"

namespace rdcalc {

namespace {

const QColor kNErrorColor(0x2a, 0x9d, 0x3f);
const QColor kNxxErrorColor(0x7b, 0x3f, 0xa0);

std::size_t QuantityOf(TResultField field)
{
    return FieldIndex(field);  // the sums' fields come in the order of the quantities
}

// Any field other than Nxx is named as n, the same split that picks the curve's colour.
const char* ShortName(TResultField field)
{
    return field == TResultField::Nxx ? "d²n/dx²" : "n";
}

// The figure's value as a double: its binary digits, at most 53 of them.
double FigureValue(const TFigure& figure)
{
    if (figure.Kind == TFigure::TKind::Zero)
        return 0;
    // NaN stands for a missing number: it passes through fabs unchanged and fails every comparison
    // with zero.
    if (figure.Kind != TFigure::TKind::Rounded)
        return NAN;
    // Far beyond the doubles' range the figure is 0 or infinite all the same.
    const std::int64_t exponent = std::clamp<std::int64_t>(figure.BinaryExponent - 4 * figure.HexDigits, -4000, 4000);
    // The mantissa is scaled as a whole number, so the exponent is lowered by four bits for each
    // hex digit: mantissa 24 with 2 digits and exponent 4 gives 24 * 2^(4-8) = 1.5. The clamp also
    // keeps the cast to int in range.
    const double magnitude = std::ldexp(static_cast<double>(figure.BinaryMantissa), static_cast<int>(exponent));
    return figure.Negative ? -magnitude : magnitude;
}

// The points of the point set with their records, each that has come.
template <class TVisit>
void ForEachRecord(const TPlotData& data, TVisit visit)
{
    // The two vectors run in parallel, index for index. An entry lacking either half is skipped
    // and takes no sample number.
    const std::vector<std::optional<TPoint>>& points = data.Points(TPointSet::ConvergenceAccuracy);
    const std::vector<std::optional<TAccuracy>>& records = data.Accuracy(TPointSet::ConvergenceAccuracy);
    for (std::size_t j = 0; j < points.size() && j < records.size(); ++j)
        if (points[j] && records[j])
            visit(*points[j], *records[j]);
}

std::string TruncationText(const TQuantityAccuracy& q)
{
    // The bound speaks only when the truncation error has no figure of its own. The caller shows
    // an empty result as a dash.
    if (!q.Truncation.Given() && q.TruncationBelow)
        return "по модулю < " + BoundText(*q.TruncationBelow) + " (известна лишь граница)";
    return FigureText(q.Truncation);
}

std::string Lowered(const char* text)
{
    // The text must not be empty, as its first character is replaced. QString is used because a
    // Cyrillic letter takes two bytes in UTF-8.
    QString lowered = QString::fromUtf8(text);
    lowered[0] = lowered[0].toLower();
    return lowered.toStdString();
}

}  // namespace

std::string ErrorCurveName(TResultField field, TErrorPart part)
{
    const std::string quantity = ShortName(field);
    switch (part) {
    case TErrorPart::Error: return "|ошибка " + quantity + "|";
    case TErrorPart::Truncation: return "|ошибка усечения " + quantity + "|";
    case TErrorPart::TruncationBound: return "граница |ошибки усечения " + quantity + "|";
    case TErrorPart::Rounding: return "|ошибка округления " + quantity + "|";
    }
    return {};
}

double ErrorPartValue(const TQuantityAccuracy& quantity, TErrorPart part)
{
    switch (part) {
    case TErrorPart::Error: return std::fabs(FigureValue(quantity.Error));
    case TErrorPart::Truncation: return std::fabs(FigureValue(quantity.Truncation));
    case TErrorPart::TruncationBound:
        // A number comes only where the truncation error itself is missing, so this curve fills
        // gaps of the truncation curve and never doubles a figure.
        return !quantity.Truncation.Given() && quantity.TruncationBelow ? *quantity.TruncationBelow : NAN;
    case TErrorPart::Rounding: return std::fabs(FigureValue(quantity.Rounding));
    }
    return NAN;
}

TPlotCurve ErrorCurve(const TPlotData& data, TResultField field, TErrorPart part)
{
    TPlotCurve curve;
    curve.Color = field == TResultField::Nxx ? kNxxErrorColor : kNErrorColor;
    curve.Style = part == TErrorPart::Error        ? Qt::SolidLine
                  : part == TErrorPart::Rounding   ? Qt::DotLine
                  : part == TErrorPart::Truncation ? Qt::DashLine
                                                   : Qt::DashDotDotLine;
    bool anyValue = false;
    ForEachRecord(data, [&](const TPoint& point, const TAccuracy& record) {
        const double value = ErrorPartValue(record.Quantities[QuantityOf(field)], part);
        // NaN > 0 is false, so gaps and zeros alone leave this unset.
        anyValue = anyValue || value > 0;
        // NaN values are added too: dropping them would shift the indices that ErrorSampleText
        // counts by.
        curve.Samples.emplace_back(point.Params.TermCount, value);
    });
    // A bound curve without a positive value keeps its samples but gets no name; the other parts
    // are named even when all their values are gaps.
    if (part != TErrorPart::TruncationBound || anyValue)
        curve.Name = ErrorCurveName(field, part);
    return curve;
}

std::string ErrorSampleText(const TPlotData& data, TResultField field, int sample)
{
    std::string text;
    int seen = 0;
    ForEachRecord(data, [&](const TPoint& point, const TAccuracy& record) {
        // This leaves only the lambda, so the walk goes on to the end. A sample number out of
        // range matches nothing and the text stays empty.
        if (seen++ != sample)
            return;
        const TQuantityAccuracy& q = record.Quantities[QuantityOf(field)];
        const std::string dash = "—";
        text = "членов ряда: " + std::to_string(point.Params.TermCount) + "\nx = " + NumberText(point.Params.X) +
               "\nt = " + NumberText(point.Params.T);
        text += "\n" + std::string(kQuantityNames[QuantityOf(field)]) + " = " + ResultText(point, field).value_or(dash);
        text += "\nистинное значение = " + (q.Solution ? TrueValueText(q.SolutionDigits) : dash);
        text += "\nошибка = " + (q.Error.Given() ? FigureText(q.Error) : dash);
        const std::string truncation = TruncationText(q);
        text += "\nошибка усечения = " + (truncation.empty() ? dash : truncation);
        text += "\nошибка округления = " + (q.Rounding.Given() ? FigureText(q.Rounding) : dash);
        text += "\nверных цифр: " + (q.CorrectDigits ? std::to_string(*q.CorrectDigits) + " из 15" : dash);
        for (const TGap note : record.Notes)
            if (note != TGap::PointFailed)
                text += "\n" + NoteText(note);
    });
    return text;
}

std::vector<std::string> ErrorRemarks(const TPlotData& data, bool errorN, bool errorNxx)
{
    if (!errorN && !errorNxx)
        return {};
    // Figures too wide to certify matter where they leave a drawn curve a gap.
    const auto gap = [&](const TAccuracy& record) {
        for (const auto& [chosen, quantity] : {std::pair{errorN, kQuantityN}, {errorNxx, kQuantityNxx}}) {
            const TQuantityAccuracy& q = record.Quantities[quantity];
            // A truncation error known only by its bound is no gap, since the bound has its own
            // curve.
            if (chosen && (!q.Error.Given() || !q.Rounding.Given() || (!q.Truncation.Given() && !q.TruncationBelow)))
                return true;
        }
        return false;
    };
    std::vector<TGap> notes;
    ForEachRecord(data, [&](const TPoint&, const TAccuracy& record) {
        for (const TGap note : record.Notes)
            if (std::find(notes.begin(), notes.end(), note) == notes.end() &&
                (note != TGap::TooWide || gap(record)))
                notes.push_back(note);
    });
    // Sorting by the enum's order makes the remarks independent of which sample brought a note
    // first.
    std::sort(notes.begin(), notes.end());
    std::vector<std::string> remarks;
    for (const TGap note : notes) {
        // A failed point is said by the residual's curves; the divergence
        // of d²n/dx² matters to its own curves alone.
        if (note == TGap::PointFailed || (note == TGap::XxSeriesDiverges && !errorNxx))
            continue;
        remarks.push_back("Истинные ошибки: " + (note == TGap::TooWide
                                                     ? std::string("где их не удалось заверить, в кривых пропуски.")
                                                     : Lowered(NoteText(note).c_str())));
    }
    return remarks;
}

}  // namespace rdcalc

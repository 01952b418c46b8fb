#include "accuracyrecord.h"

#include <algorithm>
#include <cmath>

#include "numbertext/numbertext.h"
#include "rounding.h"

namespace rdcalc {

namespace {

constexpr int kShownDigits = 15;

// The working precisions tried in turn while a figure's enclosure is too
// wide: a value that is a tiny correction of a large one (x + 10^-300 at
// t = 1e-300 or D = 1e300, a rounding part near the smallest doubles)
// needs about as many bits as the ratio of the two spans, some 1100 for
// doubles; the sums of the terms are formed once, at the first precision,
// and only what is made of them is formed again.
constexpr std::int64_t kHigherPrecisions[] = {1280, 4096, 16384};

// Why some figures of a record are missing.
struct TMissing {
    bool tooWide = false;
    bool outOfRange = false;

    void Figure(const TFigure& figure)
    {
        outOfRange = outOfRange || figure.Kind == TFigure::TKind::OutOfRange;
        tooWide = tooWide || figure.Kind == TFigure::TKind::None;
    }
    // A value other than a figure, missing where its enclosure is `value`.
    void Value(bool given, const TBall& value)
    {
        if (given)
            return;
        if (value.OutsideRange())
            outOfRange = true;
        else
            tooWide = true;
    }
};

std::array<double, kQuantityCount> ShownValues(const TSeriesSums& sums)
{
    return {sums.N, sums.Nt, sums.Nx, sums.Nxx};
}

// The number the result field shows for v (v != 0), exactly: its at most
// 15 digits as an integer, times a power of ten.
TBall ShownBall(double v)
{
    const TShownNumber shown = ShownNumber(v);
    const TBall r = TBall::FromText(shown.Digits) *
                    PowerOfTen(shown.Exponent - static_cast<std::int64_t>(shown.Digits.size()));
    return shown.Negative ? -r : r;
}

// Half a unit of the m-th significant digit of a number 0.d1... x 10^e.
TBall HalfUnit(int exponent, int m)
{
    return Scaled(PowerOfTen(exponent - m), -1);
}

TQuantityAccuracy QuantityAccuracy(double shown, const TBall* exact, const TBall* truth, TMissing& missing)
{
    TQuantityAccuracy q;
    q.Shown = shown;
    const TBall v(shown);
    if (exact) {
        q.Rounding = CertifiedFigure(v - *exact);
        missing.Figure(q.Rounding);
    }
    if (truth) {
        q.Solution = CertifiedNearestDouble(*truth);
        missing.Value(q.Solution.has_value(), *truth);
        if (q.Solution)
            q.SolutionDigits = NearestDoubleFigure(*q.Solution);
        const TBall error = v - *truth;
        q.Error = CertifiedFigure(error);
        missing.Figure(q.Error);
        q.CorrectDigits = CertifiedCorrectDigits(shown, *truth);
        missing.Value(q.CorrectDigits.has_value(), error);
    }
    if (exact && truth) {
        const TBall truncation = *exact - *truth;
        q.Truncation = CertifiedFigure(truncation);
        if (!q.Truncation.Given() && truncation.IsFinite() && truncation.ContainsZero())
            q.TruncationBelow = truncation.MagnitudeBound();
        if (!q.TruncationBelow)
            missing.Figure(q.Truncation);
    }
    return q;
}

void AddNote(TAccuracy& accuracy, TGap note)
{
    if (note != TGap::None && std::find(accuracy.Notes.begin(), accuracy.Notes.end(), note) == accuracy.Notes.end())
        accuracy.Notes.push_back(note);
}

// The options of the passes after the exact sums (the true solution's
// series, the sums again in balls): their progress is told as the sums'
// end, so that the count never goes back.
TExactOptions AfterTheSums(const TExactOptions& options)
{
    TExactOptions after = options;
    after.Run = options.Run.Part(1, 0, 1);
    return after;
}

bool TooWide(const TAccuracy& accuracy)
{
    return std::count(accuracy.Notes.begin(), accuracy.Notes.end(), TGap::TooWide) > 0;
}

}  // namespace

std::optional<int> CertifiedCorrectDigits(double shown, const TBall& truth)
{
    if (!truth.IsFinite())
        return std::nullopt;
    if (shown == 0) {
        if (truth.IsZero())
            return kShownDigits;
        return truth.ContainsZero() ? std::nullopt : std::optional<int>(0);
    }
    const TBall distance = Abs(ShownBall(shown) - truth);
    const int exponent = ShownNumber(shown).Exponent;
    // The count is the first m, from 15 down, whose half unit the distance
    // certainly does not exceed; the distance must certainly exceed the
    // half units of every larger m.
    for (int m = kShownDigits; m >= 1; --m) {
        const TBall half = HalfUnit(exponent, m);
        if (AtMost(distance, half))
            return m;
        if (!Above(distance, half))
            return std::nullopt;
    }
    return 0;
}

TFigure NearestDoubleFigure(double nearest)
{
    TFigure figure;
    if (nearest == 0 || !std::isfinite(nearest)) {
        figure.Kind = nearest == 0 ? TFigure::TKind::Zero : TFigure::TKind::None;
        return figure;
    }
    // Every number whose nearest double this is lies within half a unit of
    // its last place (of the larger unit, at a power of two).
    int exponent = 0;
    std::frexp(nearest, &exponent);
    TBall numbers(nearest);
    numbers.AddErrorPowerOfTwo(std::max(exponent - 54, -1075));
    return CertifiedFigure(numbers);
}

TAccuracy AccuracyRecordOf(const TSeriesSums& shownSums, const TExactSumsOutcome& sums,
                           const TSolutionOutcome& solution)
{
    TAccuracy accuracy;
    const std::array<double, kQuantityCount> shown = ShownValues(shownSums);
    TMissing missing;
    for (int q = 0; q < kQuantityCount; ++q)
        accuracy.Quantities[q] = QuantityAccuracy(shown[q], sums.Sums ? &sums.Sums->Values[q] : nullptr,
                                                  solution.Values ? &(*solution.Values)[q] : nullptr, missing);
    if (sums.Sums) {
        accuracy.ResidualTruncated = CertifiedFigure(sums.Sums->Residual);
        missing.Figure(accuracy.ResidualTruncated);
    }
    AddNote(accuracy, solution.Reason);
    AddNote(accuracy, sums.Reason);
    if (solution.XxSeriesDiverges)
        AddNote(accuracy, TGap::XxSeriesDiverges);
    if (missing.tooWide)
        AddNote(accuracy, TGap::TooWide);
    if (missing.outOfRange)
        AddNote(accuracy, TGap::BeyondRange);
    std::sort(accuracy.Notes.begin(), accuracy.Notes.end());
    return accuracy;
}

TAccuracy AccuracyRecord(const TProblemParams& params, const TSeriesSums& shown, const TExactOptions& options)
{
    const std::int64_t terms = std::max<std::int64_t>(params.TermCount, 0);
    TExactSumsOutcome sums = ExactSums(params, options);
    TSolutionOutcome solution = TrueSolution(params, AfterTheSums(options));
    TAccuracy accuracy = AccuracyRecordOf(shown, sums, solution);
    if (options.FixedPoint && TooWide(accuracy)) {
        // Fixed point bounds its errors in absolute terms: values far below
        // 1 (small x, small t, large D) may need the balls' relative
        // precision.
        TExactOptions balls = AfterTheSums(options);
        balls.FixedPoint = false;
        if (terms <= options.BallTermLimit)
            sums = ExactSums(params, balls);
        if (solution.Values && solution.TransientTerms <= options.BallTermLimit)
            solution = TrueSolution(params, AfterTheSums(balls));
        accuracy = AccuracyRecordOf(shown, sums, solution);
    }
    for (const std::int64_t bits : kHigherPrecisions) {
        if (!TooWide(accuracy))
            break;
        const TWorkingPrecision precision(bits);
        sums = ExactSumsAgain(params, sums);
        solution = TrueSolutionAgain(params, solution);
        accuracy = AccuracyRecordOf(shown, sums, solution);
    }
    return accuracy;
}

TConvergenceRecords::TConvergenceRecords(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                         const TExactOptions& options)
{
    if (termCounts.empty())
        return;
    sums_ = ExactSumsAtTermCounts(params, termCounts, options);
    solution_ = TrueSolution(params, AfterTheSums(options));
}

TAccuracy TConvergenceRecords::Record(std::size_t k, const TSeriesSums& shown) const
{
    return AccuracyRecordOf(shown, sums_[k], solution_);
}

TTrueErrorSize TrueErrorSizeOf(const TProblemParams& params, double shownN, const TExactOptions& options)
{
    TTrueErrorSize size;
    const TSolutionOutcome solution = TrueSolution(params, options);
    if (!solution.Values) {
        size.Gap = solution.Reason;
        return size;
    }
    const TBall error = TBall(shownN) - (*solution.Values)[kQuantityN];
    if (error.IsZero()) {
        size.Gap = TGap::ErrorIsZero;
        return size;
    }
    size.Log10 = CertifiedRoundedLog10(error, kErrorSizeDecimals);
    if (!size.Log10)
        size.Gap = TGap::TooWide;
    return size;
}

}  // namespace rdcalc

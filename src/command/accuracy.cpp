#include "accuracy.h"

#include <algorithm>

#include "numbertext/numbertext.h"

namespace rdcalc {

namespace {

constexpr int kShownDigits = 15;

// The working precisions tried in turn while a figure's enclosure is too
// wide: a value that is a tiny correction of a large one (x + 10^-300 at
// t = 1e-300 or D = 1e300, a rounding part near the smallest doubles)
// needs about as many bits as the ratio of the two spans, some 1100 for
// doubles; the sums of the terms are formed once, at the first precision,
// and only what is made of them is formed again.
constexpr slong kHigherPrecisions[] = {1280, 4096, 16384};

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

std::optional<TAccuracyNote> NoteOf(TExactReason reason)
{
    switch (reason) {
    case TExactReason::None: return std::nullopt;
    case TExactReason::NegativeD: return TAccuracyNote::NegativeD;
    case TExactReason::NegativeT: return TAccuracyNote::NegativeT;
    case TExactReason::XOutside: return TAccuracyNote::XOutside;
    case TExactReason::ZeroRate: return TAccuracyNote::ZeroRate;
    case TExactReason::TooManyBallTerms: return TAccuracyNote::TooManyBallTerms;
    case TExactReason::TransientTooLong: return TAccuracyNote::TransientTooLong;
    case TExactReason::OutOfRange: return TAccuracyNote::OutOfRange;
    }
    return std::nullopt;
}

std::array<double, kQuantityCount> ShownValues(const TSeriesSums& sums)
{
    return {sums.N, sums.Nt, sums.Nx, sums.Nxx};
}

// 10^exponent, exactly where it is an integer.
TBall PowerOfTen(std::int64_t exponent)
{
    TBall r(10);
    arb_pow(r.get(), r.get(), TBall::Exact(exponent).get(), WorkingPrecision());
    return r;
}

// The number the result field shows for v (v != 0), exactly.
TBall ShownBall(double v)
{
    const TShownNumber shown = ShownNumber(v);
    fmpz_t digits;
    fmpz_init(digits);
    fmpz_set_str(digits, shown.Digits.c_str(), 10);
    TBall r;
    arb_set_fmpz(r.get(), digits);
    fmpz_clear(digits);
    r = r * PowerOfTen(shown.Exponent - static_cast<std::int64_t>(shown.Digits.size()));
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
        const TBall error = v - *truth;
        q.Error = CertifiedFigure(error);
        missing.Figure(q.Error);
        q.CorrectDigits = CertifiedCorrectDigits(shown, *truth);
        missing.Value(q.CorrectDigits.has_value(), error);
    }
    if (exact && truth) {
        const TBall truncation = *exact - *truth;
        q.Truncation = CertifiedFigure(truncation);
        if (!q.Truncation.Given() && truncation.IsFinite() && truncation.ContainsZero()) {
            mag_t bound;
            mag_init(bound);
            arb_get_mag(bound, truncation.get());
            q.TruncationBelow = mag_get_d(bound);  // rounded up
            mag_clear(bound);
        }
        if (!q.TruncationBelow)
            missing.Figure(q.Truncation);
    }
    return q;
}

void AddNote(TAccuracy& accuracy, std::optional<TAccuracyNote> note)
{
    if (note && std::find(accuracy.Notes.begin(), accuracy.Notes.end(), *note) == accuracy.Notes.end())
        accuracy.Notes.push_back(*note);
}

TExactOptions AfterTerms(const TExactOptions& options, std::int64_t termsBefore)
{
    TExactOptions after = options;
    if (options.Progress)
        after.Progress = [progress = options.Progress, termsBefore](std::int64_t done) {
            return progress(termsBefore + done);
        };
    return after;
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
    TBall distance;
    arb_abs(distance.get(), (ShownBall(shown) - truth).get());
    const int exponent = ShownNumber(shown).Exponent;
    // The count is the first m, from 15 down, whose half unit the distance
    // certainly does not exceed; the distance must certainly exceed the
    // half units of every larger m.
    for (int m = kShownDigits; m >= 1; --m) {
        const TBall half = HalfUnit(exponent, m);
        if (arb_le(distance.get(), half.get()))
            return m;
        if (!arb_gt(distance.get(), half.get()))
            return std::nullopt;
    }
    return 0;
}

TAccuracy AccuracyOf(const TPoint& point, const TExactSumsOutcome& sums, const TSolutionOutcome& solution)
{
    TAccuracy accuracy;
    if (!point.Sums) {
        AddNote(accuracy, TAccuracyNote::PointFailed);
        return accuracy;
    }
    const std::array<double, kQuantityCount> shown = ShownValues(*point.Sums);
    TMissing missing;
    for (int q = 0; q < kQuantityCount; ++q)
        accuracy.Quantities[q] = QuantityAccuracy(shown[q], sums.Sums ? &sums.Sums->Values[q] : nullptr,
                                                  solution.Values ? &(*solution.Values)[q] : nullptr, missing);
    if (sums.Sums) {
        accuracy.ResidualTruncated = CertifiedFigure(sums.Sums->Residual);
        missing.Figure(accuracy.ResidualTruncated);
    }
    AddNote(accuracy, NoteOf(solution.Reason));
    AddNote(accuracy, NoteOf(sums.Reason));
    if (solution.XxSeriesDiverges)
        AddNote(accuracy, TAccuracyNote::XxSeriesDiverges);
    if (missing.tooWide)
        AddNote(accuracy, TAccuracyNote::TooWide);
    if (missing.outOfRange)
        AddNote(accuracy, TAccuracyNote::BeyondRange);
    std::sort(accuracy.Notes.begin(), accuracy.Notes.end());
    return accuracy;
}

bool TooWide(const TAccuracy& accuracy)
{
    return std::count(accuracy.Notes.begin(), accuracy.Notes.end(), TAccuracyNote::TooWide) > 0;
}

TAccuracy EvaluateAccuracy(const TPoint& point, const TExactOptions& options)
{
    if (!point.Sums)
        return AccuracyOf(point, {}, {});
    const std::int64_t terms = std::max<std::int64_t>(point.Params.TermCount, 0);
    TExactSumsOutcome sums = ExactSums(point.Params, options);
    TSolutionOutcome solution = TrueSolution(point.Params, AfterTerms(options, terms));
    TAccuracy accuracy = AccuracyOf(point, sums, solution);
    if (options.FixedPoint && TooWide(accuracy)) {
        // Fixed point bounds its errors in absolute terms: values far below
        // 1 (small x, small t, large D) may need the balls' relative
        // precision.
        TExactOptions balls = AfterTerms(options, terms + solution.TransientTerms);
        balls.FixedPoint = false;
        if (terms <= options.BallTermLimit)
            sums = ExactSums(point.Params, balls);
        if (solution.Values && solution.TransientTerms <= options.BallTermLimit)
            solution = TrueSolution(point.Params, AfterTerms(balls, terms));
        accuracy = AccuracyOf(point, sums, solution);
    }
    for (const slong bits : kHigherPrecisions) {
        if (!TooWide(accuracy))
            break;
        const TWorkingPrecision precision(bits);
        sums = ExactSumsAgain(point.Params, sums);
        solution = TrueSolutionAgain(point.Params, solution);
        accuracy = AccuracyOf(point, sums, solution);
    }
    return accuracy;
}

TConvergenceAccuracy::TConvergenceAccuracy(std::span<const TPoint> points, const TExactOptions& options)
    : points_(points)
{
    if (points.empty())
        return;
    std::vector<std::int32_t> counts;
    for (const TPoint& point : points)
        counts.push_back(point.Params.TermCount);
    sums_ = ExactSumsAtTermCounts(points[0].Params, counts, options);
    solution_ = TrueSolution(points[0].Params, AfterTerms(options, std::max<std::int64_t>(counts.back(), 0)));
}

TAccuracy TConvergenceAccuracy::Record(std::size_t k) const
{
    return AccuracyOf(points_[k], sums_[k], solution_);
}

std::vector<TAccuracy> EvaluateConvergenceAccuracy(std::span<const TPoint> points, const TExactOptions& options)
{
    const TConvergenceAccuracy pass(points, options);
    std::vector<TAccuracy> records;
    for (std::size_t k = 0; k < pass.Size(); ++k)
        records.push_back(pass.Record(k));
    return records;
}

const char* AccuracyNoteText(TAccuracyNote note)
{
    switch (note) {
    case TAccuracyNote::PointFailed: return "no sums to compare: the computation failed";
    case TAccuracyNote::NegativeD: return "no solution to compare with: D < 0";
    case TAccuracyNote::NegativeT: return "no solution to compare with: t < 0";
    case TAccuracyNote::XOutside: return "no solution to compare with: x outside [0, pi/2]";
    case TAccuracyNote::ZeroRate: return "no exact sums: a rate D*h^2 + 1 is zero";
    case TAccuracyNote::TooManyBallTerms: return "no exact sums: too many terms for the slow exact path";
    case TAccuracyNote::TransientTooLong: return "no solution: D*t too small for its series";
    case TAccuracyNote::XxSeriesDiverges: return "at D = 0 the series of d2n/dx2 does not converge";
    case TAccuracyNote::TooWide: return "some enclosures too wide to certify every figure";
    case TAccuracyNote::OutOfRange: return "no exact sums: a value beyond the range of the exact arithmetic";
    case TAccuracyNote::BeyondRange:
        return "some values lie outside 2^-(2^61) to 2^(2^61) in magnitude: their figures are not written";
    }
    return "";
}

std::string AccuracyNoteLine(const TAccuracy& accuracy)
{
    std::string line;
    for (const TAccuracyNote note : accuracy.Notes) {
        if (!line.empty())
            line += "; ";
        line += AccuracyNoteText(note);
    }
    return line;
}

}  // namespace rdcalc

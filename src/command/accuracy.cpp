/*
 * Compares the doubles of a point with the exact sums and the true solution, both held as balls,
 * that is, enclosures with a certain error bound. EvaluateAccuracy and TConvergenceAccuracy
 * compute the sums, then the solution, and AccuracyOf turns them into figures and notes. A figure
 * that its enclosure cannot certify stays absent, and the note TooWide tells of it. For a single
 * point in fixed point, that note also sets off a second try in balls.
 */
#include "accuracy.h"

#include <algorithm>

#include "numbertext/numbertext.h"

namespace rdcalc {

namespace {

constexpr int kShownDigits = 15;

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
    }
    return std::nullopt;
}

std::array<double, kQuantityCount> ShownValues(const TSeriesSums& sums)
{
    // The order must be that of the exact sums' and the solution's values, as AccuracyOf pairs all
    // three by index.
    return {sums.N, sums.Nt, sums.Nx, sums.Nxx};
}

// 10^exponent, exactly where it is an integer.
TBall PowerOfTen(std::int64_t exponent)
{
    // A negative power has no finite binary form, so 10^-3 comes out as a narrow enclosure, not a
    // point.
    TBall r(10);
    arb_pow(r.get(), r.get(), TBall::Exact(exponent).get(), kBallPrecision);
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
    // The digits were read as an integer, so their number is taken off the exponent: "125" with
    // exponent 1 is 125 x 10^-2, or 1.25.
    r = r * PowerOfTen(shown.Exponent - static_cast<std::int64_t>(shown.Digits.size()));
    return shown.Negative ? -r : r;
}

// Half a unit of the m-th significant digit of a number 0.d1... x 10^e.
TBall HalfUnit(int exponent, int m)
{
    // For 1.25, whose exponent is 1, the third digit has the unit 10^-2 and the half unit 0.005.
    return Scaled(PowerOfTen(exponent - m), -1);
}

TQuantityAccuracy QuantityAccuracy(double shown, const TBall* exact, const TBall* truth)
{
    // A null `exact` or `truth` means there is none, and the figures that need it stay unset. The
    // error is the sum of the rounding (shown less exact) and the truncation (exact less true).
    TQuantityAccuracy q;
    q.Shown = shown;
    const TBall v(shown);
    if (exact)
        q.Rounding = CertifiedFigure(v - *exact);
    if (truth) {
        q.Solution = CertifiedNearestDouble(*truth);
        q.Error = CertifiedFigure(v - *truth);
        q.CorrectDigits = CertifiedCorrectDigits(shown, *truth);
    }
    if (exact && truth) {
        const TBall truncation = *exact - *truth;
        q.Truncation = CertifiedFigure(truncation);
        // An enclosure around zero certifies no digit of the truncation, but still bounds its
        // size: one from -2e-20 to 3e-20 gives about 3e-20. An infinite enclosure gives neither.
        if (!q.Truncation.Given() && truncation.IsFinite() && truncation.ContainsZero()) {
            mag_t bound;
            mag_init(bound);
            arb_get_mag(bound, truncation.get());
            q.TruncationBelow = mag_get_d(bound);  // rounded up
            mag_clear(bound);
        }
    }
    return q;
}

bool AnyTooWide(const TAccuracy& a, bool exact, bool truth)
{
    // Only figures whose inputs were there can be too wide; absent sums or an absent solution have
    // notes of their own. A truncation that at least has its upper bound does not count as
    // missing.
    const auto missing = [](const TFigure& f) { return !f.Given(); };
    if (exact && missing(a.ResidualTruncated))
        return true;
    return std::any_of(a.Quantities.begin(), a.Quantities.end(), [&](const TQuantityAccuracy& q) {
        return (exact && missing(q.Rounding)) || (truth && (missing(q.Error) || !q.Solution || !q.CorrectDigits)) ||
               (exact && truth && missing(q.Truncation) && !q.TruncationBelow);
    });
}

void AddNote(TAccuracy& accuracy, std::optional<TAccuracyNote> note)
{
    // The solution and the sums may give the same reason, which is noted once.
    if (note && std::find(accuracy.Notes.begin(), accuracy.Notes.end(), *note) == accuracy.Notes.end())
        accuracy.Notes.push_back(*note);
}

// The options of the passes after the exact sums of `terms` terms (the
// true solution's series, the sums again in balls): their progress is
// told as the sums' end.
TExactOptions AfterTheSums(const TExactOptions& options, std::int64_t terms)
{
    TExactOptions after = options;
    after.Run = options.Run.Part(terms, 0, terms);
    return after;
}

}  // namespace

std::optional<int> CertifiedCorrectDigits(double shown, const TBall& truth)
{
    if (!truth.IsFinite())
        return std::nullopt;
    // Zero has no leading digit to count from. A truth that is exactly zero gives the full count,
    // one that is certainly not zero gives none, and an enclosure that leaves it open gives no
    // answer.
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
        // Both comparisons hold only if they hold for the whole enclosures. When neither does, the
        // two overlap and the count is left open. With 1.25 shown for 1.2504 the distance is
        // 0.0004: more than the 0.00005 of m = 5, within the 0.0005 of m = 4, so 4 digits are
        // correct.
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
    // A failed point has nothing to compare, so its record holds this one note and no figures.
    if (!point.Sums) {
        AddNote(accuracy, TAccuracyNote::PointFailed);
        return accuracy;
    }
    const std::array<double, kQuantityCount> shown = ShownValues(*point.Sums);
    for (int q = 0; q < kQuantityCount; ++q)
        accuracy.Quantities[q] = QuantityAccuracy(shown[q], sums.Sums ? &sums.Sums->Values[q] : nullptr,
                                                  solution.Values ? &(*solution.Values)[q] : nullptr);
    if (sums.Sums)
        accuracy.ResidualTruncated = CertifiedFigure(sums.Sums->Residual);
    AddNote(accuracy, NoteOf(solution.Reason));
    AddNote(accuracy, NoteOf(sums.Reason));
    if (solution.XxSeriesDiverges)
        AddNote(accuracy, TAccuracyNote::XxSeriesDiverges);
    if (AnyTooWide(accuracy, sums.Sums.has_value(), solution.Values.has_value()))
        AddNote(accuracy, TAccuracyNote::TooWide);
    // Notes end up in the order of their enumerators, whatever the order they were added in.
    std::sort(accuracy.Notes.begin(), accuracy.Notes.end());
    return accuracy;
}

TAccuracy EvaluateAccuracy(const TPoint& point, const TExactOptions& options)
{
    // Returns before the costly passes, as a failed point would make no use of them.
    if (!point.Sums)
        return AccuracyOf(point, {}, {});
    const std::int64_t terms = std::max<std::int64_t>(point.Params.TermCount, 0);
    TExactSumsOutcome sums = ExactSums(point.Params, options);
    TSolutionOutcome solution = TrueSolution(point.Params, AfterTheSums(options, terms));
    TAccuracy accuracy = AccuracyOf(point, sums, solution);
    // The second pass is worth its time only where fixed point left some figure uncertified.
    if (!options.FixedPoint || !std::count(accuracy.Notes.begin(), accuracy.Notes.end(), TAccuracyNote::TooWide))
        return accuracy;
    // Fixed point bounds its errors in absolute terms: values far below 1
    // (small x, small t, large D) may need the balls' relative precision.
    TExactOptions balls = AfterTheSums(options, terms);
    balls.FixedPoint = false;
    // Each part is computed again only if its own number of terms is within the limit; otherwise
    // its first outcome stays. The record may thus join sums in balls with a solution in fixed
    // point, and TooWide may still be noted.
    if (terms <= options.BallTermLimit)
        sums = ExactSums(point.Params, balls);
    if (solution.Values && solution.TransientTerms <= options.BallTermLimit)
        solution = TrueSolution(point.Params, balls);
    return AccuracyOf(point, sums, solution);
}

TConvergenceAccuracy::TConvergenceAccuracy(std::span<const TPoint> points, const TExactOptions& options)
    : points_(points)
{
    if (points.empty())
        return;
    std::vector<std::int32_t> counts;
    for (const TPoint& point : points)
        counts.push_back(point.Params.TermCount);
    // The first point's parameters serve for all, so the points may differ in their term counts
    // alone, and one solution does for every record. The last count is taken as the length of the
    // sums' pass, which fits counts in rising order.
    sums_ = ExactSumsAtTermCounts(points[0].Params, counts, options);
    solution_ = TrueSolution(points[0].Params, AfterTheSums(options, std::max<std::int64_t>(counts.back(), 0)));
}

TAccuracy TConvergenceAccuracy::Record(std::size_t k) const
{
    // `k` is not checked. The points are only viewed, not copied, so they must outlive this
    // object.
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
    }
    return "";
}

std::string AccuracyNoteLine(const TAccuracy& accuracy)
{
    // Stays empty where there are no notes.
    std::string line;
    for (const TAccuracyNote note : accuracy.Notes) {
        if (!line.empty())
            line += "; ";
        line += AccuracyNoteText(note);
    }
    return line;
}

}  // namespace rdcalc

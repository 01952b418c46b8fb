// The accuracy record of a point: D, x and t anywhere in the doubles (both
// signs, from the input's bits), up to some 10^4 terms. No input may end
// the process or take long (libFuzzer's timeout), and no figure, true
// value or count of correct digits the record gives may be contradicted
// by a second evaluation, in balls for every term and at four times the
// working precision: its enclosures must meet every figure's rounding
// cell.
//
// Input: D, x and t as 8 bytes each (little endian), then the term count
// as 2 bytes (taken modulo 10001; negative counts are none).

#include <cmath>
#include <cstdint>
#include <cstring>

#include "command/evaluation.h"
#include "exact/accuracyrecord.h"
#include "exact/rounding.h"
#include "fuzzcheck.h"

using namespace rdcalc;

namespace {

constexpr std::size_t kInputBytes = 3 * 8 + 2;
constexpr std::int64_t kSecondPrecision = 4 * kBallPrecision;

double DoubleAt(const std::uint8_t* data)
{
    double v;
    std::memcpy(&v, data, sizeof v);
    return v;
}

void RequireAgrees(const TFigure& figure, const TBall& value, const char* what)
{
    fuzz::Require(FigureAgrees(figure, value), what);
}

// Every given part of the record against the second enclosures.
void CheckAgainst(const TAccuracy& record, const TSeriesSums& shown, const TExactSumsOutcome& sums,
                  const TSolutionOutcome& truth)
{
    const double values[] = {shown.N, shown.Nt, shown.Nx, shown.Nxx};
    for (int q = 0; q < kQuantityCount; ++q) {
        const TQuantityAccuracy& a = record.Quantities[q];
        const TBall v(values[q]);
        if (sums.Sums)
            RequireAgrees(a.Rounding, v - sums.Sums->Values[q], "a rounding part agrees with the second sums");
        if (!truth.Values)
            continue;
        const TBall& y = (*truth.Values)[q];
        RequireAgrees(a.Error, v - y, "an error agrees with the second solution");
        if (a.Solution)
            fuzz::Require(NearestDoubleAgrees(*a.Solution, y), "a true value agrees with the second solution");
        const std::optional<int> digits = CertifiedCorrectDigits(values[q], y);
        if (a.CorrectDigits && digits)
            fuzz::Require(*a.CorrectDigits == *digits, "the correct digits agree with the second solution");
        if (sums.Sums) {
            const TBall truncation = sums.Sums->Values[q] - y;
            RequireAgrees(a.Truncation, truncation, "a truncation part agrees with the second enclosures");
            if (a.TruncationBelow) {
                TBall below(0);
                below.AddError(*a.TruncationBelow);
                fuzz::Require(Overlap(below, truncation), "a truncation bound agrees with the second enclosures");
            }
        }
    }
    if (sums.Sums)
        RequireAgrees(record.ResidualTruncated, sums.Sums->Residual, "the residual agrees with the second sums");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kInputBytes)
        return 0;
    std::int16_t terms;
    std::memcpy(&terms, data + 24, sizeof terms);
    const TProblemParams params{DoubleAt(data), terms % 10001, DoubleAt(data + 8), DoubleAt(data + 16)};
    if (!std::isfinite(params.D) || !std::isfinite(params.X) || !std::isfinite(params.T))
        return 0;  // the command reads finite doubles alone
    ApplyNumericEnvironment();
    const unsigned short controlWord = x87::ControlWord();
    TRunControl run;
    run.Threads = 1;
    const TPoint point = EvaluatePoint(params, run);
    if (!point.Sums)
        return 0;
    // The accuracy layer's own function, which the module offers.
    TExactOptions one;
    one.Run.Threads = 1;
    const TAccuracy record = AccuracyRecord(params, *point.Sums, one);
    fuzz::RequireFreshUnit(controlWord);
    // The second evaluation: balls for every term, at a higher precision.
    TExactOptions balls = one;
    balls.FixedPoint = false;
    balls.BallTermLimit = 20000;
    const TWorkingPrecision precision(kSecondPrecision);
    CheckAgainst(record, *point.Sums, ExactSums(params, balls), TrueSolution(params, balls));
    return 0;
}

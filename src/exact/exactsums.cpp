#include "exactsums.h"

#include <algorithm>

#include "termrun.h"
#include "termsums.h"

namespace rdcalc {

namespace {

// How wide the fixed-point sums may come out before the balls are asked:
// a value to 2^-80 of itself gives its rounding part (some 2^-53 of it) to
// 27 bits; the residual, a difference, needs far less.
constexpr double kValueWidth = 0x1p-80;
constexpr double kResidualWidth = 0x1p-40;

TBall TwoOverPi()
{
    return TBall(2) / Pi();
}

// 2 sin(x) cos(3x) - x = sin(4x) - sin(2x) - x.
TBall ForcingLessX(double x)
{
    const TBall bx(x);
    return Sin(Scaled(bx, 2)) - Sin(Scaled(bx, 1)) - bx;
}

// The sum of (c/w)(1 - e) f over the terms, but for the factor 2/pi:
// Rise - E Transient, whose parts keep their digits at small t; from
// t = 1 on, Steady - e^(-t) Transient, whose Transient may be a bound only.
TBall Risen(const TProblemParams& params, const TTermSums& sums, int c)
{
    if (sums.WholeDecays)
        return sums.Rise[c];
    const TBall t(params.T);
    if (params.T >= 1)
        return sums.Steady[c] - Exp(-t) * sums.Transient[c];
    return sums.Rise[c] - Expm1(-t) * sums.Transient[c];
}

TExactSums Assemble(const TProblemParams& params, const TTermSums& sums)
{
    const TBall k = TwoOverPi();
    TExactSums exact;
    exact.Values[kQuantityN] = TBall(params.X) + k * Risen(params, sums, kCoefN);
    exact.Values[kQuantityNt] =
        sums.WholeDecays ? k * sums.Transient[kCoefT] : k * Exp(-TBall(params.T)) * sums.Transient[kCoefT];
    exact.Values[kQuantityNx] = TBall(1) + k * Risen(params, sums, kCoefX);
    exact.Values[kQuantityNxx] = -(k * Risen(params, sums, kCoefXx));
    // Each term of the residual is -c_i sin(h x) (the rate cancels), so it
    // is the forcing less the first N terms of its sine series.
    exact.Residual = ForcingLessX(params.X) - k * sums.Steady[kCoefT];
    if (params.X == 0) {  // every sine is 0
        exact.Values[kQuantityN] = exact.Values[kQuantityNt] = exact.Values[kQuantityNxx] = TBall(0);
        exact.Residual = TBall(0);
    }
    return exact;
}

bool NarrowEnough(const TBall& value, double width)
{
    return value.IsExact() || value.RelativeRadius() <= width;
}

bool NarrowEnough(const TExactSums& sums)
{
    return std::all_of(sums.Values.begin(), sums.Values.end(),
                       [](const TBall& v) { return NarrowEnough(v, kValueWidth); }) &&
           NarrowEnough(sums.Residual, kResidualWidth);
}

// Of the rates D h^2 + 1 of odd h, only the first can be 0: D = -1/h^2 is
// a double only where h^2 is a power of two.
bool SomeRateIsZero(const TProblemParams& params, std::int32_t termCount)
{
    return params.D == -1 && termCount >= 1;
}

std::vector<TExactSumsOutcome> Outcomes(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                        const std::vector<TTermSums>& sums)
{
    std::vector<TExactSumsOutcome> outcomes(sums.size());
    for (std::size_t k = 0; k < sums.size(); ++k) {
        if (SomeRateIsZero(params, termCounts[k])) {
            outcomes[k].Reason = TGap::ZeroRate;
            continue;
        }
        TExactSums exact = Assemble(params, sums[k]);
        const bool finite =
            std::all_of(exact.Values.begin(), exact.Values.end(), [](const TBall& v) { return v.IsFinite(); });
        if (finite)
            outcomes[k].Sums = std::move(exact);
        else
            outcomes[k].Reason = TGap::OutOfRange;
    }
    return outcomes;
}

// The outcomes at each term count; where `single` is given (one term
// count), it gets the sums the outcome is formed from.
std::vector<TExactSumsOutcome> OutcomesOfPass(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                              const TExactOptions& options, std::optional<TTermSums>* single)
{
    std::vector<std::int64_t> ends;
    for (const std::int32_t count : termCounts)
        ends.push_back(std::max<std::int64_t>(count, 0));
    const std::int64_t last = ends.empty() ? 0 : ends.back();
    TRunControl run = options.Run;
    std::optional<std::vector<TTermSums>> sums;
    if (options.FixedPoint)
        sums = SumTermsUpTo(params, 1, ends, TTermKinds::All, TTermPath::FixedPoint, run);
    std::vector<TExactSumsOutcome> outcomes;
    if (sums) {
        outcomes = Outcomes(params, termCounts, *sums);
        const bool narrow = std::all_of(outcomes.begin(), outcomes.end(),
                                        [](const TExactSumsOutcome& o) { return !o.Sums || NarrowEnough(*o.Sums); });
        if (narrow || last > options.BallTermLimit) {
            if (single && !sums->empty())
                *single = std::move(sums->back());
            return outcomes;
        }
        // The pass again in balls, told as the end of the first.
        run = options.Run.Part(last, 0, last);
    } else if (last > options.BallTermLimit) {
        outcomes.assign(ends.size(), {std::nullopt, TGap::TooManyBallTerms, std::nullopt});
        return outcomes;
    }
    sums = SumTermsUpTo(params, 1, ends, TTermKinds::All, TTermPath::Balls, run);
    outcomes = Outcomes(params, termCounts, *sums);
    if (single && !sums->empty())
        *single = std::move(sums->back());
    return outcomes;
}

}  // namespace

TExactSumsOutcome ExactSums(const TProblemParams& params, const TExactOptions& options)
{
    const std::int32_t count = params.TermCount;
    std::optional<TTermSums> terms;
    TExactSumsOutcome outcome = OutcomesOfPass(params, std::span(&count, 1), options, &terms)[0];
    if (outcome.Sums)
        outcome.Terms = std::move(terms);
    return outcome;
}

TExactSumsOutcome ExactSumsAgain(const TProblemParams& params, const TExactSumsOutcome& outcome)
{
    if (!outcome.Terms)
        return outcome;
    const std::int32_t count = params.TermCount;
    TExactSumsOutcome again = Outcomes(params, std::span(&count, 1), {*outcome.Terms})[0];
    again.Terms = outcome.Terms;
    return again;
}

std::vector<TExactSumsOutcome> ExactSumsAtTermCounts(const TProblemParams& params,
                                                     std::span<const std::int32_t> termCounts,
                                                     const TExactOptions& options)
{
    return OutcomesOfPass(params, termCounts, options, nullptr);
}

}  // namespace rdcalc

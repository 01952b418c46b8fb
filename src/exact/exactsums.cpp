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
    exact.Values[kQuantityNt] = k * Exp(-TBall(params.T)) * sums.Transient[kCoefT];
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

std::vector<TExactSumsOutcome> Outcomes(const TProblemParams& params, const std::vector<TTermSums>& sums)
{
    std::vector<TExactSumsOutcome> outcomes(sums.size());
    for (std::size_t k = 0; k < sums.size(); ++k) {
        TExactSums exact = Assemble(params, sums[k]);
        const bool finite =
            std::all_of(exact.Values.begin(), exact.Values.end(), [](const TBall& v) { return v.IsFinite(); });
        if (finite)
            outcomes[k].Sums = std::move(exact);
        else
            outcomes[k].Reason = TExactReason::ZeroRate;
    }
    return outcomes;
}

}  // namespace

TExactSumsOutcome ExactSums(const TProblemParams& params, const TExactOptions& options)
{
    const std::int32_t count = params.TermCount;
    return ExactSumsAtTermCounts(params, std::span(&count, 1), options)[0];
}

std::vector<TExactSumsOutcome> ExactSumsAtTermCounts(const TProblemParams& params,
                                                     std::span<const std::int32_t> termCounts,
                                                     const TExactOptions& options)
{
    std::vector<std::int64_t> ends;
    for (const std::int32_t count : termCounts)
        ends.push_back(std::max<std::int64_t>(count, 0));
    const std::int64_t last = ends.empty() ? 0 : ends.back();
    std::optional<std::vector<TTermSums>> sums;
    if (options.FixedPoint)
        sums = SumTermsUpTo(params, 1, ends, TTermKinds::All, TTermPath::FixedPoint, options.Run);
    std::vector<TExactSumsOutcome> outcomes;
    if (sums) {
        outcomes = Outcomes(params, *sums);
        const bool narrow = std::all_of(outcomes.begin(), outcomes.end(),
                                        [](const TExactSumsOutcome& o) { return !o.Sums || NarrowEnough(*o.Sums); });
        if (narrow || last > options.BallTermLimit)
            return outcomes;
        // The pass again in balls, told as the end of the first.
        return Outcomes(
            params, *SumTermsUpTo(params, 1, ends, TTermKinds::All, TTermPath::Balls, options.Run.Part(last, 0, last)));
    }
    if (last > options.BallTermLimit) {
        outcomes.assign(ends.size(), {std::nullopt, TExactReason::TooManyBallTerms});
        return outcomes;
    }
    return Outcomes(params, *SumTermsUpTo(params, 1, ends, TTermKinds::All, TTermPath::Balls, options.Run));
}

}  // namespace rdcalc

#include "solution.h"

#include <algorithm>
#include <cmath>

#include "termrun.h"
#include "termsums.h"

namespace rdcalc {

namespace {

// No double lies between this extended value and pi/2.
constexpr long double kHalfPi = 1.5707963267948966192564L;
constexpr std::int64_t kTailTarget = -110;  // log2 of the tail's bound at x >= 1

// sin and cos of 2x and 4x, and the forcing's parts.
struct TTrig {
    TBall s2, s4, c2, c4;
};

TTrig TrigOf(double x)
{
    const TBall bx(x);
    return {Sin(Scaled(bx, 1)), Sin(Scaled(bx, 2)), Cos(Scaled(bx, 1)), Cos(Scaled(bx, 2))};
}

TExactValues InitialState(double x)
{
    const TTrig g = TrigOf(x);
    return {TBall(x), g.s4 - g.s2 - TBall(x), TBall(1), TBall(0)};
}

// D = 0: every rate is 1, n = e^-t x + (1 - e^-t)(sin 4x - sin 2x).
TExactValues WithoutDiffusion(double x, double t)
{
    const TTrig g = TrigOf(x);
    const TBall et = Exp(-TBall(t)), rise = -Expm1(-TBall(t));
    const TBall f = g.s4 - g.s2;
    return {et * TBall(x) + rise * f, et * (f - TBall(x)), et + rise * (TBall(4) * g.c4 - TBall(2) * g.c2),
            rise * (TBall(4) * g.s2 - TBall(16) * g.s4)};
}

// The steady state, D > 0: n_s = sin 4x/(16D+1) - sin 2x/(4D+1)
// + kappa sqrt(D) sinh(x/sqrt D)/cosh(pi/(2 sqrt D)), with
// kappa = 1 - 4/(16D+1) - 2/(4D+1) from dn/dx(pi/2) = 1; n, n', n''.
// sinh(a)/cosh(b) = e^(a-b) (1 - e^(-2a)) / (1 + e^(-2b)) (a <= b), with
// 1 - e^(-2a) by expm1: no part overflows however small D is, and none
// cancels however large.
std::array<TBall, 3> SteadyState(double d, double x)
{
    const TTrig g = TrigOf(x);
    const TBall D(d), root = Sqrt(D);
    const TBall q16 = TBall(1) / (TBall(16) * D + TBall(1)), q4 = TBall(1) / (TBall(4) * D + TBall(1));
    const TBall kappa = TBall(1) - TBall(4) * q16 - TBall(2) * q4;
    const TBall a = TBall(x) / root, b = Pi() / Scaled(root, 1);
    const TBall scale = Exp(a - b) / (TBall(1) + Exp(-Scaled(b, 1)));
    const TBall sinhRatio = -(scale * Expm1(-Scaled(a, 1))), coshRatio = scale * (TBall(1) + Exp(-Scaled(a, 1)));
    return {g.s4 * q16 - g.s2 * q4 + kappa * root * sinhRatio,
            TBall(4) * g.c4 * q16 - TBall(2) * g.c2 * q4 + kappa * coshRatio,
            TBall(4) * g.s2 * q4 - TBall(16) * g.s4 * q16 + kappa / root * sinhRatio};
}

std::optional<TExactValues> WithDiffusion(const TProblemParams& params, const TExactOptions& options,
                                          TSolutionOutcome& outcome)
{
    // At x = 0 only dn/dx is left, of the size it has at x = 1.
    const std::optional<std::int64_t> m =
        TransientTermsNeeded(params.D, params.T, params.X == 0 ? 1 : params.X, options.TransientTermLimit);
    if (!m) {
        outcome.Reason = TExactReason::TransientTooLong;
        return std::nullopt;
    }
    outcome.TransientTerms = *m;
    const std::int64_t ends[] = {*m};
    std::optional<std::vector<TTermSums>> sums;
    if (options.FixedPoint)
        sums = SumTermsUpTo(params, 1, ends, TTermKinds::TransientOnly, TTermPath::FixedPoint, options.Run);
    if (!sums && *m > options.BallTermLimit) {
        outcome.Reason = TExactReason::TooManyBallTerms;
        return std::nullopt;
    }
    if (!sums)
        sums = SumTermsUpTo(params, 1, ends, TTermKinds::TransientOnly, TTermPath::Balls, options.Run);
    std::array<TBall, kCoefficientCount> transient = (*sums)[0].Transient;
    const TBall tail = TransientTail(params.D, params.T, *m);
    for (TBall& sum : transient)
        arb_add_error(sum.get(), tail.get());
    const std::array<TBall, 3> steady = SteadyState(params.D, params.X);
    const TBall k = TBall(2) / Pi() * Exp(-TBall(params.T));
    TExactValues v{steady[0] - k * transient[kCoefN], k * transient[kCoefT], steady[1] - k * transient[kCoefX],
                   steady[2] + k * transient[kCoefXx]};
    if (params.X == 0)  // every sine is 0
        v[kQuantityN] = v[kQuantityNt] = v[kQuantityNxx] = TBall(0);
    return v;
}

// The tail's bound over the first term's decay e^(-D t):
// 16 e^(-D t (H_(m+1) - 1)) / (1 - e^(-8 D t (m+1))).
TBall RelativeTail(double d, double t, std::int64_t m)
{
    const TBall dt = TBall(d) * TBall(t);
    const TBall h = TBall::Exact(2 * m + 1);
    const TBall q = Exp(-(TBall(8) * dt * TBall::Exact(m + 1)));
    return TBall(16) * Exp(-(dt * (h * h - TBall(1)))) / (TBall(1) - q);
}

}  // namespace

TBall TransientTail(double d, double t, std::int64_t m)
{
    return Exp(-(TBall(d) * TBall(t))) * RelativeTail(d, t, m);
}

std::optional<std::int64_t> TransientTermsNeeded(double d, double t, double x, std::int64_t limit)
{
    // Relative to the first term's decay e^(-D t), so that dn/dt, which is
    // that small, keeps its digits; small x makes every value small.
    const TBall target = TBall::Exact(1, kTailTarget) * TBall(std::min(1.0, x));
    // First guess: D t (H_(m+1) - 1) >= ln 16 - ln target + 8 (the 8 for
    // the sum of the tail's terms), then grown until the bound is certain.
    const double need = std::log(16.0) - kTailTarget * std::log(2.0) - std::log(std::min(1.0, x)) + 8;
    const double guess = (std::sqrt(1 + need / (d * t)) + 1) / 2;
    for (std::int64_t m = std::max<std::int64_t>(3, static_cast<std::int64_t>(std::min(guess, 4e18))); m <= limit;
         m = m + m / 4 + 1) {
        const TBall bound = RelativeTail(d, t, m);
        if (arb_is_finite(bound.get()) && arb_le(bound.get(), target.get()))
            return m;
    }
    return std::nullopt;
}

TSolutionOutcome TrueSolution(const TProblemParams& params, const TExactOptions& options)
{
    TSolutionOutcome outcome;
    if (params.D < 0)
        outcome.Reason = TExactReason::NegativeD;
    else if (params.T < 0)
        outcome.Reason = TExactReason::NegativeT;
    else if (!(params.X >= 0 && static_cast<long double>(params.X) <= kHalfPi))
        outcome.Reason = TExactReason::XOutside;
    else if (params.T == 0)
        outcome.Values = InitialState(params.X);
    else if (params.D == 0) {
        outcome.Values = WithoutDiffusion(params.X, params.T);
        outcome.XxSeriesDiverges = true;
    } else {
        outcome.Values = WithDiffusion(params, options, outcome);
    }
    return outcome;
}

}  // namespace rdcalc

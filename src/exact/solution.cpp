#include "solution.h"

#include "arbball.h"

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

// The transient series' sums over the first m terms, each widened by the
// bound of its tail: the part of the solution that costs a pass over terms.
std::optional<std::array<TBall, kCoefficientCount>> TransientSums(const TProblemParams& params,
                                                                  const TExactOptions& options,
                                                                  TSolutionOutcome& outcome)
{
    const std::optional<std::int64_t> m =
        TransientTermsNeeded(params.D, params.T, params.X, options.TransientTermLimit);
    if (!m) {
        outcome.Reason = TGap::TransientTooLong;
        return std::nullopt;
    }
    outcome.TransientTerms = *m;
    const std::int64_t ends[] = {*m};
    std::optional<std::vector<TTermSums>> sums;
    if (options.FixedPoint)
        sums = SumTermsUpTo(params, 1, ends, TTermKinds::TransientOnly, TTermPath::FixedPoint, options.Run);
    if (!sums && *m > options.BallTermLimit) {
        outcome.Reason = TGap::TooManyBallTerms;
        return std::nullopt;
    }
    if (!sums)
        sums = SumTermsUpTo(params, 1, ends, TTermKinds::TransientOnly, TTermPath::Balls, options.Run);
    std::array<TBall, kCoefficientCount> transient = (*sums)[0].Transient;
    const TTransientTails tails = TransientTails(params.D, params.T, params.X, *m);
    for (int c = 0; c < kCoefficientCount; ++c)
        arb_add_error(Arb(transient[c]), Arb((c == kCoefX ? tails.Cosine : tails.Sine)));
    return transient;
}

// The steady state less the transient, at the working precision.
TExactValues WithDiffusion(const TProblemParams& params, const std::array<TBall, kCoefficientCount>& transient)
{
    const std::array<TBall, 3> steady = SteadyState(params.D, params.X);
    const TBall k = TBall(2) / Pi() * Exp(-TBall(params.T));
    TExactValues v{steady[0] - k * transient[kCoefN], k * transient[kCoefT], steady[1] - k * transient[kCoefX],
                   steady[2] + k * transient[kCoefXx]};
    if (params.X == 0)  // every sine is 0
        v[kQuantityN] = v[kQuantityNt] = v[kQuantityNxx] = TBall(0);
    return v;
}

// The sums over i > m of eps_i relative to eps_1 = e^(-D t), and of
// eps_i h_i: eps_(i+1)/eps_i = e^(-8 D t i) <= q = e^(-8 D t (m+1)) and
// h_(i+1)/h_i <= (h_(m+1) + 2)/h_(m+1) from i = m + 1 on, so that each is
// at most its first term over 1 - its ratio (WithH holds every real where
// that ratio is not below 1).
struct TTailSums {
    TBall Decays, WithH;
};

TTailSums RelativeTailSums(double d, double t, std::int64_t m)
{
    const TBall dt = TBall(d) * TBall(t);
    const TBall h = TBall::Exact(2 * m + 1);
    const TBall q = Exp(-(TBall(8) * dt * TBall::Exact(m + 1)));
    const TBall first = Exp(-(dt * (h * h - TBall(1))));
    TTailSums sums{first / (TBall(1) - q), TBall::Whole()};
    const TBall ratio = q * (h + TBall(2)) / h;
    if (arb_lt(Arb(ratio), Arb(TBall(1))))
        sums.WithH = first * h / (TBall(1) - ratio);
    return sums;
}

// The smaller of two bounds, either of which may hold every real.
TBall Smaller(const TBall& a, const TBall& b)
{
    if (!b.IsFinite())
        return a;
    if (!a.IsFinite())
        return b;
    TBall r;
    arb_min(Arb(r), Arb(a), Arb(b), WorkingPrecision());
    return r;
}

// The tails relative to the first term's decay: each term of a transient
// sum past the third is coef eps f with |coef| <= 16 (|rho| <= 16 from
// h = 7 on, and w >= 1), f a cosine (|f| <= 1) or a sine of h x
// (|f| <= min(1, h x) for x >= 0).
TTransientTails RelativeTails(double d, double t, double x, std::int64_t m)
{
    const TTailSums sums = RelativeTailSums(d, t, m);
    const TBall cosine = TBall(16) * sums.Decays;
    return {cosine, Smaller(cosine, TBall(16) * TBall(x) * sums.WithH)};
}

// What each tail must stay below, relative to e^(-D t): 2^-110 of the
// size the sums have, about 1 for the cosine sum at every x and min(1, x)
// for the sine sums, which vanish with x.
TTransientTails TailTargets(double x)
{
    const TBall target = TBall::Exact(1, kTailTarget);
    return {target, target * TBall(std::min(1.0, x))};
}

bool TailsBelow(const TTransientTails& tails, const TTransientTails& targets)
{
    return tails.Cosine.IsFinite() && tails.Sine.IsFinite() && arb_le(Arb(tails.Cosine), Arb(targets.Cosine)) &&
           arb_le(Arb(tails.Sine), Arb(targets.Sine));
}

}  // namespace

TTransientTails TransientTails(double d, double t, double x, std::int64_t m)
{
    const TBall first = Exp(-(TBall(d) * TBall(t)));
    const TTransientTails relative = RelativeTails(d, t, x, m);
    return {first * relative.Cosine, first * relative.Sine};
}

std::optional<std::int64_t> TransientTermsNeeded(double d, double t, double x, std::int64_t limit)
{
    // Relative to the first term's decay e^(-D t), so that dn/dt, which is
    // that small, keeps its digits. First guess: D t (H_(m+1) - 1) >=
    // ln 16 - ln 2^-110 + 8 (the 8 for the sum of the tail's terms and the
    // factor h of the sine sums' bound), then grown until both bounds are
    // certain.
    const TTransientTails targets = TailTargets(x);
    const double need = std::log(16.0) - kTailTarget * std::log(2.0) + 8;
    const double guess = (std::sqrt(1 + need / (d * t)) + 1) / 2;
    for (std::int64_t m = std::max<std::int64_t>(3, static_cast<std::int64_t>(std::min(guess, 4e18))); m <= limit;
         m = m + m / 4 + 1) {
        if (TailsBelow(RelativeTails(d, t, x, m), targets))
            return m;
    }
    return std::nullopt;
}

TSolutionOutcome TrueSolution(const TProblemParams& params, const TExactOptions& options)
{
    TSolutionOutcome outcome;
    if (params.D < 0)
        outcome.Reason = TGap::NegativeD;
    else if (params.T < 0)
        outcome.Reason = TGap::NegativeT;
    else if (!(params.X >= 0 && static_cast<long double>(params.X) <= kHalfPi))
        outcome.Reason = TGap::XOutside;
    else if (params.T == 0)
        outcome.Values = InitialState(params.X);
    else if (params.D == 0) {
        outcome.Values = WithoutDiffusion(params.X, params.T);
        outcome.XxSeriesDiverges = true;
    } else {
        outcome.Transient = TransientSums(params, options, outcome);
        if (outcome.Transient)
            outcome.Values = WithDiffusion(params, *outcome.Transient);
    }
    return outcome;
}

TSolutionOutcome TrueSolutionAgain(const TProblemParams& params, const TSolutionOutcome& outcome)
{
    if (!outcome.Values)
        return outcome;
    TSolutionOutcome again = outcome;
    if (outcome.Transient)
        again.Values = WithDiffusion(params, *outcome.Transient);
    else  // a closed form
        again.Values = TrueSolution(params).Values;
    return again;
}

}  // namespace rdcalc

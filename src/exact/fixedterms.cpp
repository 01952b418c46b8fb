#include "fixedterms.h"

#include "arbball.h"

#include <cmath>

#include "fixedrate.h"
#include "fixedseeds.h"

// The error of every value, in units U = 2^-120 (V = 2^-126 = U/64 for
// sines, cosines and decays), the truth being the exact value of the
// series' term. A block of n terms from term i0 on has h >= h0 = 2 i0 - 1
// for all its terms; each bound is taken at h0 and holds for the block:
//
// - a reciprocal 1/m (Reciprocal<120>): < 1 U; rho, from four of them with
//   the factors 4 and 16: < 40 U, |rho| <= 25 (at H = 25).
// - rho/h = rho r0: 40/h + 25 x 1 + 1 (the cut) + tiny <= R = 27 + ceil(40/h0)
//   U, |rho/h| <= 25/h; a = (rho/h) r0: R/h + 25/h + 1 + tiny
//   <= A = 2 + ceil(R/h0) + ceil(25/h0) U, |a| <= 25/H.
// - 2^sigma/w: 2 U, at most 1 (fixedrate.h); each coefficient is a product
//   with it, within its factor's error + 2 |factor| + 1 (+ tiny):
//   alpha = a u: A + 2 ceil(25/H0) + 2;  beta = (rho/h) u: R + 2 ceil(25/h0) + 2;
//   gamma = rho u: 40 + 50 + 2 = 92;  a itself: A. At D = 0 (u = 1 exactly)
//   the coefficients are a, rho/h, rho and a. Their magnitudes: |alpha|,
//   |a| <= 25/H, |beta| <= 25/h, |gamma| <= 25 (plus tiny).
//   At h0 = 1: a 94, alpha 146, beta 119, gamma 92 U; from h0 = 41 on:
//   a 4, alpha 8, beta 32, gamma 92.
// - sine and cosine j terms after the block's start: the seeds are within
//   2 V, sin(2x) and cos(2x) too. The rotation by 2x is an isometry, so in
//   the 2-norm the error of (s, k) grows by at most |error of the rotation
//   matrix| (<= 2 sqrt 2 V, times |(s, k)| ~ 1) plus the four cut-offs
//   (< 2 sqrt 2 V) a step: within 3 + 6j V.
// - a Steady term coef f: err(coef) (1 + tiny) + |coef| (3 + 6j)/64 + 1 U;
//   over the block's n terms, sum (3 + 6j) = 3 n^2, so the block's error is
//   at most n (err(coef) + 2) + ceil(75 n^2 / (64 h0^k)) with k = 0, 1, 2
//   for gamma, beta and alpha or a (the 2 covering the tiny parts).
// - decays, relative to the first term's (e^(-D t (H - 1)): every value
//   keeps its digits however large D t is), seeded every kDecayTerms
//   terms within 2 V (so is e^(-8Dt)):
//   the ratio m steps on is within 2 + 3.01m V, eps within
//   2 + 3.01m + 1.51m^2 <= 6186 V (m < 64); eps f within
//   6186 + (3 + 6 x 255) + 1.1 < 7721 V < 121 U; a Transient term
//   coef eps f: err(coef) + 121 |coef| + 1 (+ tiny) U, at most
//   err(coef) + ceil(3025 / h0^k) + 2 (3119 U for gamma at h0 = 1).
// - where D t (H - 1) >= 100 (in double; truly > 99.99) every later
//   decay is below e^-99.99 < 2^-144, and a term below 25 x 2^-144 < 1 U:
//   it is left out and counted as 1 U.

namespace rdcalc {

using fixed::MulFix;
using fixed::TFix;

namespace {

constexpr std::int64_t kDecayTerms = 64;
constexpr double kNegligibleExponent = 100;

std::uint64_t CeilDiv(std::uint64_t a, std::uint64_t b)
{
    return (a + b - 1) / b;
}

// The bounds of the head, for a block whose terms have h >= h0: each
// coefficient's error and the power of h0 its magnitude falls with.
struct TCoefficientBounds {
    std::uint64_t error[kCoefficientCount];
    int power[kCoefficientCount];
};

TCoefficientBounds CoefficientBounds(std::uint64_t h0, bool unitRate)
{
    const std::uint64_t r = 27 + CeilDiv(40, h0);
    const std::uint64_t a = 2 + CeilDiv(r, h0) + CeilDiv(25, h0);
    if (unitRate)
        return {{a, r, 40, a}, {2, 1, 0, 2}};
    return {{a + 2 * CeilDiv(25, h0 * h0) + 2, r + 2 * CeilDiv(25, h0) + 2, 92, a}, {2, 1, 0, 2}};
}

std::uint64_t PowerOf(std::uint64_t h0, int power)
{
    return power == 0 ? 1 : power == 1 ? h0 : h0 * h0;
}

std::uint64_t SteadyBlockError(const TCoefficientBounds& bounds, int c, std::uint64_t h0, std::uint64_t terms)
{
    return terms * (bounds.error[c] + 2) + CeilDiv(75 * terms * terms, 64 * PowerOf(h0, bounds.power[c]));
}

std::uint64_t TransientTermError(const TCoefficientBounds& bounds, int c, std::uint64_t h0)
{
    return bounds.error[c] + CeilDiv(3025, PowerOf(h0, bounds.power[c])) + 2;
}

// The x87 unit makes the first guess of each rate: 64-bit precision and
// rounding to nearest, as the numeric environment sets them.
bool X87Ready()
{
    unsigned short control;
    __asm__ __volatile__("fnstcw %0" : "=m"(control));
    return ((control >> 8) & 3) == 3 && ((control >> 10) & 3) == 0;
}

void SetRate(double d, TFixedSeries& series)
{
    series.UnitRate = d == 0;
    if (series.UnitRate)
        return;
    int e2;
    const double m = std::frexp(d, &e2);  // d = m 2^e2, 1/2 <= m < 1
    series.Sigma = std::max(0, e2 - 1);
    series.DScaled = std::ldexp(d, -series.Sigma);
    series.Lambda = std::ldexp(1.0L, -series.Sigma);
    series.DMantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    series.DShift = 53 + series.Sigma - e2;
}

// The state carried from term to term within a block.
struct TTermState {
    std::int64_t i;
    TFix rm4, rm2, r0, rp2;  // 1/(h-4), 1/(h-2), 1/h, 1/(h+2)
    TFix s, k;               // sin(h x), cos(h x)
    TFix eps, ratio;         // eps_i and eps_(i+1)/eps_i
};

struct TCoefficients {
    TFix c[kCoefficientCount];
};

inline TCoefficients Coefficients(const TFixedSeries& series, const fixed::TRate& rate, TTermState& st, bool& ok)
{
    const std::int64_t h = 2 * st.i - 1;
    const TFix rp4 = fixed::Reciprocal<120>(h + 4);
    TFix rho = -10 * fixed::kOne120 - 4 * (st.rm2 - st.rp2) - 16 * (st.rm4 - rp4);
    if (st.i & 1)
        rho = -rho;  // (-1)^i
    const TFix rhoH = MulFix<120>(rho, st.r0);
    const TFix a = MulFix<120>(rhoH, st.r0);
    st.rm4 = st.rm2;
    st.rm2 = st.r0;
    st.r0 = st.rp2;
    st.rp2 = rp4;
    if (series.UnitRate)
        return {{a, rhoH, rho, a}};
    TFix u = 0;
    ok &= fixed::ScaledInverseRate(rate, static_cast<std::uint64_t>(h) * static_cast<std::uint64_t>(h), u);
    return {{MulFix<120>(a, u), MulFix<120>(rhoH, u), MulFix<120>(rho, u), a}};
}

inline void Rotate(const TFixedSeries& series, TTermState& st)
{
    const TFix s = MulFix<126>(st.s, series.C2) + MulFix<126>(st.k, series.S2);
    st.k = MulFix<126>(st.k, series.C2) - MulFix<126>(st.s, series.S2);
    st.s = s;
}

fixed::TRate RateOf(const TFixedSeries& series)
{
    return {series.DScaled, series.Lambda, series.DMantissa, series.DShift, series.Sigma};
}

bool StartBlock(const TFixedSeries& series, std::int64_t first, TTermState& st)
{
    const std::int64_t h = 2 * first - 1;
    st.i = first;
    st.rm4 = fixed::Reciprocal<120>(h - 4);
    st.rm2 = fixed::Reciprocal<120>(h - 2);
    st.r0 = fixed::Reciprocal<120>(h);
    st.rp2 = fixed::Reciprocal<120>(h + 2);
    return fixed::SeedSinCos(series.X, h, st.s, st.k);
}

// Whether the decays from term i on are negligible (see the head).
bool DecayNegligible(const TFixedSeries& series, std::int64_t i)
{
    const double h = static_cast<double>(2 * i - 1);
    return series.Dt * (h * h - 1) >= kNegligibleExponent;
}

// A sum in units of 2^exponent, with its error bound in the same units.
TBall SumToBall(const fixed::TFixSum& sum, std::uint64_t error, std::int64_t exponent)
{
    fmpz_t units;
    fmpz_init(units);
    fmpz_set_signed_uiuiui(units, static_cast<ulong>(sum.High), fixed::High(sum.Low), fixed::Low(sum.Low));
    TBall ball;
    arb_set_fmpz(Arb(ball), units);
    fmpz_clear(units);
    mag_t bound;
    mag_init(bound);
    mag_set_ui(bound, error);
    arb_add_error_mag(Arb(ball), bound);
    mag_clear(bound);
    return Scaled(ball, exponent);
}

}  // namespace

void TFixedBlockSums::Add(const TFixedBlockSums& other)
{
    for (int c = 0; c < kCoefficientCount; ++c) {
        Steady[c].Add(other.Steady[c]);
        Transient[c].Add(other.Transient[c]);
    }
    for (int c = 0; c < kCoefficientCount; ++c) {
        SteadyError[c] += other.SteadyError[c];
        TransientError[c] += other.TransientError[c];
    }
}

TTermSums FixedSumsToBalls(const TFixedSeries& series, const TFixedBlockSums& sums, TTermKinds kinds)
{
    TTermSums balls;
    const TBall firstDecay = Exp(-(TBall(series.D) * TBall(series.T)));
    for (int c = 0; c < kCoefficientCount; ++c) {
        // alpha, beta and gamma carry the factor 2^sigma of the rate.
        const std::int64_t exponent = -fixed::kFracBits - (c == kCoefT ? 0 : series.Sigma);
        if (series.NoDecay) {
            balls.Steady[c] = SumToBall(sums.Steady[c], sums.SteadyError[c], exponent);
            balls.Transient[c] = balls.Steady[c];  // Rise stays an exact 0
            continue;
        }
        balls.Transient[c] = firstDecay * SumToBall(sums.Transient[c], sums.TransientError[c], exponent);
        if (kinds == TTermKinds::TransientOnly) {
            balls.Steady[c] = balls.Rise[c] = TBall::Whole();
            continue;
        }
        balls.Steady[c] = SumToBall(sums.Steady[c], sums.SteadyError[c], exponent);
        balls.Rise[c] = balls.Steady[c] - balls.Transient[c];
    }
    return balls;
}

std::optional<TFixedSeries> FixedSeriesFor(const TProblemParams& params)
{
    if (!(params.D >= 0 && params.T >= 0) || !X87Ready())
        return std::nullopt;
    TFixedSeries series;
    series.X = params.X;
    series.D = params.D;
    series.T = params.T;
    series.Dt = params.D * params.T;
    SetRate(params.D, series);
    series.NoDecay = params.D == 0 || params.T == 0;
    TFix unused;
    if (!fixed::SeedSinCos(params.X, 2, series.S2, series.C2) ||
        (!series.NoDecay && !fixed::SeedDecay(params.D, params.T, 1, unused, series.DecayStep)))
        return std::nullopt;
    return series;
}

bool SumFixedBlock(const TFixedSeries& series, std::int64_t first, std::int64_t last, TTermKinds kinds,
                   TFixedBlockSums& sums)
{
    TTermState st;
    if (!StartBlock(series, first, st))
        return false;
    const fixed::TRate rate = RateOf(series);
    const auto h0 = static_cast<std::uint64_t>(2 * first - 1);
    const TCoefficientBounds bounds = CoefficientBounds(h0, series.UnitRate);
    std::uint64_t transientTermError[kCoefficientCount];
    for (int c = 0; c < kCoefficientCount; ++c)
        transientTermError[c] = TransientTermError(bounds, c, h0);
    const bool steady = kinds == TTermKinds::All || series.NoDecay;
    bool transient = !series.NoDecay, ok = true;
    std::uint64_t transientTerms = 0;  // with their decays summed
    for (std::int64_t j = 0; st.i <= last; ++j, ++st.i) {
        if (transient && j % kDecayTerms == 0) {
            transient = !DecayNegligible(series, st.i);
            if (transient && !fixed::SeedDecay(series.D, series.T, st.i, st.eps, st.ratio))
                return false;
        }
        const TCoefficients c = Coefficients(series, rate, st, ok);
        if (steady) {
            sums.Steady[kCoefN].Add(MulFix<126>(c.c[kCoefN], st.s));
            sums.Steady[kCoefX].Add(MulFix<126>(c.c[kCoefX], st.k));
            sums.Steady[kCoefXx].Add(MulFix<126>(c.c[kCoefXx], st.s));
            sums.Steady[kCoefT].Add(MulFix<126>(c.c[kCoefT], st.s));
        }
        if (transient) {
            const TFix es = MulFix<126>(st.eps, st.s), ek = MulFix<126>(st.eps, st.k);
            sums.Transient[kCoefN].Add(MulFix<126>(c.c[kCoefN], es));
            sums.Transient[kCoefX].Add(MulFix<126>(c.c[kCoefX], ek));
            sums.Transient[kCoefXx].Add(MulFix<126>(c.c[kCoefXx], es));
            sums.Transient[kCoefT].Add(MulFix<126>(c.c[kCoefT], es));
            st.eps = MulFix<126>(st.eps, st.ratio);
            st.ratio = MulFix<126>(st.ratio, series.DecayStep);
        }
        transientTerms += transient;
        Rotate(series, st);
    }
    const auto terms = static_cast<std::uint64_t>(last - first + 1);
    for (int c = 0; c < kCoefficientCount; ++c) {
        sums.SteadyError[c] += SteadyBlockError(bounds, c, h0, terms);
        if (!series.NoDecay)  // a negligible term counts 1 unit
            sums.TransientError[c] += transientTerms * transientTermError[c] + (terms - transientTerms);
    }
    return ok;
}

}  // namespace rdcalc

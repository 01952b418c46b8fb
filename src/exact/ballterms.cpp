/*
 * Sums a block of series terms in balls. BallSeriesFor prepares the constants of a point once;
 * SumBallBlock then seeds a sine and cosine at its first term, steps them by rotation, and adds
 * each term's products into the caller's running sums. Since it adds and never clears, blocks can
 * follow one another into the same sums.
 */
#include "ballterms.h"

#include "arbball.h"

namespace rdcalc {

namespace {

TBall Integer(std::uint64_t v)
{
    TBall r;
    arb_set_ui(Arb(r), v);
    return r;
}

// The four coefficients alpha, beta, gamma and a of term i (termsums.h).
std::array<TBall, kCoefficientCount> Coefficients(const TBallSeries& series, std::int64_t i)
{
    // h is the odd number 2i - 1; its square fits 64 bits while i stays within 2^31.
    const std::uint64_t h = 2 * static_cast<std::uint64_t>(i) - 1, hh = h * h;
    const TBall H = Integer(hh);
    // H is an odd square, so neither H - 4 nor H - 16 can be 0. For i = 1, H = 1 and rho = -10 +
    // 16/3 + 128/15 = 58/15, so a = -58/15.
    const TBall rho = TBall(-10) - TBall(16) / (H - TBall(4)) - TBall(128) / (H - TBall(16));
    const TBall a = (i % 2 == 0 ? rho : -rho) / H;
    // w is 0 for D = -1 and i = 1, the case exactsums.cpp reports as ZeroRate.
    const TBall w = series.D * H + TBall(1);
    const TBall alpha = a / w;
    const TBall beta = alpha * Integer(h);
    return {alpha, beta, beta * Integer(h), a};
}

// -D t H for term i, or -(D H + 1) t where the sums take whole decays.
TBall DecayExponent(const TBallSeries& series, std::int64_t i)
{
    const std::uint64_t h = 2 * static_cast<std::uint64_t>(i) - 1;
    if (series.WholeDecays)
        return -((series.D * Integer(h * h) + TBall(1)) * series.T);
    // The factor e^(-t) is left out here; Assemble multiplies it back in.
    return -(series.D * series.T * Integer(h * h));
}

}  // namespace

TBallSeries BallSeriesFor(const TProblemParams& params)
{
    TBallSeries series;
    series.X = params.X;
    series.D = TBall(params.D);
    series.T = TBall(params.T);
    const TBall twoX = Scaled(TBall(params.X), 1);
    series.S2 = Sin(twoX);
    series.C2 = Cos(twoX);
    series.WholeDecays = params.D < 0;
    return series;
}

void SumBallBlock(const TBallSeries& series, std::int64_t first, std::int64_t last, TTermKinds kinds, TTermSums& sums)
{
    sums.WholeDecays = series.WholeDecays;
    const TBall hx = TBall(series.X) * Integer(2 * static_cast<std::uint64_t>(first) - 1);
    TBall s = Sin(hx), k = Cos(hx);
    for (std::int64_t i = first; i <= last; ++i) {
        const std::array<TBall, kCoefficientCount> c = Coefficients(series, i);
        // eps and eps - 1 each by its own function: neither loses its digits.
        const TBall exponent = DecayExponent(series, i);
        const TBall eps = Exp(exponent), em = Expm1(exponent);
        for (int j = 0; j < kCoefficientCount; ++j) {
            // The x derivative turns the sine into a cosine, so only that coefficient takes k.
            const TBall term = c[j] * (j == kCoefX ? k : s);
            sums.Transient[j] = sums.Transient[j] + term * eps;
            if (kinds == TTermKinds::All) {
                sums.Steady[j] = sums.Steady[j] + term;
                // em is eps - 1, so subtracting adds term (1 - eps).
                sums.Rise[j] = sums.Rise[j] - term * em;
            }
        }
        // The new sine is held apart because the cosine's step still needs the old one.
        const TBall next = s * series.C2 + k * series.S2;
        k = k * series.C2 - s * series.S2;
        s = next;
    }
}

}  // namespace rdcalc

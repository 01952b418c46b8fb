#include "fixedseeds.h"

#include "ball.h"

namespace rdcalc::fixed {

namespace {

// Enough for 126 bits after the cancellation in a sine near a multiple of
// pi; Arb itself adds what the reduction of a large argument needs.
constexpr slong kSeedPrecision = 170;

// h x or D t H, exactly: 53 + 53 + 64 bits fit the working precision.
void ExactProduct(arb_t out, double a, double b, std::uint64_t m)
{
    arb_set_d(out, a);
    arb_t factor;
    arb_init(factor);
    arb_set_d(factor, b);
    arb_mul(out, out, factor, kBallPrecision);
    arb_mul_ui(out, out, m, kBallPrecision);
    arb_clear(factor);
}

bool BothToFix(arb_srcptr first, arb_srcptr second, TFix& a, TFix& b)
{
    const std::optional<TFix> fa = ToFix(first, kUnitBits), fb = ToFix(second, kUnitBits);
    if (!fa || !fb)
        return false;
    a = *fa;
    b = *fb;
    return true;
}

}  // namespace

std::optional<TFix> ToFix(arb_srcptr v, int bits)
{
    if (!arb_is_finite(v) || mag_cmp_2exp_si(arb_radref(v), -bits) > 0)
        return std::nullopt;
    arf_t limit;
    arf_init(limit);
    arf_set_si_2exp_si(limit, 1, 127 - bits);
    arf_t magnitude;
    arf_init(magnitude);
    arf_abs(magnitude, arb_midref(v));
    const bool fits = arf_cmp(magnitude, limit) < 0;
    arf_clear(magnitude);
    arf_clear(limit);
    if (!fits)
        return std::nullopt;
    fmpz_t units;
    fmpz_init(units);
    arf_get_fmpz_fixed_si(units, arb_midref(v), -bits);  // cut off toward zero: < 1 unit
    ulong high, low;
    fmpz_get_signed_uiui(&high, &low, units);
    fmpz_clear(units);
    return static_cast<TFix>((TWide{high} << 64) | low);
}

bool SeedSinCos(double x, std::int64_t h, TFix& s, TFix& k)
{
    arb_t v, sine, cosine;
    arb_init(v);
    arb_init(sine);
    arb_init(cosine);
    ExactProduct(v, x, 1, static_cast<std::uint64_t>(h));
    arb_sin_cos(sine, cosine, v, kSeedPrecision);
    const bool ok = BothToFix(sine, cosine, s, k);
    arb_clear(v);
    arb_clear(sine);
    arb_clear(cosine);
    return ok;
}

bool SeedDecay(double d, double t, std::int64_t i, TFix& eps, TFix& ratio)
{
    const std::uint64_t h = 2 * static_cast<std::uint64_t>(i) - 1;
    arb_t v, w;
    arb_init(v);
    arb_init(w);
    ExactProduct(v, -d, t, h * h - 1);
    arb_exp(v, v, kSeedPrecision);
    ExactProduct(w, -d, t, 8 * static_cast<std::uint64_t>(i));
    arb_exp(w, w, kSeedPrecision);
    const bool ok = BothToFix(v, w, eps, ratio);
    arb_clear(v);
    arb_clear(w);
    return ok;
}

}  // namespace rdcalc::fixed

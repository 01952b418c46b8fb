#include "rounding.h"

#include "arbball.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cmath>

namespace rdcalc {

namespace {

// 17 significant decimal digits tell any two doubles apart, and 13 hexadecimal digits after the
// leading 1 make the 53 bits of a double. An enclosure too wide for the minimum gets no figure.
constexpr int kMinDecimalDigits = 6, kMaxDecimalDigits = 17;
constexpr int kMinHexDigits = 5, kMaxHexDigits = 13;

// An integer of FLINT, freed on every path.
struct TInteger {
    TInteger() { fmpz_init(value); }
    ~TInteger() { fmpz_clear(value); }
    // A copy would share the same FLINT integer, and both destructors would clear it.
    TInteger(const TInteger&) = delete;
    TInteger& operator=(const TInteger&) = delete;
    fmpz_t value;
};

// A correct rounding: |x| ~ digits x base^(exponent - places), digits in
// [base^places, base^(places + 1)).
struct TRounded {
    TInteger digits;
    std::int64_t exponent = 0;
    bool operator==(const TRounded& other) const
    {
        return exponent == other.exponent && fmpz_equal(digits.value, other.digits.value);
    }
};

// num / den rounded to the nearest integer, ties to even.
void RoundQuotient(fmpz_t n, const fmpz_t num, const fmpz_t den)
{
    TInteger twice, remainder;
    fmpz_mul_2exp(twice.value, num, 1);
    fmpz_add(twice.value, twice.value, den);
    fmpz_mul_2exp(remainder.value, den, 1);
    // Computes floor((2 num + den) / (2 den)). Here the variable remainder holds the divisor 2
    // den, and twice receives the remainder, which is 0 exactly at a tie: 5/2 gives 12/4 = 3, odd,
    // so 2; 7/2 gives 16/4 = 4, which stays.
    fmpz_fdiv_qr(n, twice.value, twice.value, remainder.value);
    if (fmpz_is_zero(twice.value) && fmpz_is_odd(n))  // a tie went up to an odd number
        fmpz_sub_ui(n, n, 1);
}

// Up to this decimal exponent a rounding is formed exactly in integers
// (10^4000 has some 13000 bits); beyond it, from an enclosure of the
// scaled number, which takes the same time whatever the exponent.
constexpr std::int64_t kExactDecimalExponent = 4000;

// |x| (x != 0, 10^(e-1) <= |x| about) rounded to k significant decimal
// digits, exactly: x is M 2^E, the quotient |M| 2^E 10^(k-1-e) is formed
// in integers for the e that puts it in [10^(k-1), 10^k), and a rounding
// up to 10^k carries.
bool RoundDecimalExactly(const arf_t x, int k, std::int64_t guess, TRounded& r)
{
    TInteger m, e2, low, high, num, den, power;
    arf_get_fmpz_2exp(m.value, e2.value, x);
    fmpz_abs(m.value, m.value);
    const slong binary = fmpz_get_si(e2.value);
    fmpz_ui_pow_ui(low.value, 10, static_cast<ulong>(k - 1));
    fmpz_mul_ui(high.value, low.value, 10);
    for (std::int64_t e = guess - 1; e <= guess + 2; ++e) {
        const std::int64_t p = k - 1 - e;
        fmpz_ui_pow_ui(power.value, 10, static_cast<ulong>(p >= 0 ? p : -p));
        fmpz_mul_2exp(num.value, m.value, static_cast<ulong>(std::max<slong>(binary, 0)));
        fmpz_one_2exp(den.value, static_cast<ulong>(std::max<slong>(-binary, 0)));
        fmpz_mul(p >= 0 ? num.value : den.value, p >= 0 ? num.value : den.value, power.value);
        TInteger bound;
        fmpz_mul(bound.value, low.value, den.value);
        if (fmpz_cmp(num.value, bound.value) < 0)
            continue;
        fmpz_mul(bound.value, high.value, den.value);
        if (fmpz_cmp(num.value, bound.value) >= 0)
            continue;
        RoundQuotient(r.digits.value, num.value, den.value);
        r.exponent = e;
        if (fmpz_equal(r.digits.value, high.value)) {
            fmpz_set(r.digits.value, low.value);
            ++r.exponent;
        }
        return true;
    }
    return false;
}

// The same from an enclosure of |x| 10^(k-1-e), at a precision that grows
// with the bits of e alone: the rounding is the integer nearest to every
// point of the enclosure, and false where the enclosure holds a half
// integer (or straddles the bounds of the e tried). Far from 0 a tie is
// impossible: |M| 2^E 10^p is a half integer only where E + p >= -1 and
// 5^-p divides M, neither of which holds for |e| > 4000 and a mantissa of
// at most a few thousand bits.
bool RoundDecimalByEnclosure(const arf_t x, int k, std::int64_t guess, TRounded& r)
{
    const slong precision = 192 + 2 * static_cast<slong>(std::bit_width(static_cast<std::uint64_t>(std::abs(guess))));
    TBall magnitude;
    arb_set_arf(Arb(magnitude), x);
    arb_abs(Arb(magnitude), Arb(magnitude));
    TBall low, high;
    arb_ui_pow_ui(Arb(low), 10, static_cast<ulong>(k - 1), precision);
    arb_mul_ui(Arb(high), Arb(low), 10, precision);
    for (std::int64_t e = guess - 1; e <= guess + 2; ++e) {
        const std::int64_t p = k - 1 - e;
        TBall scaled;
        arb_ui_pow_ui(Arb(scaled), 10, static_cast<ulong>(p >= 0 ? p : -p), precision);
        if (p >= 0)
            arb_mul(Arb(scaled), Arb(magnitude), Arb(scaled), precision);
        else
            arb_div(Arb(scaled), Arb(magnitude), Arb(scaled), precision);
        if (arb_lt(Arb(scaled), Arb(low)) || arb_ge(Arb(scaled), Arb(high)))
            continue;
        if (!arb_ge(Arb(scaled), Arb(low)) || !arb_lt(Arb(scaled), Arb(high)))
            return false;  // on the edge of a power of ten: undecided
        // floor(end + 1/2) at both ends of the enclosure.
        TInteger below, above;
        arf_t end, half;
        arf_init(end);
        arf_init(half);
        arf_set_si_2exp_si(half, 1, -1);
        arb_get_lbound_arf(end, Arb(scaled), precision);
        arf_add(end, end, half, ARF_PREC_EXACT, ARF_RND_DOWN);
        arf_get_fmpz(below.value, end, ARF_RND_FLOOR);
        arb_get_ubound_arf(end, Arb(scaled), precision);
        arf_add(end, end, half, ARF_PREC_EXACT, ARF_RND_DOWN);
        arf_get_fmpz(above.value, end, ARF_RND_FLOOR);
        arf_clear(end);
        arf_clear(half);
        if (!fmpz_equal(below.value, above.value))
            return false;
        fmpz_set(r.digits.value, below.value);
        r.exponent = e;
        TInteger top;
        fmpz_ui_pow_ui(top.value, 10, static_cast<ulong>(k));
        if (fmpz_equal(r.digits.value, top.value)) {
            fmpz_ui_pow_ui(r.digits.value, 10, static_cast<ulong>(k - 1));
            ++r.exponent;
        }
        return true;
    }
    return false;
}

// |x| (x != 0) rounded to k significant decimal digits, where that can be
// decided.
bool RoundDecimal(const arf_t x, int k, TRounded& r)
{
    // The leading bit's place: 2^(top - 1) <= |x| < 2^top, so the decimal
    // exponent is floor((top - 1) log10 2) or one more. log10 2 to 64
    // bits, times |top - 1| < 2^62, is off by less than 1/4: the guess is
    // within one of that floor, and the e tried cover both.
    const slong top = arf_abs_bound_lt_2exp_si(x);
    constexpr unsigned __int128 kLog10Of2 = 0x4d104d427de7fbccULL;  // floor(log10(2) 2^64)
    const __int128 product = static_cast<__int128>(top - 1) * static_cast<__int128>(kLog10Of2);
    const auto guess = static_cast<std::int64_t>(product >> 64);  // floor, also below 0
    if (std::abs(guess) <= kExactDecimalExponent)
        return RoundDecimalExactly(x, k, guess, r);
    return RoundDecimalByEnclosure(x, k, guess, r);
}

// |x| (x != 0) rounded to 1 + 4m bits: exact, by the leading bit's power.
bool RoundBinary(const arf_t x, int m, TRounded& r)
{
    arf_t scaled;
    arf_init(scaled);
    arf_abs(scaled, x);
    r.exponent = arf_abs_bound_lt_2exp_si(scaled) - 1;
    arf_mul_2exp_si(scaled, scaled, 4 * m - r.exponent);
    arf_get_fmpz(r.digits.value, scaled, ARF_RND_NEAR);
    arf_clear(scaled);
    if (fmpz_bits(r.digits.value) > static_cast<ulong>(4 * m + 1)) {
        fmpz_fdiv_q_2exp(r.digits.value, r.digits.value, 1);
        ++r.exponent;
    }
    return true;
}

// The ends of a ball that lies on one side of 0.
struct TEnds {
    TEnds(const TBall& value)
    {
        arf_init(low);
        arf_init(high);
        arb_get_lbound_arf(low, Arb(value), WorkingPrecision());
        arb_get_ubound_arf(high, Arb(value), WorkingPrecision());
    }
    ~TEnds()
    {
        arf_clear(low);
        arf_clear(high);
    }
    TEnds(const TEnds&) = delete;
    TEnds& operator=(const TEnds&) = delete;
    arf_t low, high;
};

// The largest precision from `most` down to `least` at which both ends
// round alike; rounding is monotone, so every point between does too.
template <class Round>
std::optional<int> CommonPrecision(const TEnds& ends, int most, int least, Round round, TRounded& r)
{
    for (int places = most; places >= least; --places) {
        TRounded other;
        if (round(ends.low, places, r) && round(ends.high, places, other) && r == other)
            return places;
    }
    return std::nullopt;
}

bool CertifyDecimal(const TEnds& ends, TFigure& figure)
{
    TRounded r;
    const std::optional<int> digits = CommonPrecision(ends, kMaxDecimalDigits, kMinDecimalDigits, RoundDecimal, r);
    if (!digits)
        return false;
    char* text = fmpz_get_str(nullptr, 10, r.digits.value);
    figure.DecimalDigits = text;
    flint_free(text);
    figure.DecimalExponent = r.exponent;
    return true;
}

bool CertifyBinary(const TEnds& ends, TFigure& figure)
{
    TRounded r;
    const std::optional<int> digits = CommonPrecision(ends, kMaxHexDigits, kMinHexDigits, RoundBinary, r);
    if (!digits)
        return false;
    // At most 1 + 4 x 13 = 53 bits, so the mantissa fits one word.
    figure.BinaryMantissa = fmpz_get_ui(r.digits.value);
    figure.HexDigits = *digits;
    figure.BinaryExponent = r.exponent;
    return true;
}

}  // namespace

std::optional<double> CertifiedNearestDouble(const TBall& value)
{
    if (!value.IsFinite())
        return std::nullopt;
    arf_t end;
    arf_init(end);
    arb_get_lbound_arf(end, Arb(value), WorkingPrecision());
    const double low = arf_get_d(end, ARF_RND_NEAR);
    arb_get_ubound_arf(end, Arb(value), WorkingPrecision());
    const double high = arf_get_d(end, ARF_RND_NEAR);
    arf_clear(end);
    if (low != high || !std::isfinite(low))
        return std::nullopt;
    return low + 0.0;  // no -0: the number's sign is not known where it rounds to 0
}

TFigure CertifiedFigure(const TBall& value)
{
    TFigure figure;
    if (value.IsZero()) {
        figure.Kind = TFigure::TKind::Zero;
        return figure;
    }
    if (value.OutsideRange()) {
        figure.Kind = TFigure::TKind::OutOfRange;
        return figure;
    }
    if (!value.IsFinite() || value.ContainsZero())
        return figure;
    figure.Negative = arf_sgn(arb_midref(Arb(value))) < 0;
    const TEnds ends(value);
    if (CertifyDecimal(ends, figure) && CertifyBinary(ends, figure))
        figure.Kind = TFigure::TKind::Rounded;
    return figure;
}

namespace {

// The numbers within half a unit of the last place of m 10^e (or 2^e), a
// little more at the precision used.
TBall Cell(const fmpz_t m, std::int64_t exponent, unsigned base, bool negative)
{
    const slong precision = 192 + 2 * static_cast<slong>(std::bit_width(static_cast<std::uint64_t>(std::abs(exponent))));
    TBall unit, cell;
    arb_ui_pow_ui(Arb(unit), base, static_cast<ulong>(std::abs(exponent)), precision);
    if (exponent < 0)
        arb_inv(Arb(unit), Arb(unit), precision);
    arb_set_fmpz(Arb(cell), m);
    arb_mul(Arb(cell), Arb(cell), Arb(unit), precision);
    if (negative)
        arb_neg(Arb(cell), Arb(cell));
    mag_t half;
    mag_init(half);
    arb_get_mag(half, Arb(unit));
    mag_mul_2exp_si(half, half, -1);
    arb_add_error_mag(Arb(cell), half);
    mag_clear(half);
    return cell;
}

}  // namespace

bool FigureAgrees(const TFigure& figure, const TBall& value)
{
    if (figure.Kind == TFigure::TKind::Zero)
        return value.ContainsZero();
    if (figure.Kind != TFigure::TKind::Rounded)
        return true;
    TInteger digits;
    fmpz_set_str(digits.value, figure.DecimalDigits.c_str(), 10);
    const auto places = static_cast<std::int64_t>(figure.DecimalDigits.size()) - 1;
    if (!Overlap(Cell(digits.value, figure.DecimalExponent - places, 10, figure.Negative), value))
        return false;
    fmpz_set_ui(digits.value, figure.BinaryMantissa);
    return Overlap(Cell(digits.value, figure.BinaryExponent - 4 * figure.HexDigits, 2, figure.Negative), value);
}

bool NearestDoubleAgrees(double nearest, const TBall& value)
{
    // The numbers whose nearest double it is lie within half of its
    // larger gap (2^-1074 below the normal range).
    int exponent = 0;
    std::frexp(nearest, &exponent);
    TBall numbers(nearest);
    arb_add_error_2exp_si(Arb(numbers), nearest == 0 ? -1075 : std::max(exponent - 54, -1075));
    return Overlap(numbers, value);
}

std::optional<double> CertifiedRoundedLog10(const TBall& value, int decimals)
{
    if (!value.IsFinite() || value.ContainsZero() || value.OutsideRange())
        return std::nullopt;
    // floor(log10 |value| x 10^decimals + 1/2) at both ends of the enclosure.
    TBall shifted;
    arb_abs(Arb(shifted), Arb(value));
    arb_log_base_ui(Arb(shifted), Arb(shifted), 10, WorkingPrecision());
    TBall scale;
    arb_ui_pow_ui(Arb(scale), 10, static_cast<ulong>(decimals), WorkingPrecision());
    shifted = shifted * scale + TBall::Exact(1, -1);
    arf_t low, high;
    arf_init(low);
    arf_init(high);
    arb_get_lbound_arf(low, Arb(shifted), WorkingPrecision());
    arb_get_ubound_arf(high, Arb(shifted), WorkingPrecision());
    arf_floor(low, low);
    arf_floor(high, high);
    const bool same = arf_is_finite(low) && arf_equal(low, high);
    const double rounded = arf_get_d(low, ARF_RND_NEAR);
    arf_clear(low);
    arf_clear(high);
    if (!same)
        return std::nullopt;
    double power = 1;
    for (int d = 0; d < decimals; ++d)
        power *= 10;
    return rounded / power;
}

}  // namespace rdcalc

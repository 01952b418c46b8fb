#include "rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace rdcalc {

namespace {

constexpr int kMinDecimalDigits = 6, kMaxDecimalDigits = 17;
constexpr int kMinHexDigits = 5, kMaxHexDigits = 13;

// The lower and upper ends of a ball that lies on one side of 0, as
// magnitudes, each multiplied by scale.
struct TEnds {
    TEnds()
    {
        arf_init(low);
        arf_init(high);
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

void MagnitudeEnds(const TBall& value, const TBall& scale, TEnds& ends)
{
    TBall magnitude;
    arb_abs(magnitude.get(), value.get());
    const TBall scaled = magnitude * scale;
    arb_get_lbound_arf(ends.low, scaled.get(), kBallPrecision);
    arb_get_ubound_arf(ends.high, scaled.get(), kBallPrecision);
}

// The integer both ends round to (ties to even), where they agree and it
// lies in [low, high).
bool CommonRounding(const TEnds& ends, const fmpz_t low, const fmpz_t high, fmpz_t n)
{
    fmpz_t other;
    fmpz_init(other);
    arf_get_fmpz(n, ends.low, ARF_RND_NEAR);
    arf_get_fmpz(other, ends.high, ARF_RND_NEAR);
    const bool agree = fmpz_equal(n, other) && fmpz_cmp(n, low) >= 0 && fmpz_cmp(n, high) < 0;
    fmpz_clear(other);
    return agree;
}

// The power of two of |midpoint|'s leading bit.
std::int64_t LeadingPowerOfTwo(const TBall& value)
{
    return arf_abs_bound_lt_2exp_si(arb_midref(value.get())) - 1;
}

bool CertifyDecimal(const TBall& value, TFigure& figure)
{
    const std::int64_t e10 = static_cast<std::int64_t>(std::floor(LeadingPowerOfTwo(value) * 0.30102999566398120));
    fmpz_t low, high, n;
    fmpz_init(low), fmpz_init(high), fmpz_init(n);
    bool found = false;
    for (int k = kMaxDecimalDigits; k >= kMinDecimalDigits && !found; --k) {
        fmpz_ui_pow_ui(low, 10, static_cast<ulong>(k - 1));
        fmpz_mul_ui(high, low, 10);
        for (std::int64_t e = e10 - 1; e <= e10 + 2 && !found; ++e) {
            TBall scale;  // 10^(k - 1 - e)
            arb_set_ui(scale.get(), 10);
            arb_pow(scale.get(), scale.get(), TBall::Exact(k - 1 - e).get(), kBallPrecision);
            TEnds ends;
            MagnitudeEnds(value, scale, ends);
            if ((found = CommonRounding(ends, low, high, n))) {
                char* digits = fmpz_get_str(nullptr, 10, n);
                figure.DecimalDigits = digits;
                flint_free(digits);
                figure.DecimalExponent = static_cast<int>(e);
            }
        }
    }
    fmpz_clear(low), fmpz_clear(high), fmpz_clear(n);
    return found;
}

bool CertifyBinary(const TBall& value, TFigure& figure)
{
    const std::int64_t e2 = LeadingPowerOfTwo(value);
    fmpz_t low, high, n;
    fmpz_init(low), fmpz_init(high), fmpz_init(n);
    bool found = false;
    for (int m = kMaxHexDigits; m >= kMinHexDigits && !found; --m) {
        fmpz_one_2exp(low, static_cast<ulong>(4 * m));
        fmpz_mul_2exp(high, low, 1);
        for (std::int64_t e = e2; e <= e2 + 1 && !found; ++e) {
            TEnds ends;
            MagnitudeEnds(value, TBall::Exact(1, 4 * m - e), ends);
            if ((found = CommonRounding(ends, low, high, n))) {
                figure.BinaryMantissa = fmpz_get_ui(n);
                figure.HexDigits = m;
                figure.BinaryExponent = e;
            }
        }
    }
    fmpz_clear(low), fmpz_clear(high), fmpz_clear(n);
    return found;
}

void AppendExponent(std::string& out, std::int64_t exponent, int minDigits)
{
    out += exponent < 0 ? '-' : '+';
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, exponent < 0 ? -exponent : exponent).ptr;
    out.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, minDigits - (end - buffer))), '0');
    out.append(buffer, end);
}

}  // namespace

std::optional<double> CertifiedNearestDouble(const TBall& value)
{
    if (!value.IsFinite())
        return std::nullopt;
    arf_t end;
    arf_init(end);
    arb_get_lbound_arf(end, value.get(), kBallPrecision);
    const double low = arf_get_d(end, ARF_RND_NEAR);
    arb_get_ubound_arf(end, value.get(), kBallPrecision);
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
    if (!value.IsFinite() || value.ContainsZero())
        return figure;
    figure.Negative = arf_sgn(arb_midref(value.get())) < 0;
    if (CertifyDecimal(value, figure) && CertifyBinary(value, figure))
        figure.Kind = TFigure::TKind::Rounded;
    return figure;
}

std::string FigureDecimalText(const TFigure& figure, std::string_view separator)
{
    if (figure.Kind != TFigure::TKind::Rounded)
        return figure.Kind == TFigure::TKind::Zero ? "0" : "";
    std::string out = figure.Negative ? "-" : "";
    out += figure.DecimalDigits[0];
    out += separator;
    out.append(figure.DecimalDigits, 1);
    out += 'e';
    AppendExponent(out, figure.DecimalExponent, 2);
    return out;
}

std::string FigureHexText(const TFigure& figure)
{
    if (figure.Kind != TFigure::TKind::Rounded)
        return figure.Kind == TFigure::TKind::Zero ? "0x0p+0" : "";
    char digits[24];
    std::snprintf(
        digits, sizeof digits, "%0*llx", figure.HexDigits,
        static_cast<unsigned long long>(figure.BinaryMantissa & ((std::uint64_t{1} << (4 * figure.HexDigits)) - 1)));
    std::string out = figure.Negative ? "-0x1." : "0x1.";
    out += digits;
    out += 'p';
    AppendExponent(out, figure.BinaryExponent, 1);
    return out;
}

}  // namespace rdcalc

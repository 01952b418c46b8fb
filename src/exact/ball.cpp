/*
 * Wraps Arb's balls, a midpoint and a radius that together enclose a number, as C++ values.
 * Arithmetic and most functions go through Unary and Binary, which fill a fresh ball at the
 * calling thread's working precision; TWorkingPrecision changes that precision for a scope.
 * Rounding widens the radius, so a result still encloses the exact one, and the order comparisons
 * say yes only where the balls prove it.
 */
#include "ball.h"

#include "arbball.h"

#include <limits>
#include <string>

namespace rdcalc {

namespace {

// Each thread has its own, starting at kBallPrecision: a precision raised on one thread does not
// reach the others.
thread_local std::int64_t workingPrecision = kBallPrecision;

template <class Operation>
TBall Unary(const TBall& a, Operation operation)
{
    TBall r;
    operation(Arb(r), Arb(a), workingPrecision);
    return r;
}

template <class Operation>
TBall Binary(const TBall& a, const TBall& b, Operation operation)
{
    TBall r;
    operation(Arb(r), Arb(a), Arb(b), workingPrecision);
    return r;
}

// Where e^a lies for an argument beyond +/-kExpBoundLog2: below
// 2^-kExpBoundLog2 (e^a < 2^a for a < 0), or above every magnitude the
// layer holds.
enum class TExpRange { Inside, Below, Above };

// The upper end is rounded up and the lower end down, so the short MAG_BITS bounds can only err
// towards Inside. A ball that straddles a limit is Inside too and goes to Arb.
TExpRange ExpRange(const TBall& a)
{
    if (!a.IsFinite())
        return TExpRange::Inside;  // Arb's own answer: every real
    arf_t bound, limit;
    arf_init(bound);
    arf_init(limit);
    arb_get_ubound_arf(bound, Arb(a), MAG_BITS);
    arf_set_si_2exp_si(limit, -1, 62);  // -kExpBoundLog2
    TExpRange range = arf_cmp(bound, limit) <= 0 ? TExpRange::Below : TExpRange::Inside;
    arb_get_lbound_arf(bound, Arb(a), MAG_BITS);
    arf_neg(limit, limit);
    if (arf_cmp(bound, limit) >= 0)
        range = TExpRange::Above;
    arf_clear(bound);
    arf_clear(limit);
    return range;
}

// Zero plus or minus 2^-kExpBoundLog2: it encloses the tiny e^a, but zero and negative numbers as
// well, so its sign proves nothing.
TBall BelowRangeBall()
{
    TBall r;
    arb_add_error_2exp_si(Arb(r), -kExpBoundLog2);
    return r;
}

}  // namespace

std::int64_t WorkingPrecision()
{
    return workingPrecision;
}

TWorkingPrecision::TWorkingPrecision(std::int64_t bits) : before_(workingPrecision)
{
    workingPrecision = bits;
}

// Scopes must end in the reverse order of their start, on the thread that started them, or the
// wrong precision is put back.
TWorkingPrecision::~TWorkingPrecision()
{
    workingPrecision = before_;
}

TBall::TBall()
{
    arb_init(Arb(*this));
}
TBall::TBall(double exact) : TBall()
{
    arb_set_d(Arb(*this), exact);
}
TBall::TBall(const TBall& other) : TBall()
{
    arb_set(Arb(*this), Arb(other));
}
// The delegated constructor makes a valid zero first, so the swap leaves `other` a ball that its
// destructor can clear.
TBall::TBall(TBall&& other) noexcept : TBall()
{
    arb_swap(Arb(*this), Arb(other));
}
TBall& TBall::operator=(const TBall& other)
{
    arb_set(Arb(*this), Arb(other));
    return *this;
}
TBall& TBall::operator=(TBall&& other) noexcept
{
    // `other` takes over the old value and frees it when it is destroyed.
    arb_swap(Arb(*this), Arb(other));
    return *this;
}
TBall::~TBall()
{
    arb_clear(Arb(*this));
}

bool TBall::IsExact() const
{
    return arb_is_exact(Arb(*this)) != 0;
}
bool TBall::IsZero() const
{
    return arb_is_zero(Arb(*this)) != 0;
}
bool TBall::IsFinite() const
{
    return arb_is_finite(Arb(*this)) != 0;
}
bool TBall::ContainsZero() const
{
    return arb_contains_zero(Arb(*this)) != 0;
}

TBall TBall::FromText(std::string_view text, std::int64_t bits)
{
    // Arb reads a null-terminated string, which a string_view need not be.
    const std::string copy(text);
    TBall r;
    // Unreadable text gives the whole real line, not an error: a caller sees it as a ball that is
    // not finite.
    if (arb_set_str(Arb(r), copy.c_str(), bits) != 0)
        return Whole();
    return r;
}

TBall TBall::Whole()
{
    TBall r;
    arb_zero_pm_inf(Arb(r));
    return r;
}

TBall TBall::Exact(std::int64_t m, std::int64_t exponent)
{
    TBall r;
    arb_set_si(Arb(r), m);
    arb_mul_2exp_si(Arb(r), Arb(r), exponent);
    return r;
}

double TBall::Radius() const
{
    if (mag_is_inf(arb_radref(Arb(*this))))
        return std::numeric_limits<double>::infinity();
    return mag_get_d(arb_radref(Arb(*this)));
}

double TBall::RelativeRadius() const
{
    // Tested first, so that an exact zero gives 0 and not the infinity of a zero midpoint.
    if (arb_is_exact(Arb(*this)))
        return 0;
    if (arf_is_zero(arb_midref(Arb(*this))) || !arb_is_finite(Arb(*this)))
        return std::numeric_limits<double>::infinity();
    mag_t mid, rel;
    mag_init(mid);
    mag_init(rel);
    // The divisor is rounded down, so the quotient is not underestimated: 4 +/- 1 gives about
    // 0.25.
    arf_get_mag_lower(mid, arb_midref(Arb(*this)));
    mag_div(rel, arb_radref(Arb(*this)), mid);
    const double r = mag_is_inf(rel) ? std::numeric_limits<double>::infinity() : mag_get_d(rel);
    mag_clear(mid);
    mag_clear(rel);
    return r;
}

double TBall::Midpoint() const
{
    return arf_get_d(arb_midref(Arb(*this)), ARF_RND_NEAR);
}

double TBall::MagnitudeBound() const
{
    mag_t m;
    mag_init(m);
    arb_get_mag(m, Arb(*this));
    const double bound = mag_get_d(m);  // rounded up; 2^-1000 below the doubles' range
    mag_clear(m);
    return bound;
}

// Holds for an exact zero too, which is why OutsideRange returns early on zero.
bool TBall::BelowRange() const
{
    mag_t m;
    mag_init(m);
    arb_get_mag(m, Arb(*this));
    const bool below = mag_cmp_2exp_si(m, -kRangeLog2) < 0;
    mag_clear(m);
    return below;
}

bool TBall::OutsideRange() const
{
    if (IsZero())
        return false;
    if (!IsFinite())
        return true;
    mag_t m;
    mag_init(m);
    arb_get_mag(m, Arb(*this));
    bool outside = mag_cmp_2exp_si(m, kRangeLog2) > 0;
    arb_get_mag_lower(m, Arb(*this));
    // A ball around zero has the lower bound 0, which says nothing of its size: it is outside at
    // the small end only if all of it is, as BelowRange tells. 0 +/- 1 is inside.
    outside = outside || (!mag_is_zero(m) && mag_cmp_2exp_si(m, -kRangeLog2) < 0) || BelowRange();
    mag_clear(m);
    return outside;
}

void TBall::AddError(double bound)
{
    mag_t m;
    mag_init(m);
    mag_set_d(m, bound);
    arb_add_error_mag(Arb(*this), m);
    mag_clear(m);
}

void TBall::AddError(const TBall& bound)
{
    arb_add_error(Arb(*this), Arb(bound));
}

void TBall::AddErrorPowerOfTwo(std::int64_t exponent)
{
    arb_add_error_2exp_si(Arb(*this), exponent);
}

TBall operator+(const TBall& a, const TBall& b)
{
    return Binary(a, b, arb_add);
}
TBall operator-(const TBall& a, const TBall& b)
{
    return Binary(a, b, arb_sub);
}
TBall operator*(const TBall& a, const TBall& b)
{
    return Binary(a, b, arb_mul);
}
TBall operator/(const TBall& a, const TBall& b)
{
    return Binary(a, b, arb_div);
}
// Negation, Scaled and Abs take no precision: they do not round, whatever the working precision.
TBall operator-(const TBall& a)
{
    TBall r;
    arb_neg(Arb(r), Arb(a));
    return r;
}

TBall Scaled(const TBall& a, std::int64_t exponent)
{
    TBall r;
    arb_mul_2exp_si(Arb(r), Arb(a), exponent);
    return r;
}

TBall Abs(const TBall& a)
{
    TBall r;
    // Only the midpoint loses its sign and the radius stays: 1 +/- 2 still reaches down to -1.
    arb_abs(Arb(r), Arb(a));
    return r;
}

TBall PowerOfTen(std::int64_t exponent)
{
    TBall r(10);
    // A negative power is an enclosure, not an exact value: 10^-1 has no finite binary form.
    arb_pow(Arb(r), Arb(r), Arb(TBall::Exact(exponent)), workingPrecision);
    return r;
}

bool Overlap(const TBall& a, const TBall& b)
{
    return arb_overlaps(Arb(a), Arb(b)) != 0;
}
// Compares midpoints and radii, not the enclosed numbers: two equal balls of nonzero radius may
// stand for different numbers.
bool Identical(const TBall& a, const TBall& b)
{
    return arb_equal(Arb(a), Arb(b)) != 0;
}
// Below, AtMost and Above hold only if they do for every pair of points, so a false one does not
// prove its opposite: for 1 +/- 1 against 1 all three are false. CertifiedCorrectDigits gives up
// in that case.
bool Below(const TBall& a, const TBall& b)
{
    return arb_lt(Arb(a), Arb(b)) != 0;
}
bool AtMost(const TBall& a, const TBall& b)
{
    return arb_le(Arb(a), Arb(b)) != 0;
}
bool Above(const TBall& a, const TBall& b)
{
    return arb_gt(Arb(a), Arb(b)) != 0;
}

TBall Sin(const TBall& a)
{
    return Unary(a, arb_sin);
}
TBall Cos(const TBall& a)
{
    return Unary(a, arb_cos);
}
TBall Exp(const TBall& a)
{
    switch (ExpRange(a)) {
    case TExpRange::Below: return BelowRangeBall();
    // Too large to hold, so the answer is the whole line, which is true but not finite.
    case TExpRange::Above: return TBall::Whole();
    case TExpRange::Inside: break;
    }
    return Unary(a, arb_exp);
}
// For a near 0 this keeps the digits that Exp(a) - 1 would cancel; far below 0 the result is a
// narrow ball around -1.
TBall Expm1(const TBall& a)
{
    switch (ExpRange(a)) {
    case TExpRange::Below: return BelowRangeBall() - TBall(1);
    case TExpRange::Above: return TBall::Whole();
    case TExpRange::Inside: break;
    }
    return Unary(a, arb_expm1);
}
TBall Sqrt(const TBall& a)
{
    return Unary(a, arb_sqrt);
}
// Formed at the precision of the call: a value kept from before a TWorkingPrecision stays as wide
// as it was.
TBall Pi()
{
    TBall r;
    arb_const_pi(Arb(r), workingPrecision);
    return r;
}

}  // namespace rdcalc

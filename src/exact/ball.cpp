#include "ball.h"

#include <limits>

namespace rdcalc {

namespace {

thread_local slong workingPrecision = kBallPrecision;

template <class Operation>
TBall Unary(const TBall& a, Operation operation)
{
    TBall r;
    operation(r.get(), a.get(), workingPrecision);
    return r;
}

template <class Operation>
TBall Binary(const TBall& a, const TBall& b, Operation operation)
{
    TBall r;
    operation(r.get(), a.get(), b.get(), workingPrecision);
    return r;
}

// Where e^a lies for an argument beyond +/-kExpBoundLog2: below
// 2^-kExpBoundLog2 (e^a < 2^a for a < 0), or above every magnitude the
// layer holds.
enum class TExpRange { Inside, Below, Above };

TExpRange ExpRange(const TBall& a)
{
    if (!a.IsFinite())
        return TExpRange::Inside;  // Arb's own answer: every real
    arf_t bound, limit;
    arf_init(bound);
    arf_init(limit);
    arb_get_ubound_arf(bound, a.get(), MAG_BITS);
    arf_set_si_2exp_si(limit, -1, 62);  // -kExpBoundLog2
    TExpRange range = arf_cmp(bound, limit) <= 0 ? TExpRange::Below : TExpRange::Inside;
    arb_get_lbound_arf(bound, a.get(), MAG_BITS);
    arf_neg(limit, limit);
    if (arf_cmp(bound, limit) >= 0)
        range = TExpRange::Above;
    arf_clear(bound);
    arf_clear(limit);
    return range;
}

TBall BelowRangeBall()
{
    TBall r;
    arb_add_error_2exp_si(r.get(), -kExpBoundLog2);
    return r;
}

}  // namespace

slong WorkingPrecision()
{
    return workingPrecision;
}

TWorkingPrecision::TWorkingPrecision(slong bits) : before_(workingPrecision)
{
    workingPrecision = bits;
}

TWorkingPrecision::~TWorkingPrecision()
{
    workingPrecision = before_;
}

TBall TBall::Whole()
{
    TBall r;
    arb_zero_pm_inf(r.get());
    return r;
}

TBall TBall::Exact(std::int64_t m, std::int64_t exponent)
{
    TBall r;
    arb_set_si(r.get(), m);
    arb_mul_2exp_si(r.get(), r.get(), exponent);
    return r;
}

double TBall::Radius() const
{
    if (mag_is_inf(arb_radref(value_)))
        return std::numeric_limits<double>::infinity();
    return mag_get_d(arb_radref(value_));
}

double TBall::RelativeRadius() const
{
    if (arb_is_exact(value_))
        return 0;
    if (arf_is_zero(arb_midref(value_)) || !arb_is_finite(value_))
        return std::numeric_limits<double>::infinity();
    mag_t mid, rel;
    mag_init(mid);
    mag_init(rel);
    arf_get_mag_lower(mid, arb_midref(value_));
    mag_div(rel, arb_radref(value_), mid);
    const double r = mag_is_inf(rel) ? std::numeric_limits<double>::infinity() : mag_get_d(rel);
    mag_clear(mid);
    mag_clear(rel);
    return r;
}

double TBall::Midpoint() const
{
    return arf_get_d(arb_midref(value_), ARF_RND_NEAR);
}

bool TBall::BelowRange() const
{
    mag_t m;
    mag_init(m);
    arb_get_mag(m, value_);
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
    arb_get_mag(m, value_);
    bool outside = mag_cmp_2exp_si(m, kRangeLog2) > 0;
    arb_get_mag_lower(m, value_);
    outside = outside || (!mag_is_zero(m) && mag_cmp_2exp_si(m, -kRangeLog2) < 0) || BelowRange();
    mag_clear(m);
    return outside;
}

void TBall::AddError(double bound)
{
    mag_t m;
    mag_init(m);
    mag_set_d(m, bound);
    arb_add_error_mag(value_, m);
    mag_clear(m);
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
TBall operator-(const TBall& a)
{
    TBall r;
    arb_neg(r.get(), a.get());
    return r;
}

TBall Scaled(const TBall& a, std::int64_t exponent)
{
    TBall r;
    arb_mul_2exp_si(r.get(), a.get(), exponent);
    return r;
}

bool Overlap(const TBall& a, const TBall& b)
{
    return arb_overlaps(a.get(), b.get()) != 0;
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
    case TExpRange::Above: return TBall::Whole();
    case TExpRange::Inside: break;
    }
    return Unary(a, arb_exp);
}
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
TBall Pi()
{
    TBall r;
    arb_const_pi(r.get(), workingPrecision);
    return r;
}

}  // namespace rdcalc

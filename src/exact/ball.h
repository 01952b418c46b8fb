#pragma once
// A real number as an Arb ball: a midpoint and a radius that together
// enclose the number, every operation widening the radius so that the
// enclosure stays rigorous. The value class owns its arb_t.

#include <arb.h>

#include <cstdint>

namespace rdcalc {

// Working precision of the operations on balls, in bits: the figures need
// at most about 120 bits of a value, and the extra bits keep the radii of
// sums of many terms small.
constexpr slong kBallPrecision = 256;

// The precision of the operations on balls on the calling thread:
// kBallPrecision, or what the innermost TWorkingPrecision of the thread
// sets. A value that is a tiny correction of a large one (1 + 10^-300)
// needs more bits than the figures have.
slong WorkingPrecision();

class TWorkingPrecision {
public:
    explicit TWorkingPrecision(slong bits);
    ~TWorkingPrecision();
    TWorkingPrecision(const TWorkingPrecision&) = delete;
    TWorkingPrecision& operator=(const TWorkingPrecision&) = delete;

private:
    slong before_;
};

// The magnitudes whose digits the layer gives lie between 2^-kRangeLog2
// and 2^kRangeLog2 (or are 0): far beyond every double and every decay
// whose figures can be written, and below the exponents at which FLINT's
// integers would need memory of their own. An exponential whose argument
// lies below -kExpBoundLog2 is not computed but bounded,
// [0 +/- 2^-kExpBoundLog2] (e^a < 2^a for a < 0): a bound so far below the
// range that products with the other values of a point stay below it too.
// One whose argument lies above kExpBoundLog2 holds every real.
constexpr slong kRangeLog2 = slong{1} << 61;
constexpr slong kExpBoundLog2 = slong{1} << 62;

class TBall {
public:
    TBall() { arb_init(value_); }
    explicit TBall(double exact) : TBall() { arb_set_d(value_, exact); }
    TBall(const TBall& other) : TBall() { arb_set(value_, other.value_); }
    TBall(TBall&& other) noexcept : TBall() { arb_swap(value_, other.value_); }
    TBall& operator=(const TBall& other)
    {
        arb_set(value_, other.value_);
        return *this;
    }
    TBall& operator=(TBall&& other) noexcept
    {
        arb_swap(value_, other.value_);
        return *this;
    }
    ~TBall() { arb_clear(value_); }

    // The ball that holds every real.
    static TBall Whole();
    // m x 2^exponent, exactly.
    static TBall Exact(std::int64_t m, std::int64_t exponent = 0);

    arb_ptr get() { return value_; }
    arb_srcptr get() const { return value_; }

    bool IsExact() const { return arb_is_exact(value_) != 0; }
    bool IsZero() const { return arb_is_zero(value_) != 0; }
    bool IsFinite() const { return arb_is_finite(value_) != 0; }
    bool ContainsZero() const { return arb_contains_zero(value_) != 0; }
    // Upper bound of the radius, and of the radius relative to |midpoint|
    // (+inf for a midpoint of 0 with a radius).
    double Radius() const;
    double RelativeRadius() const;
    // The double nearest to the midpoint, for messages and tests.
    double Midpoint() const;

    // Widens the ball by an error of at most bound (a finite double >= 0).
    void AddError(double bound);
    // Whether every point of the ball lies below 2^-kRangeLog2 in
    // magnitude: a value the layer bounds rather than computes.
    bool BelowRange() const;
    // Whether the ball reaches beyond 2^kRangeLog2 or below
    // 2^-kRangeLog2 in magnitude without being 0: its digits cannot be had.
    bool OutsideRange() const;

private:
    arb_t value_;
};

TBall operator+(const TBall& a, const TBall& b);
TBall operator-(const TBall& a, const TBall& b);
TBall operator*(const TBall& a, const TBall& b);
TBall operator/(const TBall& a, const TBall& b);
TBall operator-(const TBall& a);
// a x 2^exponent, exactly.
TBall Scaled(const TBall& a, std::int64_t exponent);

// Whether the two balls share a point: what two enclosures of one number do.
bool Overlap(const TBall& a, const TBall& b);

TBall Sin(const TBall& a);
TBall Cos(const TBall& a);
TBall Exp(const TBall& a);
TBall Expm1(const TBall& a);
TBall Sqrt(const TBall& a);
TBall Pi();

}  // namespace rdcalc

#pragma once
// A real number as a ball: a midpoint and a radius that together enclose
// the number, every operation widening the radius so that the enclosure
// stays rigorous. The value class owns an Arb ball, which only the exact
// layer's own files reach (arbball.h): no other layer sees Arb.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rdcalc {

// Working precision of the operations on balls, in bits: the figures need
// at most about 120 bits of a value, and the extra bits keep the radii of
// sums of many terms small.
constexpr std::int64_t kBallPrecision = 256;

// The precision of the operations on balls on the calling thread:
// kBallPrecision, or what the innermost TWorkingPrecision of the thread
// sets. A value that is a tiny correction of a large one (1 + 10^-300)
// needs more bits than the figures have.
std::int64_t WorkingPrecision();

class TWorkingPrecision {
public:
    explicit TWorkingPrecision(std::int64_t bits);
    ~TWorkingPrecision();
    TWorkingPrecision(const TWorkingPrecision&) = delete;
    TWorkingPrecision& operator=(const TWorkingPrecision&) = delete;

private:
    std::int64_t before_;
};

// The magnitudes whose digits the layer gives lie between 2^-kRangeLog2
// and 2^kRangeLog2 (or are 0): far beyond every double and every decay
// whose figures can be written, and below the exponents at which FLINT's
// integers would need memory of their own. An exponential whose argument
// lies below -kExpBoundLog2 is not computed but bounded,
// [0 +/- 2^-kExpBoundLog2] (e^a < 2^a for a < 0): a bound so far below the
// range that products with the other values of a point stay below it too.
// One whose argument lies above kExpBoundLog2 holds every real.
constexpr std::int64_t kRangeLog2 = std::int64_t{1} << 61;
constexpr std::int64_t kExpBoundLog2 = std::int64_t{1} << 62;

class TBall {
public:
    TBall();
    explicit TBall(double exact);
    TBall(const TBall& other);
    TBall(TBall&& other) noexcept;
    TBall& operator=(const TBall& other);
    TBall& operator=(TBall&& other) noexcept;
    ~TBall();

    // The ball that holds every real.
    static TBall Whole();
    // m x 2^exponent, exactly.
    static TBall Exact(std::int64_t m, std::int64_t exponent = 0);
    // A decimal text as Arb reads it ("1.5e-300", "[0.55 +/- 1e-3]"), to
    // `bits` of precision; every real where the text is none.
    static TBall FromText(std::string_view text, std::int64_t bits = kBallPrecision);

    bool IsExact() const;
    bool IsZero() const;
    bool IsFinite() const;
    bool ContainsZero() const;
    // Upper bound of the radius, and of the radius relative to |midpoint|
    // (+inf for a midpoint of 0 with a radius).
    double Radius() const;
    double RelativeRadius() const;
    // The double nearest to the midpoint, for messages and tests.
    double Midpoint() const;
    // A double at least the magnitude of every point of the ball.
    double MagnitudeBound() const;

    // Widens the ball by an error of at most bound (a finite double >= 0),
    // by |bound|, or by 2^exponent.
    void AddError(double bound);
    void AddError(const TBall& bound);
    void AddErrorPowerOfTwo(std::int64_t exponent);
    // Whether every point of the ball lies below 2^-kRangeLog2 in
    // magnitude: a value the layer bounds rather than computes.
    bool BelowRange() const;
    // Whether the ball reaches beyond 2^kRangeLog2 or below
    // 2^-kRangeLog2 in magnitude without being 0: its digits cannot be had.
    bool OutsideRange() const;

private:
    friend struct TBallAccess;
    static constexpr std::size_t kArbBytes = 48;  // an arb_struct
    alignas(8) unsigned char value_[kArbBytes];
};

TBall operator+(const TBall& a, const TBall& b);
TBall operator-(const TBall& a, const TBall& b);
TBall operator*(const TBall& a, const TBall& b);
TBall operator/(const TBall& a, const TBall& b);
TBall operator-(const TBall& a);
// a x 2^exponent, exactly.
TBall Scaled(const TBall& a, std::int64_t exponent);
TBall Abs(const TBall& a);
// 10^exponent, exactly where that is an integer.
TBall PowerOfTen(std::int64_t exponent);

// Whether the two balls share a point: what two enclosures of one number do.
bool Overlap(const TBall& a, const TBall& b);
// Whether they are the same ball, midpoint and radius.
bool Identical(const TBall& a, const TBall& b);
// Whether every point of a is below (at most, above) every point of b.
bool Below(const TBall& a, const TBall& b);
bool AtMost(const TBall& a, const TBall& b);
bool Above(const TBall& a, const TBall& b);

TBall Sin(const TBall& a);
TBall Cos(const TBall& a);
TBall Exp(const TBall& a);
TBall Expm1(const TBall& a);
TBall Sqrt(const TBall& a);
TBall Pi();

}  // namespace rdcalc

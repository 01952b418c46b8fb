#pragma once
// Values computed independently with mpmath at 50 digits: the table
// tests/exact/reference_values.inc, written by tests/exact/reference.py
// (run it again to regenerate the table; the tests do not run it), and how
// a figure written from an enclosure is checked against them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "exact/ball.h"

namespace rdcalc::test {

struct TReference {
    double D;
    int N;
    double X, T;
    const char* Sums[5];   // n, dn/dt, dn/dx, d2n/dx2, residual
    const char* Truth[4];  // nullptr: no solution
};

inline const TReference kReferences[] = {
#include "../exact/reference_values.inc"
};

// The reference value: 40 significant digits of a value computed with 50.
inline TBall Reference(const char* text)
{
    TBall b;
    arb_set_str(b.get(), text, kBallPrecision);
    TBall magnitude;
    arb_abs(magnitude.get(), b.get());
    b.AddError(1e-38 * magnitude.Midpoint() + 1e-300);
    return b;
}

// The written decimal ("-1.05393e-11", "0") lies within half a unit of its
// last digit of the value, and has at least six digits unless it is 0:
// every digit is the value's correct rounding (up to the reference's own
// width).
inline void ExpectWithinHalfUnit(const std::string& text, const TBall& value, const std::string& what)
{
    ASSERT_FALSE(text.empty()) << what;
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const bool zero = mantissa.find_first_of("123456789") == std::string::npos;
    const int digits = zero ? 1 : static_cast<int>(mantissa.size()) - (text[0] == '-') - 1;
    const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    if (!zero) {
        EXPECT_GE(digits, 6) << what << ": " << text;
    }
    TBall written, half(10);
    arb_set_str(written.get(), text.c_str(), kBallPrecision);
    arb_pow(half.get(), half.get(), TBall::Exact(exponent - digits + 1).get(), kBallPrecision);
    TBall distance;
    arb_abs(distance.get(), (written - value).get());
    EXPECT_FALSE(arb_gt(distance.get(), Scaled(half, -1).get())) << what << ": " << text;
}

}  // namespace rdcalc::test

#pragma once
// Values computed independently with mpmath at 50 digits: the table
// tests/exact/reference_values.inc, written by tests/exact/reference.py
// (run it again to regenerate the table; the tests do not run it); the
// hard places at 700 digits, tests/exact/reference_hard.inc; and how a
// figure written from an enclosure is checked against them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// t tiny and huge, D tiny and huge, x tiny, at pi/2 and huge: values that
// are tiny corrections of large ones, decays far below every double.
inline const TReference kHardReferences[] = {
#include "../exact/reference_hard.inc"
};

// The reference value: k significant digits (40, or 660 at the hard
// places; fewer where the rest are zeros) of a value computed with ten
// more, within 10^(2-k) of itself.
inline TBall Reference(const char* text)
{
    std::size_t digits = 0;
    for (const char* c = text; *c && *c != 'e'; ++c)
        digits += *c >= '0' && *c <= '9';
    digits = std::max<std::size_t>(digits, 40);
    const auto bits = static_cast<std::int64_t>(digits * 3.33) + 64;
    const TWorkingPrecision precision(bits);
    TBall b = TBall::FromText(text, bits);
    b.AddError(Abs(b) / PowerOfTen(static_cast<std::int64_t>(digits) - 2));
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
    const std::int64_t exponent = e == std::string::npos ? 0 : std::strtoll(text.c_str() + e + 1, nullptr, 10);
    if (!zero) {
        EXPECT_GE(digits, 6) << what << ": " << text;
    }
    const TBall written = TBall::FromText(text);
    const TBall half = PowerOfTen(exponent - digits + 1);
    EXPECT_FALSE(Above(Abs(written - value), Scaled(half, -1))) << what << ": " << text;
}

}  // namespace rdcalc::test

#pragma once
// Test helpers: a decimal separator for the length of one test, and the
// bits of a double for exact comparison.

#include "numbertext/decimalseparator.h"

#include <bit>
#include <cstdint>

namespace rdcalc::test {

class SeparatorScope {
public:
    explicit SeparatorScope(char32_t separator) : saved_(DecimalSeparator())
    {
        SetDecimalSeparator(separator);
    }
    ~SeparatorScope() { SetDecimalSeparator(saved_); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char32_t saved_;
};

inline std::uint64_t Bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

}  // namespace rdcalc::test

#pragma once
// Exact comparison of results: the bytes of the value, not a tolerance.

#include <bit>
#include <cstdint>
#include <cstring>

namespace rdcalc::test {

inline std::uint64_t Bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// The 80 significant bits of an extended value (sign, exponent, significand).
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signExponent;
    bool operator==(const ExtendedBits&) const = default;
};

inline ExtendedBits Bits(long double v)
{
    ExtendedBits b;
    std::memcpy(&b.significand, &v, 8);
    std::memcpy(&b.signExponent, reinterpret_cast<const char*>(&v) + 8, 2);
    return b;
}

}  // namespace rdcalc::test

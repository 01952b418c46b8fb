#pragma once
// An exact non-negative integer held in decimal limbs, large enough for any
// finite extended value made an integer: m x 2^e with m < 2^64 and
// -16445 <= e <= 16320 becomes m x 2^e or m x 5^-e, fewer than 11600 digits.

#include <array>
#include <cstdint>
#include <string>

namespace rdcalc::numbertext {

class DecimalBig {
public:
    explicit DecimalBig(std::uint64_t value);

    void MultiplyByPowerOfTwo(int exponent);
    void MultiplyByPowerOfFive(int exponent);
    void Add(std::uint32_t value);

    int DigitCount() const;
    // Writes the first min(count, DigitCount()) digits, cut off, not
    // rounded; returns how many it wrote.
    int LeadingDigits(char* out, int count) const;
    std::string Digits() const;

private:
    static constexpr std::uint32_t kBase = 1000000000;  // nine digits a limb
    static constexpr int kLimbDigits = 9;
    static constexpr int kCapacity = 1300;

    void MultiplyBy(std::uint64_t factor);

    // Least significant limb first; only the first size_ are in use.
    std::array<std::uint32_t, kCapacity> limbs_;
    int size_ = 0;
};

}  // namespace rdcalc::numbertext

/*
 * Keeps an integer in base 10^9, so that its decimal digits can be read off limb by limb without
 * dividing the whole number. A value is built from 64 bits, scaled by powers of two or five in
 * small steps, and then read from the top limb down. Reading relies on at least one limb being in
 * use and on the top one being non-zero unless the number is zero.
 */
#include "decimalbig.h"

#include <stdexcept>

namespace rdcalc::numbertext {

namespace {

// The largest steps whose product with a limb, plus the carry, stays
// below 2^64: a limb is below 10^9, a step below 1.8 x 10^10.
constexpr int kTwoStep = 33;
constexpr int kFiveStep = 14;
constexpr std::uint64_t kPowerOfFive[kFiveStep + 1] = {
    1ULL,      5ULL,       25ULL,      125ULL,      625ULL,       3125ULL,       15625ULL,     78125ULL,
    390625ULL, 1953125ULL, 9765625ULL, 48828125ULL, 244140625ULL, 1220703125ULL, 6103515625ULL};

int DecimalLength(std::uint32_t v)
{
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

}  // namespace

DecimalBig::DecimalBig(std::uint64_t value)
{
    // The body runs once even for 0, which gets one zero limb. 2^64 - 1 becomes 709551615,
    // 446744073, 18.
    do {
        limbs_[size_++] = static_cast<std::uint32_t>(value % kBase);
        value /= kBase;
    } while (value != 0);
}

void DecimalBig::MultiplyBy(std::uint64_t factor)
{
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
        const std::uint64_t product = limbs_[i] * factor + carry;
        limbs_[i] = static_cast<std::uint32_t>(product % kBase);
        carry = product / kBase;
    }
    // The last carry can exceed one limb: 999999999 x 2^33 leaves 8589934583, stored as 589934583
    // and then 8.
    while (carry != 0) {
        if (size_ == kCapacity)
            throw std::length_error("DecimalBig capacity");
        limbs_[size_++] = static_cast<std::uint32_t>(carry % kBase);
        carry /= kBase;
    }
}

void DecimalBig::MultiplyByPowerOfTwo(int exponent)
{
    // An exponent of 70 multiplies by 2^33 twice and then by 2^4; zero or less changes nothing.
    for (; exponent >= kTwoStep; exponent -= kTwoStep)
        MultiplyBy(1ULL << kTwoStep);
    if (exponent > 0)
        MultiplyBy(1ULL << exponent);
}

void DecimalBig::MultiplyByPowerOfFive(int exponent)
{
    for (; exponent >= kFiveStep; exponent -= kFiveStep)
        MultiplyBy(kPowerOfFive[kFiveStep]);
    if (exponent > 0)
        MultiplyBy(kPowerOfFive[exponent]);
}

void DecimalBig::Add(std::uint32_t value)
{
    // The value may itself exceed a limb, but after the first addition the carry is at most 5, so
    // one new limb is enough.
    std::uint64_t carry = value;
    for (int i = 0; i < size_ && carry != 0; ++i) {
        const std::uint64_t sum = limbs_[i] + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum % kBase);
        carry = sum / kBase;
    }
    if (carry != 0) {
        if (size_ == kCapacity)
            throw std::length_error("DecimalBig capacity");
        limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
}

int DecimalBig::DigitCount() const
{
    return (size_ - 1) * kLimbDigits + DecimalLength(limbs_[size_ - 1]);
}

int DecimalBig::LeadingDigits(char* out, int count) const
{
    int written = 0;
    for (int i = size_ - 1; i >= 0 && written < count; --i) {
        const std::uint32_t limb = limbs_[i];
        // Only the top limb drops its leading zeros; lower ones must give all nine digits. Limbs 5
        // and 12 read as 12000000005, and a count of 4 gives 1200.
        const int length = i == size_ - 1 ? DecimalLength(limb) : kLimbDigits;
        std::uint32_t divisor = 1;
        for (int k = 1; k < length; ++k)
            divisor *= 10;
        for (; divisor != 0 && written < count; divisor /= 10)
            out[written++] = static_cast<char>('0' + limb / divisor % 10);
    }
    return written;
}

std::string DecimalBig::Digits() const
{
    // The string has exactly DigitCount() characters, so every filler zero is overwritten.
    std::string digits(static_cast<std::size_t>(DigitCount()), '0');
    LeadingDigits(digits.data(), static_cast<int>(digits.size()));
    return digits;
}

}  // namespace rdcalc::numbertext

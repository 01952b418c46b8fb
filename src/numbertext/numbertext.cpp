#include "numbertext.h"

#include "internal/decimalbig.h"
#include "decimalseparator.h"
#include "figure.h"

#include <bit>
#include <cstring>

namespace rdcalc {

namespace {

constexpr int kSignificantDigits = 15;

// The fields of an extended value, read from its bits: no x87 operation,
// so the unit's status flags stay as they are.
struct TExtendedBits {
    bool negative;
    int biasedExponent;         // 15 bits
    std::uint64_t significand;  // explicit integer bit
};

TExtendedBits SplitExtended(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    TExtendedBits bits;
    std::memcpy(&bits.significand, bytes, 8);
    unsigned short signAndExponent;
    std::memcpy(&signAndExponent, bytes + 8, 2);
    bits.negative = (signAndExponent & 0x8000) != 0;
    bits.biasedExponent = signAndExponent & 0x7FFF;
    return bits;
}

// The decimal form of a rounded magnitude: |r| = 0.d1...dk x 10^exponent.
struct TDecimal {
    char digits[kSignificantDigits + 1];
    int count;
    int exponent;
};

// |v| = significand x 2^binaryExponent, rounded to 15 significant digits
// with ties away from zero. The exact digits come from an integer:
// m x 2^e for e >= 0, or m x 5^-e, the point then -e digits from the right.
TDecimal RoundToSignificantDigits(std::uint64_t significand, int binaryExponent)
{
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    binaryExponent += zeros;

    numbertext::DecimalBig exact(significand);
    int pointFromRight = 0;
    if (binaryExponent > 0) {
        exact.MultiplyByPowerOfTwo(binaryExponent);
    } else if (binaryExponent < 0) {
        exact.MultiplyByPowerOfFive(-binaryExponent);
        pointFromRight = -binaryExponent;
    }

    TDecimal d;
    d.count = exact.LeadingDigits(d.digits, kSignificantDigits + 1);
    d.exponent = exact.DigitCount() - pointFromRight;
    if (d.count > kSignificantDigits) {
        // The digit after the fifteenth decides: 5 or more is at least half
        // a unit of the last kept digit, and a tie goes away from zero.
        const bool up = d.digits[kSignificantDigits] >= '5';
        d.count = kSignificantDigits;
        if (up) {
            int i = d.count - 1;
            while (i >= 0 && d.digits[i] == '9')
                d.digits[i--] = '0';
            if (i >= 0) {
                ++d.digits[i];
            } else {
                d.digits[0] = '1';
                d.count = 1;
                ++d.exponent;
            }
        }
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// |r| = 0.d1...dk x 10^exponent, written by the number text rule.
std::string FormatDecimal(bool negative, std::string_view digits, int exponent)
{
    const std::string separator = DecimalSeparatorText();
    const int count = static_cast<int>(digits.size());
    std::string out;
    if (negative)
        out += '-';
    if (exponent >= -3 && exponent <= kSignificantDigits) {
        if (exponent <= 0) {
            out += '0';
            out += separator;
            out.append(static_cast<std::size_t>(-exponent), '0');
            out.append(digits);
        } else if (count <= exponent) {
            out.append(digits);
            out.append(static_cast<std::size_t>(exponent - count), '0');
        } else {
            out.append(digits.substr(0, static_cast<std::size_t>(exponent)));
            out += separator;
            out.append(digits.substr(static_cast<std::size_t>(exponent)));
        }
    } else {
        out = ScientificText(negative, digits, exponent - 1, WindowNotation());
    }
    return out;
}

// |v| of a finite nonzero value rounded to 15 significant digits.
TDecimal RoundedMagnitude(const TExtendedBits& bits)
{
    // A zero biased exponent (denormal) has the scale of exponent 1.
    const int unbiased = (bits.biasedExponent == 0 ? 1 : bits.biasedExponent) - 16383;
    return RoundToSignificantDigits(bits.significand, unbiased - 63);
}

}  // namespace

std::string NumberText(long double value)
{
    const TExtendedBits bits = SplitExtended(value);
    if (bits.biasedExponent == 0x7FFF) {
        if ((bits.significand << 1) != 0)
            return "NAN";
        return bits.negative ? "-INF" : "INF";
    }
    if (bits.significand == 0)
        return "0";
    const TDecimal d = RoundedMagnitude(bits);
    return FormatDecimal(bits.negative, std::string_view(d.digits, static_cast<std::size_t>(d.count)), d.exponent);
}

TShownNumber ShownNumber(long double value)
{
    const TExtendedBits bits = SplitExtended(value);
    const TDecimal d = RoundedMagnitude(bits);
    return {bits.negative, std::string(d.digits, static_cast<std::size_t>(d.count)), d.exponent};
}

std::string DigitsText(const TShownNumber& number)
{
    std::string_view digits = number.Digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.remove_suffix(1);
    if (digits.empty() || digits == "0")
        return "0";
    return FormatDecimal(number.Negative, digits, number.Exponent);
}

}  // namespace rdcalc

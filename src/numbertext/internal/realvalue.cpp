#include "realvalue.h"

#include "decimalbig.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace rdcalc::numbertext {

namespace {

// A double rounds correctly from its first 768 significant digits and
// whether any further digit is non-zero; more are kept for good measure.
constexpr std::size_t kKeptDigits = 800;
// Below 10^-324 a value is less than half the smallest denormal.
constexpr std::int64_t kZeroBelowDigits = -323;
// 2^1024 has 309 digits: a value with more rounds to infinity as double.
constexpr std::int64_t kDoubleDigits = 309;

// The digits of the smallest number that rounds to infinity in the
// extended format: the largest extended value (2^64 - 1) x 2^16320 plus
// half its last unit, that is (2^65 - 1) x 2^16319. Made on first use.
constexpr std::int64_t kExtendedLimitDigits = 4933;

const std::string& ExtendedLimitDigits()
{
    static const std::string digits = [] {
        DecimalBig limit(~std::uint64_t{0});
        limit.MultiplyByPowerOfTwo(1);
        limit.Add(1);
        limit.MultiplyByPowerOfTwo(16319);
        return limit.Digits();
    }();
    return digits;
}

// The mantissa's digits with the separator left out.
struct TMantissa {
    std::string_view head, tail;

    std::size_t size() const { return head.size() + tail.size(); }
    char operator[](std::size_t i) const { return i < head.size() ? head[i] : tail[i - head.size()]; }
};

std::size_t LeadingZeros(const TMantissa& m)
{
    std::size_t i = 0;
    while (i < m.size() && m[i] == '0')
        ++i;
    return i;
}

std::size_t TrailingZeros(const TMantissa& m)
{
    std::size_t i = 0;
    while (i < m.size() && m[m.size() - 1 - i] == '0')
        ++i;
    return i;
}

// True when the number whose leading digits are m[first, first + count),
// followed by zeros up to as many integer digits as the limit has,
// reaches the extended limit.
bool ReachesExtendedLimit(const TMantissa& m, std::size_t first, std::size_t count)
{
    const std::string& limit = ExtendedLimitDigits();
    const std::size_t common = std::min(count, limit.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (m[first + i] != limit[i])
            return m[first + i] > limit[i];
    }
    if (count >= limit.size())
        return true;  // the limit's digits, then more digits or none
    return limit.find_first_not_of('0', count) == std::string::npos;
}

}  // namespace

TRealValue RealValue(const TRealParts& parts)
{
    const double zero = parts.negative ? -0.0 : 0.0;
    const TMantissa m{parts.integerDigits, parts.fractionDigits};
    const std::size_t leadingZeros = LeadingZeros(m);
    if (leadingZeros == m.size())
        return {TRealRange::Double, zero};

    // The mantissa's digits as one integer, the separator left out.
    const auto mantissaLength = static_cast<std::int64_t>(m.size() - leadingZeros);
    if (mantissaLength > kExtendedLimitDigits ||
        (mantissaLength == kExtendedLimitDigits && ReachesExtendedLimit(m, leadingZeros, m.size() - leadingZeros)))
        return {TRealRange::BeyondExtended, 0.0};

    // The value: the significant digits, with `digitsBeforePoint` of them
    // (negative: zeros after the point first) before the decimal point.
    const std::size_t significant = m.size() - leadingZeros - TrailingZeros(m);
    const std::int64_t digitsBeforePoint =
        mantissaLength - static_cast<std::int64_t>(parts.fractionDigits.size()) + parts.exponent;
    if (digitsBeforePoint > kExtendedLimitDigits ||
        (digitsBeforePoint == kExtendedLimitDigits && ReachesExtendedLimit(m, leadingZeros, significant)))
        return {TRealRange::BeyondExtended, 0.0};
    if (digitsBeforePoint > kDoubleDigits)
        return {TRealRange::BeyondDouble, 0.0};
    if (digitsBeforePoint < kZeroBelowDigits)
        return {TRealRange::Double, zero};

    // A short form with the same rounding: the leading digits, a non-zero
    // digit standing for any cut off (the last significant one is non-zero),
    // and the exponent of the last digit kept.
    char text[kKeptDigits + 1 + 16];
    const std::size_t kept = std::min(significant, kKeptDigits);
    for (std::size_t i = 0; i < kept; ++i)
        text[i] = m[leadingZeros + i];
    std::size_t digits = kept;
    if (significant > kept)
        text[digits++] = '1';
    text[digits] = 'e';
    const auto end =
        std::to_chars(text + digits + 1, text + sizeof text, digitsBeforePoint - static_cast<std::int64_t>(digits)).ptr;

    double value = 0.0;
    const auto result = std::from_chars(text, end, value);
    if (result.ec == std::errc::result_out_of_range)
        return digitsBeforePoint > 0 ? TRealValue{TRealRange::BeyondDouble, 0.0} : TRealValue{TRealRange::Double, zero};
    return {TRealRange::Double, parts.negative ? -value : value};
}

}  // namespace rdcalc::numbertext

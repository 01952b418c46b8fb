#include "numbertext.h"

#include "foundation/failures.h"

#include <optional>

namespace rdcalc {

namespace {

constexpr int kMaxHexDigits = 8;

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length of a hexadecimal prefix at the text's start: "$", "x", "X",
// "0x" or "0X"; 0 when there is none.
std::size_t HexPrefixLength(std::string_view text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    return 0;
}

// At most eight significant hexadecimal digits, as a 32-bit pattern.
std::optional<std::uint32_t> HexDigits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        if (value == 0 && digit == 0)
            continue;
        if (++significant > kMaxHexDigits)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// Decimal digits as a magnitude up to 2^31 (the magnitude of the lowest
// integer); larger is out of range.
std::optional<std::uint32_t> DecimalDigits(std::string_view digits)
{
    constexpr std::uint64_t kLargestMagnitude = 2147483648ULL;
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > kLargestMagnitude)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(at);
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    if (const std::size_t prefix = HexPrefixLength(text)) {
        const auto pattern = HexDigits(text.substr(prefix));
        if (!pattern)
            return std::nullopt;
        // Two's complement: the negation is taken modulo 2^32.
        return static_cast<std::int32_t>(negative ? 0U - *pattern : *pattern);
    }

    const auto magnitude = DecimalDigits(text);
    if (!magnitude || (!negative && *magnitude > 2147483647U))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0U - *magnitude : *magnitude);
}

}  // namespace

std::int32_t ReadInteger(std::string_view text)
{
    if (const auto value = ParseInteger(text))
        return *value;
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace rdcalc

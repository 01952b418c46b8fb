#include "realsyntax.h"

namespace rdcalc::numbertext {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a run of digits from `at`; returns them.
std::string_view Digits(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return text.substr(start, at - start);
}

// An optional "+" or "-"; true for "-".
bool Sign(std::string_view text, std::size_t& at)
{
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        return text[at++] == '-';
    return false;
}

void Blanks(std::string_view text, std::size_t& at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
}

}  // namespace

std::optional<TRealParts> ParseReal(std::string_view text, std::string_view separator)
{
    TRealParts parts;
    std::size_t at = 0;
    Blanks(text, at);
    parts.negative = Sign(text, at);

    parts.integerDigits = Digits(text, at);
    bool hasSeparator = false;
    if (!separator.empty() && text.substr(at).starts_with(separator)) {
        hasSeparator = true;
        at += separator.size();
        parts.fractionDigits = Digits(text, at);
    }
    if (parts.integerDigits.empty() && !hasSeparator)
        return std::nullopt;

    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        const bool negativeExponent = Sign(text, at);
        // Digits are taken while the value is below the stop; a digit left
        // after it is reached makes the text no real.
        int value = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            if (value >= kExponentDigitStop)
                return std::nullopt;
            value = value * 10 + (text[at] - '0');
        }
        parts.exponent = negativeExponent ? -value : value;
    }

    Blanks(text, at);
    if (at != text.size())
        return std::nullopt;
    return parts;
}

}  // namespace rdcalc::numbertext

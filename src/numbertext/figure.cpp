/*
 * Writes numbers in scientific notation, with ScientificText as the common writer: decimal figures
 * reach it through FigureText, and hexadecimal ones borrow only its exponent. Zero and figures
 * without digits are answered before it is called. Digits are copied as given, without rounding.
 */
#include "figure.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "decimalseparator.h"

namespace rdcalc {

TScientificNotation ScriptNotation(std::string_view separator)
{
    return {'e', true, 2, std::string(separator)};
}

TScientificNotation WindowNotation()
{
    return {'E', false, 1, DecimalSeparatorText()};
}

std::string ScientificText(bool negative, std::string_view digits, std::int64_t exponent,
                           const TScientificNotation& notation)
{
    std::string out = negative ? "-" : "";
    // digits must not be empty, since its first character is read unconditionally.
    out += digits[0];
    if (digits.size() > 1) {
        out += notation.Separator;
        out.append(digits.substr(1));
    }
    out += notation.ExponentLetter;
    if (exponent < 0)
        out += '-';
    else if (notation.PlusSign)
        out += '+';
    char buffer[24];
    // Negated as unsigned, because the lowest int64 has no positive counterpart.
    const std::uint64_t magnitude = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent) : exponent;
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    // With two digits asked, exponent 5 becomes "05"; 123 makes the count negative, so it is
    // clamped to 0.
    out.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, notation.ExponentDigits - (end - buffer))), '0');
    out.append(buffer, end);
    return out;
}

std::string FigureText(const TFigure& figure, const TScientificNotation& notation)
{
    if (figure.Kind != TFigure::TKind::Rounded)
        return figure.Kind == TFigure::TKind::Zero ? "0" : "";
    return ScientificText(figure.Negative, figure.DecimalDigits, figure.DecimalExponent, notation);
}

std::string FigureDecimalText(const TFigure& figure, std::string_view separator)
{
    return FigureText(figure, ScriptNotation(separator));
}

std::string FigureHexText(const TFigure& figure)
{
    if (figure.Kind != TFigure::TKind::Rounded)
        return figure.Kind == TFigure::TKind::Zero ? "0x0p+0" : "";
    // The mask drops the leading one, which the prefix supplies: 0x16a09e with 5 digits leaves
    // "6a09e". Padding keeps leading zeros, and HexDigits must stay below 16 for the shift.
    char digits[24];
    std::snprintf(
        digits, sizeof digits, "%0*llx", figure.HexDigits,
        static_cast<unsigned long long>(figure.BinaryMantissa & ((std::uint64_t{1} << (4 * figure.HexDigits)) - 1)));
    std::string out = figure.Negative ? "-0x1." : "0x1.";
    out += digits;
    TScientificNotation binary{'p', true, 1, ""};
    // The exponent as ScientificText writes one, after the digits.
    const std::string exponent = ScientificText(false, "0", figure.BinaryExponent, binary);
    // Drops the placeholder digit: "0p-37" becomes "p-37".
    return out + exponent.substr(1);
}

}  // namespace rdcalc

#include "exacttext.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <locale.h>

namespace rdcalc {

namespace {

template <class Real>
std::string Shortest(Real value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// printf in the "C" locale on this thread alone: a program with a decimal
// comma in its C locale would write one there.
template <class Real>
std::string PrintedInCLocale(const char* format, Real value)
{
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(c);
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    uselocale(previous);
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

std::string ShortestText(double value)
{
    return Shortest(value);
}
std::string ShortestText(long double value)
{
    return Shortest(value);
}
std::string HexText(double value)
{
    return PrintedInCLocale("%a", value);
}
std::string HexText(long double value)
{
    return PrintedInCLocale("%La", value);
}

}  // namespace rdcalc

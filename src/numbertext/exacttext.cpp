#include "exacttext.h"

#include <charconv>
#include <clocale>
#include <cmath>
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

#ifdef _WIN32
// MinGW's printf takes its radix point from the C library's locale, which
// it cannot set for one thread alone; to_chars writes printf's "%a" and
// "%La" forms but for the "0x", and reads no locale.
template <class Real>
std::string PrintedInCLocale(const char*, Real value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex);
    std::string text(buffer, result.ptr);
    if (std::isfinite(value))
        text.insert(std::signbit(value) ? 1 : 0, "0x");
    return text;
}
#else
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
#endif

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

/*
 * Writes a number with at most 15 significant digits, then puts in the current separator: 0.5
 * becomes "0,5" under a comma.
 */
#include "numbertext.h"
#include "decimalseparator.h"

#include <charconv>

namespace rdcalc {

// placeholder
std::string NumberText(long double value)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    for (auto& ch : s)
        if (ch == '.') ch = static_cast<char>(DecimalSeparator());
    return s;
}

}  // namespace rdcalc

/*
 * Reads a whole text as a double after turning the current separator into a point, or throws.
 */
#include "numbertext.h"
#include "decimalseparator.h"
#include "numeric/failures.h"

#include <charconv>

namespace rdcalc {

// placeholder
double ReadReal(std::string_view text)
{
    std::string t(text);
    // A point stays as it is, so under a comma both "1,5" and "1.5" give 1.5.
    for (auto& ch : t)
        if (ch == static_cast<char>(DecimalSeparator())) ch = '.';
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size())
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return v;
}

}  // namespace rdcalc

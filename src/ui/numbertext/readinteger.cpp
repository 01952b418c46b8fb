/*
 * Reads a whole text as a 32-bit decimal integer, or throws: "12a", " 5", "+5", an empty text and
 * 2147483648 all fail.
 */
#include "numbertext.h"
#include "numeric/failures.h"

#include <charconv>

namespace rdcalc {

// placeholder
std::int32_t ReadInteger(std::string_view text)
{
    std::int32_t v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return v;
}

}  // namespace rdcalc

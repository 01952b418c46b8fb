#pragma once

#include <cstring>

namespace rdcalc {

// Whether two extended values have the same 80 bits (NaNs and zeros by
// their patterns, not by comparison).
inline bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

}  // namespace rdcalc

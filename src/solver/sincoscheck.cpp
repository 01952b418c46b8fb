#include "sincoscheck.h"

#include <cstdint>

#include "foundation/x87.h"
#include "samebits.h"

namespace rdcalc {

bool CombinedSinCosAgreesOn(long count)
{
    // h*x for odd h over the whole term range and doubles x spread over
    // [0, 2), from a fixed sequence so that every start checks the same.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (long n = 0; n < count; ++n) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const std::int64_t i = (n % 4 == 0) ? static_cast<std::int64_t>((state >> 40) % 1000) + 1
                                            : static_cast<std::int64_t>((state >> 33) % 2147483647u) + 1;
        const double x = static_cast<double>(state & 0xFFFFFFFFu) * 0x1p-31;
        const long double v = static_cast<long double>(2 * i - 1) * x;
        long double s, k;
        x87::SinCos(v, s, k);
        if (!SameBits(s, x87::Sin(v)) || !SameBits(k, x87::Cos(v)))
            return false;
    }
    return true;
}

bool CombinedSinCosAgrees()
{
    static const bool agrees = CombinedSinCosAgreesOn(20000);
    return agrees;
}

}  // namespace rdcalc

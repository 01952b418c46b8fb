#include "sincoscheck.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "firstfactor.h"
#include "foundation/x87.h"
#include "samebits.h"

namespace rdcalc {

namespace {

bool AgreesAt(long double v)
{
    long double s, k;
    x87::SinCos(v, s, k);
    return SameBits(s, x87::Sin(v)) && SameBits(k, x87::Cos(v));
}

// v and its neighbours a few units of the last place away on either side.
bool AgreesAround(long double v)
{
    long double below = v, above = v;
    for (int step = 0; step < 3; ++step) {
        if (!AgreesAt(below) || !AgreesAt(above))
            return false;
        below = std::nextafter(below, -INFINITY);
        above = std::nextafter(above, INFINITY);
    }
    return true;
}

// The extended value next to m*pi/4, from the two halves of kPi and its
// excess over pi.
long double NearQuarterPiMultiple(std::int64_t m)
{
    const long double n = static_cast<long double>(m);
    return (n * kPiHigh + (n * kPiLow - n * kPiExcess)) / 4;
}

}  // namespace

bool CombinedSinCosAgreesOn(long count)
{
    // h*x for odd h over the whole term range and doubles x spread over
    // [0, 2).
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (long n = 0; n < count; ++n) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const std::int64_t i = (n % 4 == 0) ? static_cast<std::int64_t>((state >> 40) % 1000) + 1
                                            : static_cast<std::int64_t>((state >> 33) % 2147483647u) + 1;
        const double x = static_cast<double>(state & 0xFFFFFFFFu) * 0x1p-31;
        if (!AgreesAt(static_cast<long double>(2 * i - 1) * x))
            return false;
    }
    return true;
}

bool CombinedSinCosAgrees()
{
    // Near the multiples of pi/4 one of the results is small, or the two
    // are equal, and the reduction of the argument decides the last bits:
    // small multiples, and multiples spread up to the largest h*x of
    // x <= pi/2 (about 2^33) and beyond.
    for (std::int64_t m = 1; m <= 64; ++m)
        if (!AgreesAround(NearQuarterPiMultiple(m)))
            return false;
    for (std::int64_t m = 65; m < (std::int64_t{1} << 36); m = m * 3 + 1)
        if (!AgreesAround(NearQuarterPiMultiple(m)) || !AgreesAround(-NearQuarterPiMultiple(m)))
            return false;
    // The top of the range: the largest arguments the instructions take,
    // 2^63 itself and beyond, where both give +0.
    for (const long double v : {0x1p62L, 0x1p63L, 0x1p64L, 0x1p100L})
        if (!AgreesAround(v) || !AgreesAround(-v))
            return false;
    return CombinedSinCosAgreesOn(8000);
}

}  // namespace rdcalc

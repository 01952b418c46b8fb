#include "signcheck.h"

#include <cstring>

#include "blockterms.h"

namespace rdcalc {

namespace {

bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

}  // namespace

bool SignedFactorAgreesOn(std::int64_t first, std::int64_t last, std::int64_t step)
{
    for (std::int64_t i = first; i <= last; i += step) {
        if (!SameBits(CoefficientFirstFactorBySign(i), CoefficientFirstFactor(i)))
            return false;
    }
    return true;
}

bool SignedFactorAgrees()
{
    // FCOS is furthest from exactly +-1 for the largest terms, so all of
    // the last ones are checked, then a spread over the rest.
    static const bool agrees = SignedFactorAgreesOn(kSignedFactorLastTerm - 8191, kSignedFactorLastTerm) &&
                               SignedFactorAgreesOn(1, kSignedFactorLastTerm, 111111);
    return agrees;
}

}  // namespace rdcalc

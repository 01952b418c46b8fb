#include "signcheck.h"

#include "blockterms.h"
#include "samebits.h"

namespace rdcalc {

bool SignedFactorAgreesOn(std::int64_t first, std::int64_t last, std::int64_t step)
{
    for (std::int64_t i = first; i <= last; i += step) {
        const long double byCosine = CoefficientFirstFactor(i);
        if (!SameBits(CoefficientFirstFactorBySignOrCosine(i), byCosine))
            return false;
        if (i <= kSignedFactorLastTerm && !SameBits(CoefficientFirstFactorBySign(i), byCosine))
            return false;
    }
    return true;
}

bool SignedFactorAgrees()
{
    // FCOS is furthest from exactly +-1 for the largest terms, so all of
    // the terms around the bound are checked, then a spread over the range.
    static const bool agrees = SignedFactorAgreesOn(kSignedFactorLastTerm - 8191, kSignedFactorLastTerm + 8192) &&
                               SignedFactorAgreesOn(1, 2147483647, 111111);
    return agrees;
}

}  // namespace rdcalc

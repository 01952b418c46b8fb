/*
 * Compares, bit for bit, the first factor through FCOS with the one taken from the sign, choosing
 * for a term the sign variant that its side of kSignedFactorLastTerm calls for. The first mismatch
 * ends a check with false.
 */
#include "signcheck.h"

#include "firstfactor.h"
#include "samebits.h"
#include "signcheckterms.h"

namespace rdcalc {

namespace {

constexpr TSteps kBySign{.CosPi = TCosPi::Sign};
constexpr TSteps kBySignNearMultiple{.CosPiInRange = true, .CosPi = TCosPi::SignNearMultiple};

}  // namespace

bool SignedFactorAgreesAt(std::int64_t i)
{
    const long double byCosine = CoefficientFirstFactor<kInstructionSteps>(i);
    if (i <= kSignedFactorLastTerm)
        return SameBits(CoefficientFirstFactor<kBySign>(i), byCosine);
    return SameBits(CoefficientFirstFactor<kBySignNearMultiple>(i), byCosine);
}

bool SignedFactorAgreesOn(std::int64_t first, std::int64_t last, std::int64_t step)
{
    for (std::int64_t i = first; i <= last; i += step)
        if (!SignedFactorAgreesAt(i))
            return false;
    return true;
}

bool SignedFactorAgrees()
{
    for (const std::int32_t i : kSignCheckTerms)
        if (!SignedFactorAgreesAt(i))
            return false;
    // 256 consecutive terms on either side of the switch between variants, then 1933 terms from 1
    // to 2146666453; the 64-bit index steps past 2^31 - 1 without overflow.
    return SignedFactorAgreesOn(kSignedFactorLastTerm - 255, kSignedFactorLastTerm + 256) &&
           SignedFactorAgreesOn(1, 2147483647, 1111111);
}

}  // namespace rdcalc

/*
 * Runs both checks in a static's thread-safe initialization and returns a copy of the outcome.
 */
#include "standins.h"

#include "solver/signcheck.h"
#include "solver/sincoscheck.h"

namespace rdcalc {

TStandIns ProcessorStandIns()
{
    static const TStandIns allowed{CombinedSinCosAgrees(), SignedFactorAgrees()};
    return allowed;
}

}  // namespace rdcalc

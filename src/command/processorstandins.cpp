/*
 * Runs two processor checks once, inside a static's initializer, and notes their completion.
 */
#include "processorstandins.h"

#include <atomic>

#include "solver/signcheck.h"
#include "solver/sincoscheck.h"

namespace rdcalc {

namespace {

std::atomic<bool> checked = false;

}  // namespace

TStandIns ProcessorStandIns()
{
    static const TStandIns allowed = [] {
        const TStandIns found{CombinedSinCosAgrees(), SignedFactorAgrees()};
        // Set last: a check that throws leaves it false, and the next call tries again.
        checked = true;
        return found;
    }();
    return allowed;
}

bool ProcessorStandInsChecked()
{
    return checked;
}

}  // namespace rdcalc

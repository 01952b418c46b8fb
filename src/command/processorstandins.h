#pragma once
// The checked stand-ins for instructions that this processor allows, found
// once per process: the first time a run large enough to use them asks.

#include "solver/standins.h"

namespace rdcalc {

// Runs the checks on the first call (on the calling thread, whose numeric
// environment must be in force) and gives their outcome ever after.
TStandIns ProcessorStandIns();

// Whether the checks have run in this process.
bool ProcessorStandInsChecked();

}  // namespace rdcalc

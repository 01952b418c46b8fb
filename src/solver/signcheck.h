#pragma once

#include <cstdint>

namespace rdcalc {

// Whether the first factor of the coefficient taken from the sign of
// cos(i pi), where the block evaluation takes it so, has the bits of the one
// through FCOS on this processor, for a sample of the terms. Checked once,
// on the first call; call it at start-up to pay for it there.
bool SignedFactorAgrees();

// The check itself on the terms first, first + step, ... up to last.
bool SignedFactorAgreesOn(std::int64_t first, std::int64_t last, std::int64_t step = 1);

}  // namespace rdcalc

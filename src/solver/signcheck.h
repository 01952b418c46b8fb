#pragma once
// Whether the first factor of the coefficient taken from the sign of
// cos(i pi), where the block evaluation takes it so, has the bits of the one
// through FCOS on this processor.

#include <cstdint>

namespace rdcalc {

// The check at one term.
bool SignedFactorAgreesAt(std::int64_t i);

// The check on the terms first, first + step, ... up to last.
bool SignedFactorAgreesOn(std::int64_t first, std::int64_t last, std::int64_t step = 1);

// The check where FCOS is nearest to leaving +-1 (signcheckterms.h), at
// the terms around the last term that takes the sign alone, and on a
// spread over the whole range.
bool SignedFactorAgrees();

}  // namespace rdcalc

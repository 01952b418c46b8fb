#pragma once

#include <cstdint>

namespace rdcalc {

// Whether the first factor of the coefficient taken from the sign of
// cos(i pi) has the bits of the one through FCOS on this processor, for a
// sample of the terms up to kSignedFactorLastTerm. Checked once, on the
// first call; call it at start-up to pay for it there.
bool SignedFactorAgrees();

// The check itself on the terms first..last.
bool SignedFactorAgreesOn(std::int64_t first, std::int64_t last, std::int64_t step = 1);

}  // namespace rdcalc

#pragma once

namespace rdcalc {

// Whether FSINCOS gives the bits of FSIN and FCOS on this processor, for a
// sample of the arguments h*x that the series produces. Checked once, on
// the first call; call it at start-up to pay for it there.
bool CombinedSinCosAgrees();

// The check itself, on `count` arguments drawn from a fixed sequence.
bool CombinedSinCosAgreesOn(long count);

}  // namespace rdcalc

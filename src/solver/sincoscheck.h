#pragma once
// Whether FSINCOS gives the bits of FSIN and FCOS on this processor, on
// arguments h*x of the kind the series produces.

namespace rdcalc {

// The check on `count` arguments spread over the series' range, drawn
// from a fixed sequence so that every check is the same.
bool CombinedSinCosAgreesOn(long count);

// The check where the two are likeliest to differ, around the multiples of
// pi/4 and up to the end of the instructions' range at 2^63, and on a
// spread of arguments.
bool CombinedSinCosAgrees();

}  // namespace rdcalc

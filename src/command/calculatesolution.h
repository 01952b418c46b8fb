#pragma once
// The compute command: four entry texts in, seven result texts out. The
// window and rdcalc-cli both run it, so that they give the same texts.

#include "fieldtexts.h"

namespace rdcalc {

extern const char kRangeWarning[];            // shown when x > pi/2
extern const char kResidualPrefix[];          // before the residual
extern const char kRelativeResidualPrefix[];  // before the relative residual

// Reads the four entry texts in order (the first that is not a number
// ends the command), warns when x lies beyond pi/2, emptying the x field,
// and computes on, then writes the results in order. A failure passes out
// unchanged and leaves what was already written.
void CalculateSolution(TFieldTexts& fields);

}  // namespace rdcalc

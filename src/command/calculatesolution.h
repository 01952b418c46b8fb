#pragma once
// The compute command: four entry texts in, seven result texts out. The
// window and rdcalc-cli both run it, so that they give the same texts.

#include "commandtexts.h"
#include "fieldtexts.h"

namespace rdcalc {

// Reads the four entry texts in order (the first that is not a number
// ends the command), warns when x lies beyond pi/2, emptying the x field,
// and computes on, then writes the results in order. A failure passes out
// unchanged and leaves what was already written. The series runs on
// `threads` threads; 0: as many as the evaluators choose.
void CalculateSolution(TFieldTexts& fields, int threads = 0);

}  // namespace rdcalc

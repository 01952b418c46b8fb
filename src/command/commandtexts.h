#pragma once
// The compute command's own texts.

namespace rdcalc {

extern const char kRangeWarning[];            // shown when x > pi/2
extern const char kResidualPrefix[];          // before the residual
extern const char kRelativeResidualPrefix[];  // before the relative residual

}  // namespace rdcalc

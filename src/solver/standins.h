#pragma once
// Which of the checked stand-ins for instructions (steps.h) a run may use:
// those found to give the instructions' bits on this processor.

namespace rdcalc {

struct TStandIns {
    bool CombinedSinCos = false;  // FSINCOS for FSIN and FCOS
    bool SignedFactor = false;    // the sign for FCOS(i pi)
    bool operator==(const TStandIns&) const = default;
};

}  // namespace rdcalc

#pragma once
// The products of a run of consecutive terms, with the bits of
// TermProducts term by term but less work: the stand-ins of steps.h where
// they are proven or have been found to give the same bits, and the
// reciprocals that neighbouring terms share divided out once.

#include <cstdint>

#include "seriesterm.h"

namespace rdcalc {

// Which of the checked stand-ins this processor has been found to agree on.
struct TStandIns {
    bool CombinedSinCos = false;  // FSINCOS for FSIN and FCOS
    bool SignedFactor = false;    // the sign for FCOS(i pi)
    bool operator==(const TStandIns&) const = default;
};

// The terms first..last by the cheapest steps known to give their bits.
void FastBlockTermProducts(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                           TStandIns standIns, TTermProducts* out);

}  // namespace rdcalc

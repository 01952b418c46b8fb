#pragma once
// A whole point of the command as one text of bits: its inputs, the sums'
// doubles, the check values' and the relative residual's 80 bits, and the
// failure's class, for exact comparison of points in any test framework.

#include <cstdio>
#include <string>

#include "bits.h"
#include "failureclass.h"
#include "command/point.h"

namespace rdcalc::test {

inline std::string PointBits(const TPoint& point)
{
    auto hex = [](auto bits) {
        char text[40];
        if constexpr (sizeof(bits) == sizeof(ExtendedBits))
            std::snprintf(text, sizeof text, "%04x:%016llx", unsigned(bits.signExponent),
                          static_cast<unsigned long long>(bits.significand));
        else
            std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
        return std::string(text);
    };
    const TProblemParams& p = point.Params;
    std::string text = "D " + hex(Bits(p.D)) + " terms " + std::to_string(p.TermCount) + " x " + hex(Bits(p.X)) +
                       " t " + hex(Bits(p.T)) + " read " + std::to_string(point.InputsRead);
    if (point.Sums)
        text += " sums " + hex(Bits(point.Sums->N)) + " " + hex(Bits(point.Sums->Nt)) + " " +
                hex(Bits(point.Sums->Nx)) + " " + hex(Bits(point.Sums->Nxx));
    if (point.Check)
        text += " check " + hex(Bits(point.Check->Rhs)) + " " + hex(Bits(point.Check->Residual));
    if (point.RelativeResidual)
        text += " relative " + hex(Bits(*point.RelativeResidual));
    if (point.Failure)
        text += std::string(" failure ") + FailureClassName(*point.Failure);
    return text;
}

}  // namespace rdcalc::test

#pragma once
// The value of a real's parts: the exact decimal number rounded to the
// nearest double, and where it lies against the extended and double ranges.

#include "realsyntax.h"

namespace rdcalc::numbertext {

enum class TRealRange {
    Double,          // the value, a denormal or zero below the normal range
    BeyondDouble,    // fits the extended format, rounds to infinity as double
    BeyondExtended,  // the value or the mantissa alone rounds to infinity as extended
};

struct TRealValue {
    TRealRange range;
    double value;  // when range is Double
};

TRealValue RealValue(const TRealParts& parts);

}  // namespace rdcalc::numbertext

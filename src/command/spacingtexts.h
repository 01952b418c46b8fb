#pragma once
// Evenly spaced values given as texts, as a sweep or an axis of a grid
// gives them: the ends FROM and TO, read as the command reads a real, and
// the count of values.

#include <string>

namespace rdcalc {

struct TSpacingTexts {
    std::string From, To;
    // 1 or more; one value is FROM, which TO must then be too (a sweep
    // takes 2 or more).
    int Count = 0;
};

// The values read: value j is EvenlySpacedValue(From, To, Count, j).
struct TSpacing {
    double From = 0, To = 0;
    int Count = 0;
};

// Reads FROM, then TO, with the current separator. A text that is not a
// real fails as it does in an entry field (EConvertError, EOverflow), and
// ends whose values would not all be finite numbers fail with a message
// that says so (Exception): TO - FROM must be a finite number too. So do
// ends that differ where the count is 1.
TSpacing ReadSpacing(const TSpacingTexts& texts);

}  // namespace rdcalc

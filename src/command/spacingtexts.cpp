#include "spacingtexts.h"

#include <cmath>

#include "foundation/failures.h"
#include "numbertext/numbertext.h"
#include "spacing.h"

namespace rdcalc {

namespace {

// The values are monotonic in j, the last one TO itself: they are all
// finite when FROM, the step's span TO - FROM and the one before the last
// are (the ends are, once read).
bool AllFinite(const TSpacing& spacing)
{
    return std::isfinite(spacing.To - spacing.From) &&
           std::isfinite(EvenlySpacedValue(spacing.From, spacing.To, spacing.Count, spacing.Count - 2));
}

}  // namespace

TSpacing ReadSpacing(const TSpacingTexts& texts)
{
    TSpacing spacing;
    spacing.From = ReadReal(texts.From);
    spacing.To = ReadReal(texts.To);
    spacing.Count = texts.Count;
    if (!AllFinite(spacing))
        throw Exception("the points from '" + texts.From + "' to '" + texts.To +
                        "' would not all be finite: FROM, TO and TO - FROM must lie within the range of doubles");
    return spacing;
}

}  // namespace rdcalc

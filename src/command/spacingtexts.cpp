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
    if (spacing.Count < 2)
        return true;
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
    // The one value of a count of 1 is TO (EvenlySpacedValue's last),
    // which stands for FROM only where they are the same number.
    if (spacing.Count == 1 && spacing.From != spacing.To)
        throw Exception("COUNT 1 gives one point: FROM '" + texts.From + "' and TO '" + texts.To +
                        "' must be the same number");
    return spacing;
}

}  // namespace rdcalc

#include "spacingtexts.h"

#include "numbertext/numbertext.h"

namespace rdcalc {

TSpacing ReadSpacing(const TSpacingTexts& texts)
{
    TSpacing spacing;
    spacing.From = ReadReal(texts.From);
    spacing.To = ReadReal(texts.To);
    spacing.Count = texts.Count;
    return spacing;
}

}  // namespace rdcalc

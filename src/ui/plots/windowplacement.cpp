/*
 * Tries the right of the owner, then its left, then an edge of the free area, after cutting the
 * size to fit.
 */
#include "windowplacement.h"

#include <algorithm>

namespace rdcalc {

QRect FrameBeside(const QRect& owner, QSize size, const QRect& available, int gap)
{
    size = size.boundedTo(available.size());
    // QRect::right() is left + width - 1, so the 1 is needed to leave the full gap.
    const int rightOf = owner.right() + 1 + gap;
    const int leftOf = owner.left() - gap - size.width();
    const int lastLeft = available.right() + 1 - size.width();
    int left = 0;
    if (rightOf <= lastLeft)
        left = rightOf;
    else if (leftOf >= available.left())
        left = leftOf;
    else  // over the owner, on the side with more room
        left = available.right() - owner.right() >= owner.left() - available.left() ? lastLeft : available.left();
    const int top = std::clamp(owner.top(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

}  // namespace rdcalc

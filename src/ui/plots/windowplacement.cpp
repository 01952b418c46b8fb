/*
 * Measures the free room on both sides of the owner, takes the width and left edge from it, then
 * fits the top separately.
 */
#include "windowplacement.h"

#include <algorithm>

namespace rdcalc {

QRect FrameBeside(const QRect& owner, QSize size, QSize smallest, const QRect& available, int gap)
{
    size = size.boundedTo(available.size());
    // QRect::right() is left + width - 1, hence the + 1: an owner at 100, 800 wide, with gap 8
    // gives 908.
    const int rightOf = owner.right() + 1 + gap;
    const int rightRoom = available.right() + 1 - rightOf;
    const int leftRoom = owner.left() - gap - available.left();
    int left = 0;
    if (size.width() <= rightRoom) {
        left = rightOf;
    } else if (size.width() <= leftRoom) {
        left = owner.left() - gap - size.width();
    } else if (std::max(rightRoom, leftRoom) >= smallest.width()) {
        // Narrower, beside the owner on the side with more room.
        size.setWidth(std::max(rightRoom, leftRoom));
        left = rightRoom >= leftRoom ? rightOf : available.left();
    } else {  // over the owner, on the side with more room
        const int lastLeft = available.right() + 1 - size.width();
        left = available.right() - owner.right() >= owner.left() - available.left() ? lastLeft : available.left();
    }
    // The height was cut to the free area above, so the clamp's upper bound never falls below its
    // lower.
    const int top = std::clamp(owner.top(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

}  // namespace rdcalc

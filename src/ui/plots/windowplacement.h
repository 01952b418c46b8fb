#pragma once
// Where a window opens beside another one: to its right where the screen
// has room, else to its left, else narrower (down to its smallest) on the
// side with more room, and only where even that does not fit, over the
// other one as far to one side as the screen allows; always within the
// screen's free area.

#include <QRect>

namespace rdcalc {

// The frame of a window of the given frame size (cut to the free area),
// and at least as wide as its smallest, beside the owner's frame, a gap
// apart, level with its top where it can be.
QRect FrameBeside(const QRect& owner, QSize size, QSize smallest, const QRect& available, int gap);

}  // namespace rdcalc

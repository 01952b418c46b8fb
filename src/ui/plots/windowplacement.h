#pragma once
// Where a window opens beside another one: to its right where the screen
// has room, else to its left, else as far to one side as the screen allows;
// always within the screen's free area.

#include <QRect>

namespace rdcalc {

// The frame of a window of the given frame size (cut to the free area)
// beside the owner's frame, a gap apart, level with its top where it can be.
QRect FrameBeside(const QRect& owner, QSize size, const QRect& available, int gap);

}  // namespace rdcalc

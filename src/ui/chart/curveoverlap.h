#pragma once
// Curves drawn on top of each other: where two or more curves run within
// half a pixel of each other from sample to sample (an error that is all
// rounding, a profile at a late time on the steady state), the one drawn
// last would hide the others. Each such stretch is drawn by every curve in
// turn, a slot of the line each (see SlotPattern), so that each shows in
// its own pen, and the legend says which curve lies on which.

#include <QPointF>
#include <QVector>
#include <functional>
#include <optional>
#include <vector>

#include "plotcontent.h"

namespace rdcalc {

// A stretch of a curve that others share: its samples First to Last, and
// its place among the curves that share it (in the order they are drawn).
struct TSharedRun {
    int First = 0, Last = 0;
    int Place = 0, Count = 1;
    bool operator==(const TSharedRun&) const = default;
};

struct TCurveOverlaps {
    std::vector<std::vector<TSharedRun>> Runs;  // by curve, in the order of its samples
    // By curve: the first curve drawn before it that it lies on somewhere
    // (-1: none), and whether it lies on curves drawn before it wherever it
    // is drawn.
    std::vector<int> LiesOn;
    std::vector<bool> Everywhere;
};

// Where each curve's samples are drawn (none: not drawn).
using TSamplePixel = std::function<std::optional<QPointF>(int curve, int sample)>;

TCurveOverlaps FindOverlaps(const TPlotContent& content, const TSamplePixel& pixel);

// The dash pattern (in pen widths, for QPen::setDashPattern) and offset
// that draw a shared stretch in the pen style's own pattern during the
// place's slot of every round of count slots, and leave the other slots to
// the others.
struct TSlotPen {
    QVector<qreal> Pattern;
    qreal Offset = 0;
};
TSlotPen SlotPattern(Qt::PenStyle style, int place, int count);

}  // namespace rdcalc

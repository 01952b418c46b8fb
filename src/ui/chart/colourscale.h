#pragma once
// The colours of a map's values on a perceptually uniform scale (viridis,
// dark blue for the least, yellow for the most), mixed linearly between
// nine stops, and the neutral grey of a cell without a value.

#include <QColor>
#include <QGradientStops>

#include "axisticks.h"

namespace rdcalc {

// The colour of a cell without a value: a neutral grey, apart from the scale.
extern const QColor kNoValueColor;
// Its name beside its swatch.
extern const char kNoValueText[];

// The colour of the value on the scale (its ends the scale's ends; values
// beyond them the colour of the nearer end); kNoValueColor for NaN.
QColor ScaleColor(double value, TAxisRange scale);

// The scale's stops from its low end (0) to its high end (1), between which
// a gradient mixes linearly as ScaleColor does.
QGradientStops ScaleStops();

}  // namespace rdcalc
